/*
 * Checks when an object's histogram and line profile can be shown, and what the widget signals
 * while it computes, refuses, hides or marks them. One test feeds hand-made series to the two
 * predicates. The others open a written grid picture in an ImageAnalyseWidget, call its slots and
 * compare the recorded signals with the expected order. The charts come from background workers,
 * so a test calls settle after a selection before it reads results. A SignalRecorder is created
 * after the setup, which keeps the signals of opening the picture out of the comparison, and a
 * DialogAnswerer has to exist before the action that raises a dialog.
 */
#include "AnalyseTestRecords.h"
#include "AnalyseToolsTestSupport.h"
#include "ImageAnalyseTestSupport.h"

#include "Common/PictureModel/InfraredImage.h"
#include "UI/Common/Canvas/GraphicsScene.h"
#include "UI/Common/Canvas/GraphicsView.h"
#include "UI/Common/ImageAnalyseWorkers.h"
#include "UI/ImageAnalyse/ImageAnalyseCharts.h"
#include "UI/ImageAnalyse/ImageAnalyseExport.h"
#include "UI/ImageAnalyse/ImageAnalyseWidget.h"
#include "calorix/testsupport/DialogAnswerer.h"

#include <QAbstractButton>
#include <QDir>
#include <QPushButton>
#include <QStackedWidget>

#include <gtest/gtest.h>

using analysetoolstest::AnalyseToolsTest;
using analysewidgettest::GridSetup;
using analysewidgettest::SignalRecorder;
using calorix::testsupport::DialogAnswerer;

namespace {

// 64 x 48, a ramp of 20.0 .. 59.9 degrees, with a rectangle, a line and a point.
GridSetup chartPicture()
{
    GridSetup setup;
    // The second argument is the kind of object: 2 for the rectangle, 4 for the line, 1 for the
    // point. The tests find the objects again by these names through idOf.
    setup.analysers = {analysewidgettest::gridObject("R1", 2, {QPoint(10, 10), QPoint(20, 15)}),
                       analysewidgettest::gridObject("L1", 4, {QPoint(10, 30), QPoint(50, 30)}),
                       analysewidgettest::gridObject("P1", 1, {QPoint(30, 20)})};
    return setup;
}

// The limits are whole tenths of a degree, so -401 means -40.1. The kind stays 2, a rectangle,
// even where a profile is expected: the predicates under test do not refuse a profile because of
// the kind.
Analyser_T tenths(int minTenths, int maxTenths)
{
    Analyser_T record = analyserRecord(QStringLiteral("X1"), 2);
    record.minTenths = minTenths;
    record.maxTenths = maxTenths;
    return record;
}

// Makes the points (0, 20.0), (1, 21.0) and so on; a count of 0 leaves the list empty. The values
// are independent of the range in the record they are paired with.
ImageAnalyseCharts::Series series(bool computed, int count)
{
    ImageAnalyseCharts::Series made;
    made.isComputed = computed;
    for (int i = 0; i < count; ++i)
        made.points.append(QPointF(i, 20.0 + i));
    return made;
}

// Removes every occurrence of the dropped names and keeps the order and the repeats of the rest,
// so one chart's signals can be compared as an exact sequence.
QList<QByteArray> without(const QList<QByteArray>& names, const QList<QByteArray>& dropped)
{
    QList<QByteArray> kept;
    for (const QByteArray& name : names) {
        if (!dropped.contains(name))
            kept.append(name);
    }
    return kept;
}

} // namespace

