/*
 * Makes the input files for the trend tests and stands in for the contour search. CannedContour
 * puts its outlines into one process-wide state and registers the static search function, which
 * the computation then calls on its worker thread; a mutex guards the state between that thread
 * and the test. Because the state is shared, only one CannedContour should live at a time: a
 * second would overwrite the first one's outlines and record.
 */
#include "TrendTestSupport.h"

#include "calorix/testsupport/GridPictureFixtures.h"

#include <QImage>

#include <mutex>

namespace calorix::apptest {

namespace {

// Kept outside the class because search is a plain function without an instance; owner leads it
// back to the object whose calls it counts.
struct CannedState {
    std::mutex mutex;
    QList<QVector<QPoint>> outlines;
    QList<CannedContour::Call> calls;
    std::function<void(int)> onCall;
    CannedContour* owner = nullptr;
};

CannedState& cannedState()
{
    static CannedState state;
    return state;
}

} // namespace

QString writeTrendPicture(const calorix::testsupport::TempDir& dir, const std::string& name, int width, int height,
                          float background, const QList<TrendSpot>& spots, const QByteArray& captureTime)
{
    calorix::testsupport::GridPictureRecipe recipe;
    recipe.width = quint16(width);
    recipe.height = quint16(height);
    recipe.captureTime = captureTime;
    recipe.picture = QImage(width, height, QImage::Format_RGB32);
    recipe.picture.fill(Qt::darkGray);
    // One temperature per pixel, row by row, so pixel (x, y) sits at y * width + x.
    recipe.temperatures.assign(size_t(width) * size_t(height), background);
    for (const TrendSpot& spot : spots) {
        // QRect's bottom and right are inclusive, hence <=. Spots aren't clipped and must lie
        // inside the picture; where two overlap, the later one wins.
        for (int y = spot.area.top(); y <= spot.area.bottom(); ++y) {
            for (int x = spot.area.left(); x <= spot.area.right(); ++x)
                recipe.temperatures[size_t(y) * size_t(width) + size_t(x)] = spot.celsius;
        }
    }
    return calorix::testsupport::writeGridPicture(dir, name, recipe);
}

QString writeBrokenPicture(const calorix::testsupport::TempDir& dir, const std::string& name)
{
    return QString::fromStdString(dir.writeFile(name, "not a picture at all"));
}

CannedContour::CannedContour(const QList<QVector<QPoint>>& outlines)
{
    CannedState& state = cannedState();
    {
        const std::lock_guard<std::mutex> lock(state.mutex);
        state.outlines = outlines;
        state.calls.clear();
        state.onCall = nullptr;
        state.owner = this;
    }
    // Registered last, so that a search can't run before the outlines are in place.
    trendcomputation::setContourFunctionForTesting(&CannedContour::search);
}

CannedContour::~CannedContour()
{
    // Unregistered before the owner is cleared, so new searches no longer come here.
    trendcomputation::setContourFunctionForTesting(nullptr);
    CannedState& state = cannedState();
    const std::lock_guard<std::mutex> lock(state.mutex);
    state.owner = nullptr;
    state.onCall = nullptr;
}

QList<CannedContour::Call> CannedContour::calls() const
{
    CannedState& state = cannedState();
    const std::lock_guard<std::mutex> lock(state.mutex);
    return state.calls;
}

void CannedContour::setOnCall(std::function<void(int callNumber)> onCall)
{
    CannedState& state = cannedState();
    const std::lock_guard<std::mutex> lock(state.mutex);
    state.onCall = std::move(onCall);
}

void CannedContour::search(const int16_t* /*values*/, int rows, int cols, int x0, int y0, int x1, int y1,
                           std::vector<ContourStats>* stats, std::vector<ContourPointList>* contours)
{
    CannedState& state = cannedState();
    // Copied under the lock but called after it is released: a callback may use calls() or
    // setOnCall(), which would deadlock on the same mutex otherwise.
    std::function<void(int)> onCall;
    int number = 0;
    {
        const std::lock_guard<std::mutex> lock(state.mutex);
        state.calls.append(Call{rows, cols, x0, y0, x1, y1});
        for (const QVector<QPoint>& outline : qAsConst(state.outlines)) {
            stats->push_back(ContourStats{});
            ContourPointList points;
            for (const QPoint& point : outline)
                points.push_back(ContourPoint{point.x(), point.y()});
            contours->push_back(points);
        }
        onCall = state.onCall;
        if (state.owner != nullptr)
            number = ++state.owner->m_count;
    }
    if (onCall)
        onCall(number);
}

QVector<QPoint> rectangleOutline(const QRect& area)
{
    // The corners are the last pixels inside: QRect(10, 20, 5, 4) gives (10,20), (14,20), (14,23),
    // (10,23).
    return {area.topLeft(), area.topRight(), area.bottomRight(), area.bottomLeft()};
}

} // namespace calorix::apptest
