/*
 * Turns toolbar clicks into a histogram, a line profile or the object table. A chart request
 * passes the checks in histogram() or diagram(), starts a worker in startChart(), and comes back
 * in histogramMeasured() or profileMeasured(), which compare the picture id, emit the chart data
 * and button state, and report the end. The session holds the flags for what is shown, and a click
 * sets its flag before the checks, so a refused request has to take it back. The pixels of the
 * last profile stay here for updatePointShow().
 */
#include "UI/ImageAnalyse/ImageAnalyseCharts.h"

#include "Common/Measure/AnalyseObjectKinds.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Database/TableCommonSetting.h"
#include "UI/Common/Canvas/GraphicsView.h"
#include "UI/Common/ImageAnalyseWorkers.h"
#include "UI/ImageAnalyse/ImageAnalyseObjects.h"
#include "UI/ImageAnalyse/ImageAnalysePorts.h"
#include "UI/ImageAnalyse/ImageAnalysePrompts.h"
#include "UI/ImageAnalyse/ImageAnalyseSession.h"
#include "UI/ImageAnalyse/PictureSurface.h"

namespace imageanalysecharts {

// The temperatures a chart accepts, tenths of a degree Celsius.
constexpr int kLowestTenths = -400;
constexpr int kHighestTenths = 20000;

// Tests only the outer ends. The callers also require the minimum not to exceed the maximum, which
// keeps both values inside -400 to 20000 tenths.
bool isWithinChartRange(const Analyser_T& record)
{
    return record.minTenths >= kLowestTenths && record.maxTenths <= kHighestTenths;
}

} // namespace imageanalysecharts

// Only references are kept, so the six collaborators must outlive this object.
ImageAnalyseCharts::ImageAnalyseCharts(PictureSurface& surface, ImageAnalyseReports& reports,
                                       ImageAnalyseSession& session, ImageAnalysePrompts& prompts,
                                       ImageAnalyseWorkers& workers, ImageAnalyseObjects& objects)
    : m_surface(surface), m_reports(reports), m_session(session), m_prompts(prompts), m_workers(workers),
      m_objects(objects)
{
    // Index 1 of the setting's choices hides the marker; it starts as the setting says.
    m_isPointShown = TableCommonSetting::getSettingValue(QStringLiteral("analyzeobj_curous_show")).toInt() != 1;
}

ImageAnalyseCharts::Series ImageAnalyseCharts::measureHistogram(InfraredImage& picture, qint64 id)
{
    Series series;
    series.isComputed = picture.getHistogram(id, false, series.points);
    return series;
}

ImageAnalyseCharts::Series ImageAnalyseCharts::measureProfile(InfraredImage& picture, qint64 id)
{
    Series series;
    series.isComputed = picture.getDiagram(id, false, series.points);
    // The sample pixels are read only after a successful profile; otherwise the list stays empty.
    if (series.isComputed)
        picture.getDiagramPointTemps(series.pixels);
    return series;
}

bool ImageAnalyseCharts::isHistogramShowable(const Series& series, const Analyser_T& record)
{
    // An object whose pixels all lie in one tenth of a degree has one bar holding every pixel.
    return series.isComputed && !series.points.isEmpty() && imageanalysecharts::isWithinChartRange(record) &&
           record.minTenths <= record.maxTenths;
}

// A profile needs at least two points to form a line, while one point is enough for a histogram.
// Equal minimum and maximum are accepted, so an object of uniform temperature can still be shown.
bool ImageAnalyseCharts::isProfileShowable(const Series& series, const Analyser_T& record)
{
    return series.isComputed && series.points.size() > 1 && imageanalysecharts::isWithinChartRange(record) &&
           record.minTenths <= record.maxTenths;
}

bool ImageAnalyseCharts::isCurrentPicture(const QString& pictureId) const
{
    // The open check comes first because the id is read through the picture pointer.
    return m_session.isPictureOpen() && m_session.picture()->getImageId() == pictureId;
}