// Both ends of -40.0 to 2000.0 degrees are allowed, and equal limits are too. One point is enough
// for a histogram but not for a profile, and a series that was not computed gives neither, however
// many points it holds.
TEST(AnalyseChartsCheckTest, WhatACanShowDependsOnPointsAndRange)
{
    struct Case {
        const char* what;
        ImageAnalyseCharts::Series measured;
        Analyser_T record;
        bool histogram;
        bool profile;
    };
    // The case with the range upside down has a single point, so its profile would be refused by
    // the count alone; its histogram result is what shows that the order of the limits matters.
    const Case cases[] = {
        {"ordinary", series(true, 5), tenths(200, 300), true, true},
        {"-40.0 passes", series(true, 5), tenths(-400, 300), true, true},
        {"-40.1 fails", series(true, 5), tenths(-401, 300), false, false},
        {"2000.0 passes", series(true, 5), tenths(200, 20000), true, true},
        {"2000.1 fails", series(true, 5), tenths(200, 20001), false, false},
        {"uniform: one bar", series(true, 1), tenths(250, 250), true, false},
        {"uniform with a longer profile", series(true, 5), tenths(250, 250), true, true},
        {"no point", series(true, 0), tenths(200, 300), false, false},
        {"range upside down", series(true, 1), tenths(300, 200), false, false},
        {"not computed", series(false, 5), tenths(200, 300), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ImageAnalyseCharts::isHistogramShowable(c.measured, c.record), c.histogram);
        EXPECT_EQ(ImageAnalyseCharts::isProfileShowable(c.measured, c.record), c.profile);
    }
}

class AnalyseWidgetChartsTest : public AnalyseToolsTest {};

TEST_F(AnalyseWidgetChartsTest, ALineGetsHistogramAndProfileInTheirOrder)
{
    ImageAnalyseWidget widget;
    openGrid(widget, "IRI_20240810_000000.jpg", chartPicture());
    const qint64 line = analysetoolstest::idOf(widget, "L1");
    // Recording starts after the picture is open, so the sequence begins with the selection.
    SignalRecorder recorder(&widget);

    analysetoolstest::selectObject(widget, line);
    analysetoolstest::settle(widget);

    // The two workers run side by side: each chart keeps its own order (the widget's own slot of a
    // finished signal sends sglUpdateImageChart before the recorder hears the finished signal).
    const QList<QByteArray> other = {
        "sglSelectedAnalyserChanged", "sglWidgetClicked", "sglSetTempRange", "sglSetTableItem",
        "sglUpdateBtnObjectData",     "sglLoadBoxHide"};
    const QList<QByteArray> histogram = {"sglHistogramInfo", "sglUpdateBtnHistogram", "sglHistogramFinished"};
    const QList<QByteArray> profile = {"sglDiagramInfo", "sglSetTempArray", "sglUpdateBtnDiagram",
                                       "sglDiagramFinished"};
    // What is left after the filter must equal one chart's list exactly. A missing, repeated or
    // unlisted signal makes the comparison fail.
    EXPECT_EQ(without(recorder.names(), other + profile + QList<QByteArray>{"sglUpdateImageChart"}), histogram);
    EXPECT_EQ(without(recorder.names(), other + histogram + QList<QByteArray>{"sglUpdateImageChart"}), profile);
    const QList<QByteArray> charts = without(recorder.names(), other);
    EXPECT_EQ(charts.first(), QByteArray("sglUpdateImageChart"));
    // One update comes ahead of both charts' own signals and one directly before each of the two
    // finished signals: 1 + 2 = 3.
    EXPECT_EQ(recorder.count("sglUpdateImageChart"), 3);
    for (const QByteArray& finished : {QByteArray("sglHistogramFinished"), QByteArray("sglDiagramFinished")})
        EXPECT_EQ(charts.at(charts.indexOf(finished) - 1), QByteArray("sglUpdateImageChart"));
    const Analyser_T record = widget.analysers().value(line);
    const QVariantList info = recorder.only("sglDiagramInfo");
    EXPECT_EQ(info.at(0).toString(), QStringLiteral("L1"));
    // The record holds whole tenths while the signal carries degrees, so 205 would arrive as 20.5.
    EXPECT_EQ(info.at(1).toFloat(), record.minTenths / 10.0f);
    EXPECT_EQ(info.at(2).toFloat(), record.maxTenths / 10.0f);
    const auto pixels = recorder.only("sglSetTempArray").at(0).value<QList<AnalysePointTemp>>();
    // The plotted points and the pixels have the same count, so an index in the profile also finds
    // a pixel. The marker test further down relies on this.
    EXPECT_EQ(pixels.size(), info.at(4).value<QList<QPointF>>().size());
    EXPECT_EQ(pixels, widget.charts().profilePixels());
    // The first two flags stand for the two charts and the third for the object table, which is on
    // here without having been asked for.
    EXPECT_EQ(recorder.named("sglUpdateImageChart").last().arguments, (QVariantList{true, true, true}));
    EXPECT_FALSE(widget.workers().isRunning());
}

