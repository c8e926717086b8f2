/*
 * Finds the outline of the hottest region inside a rectangle drawn on the picture and turns it
 * into a measured object. strokeFinished copies the frame, hands the copy to a worker that runs
 * findContour, and in the completion reports the outline as a record without a name. addContour
 * takes such a record, names it, gives it a canvas item, and stores it under the item's id in both
 * the session's map and the picture.
 */
#include "UI/ImageAnalyse/ImageAnalyseContour.h"

#include "Common/Measure/AnalyseObjectKinds.h"
#include "Common/Measure/AnalyseParam.h"
#include "Common/Measure/ShapeMaskCache.h"
#include "Common/Modules/AlgorithmModules.h"
#include "Common/Modules/PluginModule.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Database/TableCommonSetting.h"
#include "UI/Common/Canvas/GraphicsView.h"
#include "UI/Common/ImageAnalyseWorkers.h"
#include "UI/ImageAnalyse/AnalyserNaming.h"
#include "UI/ImageAnalyse/ImageAnalyseObjects.h"
#include "UI/ImageAnalyse/ImageAnalysePorts.h"
#include "UI/ImageAnalyse/ImageAnalysePrompts.h"
#include "UI/ImageAnalyse/ImageAnalyseSession.h"

#include <algorithm>
#include <atomic>
#include <limits>

namespace imageanalysecontour {

std::atomic<ImageAnalyseContour::ContourFunction> g_contourFunction{nullptr};

// The pointer is loaded once into a local, so the null check and the returned value agree even if
// another function is stored in between.
ImageAnalyseContour::ContourFunction contourFunction()
{
    const ImageAnalyseContour::ContourFunction replaced = g_contourFunction.load();
    return replaced != nullptr ? replaced : &GetContour;
}

// The highest frame value inside the closed outline; nothing when no pixel lies inside.
std::optional<int> insideMaximum(const ImageAnalyseContour::Frame& frame, const QList<QPoint>& outline)
{
    // The whole frame is given as the limits; the row arithmetic below has no bounds check of its
    // own and relies on the spans staying inside it.
    const AnalyseParam shape = AnalyseParam::fromPoints(GraphicsKindOutline, outline);
    const std::vector<PixelSpan> spans = buildShapeSpans(shape, QRect(0, 0, frame.width, frame.height));
    std::optional<int> highest;
    for (const PixelSpan& span : spans) {
        const int16_t* row = frame.values.data() + size_t(span.y) * size_t(frame.width);
        for (int x = span.firstX; x <= span.lastX; ++x) {
            // The same bits rank differently by kind: a stored -1 counts as 65535 in a raw frame
            // but as -0.01 degrees in a frame of hundredths.
            const int value = frame.isRaw ? int(uint16_t(row[x])) : int(row[x]);
            if (!highest || value > *highest)
                highest = value;
        }
    }
    return highest;
}

} // namespace imageanalysecontour

ImageAnalyseContour::ImageAnalyseContour(ImageAnalyseReports& reports, ImageAnalyseSession& session,
                                         ImageAnalysePrompts& prompts, ImageAnalyseWorkers& workers,
                                         ImageAnalyseObjects& objects)
    : m_reports(reports), m_session(session), m_prompts(prompts), m_workers(workers), m_objects(objects)
{
}

void ImageAnalyseContour::setContourFunctionForTesting(ContourFunction contour)
{
    imageanalysecontour::g_contourFunction.store(contour);
}

std::optional<ImageAnalyseContour::Frame> ImageAnalyseContour::copyFrame(const InfraredImage& picture)
{
    std::optional<InfraredImage::Frame16> values = picture.frame16(&contourHundredthsFromCelsius);
    if (!values)
        return std::nullopt;
    Frame frame;
    frame.width = values->width;
    frame.height = values->height;
    frame.isRaw = values->isRaw;
    frame.values = std::move(values->values);
    return frame;
}

