// The video object editor: entries per unit, the alarm modes, kept limits, the unit change; and
// the legend row it shares its page with.

#include "UI/VideoAnalyse/VAnalyseObjectEdit.h"

#include "Common/GlobalAttribute.h"
#include "PanelsTestSupport.h"
#include "TypedTemperatures.h"
#include "UI/Common/CustomComboBox.h"
#include "UI/VideoAnalyse/AnalyseShowItem.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using panelstest::PanelTest;

namespace {

// Acts as a user of the object editor: chooses an alarm mode, types limits, presses Confirm, and
// compares the emitted signals, the kept limits and the text left in the fields. Limits are kept
// and emitted in degrees Celsius while the fields show the chosen unit, so many checks follow one
// value through typing, rounding, conversion and redisplay. The mode must be chosen before typing,
// because it enables the fields and a disabled field takes no keys. The last test needs no editor
// and covers the legend row on its own.
class VAnalyseObjectEditTest : public PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        setCommonSetting("temperature_unit", 0);
        setCommonSetting("precision_level", 1);
        editor = std::make_unique<VAnalyseObjectEdit>();
        positions = std::make_unique<QSignalSpy>(editor.get(), &VAnalyseObjectEdit::sglUpdateTemperScalePlace);
        alarms = std::make_unique<QSignalSpy>(editor.get(), &VAnalyseObjectEdit::sglUpdateAnalyseAlarmState);
    }

    // Searches whichever editor is current, so the helpers built on it keep working after a test
    // replaces the editor. A missing name is reported and null is returned.
    template <typename Widget = QWidget> Widget* child(const char* name) const
    {
        auto* found = editor->findChild<Widget*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QLineEdit* high() const { return child<QLineEdit>("editAOEHTemper"); }
    QLineEdit* low() const { return child<QLineEdit>("editAOELTemper"); }
    // Types text into the field as a user does (replacing what it shows).
    static void type(QLineEdit* edit, const QString& text)
    {
        // Selecting everything first makes the single delete empty the field; an empty text
        // therefore leaves it empty. The rest arrives as key presses, so the field's own input
        // limits apply, as they would not with setText().
        edit->selectAll();
        edit->del();
        QTest::keyClicks(edit, text);
    }
    void confirm(int alarm)
    {
        // The mode is set before the click because Confirm works with the mode selected at that
        // moment.
        child<CustomComboBox>("boxAOEAlarm")->setCurrentIndex(alarm);
        QTest::mouseClick(child<QPushButton>("btnAOEConfirm"), Qt::LeftButton);
    }
    // The last alarm signal's arguments.
    QVariantList lastAlarm() const { return alarms->isEmpty() ? QVariantList() : alarms->last(); }

    std::unique_ptr<VAnalyseObjectEdit> editor;
    std::unique_ptr<QSignalSpy> positions;
    std::unique_ptr<QSignalSpy> alarms;
};

TEST_F(VAnalyseObjectEditTest, EntriesAreTakenInTenthsOfTheShownUnit)
{
    // An entry is rounded to a tenth of the shown unit and then checked against -40 to 2000
    // degrees Celsius, both ends included: 2000.04 becomes 2000.0 and passes, 2000.05 becomes
    // 2000.1 and fails. In Kelvin the lower end is 233.15, so 233.1 fails and 233.2 gives -39.95,
    // while the upper end is taken as 2273.2, which gives 2000.05.
    const struct {
        int unit;
        const char* typed;
        bool isAccepted;
        float celsius;
    } cases[] = {
        {0, "2000.04", true, 2000.0f}, {0, "2000.05", false, 0.0f},   {0, "-40.1", false, 0.0f},
        {0, "-40", true, -40.0f},      {1, "233.2", true, -39.95f},   {1, "233.1", false, 0.0f},
        {1, "-10", false, 0.0f},       {1, "2273.2", true, 2000.05f}, {2, "3632", true, 2000.0f},
        {2, "3632.1", false, 0.0f},    {2, "-40", true, -40.0f},      {0, "nan", false, 0.0f},
        {0, "", false, 0.0f},          {0, "abc", false, 0.0f},       {0, "1e30", false, 0.0f},
    };
    for (const auto& c : cases) {
        // A new editor starts with a limit of 0, so a refused entry cannot be confused with the
        // value of the case before. The fixture's spies watched the replaced editor, hence the
        // local one.
        editor = std::make_unique<VAnalyseObjectEdit>();
        QSignalSpy spy(editor.get(), &VAnalyseObjectEdit::sglUpdateAnalyseAlarmState);
        editor->onUpdateTemperUnit(c.unit);
        child<CustomComboBox>("boxAOEAlarm")->setCurrentIndex(1);
        type(high(), QString::fromLatin1(c.typed));
        QTest::mouseClick(child<QPushButton>("btnAOEConfirm"), Qt::LeftButton);
        // Confirm emits even when the entry is refused; the signal then carries the kept limit.
        ASSERT_EQ(spy.count(), 1) << c.typed;
        const float expected = c.isAccepted ? c.celsius : 0.0f;
        EXPECT_NEAR(spy.at(0).at(1).toFloat(), expected, 1e-3) << c.unit << " " << c.typed;
        EXPECT_NEAR(editor->highLimit(), expected, 1e-3) << c.typed;
        // A refused entry shows the kept limit again.
        if (!c.isAccepted) {
            // The kept limit is 0 degrees Celsius, shown as 273.15 rounded to 273.2 in Kelvin and
            // as 32.0 in Fahrenheit.
            EXPECT_EQ(high()->text(), c.unit == 1 ? "273.2" : c.unit == 2 ? "32.0" : "0.0") << c.typed;
        }
    }
}

