// What picture elements ask the registered drawer to draw, and what they show with its answer, with
// a null answer and with no drawer at all. A recording drawer stands in for the widgets, so these
// run without a widget application.

#include "ReportDocument/ReportPictureDrawer.h"
#include "Common/Measure/AnalyseObjectKinds.h"
#include "Common/PictureModel/InfraredImage.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportPage.h"

#include "ReportTestSupport.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using calorix::apptest::MessageCapture;

// Records every request and answers with a picture of its own (a null one when told to).
class RecordingDrawer : public ReportPictureDrawer {
public:
    // The request is copied into the list, so a test can still inspect it after the call that made
    // it has returned. The two chart methods below do the same with their own lists.
    QImage drawInfraredPicture(const ReportInfraredDrawing& drawing) override
    {
        infrared.append(drawing);
        return answer();
    }
    QImage drawHistogram(const ReportChartDrawing& drawing) override
    {
        histograms.append(drawing);
        return answer();
    }
    QImage drawLineChart(const ReportChartDrawing& drawing) override
    {
        lineCharts.append(drawing);
        return answer();
    }

    static QImage drawnPicture()
    {
        // 7 x 5 matches no size requested in these tests, so an element whose image equals this
        // one holds the drawer's answer itself and not a rescaled copy.
        QImage picture(7, 5, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        return picture;
    }

    QList<ReportInfraredDrawing> infrared;
    QList<ReportChartDrawing> histograms;
    QList<ReportChartDrawing> lineCharts;
    bool answersNull = false;

private:
    QImage answer() const { return answersNull ? QImage() : drawnPicture(); }
};

class ReportPictureDrawerTest : public reporttest::ReportPictureTest {
protected:
    // The earlier drawer is remembered before m_drawer takes its place, and the key element is
    // added only after that, so whatever the element asks for is recorded.
    ReportPictureDrawerTest()
    {
        m_previousDrawer = ReportPictureDrawer::drawer();
        ReportPictureDrawer::setDrawer(&m_drawer);
        m_key = reporttest::addKeyElement(m_page);
    }
    // This body runs before the members are destroyed, so the registration never points to a dead
    // m_drawer. It also puts the earlier drawer back after a test that ended with none registered.
    ~ReportPictureDrawerTest() override { ReportPictureDrawer::setDrawer(m_previousDrawer); }

    // The frame is set before the follower is tied to the key, so a chart drawn for the key's
    // picture already has its final room.
    ReportElementImage* addFollower(int type, const QRectF& geometry)
    {
        auto* element = static_cast<ReportElementImage*>(m_page.addReportElement(type));
        element->setGeometry(geometry);
        element->setRelatedKeyElementId(m_key->getElementId());
        return element;
    }

    // The id of the picture's object of name; -1 when it has none.
    static qint64 objectId(InfraredImage& picture, const QString& name)
    {
        // Holding the map in a local keeps both iterators on the same object. The walk goes in
        // ascending id order, so of two objects with the same name the one with the lower id is
        // returned.
        const QMap<qint64, Analyser_T> objects = picture.getAnalysers();
        for (auto object = objects.constBegin(); object != objects.constEnd(); ++object)
            if (object.value().name == name)
                return object.key();
        return -1;
    }

