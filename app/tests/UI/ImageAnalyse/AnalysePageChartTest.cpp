/*
 * Checks the chart area of the analysis page: its three collapsible panes, the object table, the
 * labels and the click on a profile. Data enters through the page's slots or straight through the
 * chart's setters, and the tests read the resulting widgets by object name. A profile click takes
 * the opposite way, from the chart view through a chart signal to the picture widget.
 */
#include "AnalysePageTestSupport.h"

#include "UI/Common/CustomChartWidget.h"
#include "UI/ImageAnalyse/ImageAnalysePage.h"
#include "UI/ImageAnalyse/ImageAnalyseWidget.h"
#include "UI/ImageAnalyse/ImageChart.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>

#include <gtest/gtest.h>

using analysepagetest::AnalysePageTest;

namespace {

// The temperatures come in the order maximum, minimum, average, which is also the order of table
// columns 2, 3 and 4. All are in tenths of a degree. The type is 2 whatever the name suggests.
Analyser_T chartObject(const QString& name, int maxTenths, int minTenths, int avgTenths)
{
    Analyser_T object;
    object.name = name;
    object.analyserType = 2;
    object.maxTenths = maxTenths;
    object.minTenths = minTenths;
    object.avgTenths = avgTenths;
    return object;
}

// A cell that was never filled has no item, so it reads as empty text and needs no null check in
// the tests.
QString cellText(QTableWidget* table, int row, int column)
{
    QTableWidgetItem* cell = table->item(row, column);
    return cell ? cell->text() : QString();
}

} // namespace

class AnalysePageChartTest : public AnalysePageTest {
protected:
    ImageChart& chart() { return *page().chart(); }
    // Searches at any depth below the chart, so it finds the outer frame of a pane as well as the
    // body inside it.
    QFrame* pane(const char* name) { return chart().findChild<QFrame*>(QString::fromLatin1(name)); }
    QTableWidget* table() { return chart().findChild<QTableWidget*>(QStringLiteral("objectDataTableWidget")); }
};

// A checked button means a collapsed pane. The tests ask isHidden() because it gives the widget's
// own state, while isVisible() would also depend on its parents.
TEST_F(AnalysePageChartTest, PanesStartHiddenAPageShowAlwaysExpandsAndCollapsingTwiceRestores)
{
    ImageAnalysePage& page = this->page();
    EXPECT_TRUE(chart().isHidden());
    for (const char* name : {"histogramFrame", "diagramFrame", "objectDataFrame"})
        EXPECT_TRUE(pane(name)->isHidden()) << name;

    // The flags stand for histogram, diagram and object data, in this order.
    page.onUpdateImageChart(true, false, true);
    EXPECT_FALSE(chart().isHidden());
    EXPECT_FALSE(pane("histogramFrame")->isHidden());
    EXPECT_TRUE(pane("diagramFrame")->isHidden());
    EXPECT_FALSE(pane("objectDataFrame")->isHidden());

    struct Pane {
        const char* frame;
        const char* body;
        const char* button;
        int fullHeight;
    };
    for (const Pane& p : {Pane{"histogramFrame", "hisFrame", "btnHistogramHide", 300},
                          Pane{"diagramFrame", "diaFrame", "btnDiagramHide", 300},
                          Pane{"objectDataFrame", "objFrame", "btnObjectDataHide", 310}}) {
        SCOPED_TRACE(p.frame);
        // Shows all panes again, so each pass begins with an open pane whatever the previous one
        // left behind.
        page.onUpdateImageChart(true, true, true);
        auto* button = chart().findChild<QAbstractButton*>(QString::fromLatin1(p.button));
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(pane(p.frame)->height(), 25);
        EXPECT_TRUE(pane(p.body)->isHidden());
        EXPECT_TRUE(button->isChecked());
        QTest::mouseClick(button, Qt::LeftButton);
        // For the open pane only the upper bound is checked, as its actual height is up to the
        // layout. The collapsed height of 25 is checked on the widget itself.
        EXPECT_EQ(pane(p.frame)->maximumHeight(), p.fullHeight);
        EXPECT_FALSE(pane(p.body)->isHidden());
        EXPECT_FALSE(button->isChecked());

        // Collapsed, then shown again by the page: open again.
        QTest::mouseClick(button, Qt::LeftButton);
        page.onUpdateImageChart(true, true, true);
        EXPECT_EQ(pane(p.frame)->maximumHeight(), p.fullHeight);
        EXPECT_FALSE(pane(p.body)->isHidden());
        EXPECT_FALSE(button->isChecked());
    }
    // With no pane left to show, the chart area as a whole is hidden.
    page.onUpdateImageChart(false, false, false);
    EXPECT_TRUE(chart().isHidden());
}

