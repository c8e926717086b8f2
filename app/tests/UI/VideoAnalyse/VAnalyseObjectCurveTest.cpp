// The object temperature curve dialog: slots and check boxes, the coalesced redraw, the Y range,
// the read-out, and the export's files.

#include "UI/VideoAnalyse/VAnalyseObjectCurve.h"

#include "AppTestSupport.h"
#include "PanelsTestSupport.h"
#include "UI/Common/CustomChartWidget.h"
#include "UI/Common/FileDialogs.h"
#include "UI/VideoAnalyse/AnalyseShowItem.h"

#include "calorix/testsupport/DialogAnswerer.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QtCharts/QLineSeries>

#include <memory>

using panelstest::PanelTest;

namespace {

// Drives the temperature curve dialog through its slots and named child widgets, then checks the
// store, the chart series, the read-out and the exported files. The fixture makes a fresh dialog
// for each test; start() fills its slots from a map of made-up objects and shows it, and
// measureAll() feeds samples. Samples enter the store at once while the series are refilled later,
// so a test lets the event loop run or calls flushRedraw() before it looks at points. Sample times
// count from this fixed moment, so the read-out's text can be compared exactly.
const QDateTime kDialogStart(QDate(2026, 12, 14), QTime(10, 0, 0));

// Ids start at 101 and names at P1, so a count of 2 gives 101 = P1 and 102 = P2. With the ids
// taken in ascending order, slot n holds object 101 + n, which the tests rely on.
QMap<qint64, QString> objectsNamed(int count)
{
    QMap<qint64, QString> objects;
    // Ids in falling order of insertion: the map still walks them ascending.
    for (int i = count; i >= 1; --i)
        objects.insert(100 + i, QStringLiteral("P%1").arg(i));
    return objects;
}

class VAnalyseObjectCurveTest : public PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        // The settings are written before the dialog is made, so whatever it reads of them while
        // being built is already fixed.
        setCommonSetting("temperature_unit", 0);
        setCommonSetting("precision_level", 1);
        dialog = std::make_unique<VAnalyseObjectCurve>();
    }

    // Looks a widget up by object name. EXPECT is used because ASSERT cannot stand in a function
    // that returns a value; a wrong name is reported, but the null pointer still goes back to the
    // caller.
    template <typename Widget = QWidget> Widget* child(const QString& name) const
    {
        auto* found = dialog->findChild<Widget*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    AnalyseShowItem* row(int slot) const { return child<AnalyseShowItem>(QStringLiteral("curveItem%1").arg(slot)); }
    CustomChartWidget* chart() const { return child<CustomChartWidget>(QStringLiteral("customChartView")); }
    // The chart series of a slot's curve kind (0 maximum, 1 minimum, 2 average).
    QtCharts::QLineSeries* series(int slot, int kind) const { return chart()->series(3 * slot + kind + 1); }
    QCheckBox* checkAll() const { return child<QCheckBox>(QStringLiteral("boxCheckAll")); }
    // Fills the slots first, then shows the dialog and waits for its window, since later checks
    // read visibility and geometry. A failed ASSERT leaves only this helper; the calling test goes
    // on.
    void start(int objectCount)
    {
        dialog->showAnalyseCurve(objectsNamed(objectCount));
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }
    // A pass of the source: every object measured at the same time.
    void measureAll(int second, float value)
    {
        // Walks the slots rather than the ids given to start(), so objects that joined later are
        // measured too; id 0 marks a free slot. A value of 20 is fed as maximum 20, minimum 10 and
        // average 15.
        for (int i = 0; i < VideoCurveStore::kSlotCount; ++i) {
            const qint64 id = dialog->store().slot(i).objectId;
            if (id != 0)
                dialog->addAnalyseMeasure(id, value, value - 10.0f, value - 5.0f, kDialogStart.addSecs(second));
        }
    }

    std::unique_ptr<VAnalyseObjectCurve> dialog;
};