// A typed limit is taken to the tenth typed, a half rounded away from zero whatever binary number
// lies nearest, and the field shows it so once confirmed.
TEST_F(VAnalyseObjectEditTest, ATypedLimitComesBackAsTyped)
{
    for (const calorix::apptest::TypedTemperature& entry : calorix::apptest::kTypedTemperatures) {
        SCOPED_TRACE(::testing::Message() << "unit " << entry.unit << " typed " << entry.typed);
        editor = std::make_unique<VAnalyseObjectEdit>();
        QSignalSpy spy(editor.get(), &VAnalyseObjectEdit::sglUpdateAnalyseAlarmState);
        editor->onUpdateTemperUnit(entry.unit);
        child<CustomComboBox>("boxAOEAlarm")->setCurrentIndex(1);
        type(high(), QString::fromLatin1(entry.typed));
        QTest::mouseClick(child<QPushButton>("btnAOEConfirm"), Qt::LeftButton);
        ASSERT_EQ(spy.count(), 1);
        // The tolerance still tells neighbouring tenths apart: a tenth of a degree Fahrenheit is
        // about 0.056 degrees Celsius, well above 0.005.
        EXPECT_NEAR(spy.at(0).at(1).toFloat(), calorix::apptest::typedCelsius(entry), 0.005);
        EXPECT_EQ(high()->text(), calorix::apptest::typedTenthText(entry));
    }
}

TEST_F(VAnalyseObjectEditTest, AlarmModesStoreWhatTheyShouldAndEmitEveryTime)
{
    // Pairs the state of the high field with that of the low one: mode 1 enables only the high
    // field, mode 3 both, mode 0 neither.
    const auto enabled = [this] { return std::make_pair(high()->isEnabled(), low()->isEnabled()); };
    EXPECT_EQ(enabled(), std::make_pair(false, false));
    confirm(3);
    EXPECT_EQ(enabled(), std::make_pair(true, true));

    // High and low with one field empty: neither limit changes.
    type(high(), "80");
    type(low(), "");
    confirm(3);
    // The arguments are mode, high limit and low limit. The valid 80 is dropped along with the
    // empty field, so mode 3 never stores half a pair.
    EXPECT_EQ(lastAlarm(), QVariantList({3, 0.0f, 0.0f}));
    EXPECT_EQ(high()->text(), "0.0");
    EXPECT_EQ(low()->text(), "0.0");
    type(high(), "80");
    type(low(), "20.5");
    confirm(3);
    EXPECT_EQ(lastAlarm(), QVariantList({3, 80.0f, 20.5f}));

    // High with its field emptied keeps the stored limit and shows it again.
    type(high(), "");
    confirm(1);
    EXPECT_EQ(enabled(), std::make_pair(true, false));
    // The low limit is still emitted in mode 1, although its field is disabled.
    EXPECT_EQ(lastAlarm(), QVariantList({1, 80.0f, 20.5f}));
    EXPECT_EQ(high()->text(), "80.0");

    // No alarm leaves limits and fields, and still emits both signals, position first.
    child<CustomComboBox>("boxAOEAlarm")->setCurrentIndex(3);
    // Mode 3 is selected above without a confirm, only to enable the low field for this text.
    type(low(), "99");
    child<CustomComboBox>("boxAOEPos")->setCurrentIndex(4);
    confirm(0);
    EXPECT_EQ(enabled(), std::make_pair(false, false));
    EXPECT_EQ(lastAlarm(), QVariantList({0, 80.0f, 20.5f}));
    // Mode 0 does not read the fields, so 99 is neither stored nor replaced by the kept 20.5.
    EXPECT_EQ(low()->text(), "99");
    EXPECT_EQ(positions->last(), QVariantList({4}));
    EXPECT_EQ(positions->count(), alarms->count());

    // Cancel and close only hide; the typed text stays.
    editor->show();
    QTest::mouseClick(child<QPushButton>("btnAOECancel"), Qt::LeftButton);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(low()->text(), "99");
    // One for each of the five confirms above; Cancel adds none.
    EXPECT_EQ(positions->count(), 5);
}