    ReportPictureDrawer* m_previousDrawer = nullptr;
    // Declared before m_page and therefore destroyed after it, so the drawer outlives the elements
    // on the page.
    RecordingDrawer m_drawer;
    ReportPage m_page;
    ReportElementImage* m_key = nullptr;
};

// The comparison is exact, with no tolerance, because both sides must be the same measurement of
// the same object. EXPECT rather than ASSERT lets one run show every field that differs.
void expectSameMeasure(const IMAGE_MEASURE_TEMP_PARAM& actual, const IMAGE_MEASURE_TEMP_PARAM& expected)
{
    EXPECT_EQ(actual.maxTemperature, expected.maxTemperature);
    EXPECT_EQ(actual.minTemperature, expected.minTemperature);
    EXPECT_EQ(actual.avgTemperature, expected.avgTemperature);
    EXPECT_EQ(actual.maxPosition, expected.maxPosition);
    EXPECT_EQ(actual.minPosition, expected.minPosition);
}

TEST_F(ReportPictureDrawerTest, TheKeyAsksForItsPictureWithObjectsAndScale)
{
    // Both settings must be in place before setImagePath, since that call triggers the drawing and
    // the request carries their values, 2 and 3.
    const reporttest::ScopedReportSetting scaleType("reports_thermo_scale_type", 2);
    const reporttest::ScopedCommonSetting fontSize("thermo_scale_font_size", 3);
    InfraredImage* picture = registered(m_objectPicture, true);
    m_key->setImagePath(m_objectPicture);

    ASSERT_EQ(m_drawer.infrared.size(), 1);
    const ReportInfraredDrawing& drawing = m_drawer.infrared.first();
    // The request carries the plain picture and lists the objects beside it; putting them into the
    // picture is the drawer's part.
    EXPECT_EQ(drawing.picture, picture->getIrImage());
    EXPECT_EQ(drawing.scaleType, 2);
    EXPECT_EQ(drawing.scaleFontSize, 3);
    EXPECT_EQ(drawing.rangeHigh, 150.0f);
    EXPECT_EQ(drawing.rangeLow, -20.0f);
    const IMAGE_MEASURE_TEMP_PARAM whole = picture->getMeasureTempParam();
    EXPECT_EQ(drawing.maxPosition, whole.maxPosition);
    EXPECT_EQ(drawing.minPosition, whole.minPosition);

    const QMap<qint64, Analyser_T> objects = picture->getAnalysers();
    ASSERT_EQ(drawing.objects.size(), objects.size());
    QStringList names;
    for (const ReportDrawnObject& drawn : drawing.objects) {
        names << drawn.name;
        // value() returns a default record for an id the map lacks, so a wrong id in the request
        // shows up as a mismatch in the checks below.
        const Analyser_T record = objects.value(drawn.id);
        EXPECT_EQ(drawn.name, record.name);
        EXPECT_EQ(drawn.graphicsKind, analyserTypeToGraphicsType(record.analyserType)) << drawn.name.toStdString();
        EXPECT_EQ(drawn.points, record.points) << drawn.name.toStdString();
        EXPECT_EQ(drawn.labelPosition, record.labelPosition);
        IMAGE_MEASURE_TEMP_PARAM measured;
        ASSERT_TRUE(picture->getAnalyserTemperature(drawn.id, measured));
        expectSameMeasure(drawn.measured, measured);
    }
    EXPECT_EQ(names, QStringList({"P1", "R1", "L1"})) << "in id order";
    EXPECT_EQ(m_key->getImage(), RecordingDrawer::drawnPicture());
    EXPECT_EQ(m_key->getIrImageInfo().cameraName, "QXa-05");

    // A drawer that draws nothing leaves the plain picture.
    m_drawer.answersNull = true;
    // A fresh element is used because m_key already shows the drawer's answer. With a null answer,
    // the new one falls back to the picture without objects and scale.
    ReportElementImage* second = reporttest::addKeyElement(m_page);
    second->setImagePath(m_objectPicture);
    EXPECT_EQ(second->getImage(), picture->getIrImage());
}

TEST_F(ReportPictureDrawerTest, ChartsAreAskedForTheirFramesRoomOrTheirOwnSize)
{
    const reporttest::ScopedCommonSetting unit("temperature_unit", 2);
    const reporttest::ScopedCommonSetting precision("precision_level", 0);
    // Both followers are tied to the key before it has a picture, so the single setImagePath below
    // is what makes each of them ask for its chart.
    ReportElementImage* histogram = addFollower(ReportElementType::Histogram, QRectF(100, 400, 300.4, 199.6));
    ReportElementImage* profile = addFollower(ReportElementType::Diagram, QRectF(100, 620, 250, 150));
    InfraredImage* picture = registered(m_objectPicture, true);
    m_key->setImagePath(m_objectPicture);

    const qint64 rectangle = objectId(*picture, "R1");
    const qint64 line = objectId(*picture, "L1");
    IMAGE_MEASURE_TEMP_PARAM rectangleMeasure;
    IMAGE_MEASURE_TEMP_PARAM lineMeasure;
    QList<QPointF> histogramPoints;
    QList<QPointF> profilePoints;
    // The expected figures and curves are taken straight from the picture: the rectangle feeds the
    // histogram and the line feeds the profile.
    ASSERT_TRUE(picture->getAnalyserTemperature(rectangle, rectangleMeasure));
    ASSERT_TRUE(picture->getAnalyserTemperature(line, lineMeasure));
    ASSERT_TRUE(picture->getHistogramCurve(rectangle, 50, histogramPoints));
    ASSERT_TRUE(picture->getDiagram(line, false, profilePoints));

    // The fields point at the drawer's lists and at the locals above, so one loop can check both
    // kinds of chart without copying them.
    struct Expected {
        const char* what;
        const QList<ReportChartDrawing>* requests;
        const char* name;
        const IMAGE_MEASURE_TEMP_PARAM* measured;
        const QList<QPointF>* points;
        int precision;
        QSize size;
    };
    // The precision setting is 0 for both, yet the profile is expected to ask for 1. Its empty
    // QSize means that no size is requested and the drawer uses its own.
    const Expected cases[] = {
        // Drawn for the room its frame leaves it at export size: 400 x 266 pixels less the title row.
        {"histogram", &m_drawer.histograms, "R1", &rectangleMeasure, &histogramPoints, 0, QSize(400, 249)},
        {"profile", &m_drawer.lineCharts, "L1", &lineMeasure, &profilePoints, 1, QSize()},
    };
    for (const Expected& expected : cases) {
        SCOPED_TRACE(expected.what);
        // Exactly one request means that setting up the frames caused no drawing while the key had
        // no picture. It also has to hold before first() is called.
        ASSERT_EQ(expected.requests->size(), 1);
        const ReportChartDrawing& drawing = expected.requests->first();
        EXPECT_EQ(drawing.objectName, expected.name);
        expectSameMeasure(drawing.measured, *expected.measured);
        EXPECT_EQ(drawing.points, *expected.points);
        // Without this check, two empty curves would count as equal.
        EXPECT_FALSE(drawing.points.isEmpty());
        EXPECT_EQ(drawing.temperatureUnit, 2);
        EXPECT_EQ(drawing.precision, expected.precision);
        EXPECT_EQ(drawing.size, expected.size);
    }
    EXPECT_EQ(histogram->getImage(), RecordingDrawer::drawnPicture());
    EXPECT_EQ(profile->getImage(), RecordingDrawer::drawnPicture());
    EXPECT_EQ(profile->getImageTitle(), "IRI_20240101_120000.jpg");

    // A new size draws the same histogram again for it, rather than stretching the old picture.
    histogram->setGeometry(QRectF(100, 400, 150, 120));
    ASSERT_EQ(m_drawer.histograms.size(), 2);
    // A page unit is 4/3 pixels at export size: 150 x 120 becomes 200 x 160, and the title row
    // takes 17 of the height, leaving 143. The first frame fits the same sum: 266 - 17 = 249.
    EXPECT_EQ(m_drawer.histograms.last().size, QSize(200, 143));
    EXPECT_EQ(m_drawer.histograms.last().points, histogramPoints);
    // Only x changes, from 100 to 120, so the picture already drawn still fits the frame.
    histogram->setGeometry(QRectF(120, 400, 150, 120));
    EXPECT_EQ(m_drawer.histograms.size(), 2) << "a move draws nothing";

    // A chart the drawer cannot draw shows nothing.
    m_drawer.answersNull = true;
    // Refreshing by the key's id makes the followers ask again. The profile's count goes from 1 to
    // 2, which also shows that resizing the histogram had not redrawn it.
    m_page.updateRelatedElement(m_key->getElementId());
    EXPECT_EQ(m_drawer.lineCharts.size(), 2);
    for (ReportElementImage* chart : {histogram, profile}) {
        EXPECT_TRUE(chart->getImage().isNull());
        EXPECT_TRUE(chart->getImageTitle().isEmpty());
    }
}

TEST_F(ReportPictureDrawerTest, WithoutADrawerPicturesStayEmptyAndTheLogSaysSoOnce)
{
    // The fixture has just registered a drawer, so taking it away here starts the once-only report
    // afresh, whatever ran before this test.
    ReportPictureDrawer::setDrawer(nullptr);
    ReportElementImage* histogram = addFollower(ReportElementType::Histogram, QRectF(100, 400, 300, 200));
    ReportElementImage* visible = addFollower(ReportElementType::VlImage, QRectF(100, 620, 250, 150));
    // Counts only the warnings with this text, so other messages logged while the pictures load do
    // not disturb the result.
    const auto drawerWarnings = [](const MessageCapture& capture) {
        return capture.warnings().filter("no report picture drawer").size();
    };
    {
        const MessageCapture capture;
        m_key->setImagePath(m_objectPicture);
        // A second key element with another file makes one more drawing attempt without a drawer,
        // and the count below must still be 1.
        reporttest::addKeyElement(m_page)->setImagePath(m_plainPicture);
        EXPECT_TRUE(m_key->getImage().isNull());
        EXPECT_EQ(m_key->getIrImageInfo().cameraName, "QXa-05") << "the figures need no drawing";
        EXPECT_EQ(m_key->getImageTitle(), "IRI_20240101_120000.jpg");
        EXPECT_TRUE(histogram->getImage().isNull());
        EXPECT_FALSE(visible->getImage().isNull()) << "the visible picture is the file's own";
        EXPECT_EQ(drawerWarnings(capture), 1);
    }

    // A registration that comes and goes: the next drawing without one is reported again.
    ReportPictureDrawer::setDrawer(&m_drawer);
    ReportPictureDrawer::setDrawer(nullptr);
    // The first capture ended with its block, so this one counts only what is logged after the
    // registration came and went.
    const MessageCapture capture;
    reporttest::addKeyElement(m_page)->setImagePath(m_objectPicture);
    EXPECT_EQ(drawerWarnings(capture), 1);
    // m_drawer was registered for a moment, but registering alone asks for nothing, and the later
    // picture was set after it had gone.
    EXPECT_TRUE(m_drawer.infrared.isEmpty());
}

} // namespace