TEST_F(VAnalyseObjectCurveTest, SlotsTakeTheFirstFifteenObjectsAndLaterOnesWhileThereIsRoom)
{
    // Twenty objects are offered for fifteen slots: 101 to 115 get in, 116 to 120 do not.
    start(20);
    EXPECT_EQ(dialog->store().objectCount(), 15);
    EXPECT_EQ(dialog->store().slot(0).objectId, 101);
    EXPECT_EQ(dialog->store().slot(14).objectId, 115);
    EXPECT_EQ(row(14)->getName(), "P15");
    EXPECT_TRUE(checkAll()->isChecked());
    dialog->onGraphicsItemCreated(200, 1, QStringLiteral("late"));
    EXPECT_EQ(dialog->store().slotOf(200), -1);

    // Object 103 sits in slot 2 (103 - 101). The count of 14 afterwards shows that no object
    // turned away earlier moves into the gap by itself.
    dialog->onGraphicsItemRemoved(103);
    EXPECT_EQ(dialog->store().objectCount(), 14);
    EXPECT_TRUE(row(2)->isHidden());
    // A new object takes the free slot with the curve kind chosen.
    QTest::mouseClick(child<QRadioButton>(QStringLiteral("boxVOCLow")), Qt::LeftButton);
    dialog->onGraphicsItemCreated(200, 1, QStringLiteral("late"));
    EXPECT_EQ(dialog->store().slotOf(200), 2);
    EXPECT_EQ(dialog->store().slot(2).curveType, 1);
    // Slot 2 with kind 1 is chart series 3 * 2 + 1 + 1 = 8. Only the chosen kind of a slot is
    // visible, so series 7, its maximum, must be hidden.
    EXPECT_TRUE(series(2, 1)->isVisible());
    EXPECT_FALSE(series(2, 0)->isVisible());

    // Nothing joins a hidden dialog.
    dialog->hide();
    // A removal is ignored as well while the dialog is hidden: 200 keeps slot 2 instead of giving
    // -1.
    dialog->onGraphicsItemRemoved(200);
    EXPECT_EQ(dialog->store().slotOf(200), 2);
}

TEST_F(VAnalyseObjectCurveTest, CheckBoxesShowAndHideCurvesAndUncheckedObjectsKeepRecording)
{
    start(3);
    // Renders the first five rows as one string, so a failure shows the whole state at once. With
    // three objects, rows 3 and 4 have no object and must stay '-' even when everything is
    // checked.
    const auto checks = [this] {
        QString states;
        for (int i = 0; i < 5; ++i)
            states += row(i)->isChecked() ? QLatin1Char('x') : QLatin1Char('-');
        return states + (checkAll()->isChecked() ? QStringLiteral(" all") : QString());
    };
    EXPECT_EQ(checks(), "xxx-- all");
    QTest::mouseClick(row(1)->findChild<QCheckBox*>(), Qt::LeftButton);
    // Unchecking a single row also clears the check-all box, so the next click on that box checks
    // every object again instead of unchecking them.
    EXPECT_EQ(checks(), "x-x--");
    EXPECT_FALSE(series(1, 0)->isVisible());
    QTest::mouseClick(checkAll(), Qt::LeftButton);
    EXPECT_EQ(checks(), "xxx-- all");
    QTest::mouseClick(checkAll(), Qt::LeftButton);
    EXPECT_EQ(checks(), "-----");
    // Checking the rows one by one must bring the check-all box back with the last of them.
    QTest::mouseClick(row(0)->findChild<QCheckBox*>(), Qt::LeftButton);
    QTest::mouseClick(row(1)->findChild<QCheckBox*>(), Qt::LeftButton);
    QTest::mouseClick(row(2)->findChild<QCheckBox*>(), Qt::LeftButton);
    EXPECT_EQ(checks(), "xxx-- all");

    QTest::mouseClick(row(1)->findChild<QCheckBox*>(), Qt::LeftButton);
    for (int second = 0; second < 3; ++second)
        measureAll(second, 20.0f + float(second));
    // Runs the pending redraw. Without it the empty series below would prove nothing, as no curve
    // would have been drawn yet.
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->store().slot(1).samples[0].size(), 3);
    EXPECT_EQ(series(1, 0)->count(), 0);
    QTest::mouseClick(row(1)->findChild<QCheckBox*>(), Qt::LeftButton);
    measureAll(3, 23.0f);
    QCoreApplication::processEvents();
    // Three samples taken while unchecked plus one after: the series is refilled from the store,
    // so hiding a curve loses no history.
    EXPECT_EQ(series(1, 0)->count(), 4);
}

TEST_F(VAnalyseObjectCurveTest, MeasurementsOfOneTurnAreDrawnOnce)
{
    start(15);
    for (int second = 0; second < 40; ++second)
        measureAll(second, float(second));
    // Not drawn yet: the redraw waits for the end of the turn.
    EXPECT_EQ(series(0, 0)->count(), 0);
    QCoreApplication::processEvents();
    // Of 40 samples only the newest 35 are drawn. Seconds 0 to 4 drop out, so the first point is
    // second 5 with value 5; x is the position in the window, counted from 1, not the time.
    ASSERT_EQ(series(14, 0)->count(), 35);
    EXPECT_EQ(series(14, 0)->at(0), QPointF(1, 5));
    EXPECT_EQ(series(14, 0)->at(34), QPointF(35, 39));
    // The kind switch redraws at once.
    QTest::mouseClick(child<QRadioButton>(QStringLiteral("boxVOCAvg")), Qt::LeftButton);
    // The average is fed as value - 5, so the last sample gives 39 - 5 = 34. No events are
    // processed between the click and this check.
    EXPECT_EQ(series(14, 2)->at(34), QPointF(35, 34));
    EXPECT_TRUE(series(14, 2)->isVisible());
    EXPECT_FALSE(series(14, 0)->isVisible());
}