void ImageAnalyseCharts::resetFlags(ImageAnalyseSession& session, PictureSurface& surface)
{
    // Cleared before the signals go out, so a directly connected slot that reads the session
    // already finds the flags false.
    session.clearChartFlags();
    emit surface.sglUpdateImageChart(false, false, false);
    emit surface.sglUpdateBtnHistogram(false);
    emit surface.sglUpdateBtnDiagram(false);
    emit surface.sglUpdateBtnObjectData(false);
}

void ImageAnalyseCharts::histogramButtonClicked()
{
    // Switching off starts no worker; it clears the flag and reports the chart as finished.
    if (m_session.isHistogramShown()) {
        m_session.setHistogramShown(false);
        m_reports.histogramFinished();
    } else {
        // Set ahead of the checks; histogram() takes it back when the selection has no histogram,
        // and histogramMeasured() when the result cannot be shown.
        m_session.setHistogramShown(true);
        histogram();
    }
}

void ImageAnalyseCharts::diagramButtonClicked()
{
    if (m_session.isDiagramShown()) {
        m_session.setDiagramShown(false);
        m_reports.diagramFinished();
    } else {
        m_session.setDiagramShown(true);
        diagram();
    }
}

void ImageAnalyseCharts::showKindTip(int page)
{
    m_prompts.showObjectTip(page, QStringLiteral("IMAGE_HISTOGRAM_OBJECT_INVALID"));
}

void ImageAnalyseCharts::histogram()
{
    if (m_session.picture() == nullptr)
        return;
    if (!m_session.isPictureOpen()) {
        m_session.setHistogramShown(false);
        emit m_surface.sglUpdateBtnHistogram(false);
        return;
    }
    const qint64 id = m_session.infraredView()->getSelectedItemId();
    // Id 0 means that nothing is selected. Any selected object other than a point is accepted
    // here, while diagram() accepts lines only.
    if (id != 0 && m_session.analysers().value(id).analyserType != StoredKindPoint) {
        startHistogram();
        return;
    }
    // The button goes back before the tip: it must not read "on" while the tip says why not.
    m_session.setHistogramShown(false);
    emit m_surface.sglUpdateBtnHistogram(false);
    showKindTip(0);
}

void ImageAnalyseCharts::diagram()
{
    if (m_session.picture() == nullptr)
        return;
    if (!m_session.isPictureOpen()) {
        m_session.setDiagramShown(false);
        emit m_surface.sglUpdateBtnDiagram(false);
        return;
    }
    const qint64 id = m_session.infraredView()->getSelectedItemId();
    if (id != 0 && m_session.analysers().value(id).analyserType == StoredKindLine) {
        startDiagram();
        return;
    }
    m_session.setDiagramShown(false);
    emit m_surface.sglUpdateBtnDiagram(false);
    showKindTip(1);
}

void ImageAnalyseCharts::startHistogram()
{
    startChart(true);
}

void ImageAnalyseCharts::startDiagram()
{
    startChart(false);
}

void ImageAnalyseCharts::startChart(bool isHistogram)
{
    // Checked again because startHistogram() and startDiagram() are public and can be called
    // without the checks in histogram() and diagram().
    if (!m_session.isPictureOpen())
        return;
    const qint64 id = m_session.infraredView()->getSelectedItemId();
    // Copied now and handed to the result handler, so the name and temperatures shown belong to
    // the object measured, even if the selection or the records change while the worker runs.
    const Analyser_T record = m_session.analysers().value(id);
    InfraredImage* picture = m_session.picture();
    // Kept as text, so the result can be matched with the open picture without using the picture
    // pointer again.
    const QString pictureId = picture->getImageId();
    m_prompts.showBusyBox();
    // The widget waits for its workers before it closes or changes the picture.
    m_workers.run([picture, id,
                   isHistogram] { return isHistogram ? measureHistogram(*picture, id) : measureProfile(*picture, id); },
                  [this, record, pictureId, isHistogram](const Series& series) {
                      if (isHistogram)
                          histogramMeasured(series, record, pictureId);
                      else
                          profileMeasured(series, record, pictureId);
                  });
}

