/*
 * Drives an InfraredParamBar the way a user and its owner would and checks which signals leave it
 * and what its widgets show. A test loads a record through the fixture, acts on a child widget
 * found by object name, then takes what the Recorder collected and compares values, counts and
 * order. The Recorder is attached after loading, so only later actions are counted. Units and
 * precision reach the bar through the signals of the GlobalAttribute singleton, or through stored
 * settings read at construction. A separate application-wide event filter checks that building the
 * bar does not style a widget twice.
 */
#include "UI/Common/InfraredParamBar.h"

#include "AppTestSupport.h"
#include "Common/GlobalAttribute.h"
#include "PanelsTestSupport.h"
#include "TypedTemperatures.h"
#include "UI/Common/CustomComboBox.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

using panelstest::PanelTest;

namespace {

// What one action sent: the emissivities and distances for the video panel, the records for the
// picture, in the order they went out.
struct Sent {
    QList<int> emissivities;
    QList<int> distances;
    QList<IMAGE_MEASURE_PARAM> records;
    QStringList order;
};

// Collects the bar's three signals in one place, because separate spies would not show how the
// signals interleave. The connections use the recorder as context, so they end with it.
class Recorder : public QObject {
public:
    explicit Recorder(InfraredParamBar& bar)
    {
        connect(&bar, &InfraredParamBar::sglVideoEmissChanged, this, [this](int value) {
            sent.emissivities << value;
            sent.order << "emiss";
        });
        connect(&bar, &InfraredParamBar::sglVideoDistanceChanged, this, [this](int value) {
            sent.distances << value;
            sent.order << "distance";
        });
        connect(&bar, &InfraredParamBar::sglMeasureParamChange, this, [this](const QVariant& value) {
            // value() on a QVariant of another type quietly gives a default-built record, so the
            // type is checked first.
            EXPECT_EQ(value.userType(), qMetaTypeId<IMAGE_MEASURE_PARAM>());
            sent.records << value.value<IMAGE_MEASURE_PARAM>();
            sent.order << "record";
        });
    }
    // Hands over what has arrived and starts afresh, so that a test can check several actions one
    // at a time.
    Sent take()
    {
        Sent out = sent;
        sent = Sent();
        return out;
    }
    Sent sent;
};

// Owns the bar under test and its recorder. Both are empty until load() runs, and load() may run
// many times in one test, replacing both.
class InfraredParamBarTest : public PanelTest {
protected:
    // Finds a widget by object name and type at any depth in the bar. A missing one is reported
    // with its name.
    template <typename Widget> Widget* child(const char* name)
    {
        auto* found = bar->findChild<Widget*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QLineEdit* edit(const char* name) { return child<QLineEdit>(name); }
    CustomComboBox* values() { return child<CustomComboBox>("irpb_comboBoxEmissivity"); }
    CustomComboBox* materials() { return child<CustomComboBox>("irpb_comboBoxEmissivityType"); }

    // A loaded, editable bar showing record.
    void load(const IMAGE_MEASURE_PARAM& record)
    {
        bar = std::make_unique<InfraredParamBar>();
        bar->show();
        // The record goes in before the recorder exists, so signals caused by this first load
        // would not be seen. Tests that check silent loading call setMeasureParam again
        // afterwards.
        bar->setMeasureParam(record);
        bar->setParamEditable(true, false);
        recorder = std::make_unique<Recorder>(*bar);
    }
    // Types text into the edit and finishes the edit as the Enter key does.
    void type(const char* name, const QString& text)
    {
        QLineEdit* field = edit(name);
        // setText neither runs a validator nor emits editingFinished, so text such as "abc"
        // reaches the bar's own check, which the signal below starts.
        field->setText(text);
        emit field->editingFinished();
    }

    std::unique_ptr<InfraredParamBar> bar;
    // Declared after the bar, so it is destroyed first and never outlives the bar at the end of a
    // test.
    std::unique_ptr<Recorder> recorder;
};

// Builds the usual starting record: 2.0 m, 60 % humidity and 25.0 degrees Celsius reflected. Type
// 0 means the emissivity is a plain value; types from 1 name a material. Both transmittances keep
// the struct's defaults, which leave the atmospheric edit empty.
IMAGE_MEASURE_PARAM record(int emissivity, int type = 0)
{
    IMAGE_MEASURE_PARAM param;
    param.emissivityPercent = emissivity;
    param.emissivityType = type;
    param.distanceDecimetres = 20;
    param.humidityPercent = 60;
    param.reflectedTenths = 250;
    return param;
}

TEST_F(InfraredParamBarTest, DistancesAreTypedInTheDisplayUnitAndStoredInTenthsOfAMetre)
{
    // Conversion truncates: 12.34 m is 123.4 tenths and is stored as 123, and 3937 in is 99.9998
    // m, stored as 999. An accepted text stays as typed. One beyond the limit ends at 20 tenths,
    // which reads 2.0 m, 78.7 in or 2.2 yd. Zero is accepted, while -1 is not.
    const struct {
        int unit;
        const char* typed;
        int stored;
        const char* shown;
    } cases[] = {
        {0, "100", 1000, "100"},     {0, "100.1", 20, "2.0"},  {0, "-1", 20, "2.0"},
        {0, "12.34", 123, "12.34"},  {1, "3937", 999, "3937"}, {1, "3937.1", 20, "78.7"},
        {2, "109.4", 1000, "109.4"}, {2, "109.5", 20, "2.2"},  {0, "0", 0, "0"},
    };
    for (const auto& c : cases) {
        load(record(95));
        // Sent after load() because the bar must exist to receive it. The record stays in tenths
        // of a metre; only the text is converted.
        emit GlobalAttribute::instance()->sglUpdateDistanceUnit(c.unit);
        type("irpb_editFullImageDistance", QString::fromLatin1(c.typed));
        const Sent sent = recorder->take();
        // The record goes out before the distance, even when the number was out of range and the
        // bar fell back to 20.
        EXPECT_EQ(sent.order, QStringList({"record", "distance"})) << c.typed;
        ASSERT_EQ(sent.distances.size(), 1) << c.typed;
        EXPECT_EQ(sent.distances[0], c.stored) << c.unit << " " << c.typed;
        EXPECT_EQ(sent.records[0].distanceDecimetres, c.stored) << c.typed;
        EXPECT_EQ(edit("irpb_editFullImageDistance")->text(), QString::fromLatin1(c.shown)) << c.unit << " " << c.typed;
    }
    // Text that is no finite number is treated differently from a number out of range: nothing is
    // sent, and the edit shows the loaded distance again.
    for (const char* notANumber : {"nan", "inf", "abc", ""}) {
        load(record(95));
        type("irpb_editFullImageDistance", QString::fromLatin1(notANumber));
        const Sent sent = recorder->take();
        EXPECT_TRUE(sent.order.isEmpty()) << notANumber;
        EXPECT_EQ(edit("irpb_editFullImageDistance")->text(), "2.0") << notANumber;
    }
}

TEST_F(InfraredParamBarTest, ReflectedTemperaturesAreCheckedAgainstTheRangeOfTheUnit)
{
    // The limits are -40 and 2000 degrees Celsius, both included. 233.1 K is -40.05 and is
    // refused, giving 250; 233.2 K is -39.95, and its -399.5 tenths are truncated toward zero to
    // -399. 3632 degrees Fahrenheit is exactly 2000, while 3633 is about 2000.6 and is refused.
    const struct {
        int unit;
        const char* typed;
        int stored;
    } cases[] = {
        {1, "233.1", 250}, {1, "233.2", -399}, {2, "3632", 20000}, {2, "3633", 250},
        {0, "-40", -400},  {0, "2000", 20000}, {0, "2000.1", 250}, {0, "-40.1", 250},
    };
    for (const auto& c : cases) {
        load(record(95));
        emit GlobalAttribute::instance()->sglUpdateTempUnit(c.unit);
        type("irpb_editReflectTemper", QString::fromLatin1(c.typed));
        const Sent sent = recorder->take();
        // One record goes out for a refused number too, carrying 25.0 degrees. A reflected
        // temperature has no signal of its own for the video panel.
        ASSERT_EQ(sent.order, QStringList{"record"}) << c.typed;
        EXPECT_EQ(sent.records[0].reflectedTenths, c.stored) << c.unit << " " << c.typed;
    }
    load(record(95));
    type("irpb_editReflectTemper", "nan");
    EXPECT_TRUE(recorder->take().order.isEmpty());
    EXPECT_EQ(edit("irpb_editReflectTemper")->text(), "25.0");
}

// A typed reflected temperature is taken to the tenth typed, a half rounded away from zero whatever
// binary number lies nearest, and stored in tenths of a degree Celsius, truncated; typed in degrees
// Celsius it comes back as typed.
TEST_F(InfraredParamBarTest, ATypedReflectedTemperatureIsTakenToTheTenthTyped)
{
    for (const calorix::apptest::TypedTemperature& entry : calorix::apptest::kTypedTemperatures) {
        SCOPED_TRACE(::testing::Message() << "unit " << entry.unit << " typed " << entry.typed);
        load(record(95));
        emit GlobalAttribute::instance()->sglUpdateTempUnit(entry.unit);
        type("irpb_editReflectTemper", QString::fromLatin1(entry.typed));
        const Sent sent = recorder->take();
        ASSERT_EQ(sent.records.size(), 1);
        const int stored = sent.records[0].reflectedTenths;
        // Truncating to tenths loses less than one whole tenth, so a difference of 1.0 or more
        // means a wrong conversion or a digit lost on the way.
        EXPECT_LT(std::abs(stored - calorix::apptest::typedCelsius(entry) * 10.0), 1.0) << stored;
        if (entry.unit == 0) {
            // The stored record is loaded into a new bar, so the text compared is formatted from
            // the stored tenths and is not what was left in the edit.
            load(sent.records[0]);
            EXPECT_EQ(edit("irpb_editReflectTemper")->text(), calorix::apptest::typedTenthText(entry));
        }
    }
}

TEST_F(InfraredParamBarTest, HumidityEmitsOnlyWhenItChanges)
{
    load(record(95));
    // 60 is the humidity already loaded, so finishing the edit without a change must stay silent.
    type("irpb_editRelativeHumidity", "60");
    EXPECT_TRUE(recorder->take().order.isEmpty());
    type("irpb_editRelativeHumidity", "75");
    const Sent sent = recorder->take();
    ASSERT_EQ(sent.order, QStringList{"record"});
    EXPECT_EQ(sent.records[0].humidityPercent, 75);
    // An empty edit is refused and goes back to 75, the last accepted value, not to the 60 that
    // was loaded.
    type("irpb_editRelativeHumidity", "");
    EXPECT_TRUE(recorder->take().order.isEmpty());
    EXPECT_EQ(edit("irpb_editRelativeHumidity")->text(), "75");
}

TEST_F(InfraredParamBarTest, EmissivityMovesBetweenValueAndMaterial)
{
    // radio_norm with 0.87: no material has it, so water (and its 0.96) is chosen; water was the
    // list's row already, so only the button reports.
    load(record(87));
    QTest::mouseClick(child<QRadioButton>("radio_norm"), Qt::LeftButton);
    Sent sent = recorder->take();
    EXPECT_EQ(sent.order, QStringList({"emiss", "record"}));
    EXPECT_EQ(sent.emissivities, QList<int>({96}));
    // A record's material type is the list row plus one, so water in row 0 is type 1 and 0 stays
    // free for a plain value.
    EXPECT_EQ(sent.records.last().emissivityType, 1);
    EXPECT_EQ(materials()->currentIndex(), 0);
    EXPECT_TRUE(values()->isHidden());
    EXPECT_FALSE(materials()->isHidden());

    // 0.80: the first material with it (poly carbonate, 16), not rust (18); the list's own change
    // reports first.
    load(record(80));
    QTest::mouseClick(child<QRadioButton>("radio_norm"), Qt::LeftButton);
    // Moving the list from its old row to 16 sends one pair and the radio button sends a second,
    // so four signals arrive. The last record is the one that counts.
    sent = recorder->take();
    EXPECT_EQ(sent.order, QStringList({"emiss", "record", "emiss", "record"}));
    EXPECT_EQ(materials()->currentIndex(), 16);
    EXPECT_EQ(sent.records.last().emissivityType, 17);
    EXPECT_EQ(sent.records.last().emissivityPercent, 80);

    // Back to a value from soil (0.93) and from copper (0.06).
    const struct {
        // The record's type, one more than its row in the list, with the emissivity the bar must
        // find for it.
        int material;
        int hundredths;
    } materialCases[] = {{21, 93}, {14, 6}};
    for (const auto& c : materialCases) {
        // The record carries 50, which differs from both materials' emissivities, so the result
        // shows that the value comes from the material and not from the loaded percentage.
        load(record(50, c.material));
        QTest::mouseClick(child<QRadioButton>("radio_custom"), Qt::LeftButton);
        sent = recorder->take();
        EXPECT_EQ(sent.order, QStringList({"emiss", "record", "emiss", "record"})) << c.material;
        // The value list starts at 0.01, so a row is the hundredths less one: 93 is row 92 and 6
        // is row 5.
        EXPECT_EQ(values()->currentIndex(), c.hundredths - 1) << c.material;
        EXPECT_EQ(sent.records.last().emissivityPercent, c.hundredths) << c.material;
        EXPECT_EQ(sent.records.last().emissivityType, 0) << c.material;
    }

    // Picking a material takes its table value in hundredths: copper is 6, water 96.
    load(record(50, 1));
    materials()->setCurrentIndex(13);
    sent = recorder->take();
    EXPECT_EQ(sent.emissivities, QList<int>{6});
    EXPECT_EQ(sent.records[0].emissivityType, 14);
    EXPECT_EQ(materials()->toolTip(), materials()->currentText());
    // Row 86 is 0.87. Picking a value drops the material, so the type in the record returns to 0.
    values()->setCurrentIndex(86);
    sent = recorder->take();
    EXPECT_EQ(sent.emissivities, QList<int>{87});
    EXPECT_EQ(sent.records[0].emissivityType, 0);
}

TEST_F(InfraredParamBarTest, LoadingShowsTheRecordAndEmitsNothing)
{
    // Type 21 is row 20, as the test of the secondary parameters shows, and 22 matches no row. The
    // material button is still checked, because any type other than 0 shown here selects the
    // material side.
    load(record(0, 22));
    EXPECT_TRUE(child<QRadioButton>("radio_norm")->isChecked());
    EXPECT_EQ(materials()->currentIndex(), -1) << "no such material";
    // The lowest row stands for 1, so an emissivity of 0 leaves the list without a selection
    // instead of showing a neighbouring value.
    bar->setMeasureParam(record(0));
    EXPECT_EQ(values()->currentIndex(), -1) << "no such value";
    // Covers the second record, which was set while the recorder was listening. Moving the lists
    // from code to show a record must not look like a user's choice.
    EXPECT_TRUE(recorder->take().order.isEmpty());

    IMAGE_MEASURE_PARAM withRows = record(95);
    withRows.atmosphericTransmittance = 95;
    withRows.opticalTransmittance = 90;
    bar->setMeasureParam(withRows);
    EXPECT_FALSE(child<QFrame>("irpb_AtmosTransmissivityFrame")->isHidden());
    EXPECT_EQ(edit("irpb_editAtmosTransmissivity")->text(), "95");
    EXPECT_EQ(edit("irpb_editLightTransmissivity")->text(), "90");
    // The two transmissivity rows come and go together: with -1 for the atmosphere, the optical
    // row hides as well although its 90 is a valid percentage.
    for (auto halves : {std::make_pair(-1, 90), std::make_pair(255, -1)}) {
        withRows.atmosphericTransmittance = halves.first;
        withRows.opticalTransmittance = halves.second;
        bar->setMeasureParam(withRows);
        EXPECT_TRUE(child<QFrame>("irpb_AtmosTransmissivityFrame")->isHidden()) << halves.first;
        EXPECT_TRUE(child<QFrame>("irpb_LightTransmissivityFrame")->isHidden()) << halves.first;
    }
    EXPECT_TRUE(recorder->take().order.isEmpty());
}

TEST_F(InfraredParamBarTest, TheSecondaryParametersReplaceFiveFields)
{
    load(record(95));
    IMAGE_MEASURE_PARAM main = record(95);
    main.atmosphericTransmittance = 88;
    main.opticalTransmittance = 80;
    // Its emissivity, type, distance, humidity and reflected temperature replace those of the main
    // record. The transmittances, 88 and 80 here, still come from the main one.
    SECONDARY_MEASURE_PARAM secondary;
    secondary.state = 2;
    secondary.emissivityPercent = 93;
    secondary.emissivityType = 21;
    secondary.distanceDecimetres = 55;
    secondary.humidityPercent = 40;
    secondary.reflectedTenths = -100;
    bar->setMeasureParamWithOverride(main, secondary);
    EXPECT_EQ(materials()->currentIndex(), 20);
    EXPECT_EQ(edit("irpb_editFullImageDistance")->text(), "5.5");
    EXPECT_EQ(edit("irpb_editRelativeHumidity")->text(), "40");
    EXPECT_EQ(edit("irpb_editReflectTemper")->text(), "-10.0");
    EXPECT_EQ(edit("irpb_editAtmosTransmissivity")->text(), "88");
    // Editing one field sends the whole merged record, so the distance of 55 and type 21 come from
    // the secondary set and the optical 80 from the main one. Sending the main record's 20 and 0
    // would undo the override.
    type("irpb_editRelativeHumidity", "41");
    const IMAGE_MEASURE_PARAM sent = recorder->take().records.at(0);
    EXPECT_EQ(sent.distanceDecimetres, 55);
    EXPECT_EQ(sent.emissivityType, 21);
    EXPECT_EQ(sent.opticalTransmittance, 80);
}

TEST_F(InfraredParamBarTest, AfterClearingTheListsAreSilentUntilTheNextRecord)
{
    load(record(95));
    bar->clearParam();
    EXPECT_TRUE(edit("irpb_editFullImageDistance")->text().isEmpty());
    EXPECT_FALSE(edit("irpb_editFullImageDistance")->isEnabled());
    EXPECT_TRUE(child<QRadioButton>("radio_custom")->isChecked());
    // Clearing puts the value list on row 97, which is 0.98, and does so without a signal.
    EXPECT_EQ(values()->currentIndex(), 97);
    // Both lists are moved without a record behind them. A signal here would send parameters that
    // belong to no picture.
    values()->setCurrentIndex(10);
    materials()->setCurrentIndex(3);
    EXPECT_TRUE(recorder->take().order.isEmpty());
    // Loading moves the list silently from row 10 to row 94 and lets it report again. Picking row
    // 10 is therefore a real change, and sends 11.
    bar->setMeasureParam(record(95));
    values()->setCurrentIndex(10);
    EXPECT_EQ(recorder->take().emissivities, QList<int>{11});
}

TEST_F(InfraredParamBarTest, UnitsAndPrecisionRewriteOnlyFilledEdits)
{
    load(record(95));
    // Emptied on purpose: a rewrite must not turn an empty edit into a 0 or bring back the stored
    // number.
    edit("irpb_editRelativeHumidity")->clear();
    // Precision 0 drops the decimals, so 2.0 becomes 2 and 25.0 becomes 25 at once, without a new
    // record.
    emit GlobalAttribute::instance()->sglUpdatePrecisionUnit(0);
    EXPECT_EQ(edit("irpb_editFullImageDistance")->text(), "2");
    EXPECT_EQ(edit("irpb_editReflectTemper")->text(), "25");
    EXPECT_TRUE(edit("irpb_editRelativeHumidity")->text().isEmpty());
    EXPECT_TRUE(edit("irpb_editAtmosTransmissivity")->text().isEmpty());
    emit GlobalAttribute::instance()->sglUpdateTempUnit(2);
    EXPECT_EQ(edit("irpb_editReflectTemper")->text(), "77");
    // The limits in the placeholder keep one decimal although the values now show none. -40 is the
    // same in Celsius and Fahrenheit, and 2000 degrees Celsius is 3632.
    EXPECT_EQ(edit("irpb_editReflectTemper")->placeholderText(), "-40.0-3632.0");
    EXPECT_EQ(child<QLabel>("irpb_labelCentigrade2")->text(), "PUBLIC_TEMP_UNIT_FAHRENHEIT");
    emit GlobalAttribute::instance()->sglUpdateDistanceUnit(2);
    // 2.0 m is 2.19 yd, which at precision 0 reads 2 again, so the label below is what proves the
    // change of unit.
    EXPECT_EQ(edit("irpb_editFullImageDistance")->text(), "2");
    EXPECT_EQ(child<QLabel>("irpb_labelMeter")->text(), "yd");
    // An empty distance stays empty when the unit changes, but its placeholder follows the new
    // unit.
    edit("irpb_editFullImageDistance")->clear();
    emit GlobalAttribute::instance()->sglUpdateDistanceUnit(1);
    EXPECT_TRUE(edit("irpb_editFullImageDistance")->text().isEmpty());
    EXPECT_EQ(edit("irpb_editFullImageDistance")->placeholderText(), "0.0-3937.1");
}

// Both transmissivities are whole percentages: no temperature unit, precision or scaling reaches
// them, whatever the units the user picks.
TEST_F(InfraredParamBarTest, TransmissivitiesReadAsWholePercentagesInEveryUnitAndPrecision)
{
    IMAGE_MEASURE_PARAM withRows = record(95);
    withRows.atmosphericTransmittance = 95;
    withRows.opticalTransmittance = 90;
    load(withRows);
    // Checks both numbers together with their unit labels, since a temperature unit could reach
    // either the text or the sign beside it.
    const auto expectPercentages = [&](const char* when) {
        EXPECT_EQ(edit("irpb_editAtmosTransmissivity")->text(), "95") << when;
        EXPECT_EQ(edit("irpb_editLightTransmissivity")->text(), "90") << when;
        EXPECT_EQ(child<QLabel>("irpb_labelCentigrade3")->text(), "%") << when;
        EXPECT_EQ(child<QLabel>("irpb_labelMeterPercentage2")->text(), "%") << when;
    };
    expectPercentages("loaded");
    for (int unit : {1, 2, 0}) {
        emit GlobalAttribute::instance()->sglUpdateTempUnit(unit);
        expectPercentages("temperature unit");
    }
    for (int precision : {0, 2, 1}) {
        emit GlobalAttribute::instance()->sglUpdatePrecisionUnit(precision);
        expectPercentages("precision");
    }
    // The two ends of the percentage range are shown as they are; 0 is a real value here and does
    // not blank the edit.
    withRows.atmosphericTransmittance = 100;
    withRows.opticalTransmittance = 0;
    bar->setMeasureParam(withRows);
    EXPECT_EQ(edit("irpb_editAtmosTransmissivity")->text(), "100");
    EXPECT_EQ(edit("irpb_editLightTransmissivity")->text(), "0");
}

// Styling a widget runs every rule of the sheets that reach it; a sheet set on a widget already
// styled styles it, and every widget in it, again.
class RestyleWatch : public QObject {
public:
    // Filtering on the application object shows the events of widgets that do not exist yet, which
    // a filter on the bar could not do. The destructor ends the watch.
    RestyleWatch() { qApp->installEventFilter(this); }
    ~RestyleWatch() override { qApp->removeEventFilter(this); }
    // Object name and class of a widget styled again, one entry for each time, ready to print when
    // the test fails.
    QStringList restyled;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The first Polish event marks a widget as styled. A StyleChange counts only after that,
        // since before it there is no earlier styling to repeat.
        if (event->type() == QEvent::Polish && !m_styled.contains(watched)) {
            // A widget made later may take a deleted one's address: it has not been styled yet.
            m_styled.insert(watched);
            connect(watched, &QObject::destroyed, this, [this, watched] { m_styled.remove(watched); });
        } else if (event->type() == QEvent::StyleChange && m_styled.contains(watched) && !inPopupList(watched))
            restyled << watched->objectName() + QLatin1Char(':') + QLatin1String(watched->metaObject()->className());
        // Only watches: returning false lets the event go on to its widget.
        return false;
    }

private:
    // A combo box moves its pop-up list into a frame of its own, which styles the list again.
    static bool inPopupList(QObject* object)
    {
        // Starts with the object itself, so the list view counts as well as its viewport and other
        // descendants.
        for (; object != nullptr; object = object->parent()) {
            if (qobject_cast<QAbstractItemView*>(object) != nullptr)
                return true;
        }
        return false;
    }