TEST_F(VAnalyseObjectCurveTest, TheYRangeFollowsTheFramesAndOnlyWidens)
{
    dialog->onUpdateTemperUnit(2);
    start(2);
    // The frames are in degrees Celsius, the shown ends in Fahrenheit with 2 degrees of room: 20
    // to 30 is 68 to 86, shown as 66 to 88. The second frame would give 69.6 to 84.4, which lies
    // inside and changes nothing; the third, 50 to 95, widens both ends to 48 and 97.
    const struct {
        float minimum, maximum, shownMinimum, shownMaximum;
    } frames[] = {{20, 30, 66, 88}, {22, 28, 66, 88}, {10, 35, 48, 97}};
    for (const auto& f : frames) {
        dialog->updateTemperRange(f.minimum, f.maximum);
        EXPECT_FLOAT_EQ(dialog->axisYMinimum(), f.shownMinimum);
        EXPECT_FLOAT_EQ(dialog->axisYMaximum(), f.shownMaximum);
    }
    // A new start takes the next frame's range afresh.
    dialog->hide();
    start(1);
    // The maximum had reached 97 before the restart, so 88 can only come from this frame.
    dialog->updateTemperRange(20, 30);
    EXPECT_FLOAT_EQ(dialog->axisYMaximum(), 88);
}

TEST_F(VAnalyseObjectCurveTest, TheReadoutNamesTheValuesAtThePressAboveIt)
{
    start(2);
    dialog->onUpdateTemperUnit(0);
    dialog->addAnalyseMeasure(101, 36.5f, 20, 30, kDialogStart);
    dialog->addAnalyseMeasure(101, 37.5f, 20, 30, kDialogStart.addSecs(1));
    // The second object gets one sample and the first gets two, so position 1 exists only for the
    // first.
    dialog->addAnalyseMeasure(102, 40.0f, 20, 30, kDialogStart);
    dialog->flushRedraw();
    auto* readout = child<QWidget>(QStringLiteral("VideoCurveValue"));
    // Close to the bottom, so that the read-out has room above the press.
    const int bottom = chart()->height() - 10;
    dialog->onUpdateDataWatch(1, QPoint(10, bottom));
    EXPECT_TRUE(readout->isVisible());
    // Two rows of 20 pixels 6 apart, inside margins of 6.
    EXPECT_EQ(readout->height(), 2 * 20 + 6 + 2 * 6);
    // The read-out opens to the right only if it fits there; this precondition gives the position
    // check below its meaning.
    ASSERT_LT(10 + readout->width(), chart()->width());
    EXPECT_EQ(readout->pos(), QPoint(10, bottom - readout->height()));
    // The value is the maximum, the kind shown at the start; the minimum and average fed were 20
    // and 30.
    EXPECT_EQ(child<AnalyseShowItem>(QStringLiteral("readoutItem0"))->getName(),
              "2026-12-14 10:00:01  P1: 37.5PUBLIC_TEMP_UNIT_CELSIUS");
    // Outside its window the row still shows, with its previous text.
    EXPECT_TRUE(child<AnalyseShowItem>(QStringLiteral("readoutItem1"))->isVisible());
    EXPECT_TRUE(child<AnalyseShowItem>(QStringLiteral("readoutItem1"))->getName().isEmpty());
    // At the right edge it opens to the left.
    const int right = chart()->width() - 10;
    dialog->onUpdateDataWatch(0, QPoint(right, bottom - 20));
    EXPECT_EQ(readout->pos(), QPoint(right - readout->width(), bottom - 20 - readout->height()));
    // Pressed near the chart's top it stays whole below the edge.
    dialog->onUpdateDataWatch(0, QPoint(10, 15));
    // With a height of 58 the top would lie at 15 - 58 = -43, so it is held at 0.
    EXPECT_EQ(readout->y(), 0);
    dialog->onStopDataWatch();
    EXPECT_FALSE(readout->isVisible());

    // Removing the last object hides the dialog and forgets everything.
    dialog->onGraphicsItemRemoved(101);
    // The dialog stays open until this second removal, which empties the last slot.
    dialog->onGraphicsItemRemoved(102);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->isActive());
    EXPECT_EQ(dialog->store().objectCount(), 0);
    EXPECT_EQ(series(0, 0)->count(), 0);
}