void ImageAnalyseCharts::histogramMeasured(const Series& series, const Analyser_T& record, const QString& pictureId)
{
    // A result for a picture that is no longer open only ends the wait.
    if (isCurrentPicture(pictureId)) {
        if (isHistogramShowable(series, record)) {
            m_session.setHistogramShown(true);
            emit m_surface.sglHistogramInfo(record.name, shownMinimum(record), shownMaximum(record),
                                            shownAverage(record), series.points);
            emit m_surface.sglUpdateBtnHistogram(true);
        } else {
            // The flag and the button go back together, so a chart that could not be shown does
            // not leave the toggle on.
            m_session.setHistogramShown(false);
            emit m_surface.sglUpdateBtnHistogram(false);
            m_reports.histogramFailed();
        }
    }
    // Reached on success, failure and stale results alike, since the busy box went up before the
    // worker started.
    m_reports.histogramFinished();
}

void ImageAnalyseCharts::profileMeasured(const Series& series, const Analyser_T& record, const QString& pictureId)
{
    if (isCurrentPicture(pictureId)) {
        if (isProfileShowable(series, record)) {
            // The chart data goes out before the pixels and the button state; the finished report
            // comes last.
            emit m_surface.sglDiagramInfo(record.name, shownMinimum(record), shownMaximum(record), shownAverage(record),
                                          series.points);
            if (!series.pixels.isEmpty()) {
                m_session.setDiagramShown(true);
                // Kept so that updatePointShow() can turn a chart index into a picture pixel
                // without measuring again.
                m_profilePixels = series.pixels;
                emit m_surface.sglSetTempArray(m_profilePixels);
                emit m_surface.sglUpdateBtnDiagram(true);
            }
        } else {
            m_session.setDiagramShown(false);
            emit m_surface.sglUpdateBtnDiagram(false);
            m_reports.diagramFailed();
        }
    }
    m_reports.diagramFinished();
}

void ImageAnalyseCharts::histogramFailed()
{
    m_prompts.warn("IMAGE_ANALYSE_HISTOGRAM_ERROR");
}

void ImageAnalyseCharts::diagramFailed()
{
    m_prompts.warn("IMAGE_ANALYSE_DIAGRAM_ERROR");
}

void ImageAnalyseCharts::objectData()
{
    if (m_session.picture() == nullptr)
        return;
    const QMap<qint64, Analyser_T>& analysers = m_session.analysers();
    if (m_session.isPictureOpen() && !analysers.isEmpty()) {
        // The objects are listed before the flag flips, when the table is hidden as well as when
        // it is shown.
        m_objects.listObjects();
        m_session.setObjectDataShown(!m_session.isObjectDataShown());
        // The signal carries all three flags, so the two charts keep their state while the table
        // toggles.
        emit m_surface.sglUpdateImageChart(m_session.isHistogramShown(), m_session.isDiagramShown(),
                                           m_session.isObjectDataShown());
        return;
    }
    m_session.setObjectDataShown(false);
    emit m_surface.sglUpdateBtnObjectData(false);
    m_prompts.warn("IMAGE_ANALYSE_NO_OBJECT");
}

void ImageAnalyseCharts::updatePointShow(int dataIndex)
{
    if (!m_session.isPictureOpen() || !m_isPointShown)
        return;
    // The index comes from the chart, so it is checked against the stored pixels: with 200
    // samples, 0 to 199 pass. Before the first profile the list is empty and nothing passes.
    if (dataIndex < 0 || dataIndex >= m_profilePixels.size())
        return;
    const QPoint pixel = m_profilePixels.at(dataIndex).point;
    m_session.infraredView()->setPointShow(pixel);
    m_session.infraredView()->setPointShowVisible(true);
}

// The argument is the index of the setting's choice, not a boolean: 1 hides the marker, 0 shows
// it, and other values change nothing.
void ImageAnalyseCharts::analyzeObjCurousShowChanged(int isShow)
{
    if (isShow == 1) {
        m_isPointShown = false;
        m_session.infraredView()->setPointShowVisible(false);
    } else if (isShow == 0) {
        // The marker does not come back at once; the next point picked in the profile chart places
        // it.
        m_isPointShown = true;
    }
}