// An object below -40.0 degrees has no chart: both are warned, one box showing the first to arrive.
TEST_F(AnalyseWidgetChartsTest, ChartsThatCannotBeShownAreWarned)
{
    GridSetup setup = chartPicture();
    // The ramp starts at the corner pixel (0, 0), where this line begins, so the line's lowest
    // value is -401 tenths, just one tenth under the limit.
    setup.minimum = -40.1f;
    setup.analysers = {analysewidgettest::gridObject("L1", 4, {QPoint(0, 0), QPoint(10, 0)})};
    ImageAnalyseWidget widget;
    openGrid(widget, "IRI_20240811_000000.jpg", setup);
    DialogAnswerer answerer;
    // Two clicks are prepared because the second failure opens a box of its own if the first box
    // is already closed. The load box appears during the work and must not use up a click.
    answerer.ignore(QStringLiteral("CustomLoadBox"))
        .clickButton(QStringLiteral("btnCWBConfirm"))
        .clickButton(QStringLiteral("btnCWBConfirm"));
    SignalRecorder recorder(&widget);

    analysetoolstest::selectObject(widget, analysetoolstest::idOf(widget, "L1"));
    analysetoolstest::settle(widget);

    EXPECT_EQ(recorder.count("sglHistogramFailed"), 1);
    EXPECT_EQ(recorder.count("sglDiagramFailed"), 1);
    EXPECT_EQ(recorder.named("sglUpdateBtnHistogram").last().arguments, QVariantList{false});
    EXPECT_EQ(recorder.named("sglUpdateBtnDiagram").last().arguments, QVariantList{false});
    // The two workers finish in either order, and a second failure while the box shows only changes
    // its text.
    ASSERT_GE(answerer.seen().size(), 1);
    const QString warned = answerer.seen().first().text(QStringLiteral("labelCWBText"));
    EXPECT_TRUE(warned == QStringLiteral("IMAGE_ANALYSE_HISTOGRAM_ERROR") ||
                warned == QStringLiteral("IMAGE_ANALYSE_DIAGRAM_ERROR"))
        << warned.toStdString();
    EXPECT_FALSE(widget.isHistogramShown());
    EXPECT_FALSE(widget.isDiagramShown());
    // Both charts go off, but the object table keeps its flag: a failed chart does not hide it.
    EXPECT_EQ(recorder.named("sglUpdateImageChart").last().arguments, (QVariantList{false, false, true}));
}

// An object whose pixels all read one temperature (in one tenth of a degree) has a histogram: one
// bar holding every pixel, and no warning; a line over them has its flat profile.
TEST_F(AnalyseWidgetChartsTest, AUniformObjectHasOneBarOfEveryPixel)
{
    // The rectangle and the line share the histogram expectations and differ in the profile, which
    // the rectangle does not get.
    for (const char* object : {"R1", "L1"}) {
        SCOPED_TRACE(object);
        GridSetup setup = chartPicture();
        setup.minimum = 24.6f;
        setup.flat = true;
        ImageAnalyseWidget widget;
        openGrid(widget, std::string("IRI_20240811_00000") + (object[0] == 'R' ? "1" : "2") + ".jpg", setup);
        DialogAnswerer answerer;
        answerer.ignore(QStringLiteral("CustomLoadBox"));
        SignalRecorder recorder(&widget);

        analysetoolstest::selectObject(widget, analysetoolstest::idOf(widget, object));
        analysetoolstest::settle(widget);

        EXPECT_TRUE(answerer.seen().isEmpty()) << "no warning";
        EXPECT_EQ(recorder.count("sglHistogramFailed"), 0);
        ASSERT_EQ(recorder.count("sglHistogramInfo"), 1);
        const QList<QPointF> bars = recorder.only("sglHistogramInfo").at(4).value<QList<QPointF>>();
        ASSERT_EQ(bars.size(), 1);
        // The bar must sit at the double 24.6. The float 24.6f widened to double is about
        // 24.60000038, which this comparison would reject.
        EXPECT_DOUBLE_EQ(bars.at(0).x(), 24.6);
        // The height is a percentage of the object's pixels, so a single bar with all of them
        // reaches 100.
        EXPECT_DOUBLE_EQ(bars.at(0).y(), 100.0);
        EXPECT_TRUE(widget.isHistogramShown());
        EXPECT_EQ(recorder.named("sglUpdateBtnHistogram").last().arguments, QVariantList{true});
        EXPECT_EQ(widget.isDiagramShown(), object[0] == 'L');
    }
}