TEST_F(VAnalyseObjectCurveTest, TheReadoutOfAllFifteenObjectsStaysInsideTheChart)
{
    start(15);
    measureAll(0, 30.0f);
    dialog->flushRedraw();
    auto* readout = child<QWidget>(QStringLiteral("VideoCurveValue"));
    // Presses near the top, in the middle and on the last pixel row. At the spacing of two rows,
    // fifteen in one column would need 15 * 20 + 14 * 6 + 2 * 6 = 396 pixels.
    for (const int y : {5, chart()->height() / 2, chart()->height() - 1}) {
        SCOPED_TRACE(y);
        dialog->onUpdateDataWatch(0, QPoint(10, y));
        ASSERT_TRUE(readout->isVisible());
        EXPECT_TRUE(chart()->rect().contains(readout->geometry())) << readout->y() << " " << readout->height();
    }
}

TEST_F(VAnalyseObjectCurveTest, TheExportWritesCsvOrPngAndReportsFailures)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    start(2);
    measureAll(0, 20.0f);
    const auto path = [&](const char* name) { return folder.filePath(QLatin1String(name)); };
    // The typed suffix decides before the filter does: .csv in either case gives CSV, and another
    // suffix such as .jpg keeps its name but receives PNG data. Only a name without a suffix takes
    // both format and suffix from the chosen filter, so "f" becomes f.csv.
    const struct {
        QString answer;
        QString filter;
        QString written;
        bool isCsv;
    } cases[] = {
        {path("a.csv"), "CSV Files(*.csv)", path("a.csv"), true},
        {path("b.CSV"), "PNG Files(*.png)", path("b.CSV"), true},
        {path("c.png"), "PNG Files(*.png)", path("c.png"), false},
        {path("d.jpg"), "CSV Files(*.csv)", path("d.jpg"), false},
        {path("e"), "PNG Files(*.png)", path("e.png"), false},
        {path("f"), "CSV Files(*.csv)", path("f.csv"), true},
    };
    for (const auto& c : cases) {
        FileDialogAnswers answers;
        answers.answer(c.answer, c.filter);
        QTest::mouseClick(child<QPushButton>(QStringLiteral("btnExportVData")), Qt::LeftButton);
        // Reads the name expected on disk, not the one answered, so a suffix that was not added
        // shows up here.
        const QByteArray bytes = calorix::apptest::readFile(c.written);
        // No sample arrives between the cases, so exportCsv() still gives the text that was
        // written. The picture is decoded explicitly as PNG, whatever the file's suffix says.
        if (c.isCsv)
            EXPECT_EQ(bytes, dialog->exportCsv()) << c.answer.toStdString();
        else
            EXPECT_EQ(QImage::fromData(bytes, "PNG").size(), child<QWidget>(QStringLiteral("widgetRender"))->size())
                << c.answer.toStdString();
    }
    {
        // The next chooser starts in the folder of the last export.
        FileDialogAnswers answers;
        // The dialog is cancelled because only the recorded request matters here.
        answers.cancel();
        QTest::mouseClick(child<QPushButton>(QStringLiteral("btnExportVData")), Qt::LeftButton);
        ASSERT_EQ(answers.requests().size(), 1);
        EXPECT_TRUE(answers.requests().at(0).startFolder.startsWith(folder.path() + "/IRI_"));
        EXPECT_EQ(answers.requests().at(0).filter, "PNG Files(*.png);;CSV Files(*.csv)");
    }
    // A path that cannot be written: the warning names it, and no file is left.
    const QString blocked = path("missing/folder/g.csv");
    FileDialogAnswers answers;
    answers.answer(blocked);
    calorix::testsupport::DialogAnswerer answerer;
    // Queued before the click, since the warning opens and is answered while the click is being
    // handled.
    answerer.pressEscape();
    QTest::mouseClick(child<QPushButton>(QStringLiteral("btnExportVData")), Qt::LeftButton);
    ASSERT_EQ(answerer.seen().size(), 1);
    const QStringList texts = answerer.seen().at(0).texts.values();
    EXPECT_TRUE(texts.join('|').contains("IMAGE_ANALYSE_EXPORT_FAIL\n" + blocked));
    EXPECT_FALSE(QFile::exists(blocked));
}

} // namespace