std::optional<QList<QPoint>> ImageAnalyseContour::findContour(const Frame& frame, const QRect& area,
                                                              ContourFunction contour)
{
    // The library gets a bare pointer and two dimensions, so a value count that does not match
    // them is turned away before the call.
    if (frame.width <= 0 || frame.height <= 0 || frame.values.size() != size_t(frame.width) * size_t(frame.height))
        return std::nullopt;
    const int x0 = std::clamp(area.left(), 0, frame.width);
    const int y0 = std::clamp(area.top(), 0, frame.height);
    // The right and bottom ends are exclusive, hence left + width and not QRect::right(), which is
    // one less. On a frame 640 wide, left 600 and width 100 give x0 = 600 and x1 = 640, columns
    // 600 to 639; an area wholly beyond the edge gives 640 twice and is refused below.
    const int x1 = std::clamp(area.left() + area.width(), 0, frame.width);
    const int y1 = std::clamp(area.top() + area.height(), 0, frame.height);
    if (x1 <= x0 || y1 <= y0)
        return std::nullopt;
    std::vector<ContourStats> stats;
    std::vector<ContourPointList> contours;
    contour(frame.values.data(), frame.height, frame.width, x0, y0, x1, y1, &stats, &contours);

    // A QRect built from two points includes both, hence the - 1: x0 = 10 and x1 = 20 make columns
    // 10 to 19, the same form as bounds united from one-pixel squares.
    const QRect border(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1));
    std::optional<QList<QPoint>> chosen;
    int best = std::numeric_limits<int>::min();
    for (const ContourPointList& found : contours) {
        QList<QPoint> outline;
        outline.reserve(int(found.size()));
        QRect bounds;
        for (const ContourPoint& point : found) {
            outline.append(QPoint(point.x, point.y));
            bounds |= QRect(point.x, point.y, 1, 1);
        }
        // The library outlines a rectangle without a warm region along its border.
        if (outline.isEmpty() || bounds == border)
            continue;
        const std::optional<int> highest = imageanalysecontour::insideMaximum(frame, outline);
        // An outline that encloses no pixel has no highest value and is passed over; best means
        // something only once chosen is set.
        if (highest && (!chosen || *highest > best)) {
            best = *highest;
            chosen = outline;
        }
    }
    return chosen;
}

void ImageAnalyseContour::strokeFinished(const QRect& area)
{
    if (!m_session.isPictureOpen())
        return;
    m_prompts.showBusyBox();
    InfraredImage* picture = m_session.picture();
    std::optional<Frame> frame = copyFrame(*picture);
    // Noted before the frame is moved into the worker's lambda; the completion uses it to tell a
    // search without a result from a picture that gave no frame.
    const bool isSearched = frame.has_value();
    const ContourFunction contour = imageanalysecontour::contourFunction();
    const QString pictureId = picture->getImageId();
    // The run is started even without a frame, so that the completion still reports the busy work
    // as done.
    m_workers.run(
        [frame = std::move(frame), area, contour]() -> std::optional<QList<QPoint>> {
            if (!frame)
                return std::nullopt;
            return findContour(*frame, area, contour);
        },
        [this, pictureId, isSearched](const std::optional<QList<QPoint>>& outline) {
            // An outline of a picture that is no longer open is dropped.
            const bool isCurrent = m_session.isPictureOpen() && m_session.picture()->getImageId() == pictureId;
            if (outline && isCurrent) {
                Analyser_T record;
                record.analyserType = StoredKindOutline;
                // Its measurement parameters stay 0: the picture's, whatever they become.
                record.labelPosition = 1;
                record.points = *outline;
                m_reports.contourFound(QVariant::fromValue(record));
            }
            m_reports.histogramFinished();
            m_reports.busyWorkDone();
            // Nothing found because the library is missing, not because the area has no outline.
            if (!outline && isSearched && isCurrent && isPluginModuleMissing(kContouraModule))
                m_prompts.warnText(pluginModuleMissingText("IMAGE_CONTOUR_MODULE_MISSING", kContouraModule));
        });
    m_reports.selectedObjectChanged();
}

void ImageAnalyseContour::addContour(const QVariant& analyser)
{
    if (!m_session.isPictureOpen())
        return;
    Analyser_T record = analyser.value<Analyser_T>();
    // A reference to the session's own map: the insert below changes the session directly, and the
    // picture is then handed the updated map.
    QMap<qint64, Analyser_T>& analysers = m_session.analysers();
    // Named here, against the objects the widget holds now.
    record.name = analysernaming::newObjectName(analysers, StoredKindOutline);
    GraphicsView* view = m_session.infraredView();
    const qint64 id = view->addContourItem(GraphicsKindOutline, record.name, record.points);
    // Without a canvas item there is no id to store the record under, so the map and the picture
    // stay as they were.
    if (id == 0)
        return;
    record.labelPosition = TableCommonSetting::getSettingValue(QStringLiteral("analyzeobj_curous_pos_default")).toInt();
    view->setGraphicsItemLabelPos(id, record.labelPosition);
    analysers.insert(id, record);
    m_session.picture()->setAnalysers(analysers);
    m_objects.itemChanged(id);
}