TEST_F(VAnalyseObjectEditTest, ARoundedDisplayNeverMovesTheKeptLimit)
{
    editor->onUpdatePrecisionUnit(1);
    confirm(1);
    type(high(), "35.5");
    confirm(1);
    EXPECT_FLOAT_EQ(editor->highLimit(), 35.5f);
    emit GlobalAttribute::instance()->sglUpdatePrecisionUnit(0);
    // A precision change redraws nothing.
    EXPECT_EQ(high()->text(), "35.5");
    // The field is redrawn only by this confirm: the kept 35.5 now shows as 36.
    confirm(1);
    EXPECT_EQ(high()->text(), "36");
    // The field holds a rounded display, not a new entry. Reading 36 back here would shift the
    // limit by half a degree without the user typing anything.
    confirm(1);
    EXPECT_FLOAT_EQ(editor->highLimit(), 35.5f);
    EXPECT_EQ(lastAlarm(), QVariantList({1, 35.5f, 0.0f}));
}

TEST_F(VAnalyseObjectEditTest, AUnitChangeRefillsFromTheKeptLimits)
{
    confirm(1);
    type(high(), "100");
    confirm(1);
    // Typed but not confirmed, so the unit change must discard it and refill from the kept 100:
    // 100 * 1.8 + 32 = 212.
    type(high(), "123");
    // Cleared by call, as the low field is disabled in mode 1 and would ignore keys.
    low()->clear();
    emit GlobalAttribute::instance()->sglUpdateTempUnit(2);
    EXPECT_EQ(high()->text(), "212.0");
    EXPECT_EQ(high()->placeholderText(), "-40.0-3632.0");
    // An empty field stays empty.
    EXPECT_TRUE(low()->text().isEmpty());
    EXPECT_EQ(child<QLabel>("labelUnit1")->text(), "PUBLIC_TEMP_UNIT_FAHRENHEIT");
    confirm(1);
    // The trip through Fahrenheit returns exactly 100, and the emptied low field leaves its limit
    // at 0.
    EXPECT_EQ(lastAlarm(), QVariantList({1, 100.0f, 0.0f}));
    editor->onUpdateTemperUnit(1);
    // The lower end keeps two decimals because rounding would name a wrong bound: 233.1 is
    // refused, as the entry test shows.
    EXPECT_EQ(high()->placeholderText(), "233.15-2273.2");
}

TEST_F(VAnalyseObjectEditTest, TheFormHasItsNamesAndThePositionComesFromThePage)
{
    EXPECT_EQ(editor->size(), QSize(400, 360));
    EXPECT_TRUE(editor->windowFlags() & Qt::FramelessWindowHint);
    // Seven characters are just enough for an entry such as 2000.04.
    EXPECT_EQ(high()->maxLength(), 7);
    EXPECT_EQ(child<CustomComboBox>("boxAOEPos")->count(), 5);
    EXPECT_EQ(child<CustomComboBox>("boxAOEAlarm")->itemText(3), "VIDEO_ANALYSE_HIGH_LOW_ALARM");
    editor->setShowPosition(2);
    EXPECT_EQ(child<CustomComboBox>("boxAOEPos")->toolTip(), "VIDEO_ANALYSE_OBJ_POS_BOTTOM");
    confirm(0);
    // The position set by the page is emitted on Confirm without the user touching the box.
    EXPECT_EQ(positions->last(), QVariantList({2}));
}

TEST(AnalyseShowItemTest, RowsShowTheirColourAndNameAndReportTheirBox)
{
    AnalyseShowItem legend(true);
    AnalyseShowItem readout(false);
    // The curve dialog's read-out test counts on this row height of 20 pixels.
    EXPECT_EQ(legend.height(), 20);
    EXPECT_TRUE(legend.hasCheckBox());
    EXPECT_FALSE(readout.hasCheckBox());
    // A name that looks like markup must appear literally, which the plain text format of the
    // label ensures.
    legend.setName(QStringLiteral("<b>P1</b>"));
    legend.setColor(QColor(255, 127, 0));
    EXPECT_EQ(legend.getName(), "<b>P1</b>");
    EXPECT_EQ(legend.findChild<QLabel*>("labelShowItemName")->textFormat(), Qt::PlainText);
    EXPECT_EQ(legend.getColor(), QColor(255, 127, 0));
    QSignalSpy clicks(&legend, &AnalyseShowItem::sglCheckBoxClicked);
    legend.show();
    QTest::mouseClick(legend.findChild<QCheckBox*>(), Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(legend.isChecked());
    // Setting the state from code reports no click, so the count stays at 1 and a caller updating
    // rows gets no echo.
    legend.setChecked(false);
    EXPECT_EQ(clicks.count(), 1);
    // A row without a check box ignores the call and keeps reporting unchecked.
    readout.setChecked(true);
    EXPECT_FALSE(readout.isChecked());
}

} // namespace