TEST_F(AnalyseWidgetChartsTest, TheButtonsTipTheKindsAndASecondClickOnlyHides)
{
    ImageAnalyseWidget widget;
    openGrid(widget, "IRI_20240812_000000.jpg", chartPicture());
    // The page of the stacked widget tells which variant of the tip is shown, since the text is
    // the same for both charts.
    auto tipPage = [](QDialog* box) { return box->findChild<QStackedWidget*>()->currentIndex(); };

    struct Case {
        const char* object;
        bool histogramButton;
        int page;
    };
    for (const Case& c : {Case{"P1", true, 0}, Case{"R1", false, 1}}) {
        SCOPED_TRACE(c.object);
        analysetoolstest::selectObject(widget, analysetoolstest::idOf(widget, c.object));
        analysetoolstest::settle(widget);
        // Starts at a value that is no page index, so a tip that was never answered cannot pass
        // for page 0.
        int page = -1;
        DialogAnswerer answerer;
        // The page is read while the box is still open, and the click then closes it so that the
        // slot can return.
        answerer.ignore(QStringLiteral("CustomLoadBox")).act([&page, tipPage](QDialog* box) {
            page = tipPage(box);
            box->findChild<QAbstractButton*>(QStringLiteral("btnCWBConfirm"))->click();
        });
        SignalRecorder recorder(&widget);
        // The selection left the chart off; the click turns it on and meets the wrong kind.
        if (c.histogramButton)
            widget.onBtnHistogramClicked();
        else
            widget.onBtnDiagramClicked();
        ASSERT_EQ(answerer.seen().size(), 1);
        EXPECT_EQ(answerer.seen().first().text(QStringLiteral("labelCWBText")),
                  QStringLiteral("IMAGE_HISTOGRAM_OBJECT_INVALID"));
        EXPECT_EQ(page, c.page);
        // A refused click signals the button alone: no chart update is sent and no worker is
        // started.
        EXPECT_EQ(recorder.names(),
                  QList<QByteArray>{c.histogramButton ? "sglUpdateBtnHistogram" : "sglUpdateBtnDiagram"});
        EXPECT_FALSE(widget.workers().isRunning());
    }

    analysetoolstest::selectObject(widget, analysetoolstest::idOf(widget, "R1"));
    analysetoolstest::settle(widget);
    // The next click hides the histogram only if it is shown now; otherwise it would start a
    // computation instead.
    ASSERT_TRUE(widget.isHistogramShown());
    SignalRecorder recorder(&widget);
    widget.onBtnHistogramClicked();
    EXPECT_FALSE(widget.workers().isRunning()) << "hiding computes nothing";
    // Hiding ends with the same finished signal as computing does, again preceded by the chart
    // update.
    EXPECT_EQ(recorder.names(), (QList<QByteArray>{"sglUpdateImageChart", "sglHistogramFinished"}));
    EXPECT_EQ(recorder.only("sglUpdateImageChart"), (QVariantList{false, false, true}));
}