    QSet<QObject*> m_styled;
};

TEST_F(InfraredParamBarTest, ABarBuiltInAStyledWindowStylesEachWidgetOnce)
{
    QWidget window;
    window.setStyleSheet(QStringLiteral("QLabel{color: rgb(200,200,200);}"));
    // Declared outside the block so that the bar outlives the watch, which must cover construction
    // only.
    std::unique_ptr<InfraredParamBar> built;
    {
        RestyleWatch watch;
        built = std::make_unique<InfraredParamBar>(&window);
        EXPECT_TRUE(watch.restyled.isEmpty()) << watch.restyled.join(QLatin1Char(' ')).toStdString();
    }
    bar = std::move(built);
    // As before: rows without frames, the radio buttons' indicator greyed.
    EXPECT_TRUE(child<QFrame>("irpb_ReflectTemperFrame")->styleSheet().contains("border: none"));
    EXPECT_TRUE(child<QRadioButton>("radio_custom")->styleSheet().contains("radio-button_d.png"));
    EXPECT_TRUE(child<QRadioButton>("radio_custom")->isChecked());
    // The window is the bar's parent and would delete it at the end of this test, while the
    // fixture would delete it a second time later. Resetting here, with the window still alive,
    // leaves one owner.
    bar.reset();
}

TEST_F(InfraredParamBarTest, TheStoredSettingsApplyAtConstruction)
{
    // Written before load(), because this test sends no unit signal and the bar has to pick the
    // values up while it is built. 25.0 degrees Celsius is 298.15 K and 2.0 m is 78.74 in, shown
    // without decimals as 298 and 79.
    setCommonSetting("temperature_unit", 1);
    setCommonSetting("distance_unit", 1);
    setCommonSetting("precision_level", 0);
    load(record(95));
    EXPECT_EQ(edit("irpb_editReflectTemper")->text(), "298");
    EXPECT_EQ(edit("irpb_editFullImageDistance")->text(), "79");
    EXPECT_EQ(child<QLabel>("irpb_labelMeter")->text(), "in");
}

TEST_F(InfraredParamBarTest, EditabilityAndTheVideoPanelsSubset)
{
    load(record(95));
    EXPECT_TRUE(edit("irpb_editFullImageDistance")->isEnabled());
    // The second argument of setParamEditable governs the transmissivities, and load() passes
    // false for it. Only rows that can be edited get a border.
    EXPECT_FALSE(edit("irpb_editAtmosTransmissivity")->isEnabled());
    EXPECT_TRUE(child<QFrame>("irpb_ReflectTemperFrame")->styleSheet().contains("border: 1px solid"));
    EXPECT_TRUE(child<QFrame>("irpb_AtmosTransmissivityFrame")->styleSheet().contains("border: none"));
    bar->setParamEditable(true, true);
    EXPECT_TRUE(edit("irpb_editLightTransmissivity")->isEnabled());
    // The first argument wins: with false there, the true for the transmissivities enables
    // nothing.
    bar->setParamEditable(false, true);
    for (QLineEdit* each : bar->findChildren<QLineEdit*>())
        EXPECT_FALSE(each->isEnabled()) << each->objectName().toStdString();
    EXPECT_FALSE(child<QRadioButton>("radio_norm")->isEnabled());
    EXPECT_TRUE(child<QRadioButton>("radio_norm")->styleSheet().contains("radio-button_d.png"));

    bar->hideEmissivityType();
    EXPECT_TRUE(child<QRadioButton>("radio_norm")->isHidden());
    // Opens only the emissivity value and the distance on a bar that was just disabled. The
    // reflected temperature stays locked.
    bar->setEmissDistanceEnabled(true);
    EXPECT_TRUE(values()->isEnabled());
    EXPECT_TRUE(edit("irpb_editFullImageDistance")->isEnabled());
    EXPECT_FALSE(edit("irpb_editReflectTemper")->isEnabled());
}

} // namespace