TEST_F(AnalysePageChartTest, TheTableListsObjectsInIdOrderAndMarksValuesBeyondTheWidenedRange)
{
    ImageAnalysePage& page = this->page();
    EXPECT_EQ(table()->rowCount(), 5) << "the form's empty rows";

    // A range of 10 .. 50 widens to 8 .. 52.
    page.onSetTempRange(50.0f, 10.0f);
    // QMap iterates in key order, so the rows come as 30, 50, 70 although 70 is inserted first.
    // Column 0 numbers the rows from 1 and does not show the id.
    QMap<qint64, Analyser_T> objects;
    objects.insert(70, chartObject("L2", 525, 200, 300));
    objects.insert(30, chartObject("R1", 520, 100, 300));
    objects.insert(50, chartObject("P1", 400, 70, 250));
    page.onSetTableItem(objects);
    ASSERT_EQ(table()->rowCount(), 3);
    EXPECT_EQ(cellText(table(), 0, 0), "1");
    EXPECT_EQ(cellText(table(), 0, 1), "R1");
    EXPECT_EQ(cellText(table(), 1, 1), "P1");
    EXPECT_EQ(cellText(table(), 2, 1), "L2");
    EXPECT_EQ(cellText(table(), 2, 0), "3");
    // 52.5 over the bound reads as the bound behind ">"; a value equal to a bound reads plainly.
    EXPECT_TRUE(cellText(table(), 2, 2).startsWith(">52.0")) << cellText(table(), 2, 2).toStdString();
    // R1's 520 tenths are exactly 52.0 and get no sign, while P1's minimum of 70 tenths is 7.0,
    // below the bound of 8.0. startsWith leaves open what follows the number.
    EXPECT_TRUE(cellText(table(), 0, 2).startsWith("52.0")) << cellText(table(), 0, 2).toStdString();
    EXPECT_TRUE(cellText(table(), 1, 3).startsWith("<8.0")) << cellText(table(), 1, 3).toStdString();
    EXPECT_TRUE(cellText(table(), 1, 4).startsWith("25.0")) << cellText(table(), 1, 4).toStdString();

    // Five, then three: three rows; an empty map empties the cells and keeps the rows.
    QMap<qint64, Analyser_T> five;
    for (int id = 1; id <= 5; ++id)
        five.insert(id, chartObject(QStringLiteral("R%1").arg(id), 300, 200, 250));
    page.onSetTableItem(five);
    EXPECT_EQ(table()->rowCount(), 5);
    // Fewer objects than before must also shrink the table, or rows 4 and 5 would keep showing
    // removed objects.
    five.remove(4);
    five.remove(5);
    page.onSetTableItem(five);
    EXPECT_EQ(table()->rowCount(), 3);
    page.onSetTableItem({});
    EXPECT_EQ(table()->rowCount(), 3);
    EXPECT_TRUE(cellText(table(), 0, 1).isEmpty());
}

// A QLabel left at its automatic format would render these tags as rich text. text() returns the
// raw string in either case, so the format has to be checked on its own.
TEST_F(AnalysePageChartTest, NamesFromFilesAreShownAsPlainText)
{
    chart().setHistogramInfo("<b>R1</b>", 20.0f, 30.0f, 25.0f, {{20.0, 50.0}, {30.0, 50.0}});
    chart().setDiagramInfo("<i>L1</i>", 20.0f, 30.0f, 25.0f, {});
    for (const char* name : {"labelHObject", "labelDObject"}) {
        auto* label = chart().findChild<QLabel*>(QString::fromLatin1(name));
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << name;
    }
    EXPECT_EQ(chart().findChild<QLabel*>("labelHObject")->text(), "<b>R1</b>:");
    EXPECT_EQ(chart().findChild<QLabel*>("labelDObject")->text(), "<i>L1</i>:");
}

TEST_F(AnalysePageChartTest, AProfileClickReachesThePictureWidgetUnlessTheReadOutIsOff)
{
    ImageAnalysePage& page = this->page();
    page.onUpdateImageChart(false, true, false);
    QList<QPointF> profile;
    QList<AnalysePointTemp> temperatures;
    for (int i = 0; i < 10; ++i) {
        // Point i has the value 20 + i at position i, and both lists share that index, so a click
        // can be aimed at a known point.
        profile.append(QPointF(i, 20.0 + i));
        temperatures.append(AnalysePointTemp{QPoint(10 + i, 5), 20.0f + i});
    }
    chart().setDiagramInfo("L1", 20.0f, 29.0f, 24.5f, profile);
    chart().onSetTempArray(temperatures);
    // Lets pending layout and paint events run before positions are taken from the chart.
    QCoreApplication::processEvents();
    EXPECT_EQ(analysepagetest::receiverCount(&chart(), SIGNAL(sigUpdatePointShow(int))), 1)
        << "the picture widget listens";

    auto* view = chart().findChild<CustomChartWidget*>(QStringLiteral("graphicsViewDiagram"));
    ASSERT_NE(view, nullptr);
    // The view addresses its series by index, so the chart is asked which one holds the profile.
    const int seriesIndex = chart().profileSeriesIndex();
    // Converts a profile index into a mouse position in three steps: value to chart, chart to
    // scene, scene to view.
    const auto positionOf = [view, seriesIndex](int index) {
        QtCharts::QLineSeries* series = view->series(seriesIndex);
        const QPointF inChart = view->chart()->mapToPosition(QPointF(index, 20.0 + index), series);
        return view->mapFromScene(view->chart()->mapToScene(inChart));
    };
    // Created after the receiver count above, because a spy connects to the signal and would be
    // counted as a second receiver.
    QSignalSpy shown(&chart(), &ImageChart::sigUpdatePointShow);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, positionOf(4));
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.at(0).at(0).toInt(), 4);

    // The read-out setting 1: the cursor still moves, nothing is reported.
    chart().onUpdateAnalyzeObjCurousShow(1);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, positionOf(7));
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(view->currentIndex(), 7);
}