TEST_F(AnalyseWidgetChartsTest, ThePickedProfilePointFollowsTheSettingAndSurvivesAnExport)
{
    // The value 1 hides the marker and 0 shows it. It is stored before the widget is built, so
    // that the widget starts out with the marker hidden.
    calorix::apptest::DisplaySettings::setValue("analyzeobj_curous_show", 1);
    ImageAnalyseWidget widget;
    openGrid(widget, "IRI_20240813_000000.jpg", chartPicture());
    const qint64 line = analysetoolstest::idOf(widget, "L1");
    analysetoolstest::selectObject(widget, line);
    analysetoolstest::settle(widget);
    const QList<AnalysePointTemp> pixels = widget.charts().profilePixels();
    // Indexes 3 and 4 are picked below, so the profile must be long enough for both.
    ASSERT_GT(pixels.size(), 5);
    GraphicsScene* scene = widget.infraredView()->graphicsScene();

    widget.onUpdatePointShow(3);
    EXPECT_FALSE(scene->isPointShowVisible()) << "hidden by the setting from the start";

    widget.onUpdateAnalyzeObjCurousShow(0);
    // An export measures the whole line in between: the marker keeps the profile's own samples.
    ImageAnalyseExport::Request request;
    request.function = FUNCTION_LINE_PROFILE;
    // The export takes the very line whose profile is on display, so a mix-up of the two sets of
    // samples would show in the marker's position.
    request.ids = {line};
    request.folder = QString::fromStdString(m_dir.path());
    widget.exporter().start(request);
    analysetoolstest::settle(widget);
    widget.onUpdatePointShow(3);
    EXPECT_TRUE(scene->isPointShowVisible());
    EXPECT_EQ(scene->pointShow(), QPointF(pixels.at(3).point));
    // The size is the first index past the end: with 41 pixels the last valid index is 40, and 41
    // leaves the marker at pixel 3.
    widget.onUpdatePointShow(pixels.size());
    EXPECT_EQ(scene->pointShow(), QPointF(pixels.at(3).point)) << "an index beyond the profile changes nothing";

    widget.onUpdateAnalyzeObjCurousShow(1);
    EXPECT_FALSE(scene->isPointShowVisible());
    // Picking a valid point while the setting hides the marker must not bring it back.
    widget.onUpdatePointShow(4);
    EXPECT_FALSE(scene->isPointShowVisible());
}

TEST_F(AnalyseWidgetChartsTest, TheObjectTableTogglesAndWantsObjects)
{
    ImageAnalyseWidget widget;
    openGrid(widget, "IRI_20240814_000000.jpg", chartPicture());
    // Starts from a hidden table, so that the click below turns it on.
    widget.setObjectDataShown(false);
    SignalRecorder recorder(&widget);
    widget.onObjectData();
    // The range and the table rows are sent before the update that makes the table visible.
    EXPECT_EQ(recorder.names(), (QList<QByteArray>{"sglSetTempRange", "sglSetTableItem", "sglUpdateImageChart"}));
    EXPECT_EQ(recorder.only("sglUpdateImageChart").at(2), QVariant(true));
    // The measuring range, which the canvas labels compare with too.
    const IMAGE_BASE_PARAM base = widget.picture()->getImageBaseParam();
    EXPECT_EQ(recorder.only("sglSetTempRange"), (QVariantList{base.rangeMaximum, base.rangeMinimum}));

    widget.removeAllAnalysers();
    DialogAnswerer answerer;
    // The button is told to go off before the tip says there is nothing to list.
    bool offBeforeTip = false;
    // The recorder is read from inside the open dialog, the one moment that shows which signals
    // came before the tip. The click then lets onObjectData return.
    answerer.act([&recorder, &offBeforeTip](QDialog* dialog) {
        offBeforeTip = recorder.names() == QList<QByteArray>{"sglUpdateBtnObjectData"};
        dialog->findChild<QPushButton*>(QStringLiteral("btnCWBConfirm"))->click();
    });
    // Drops the signals of the first click and of the removal, so that just the refused click is
    // compared.
    recorder.clear();
    widget.onObjectData();
    ASSERT_EQ(answerer.seen().size(), 1);
    EXPECT_TRUE(offBeforeTip);
    EXPECT_EQ(answerer.seen().first().text(QStringLiteral("labelCWBText")), QStringLiteral("IMAGE_ANALYSE_NO_OBJECT"));
    // The list is the same after the tip is closed, so nothing more is sent once it has been
    // confirmed.
    EXPECT_EQ(recorder.names(), QList<QByteArray>{"sglUpdateBtnObjectData"});
    EXPECT_FALSE(widget.isObjectDataShown());
}
