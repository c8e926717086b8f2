#pragma once

#include "Common/UserFiles/ReadThrough.h"
#include "UI/ImageAlgorithm/ImageTrendData.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Contoura.h"

class PictureSnapshot;
struct IMAGE_BASE_PARAM;

// The measuring half of the temperature trend, free of widgets: reading a picture, measuring the
// warm region the contour library outlines in the whole picture or a rectangle, and the two jobs
// the trend page runs on its worker (generate, region). Everything here works on its own copies,
// so any thread may call it; pictures are opened as private objects, never through the registry.
// A picture's file is read once in the room of users' files (Common/UserFileRoom.h), bounded, with
// the stall limit, while the calling thread waits for it or for its cancel; what was read is parsed.
namespace trendcomputation {

using ContourFunction = void (*)(const int16_t* values, int rows, int cols, int x0, int y0, int x1, int y1,
                                 std::vector<ContourStats>* stats, std::vector<ContourPointList>* contours);

// The contour search the jobs use: the library's GetContour unless a test replaced it.
ContourFunction contourFunction();
// Tests: the search the jobs use from now on (null: the library's own).
void setContourFunctionForTesting(ContourFunction contour);

// What reading a picture gives.
struct PictureData {
    int width = 0;
    int height = 0;
    qint64 captureTime = 0;
    // Null when the picture did not open or held no temperatures.
    std::shared_ptr<const std::vector<float>> temperatures;

    bool isRead() const { return temperatures != nullptr; }
};

// The capture date and time fields taken as local time, in milliseconds since the epoch; fields
// that form no valid date and time give the local time now (calorix::localTimeNow).
qint64 captureTimeOf(const IMAGE_BASE_PARAM& base);

// Opens the picture read into snapshot (named path) as a private object, copies its size, capture
// time and temperatures and closes it again. A picture that does not open (or no snapshot) or
// has no temperatures gives no temperatures (size 0); its capture time is then "now".
PictureData parsePicture(const QString& path, std::shared_ptr<const PictureSnapshot> snapshot);

// Reads the file at path in the room while this thread waits for the read or for cancel (looked at
// every few milliseconds), then parses what was read. *result tells how the read ended: GivenUp when
// cancel said yes first (the read is left behind in the room and gives up there), Stalled when the
// disk stopped answering; the picture holds no temperatures then. Any thread; a read blocked in the
// kernel never blocks the caller past its cancel.
PictureData readPicture(const QString& path, const std::function<bool()>& cancel, ReadThroughResult* result);

// The outlines found and the values measured with them.
struct Measurement {
    TrendValues values;
    QList<QVector<QPoint>> outlines;
};

// The contour search over columns left .. right - 1 and rows top .. bottom - 1 (clipped to the
// picture) on the temperatures as saturated hundredths; each outline is then measured on the
// temperatures themselves (the pixels inside it, odd-even filled, within the rectangle, cells
// without a value skipped), and the outline whose maximum is the highest gives the values, the
// first on ties. No outline (or none with a valued pixel): no values.
Measurement measure(const std::vector<float>& celsius, int width, int height, const QRect& area,
                    ContourFunction contour);

// One occupied tile at a generate, in tile order.
struct GenerateJob {
    int index = 0;
    QString path;
    // Measure the whole picture in this run.
    bool measureWhole = false;
    // The picture as the entry holds it; read first when it is not.
    PictureData picture;
};

struct GenerateResult {
    int index = 0;
    QString path;
    // The picture was read in this run: picture holds what the entry should keep.
    bool isNewlyRead = false;
    PictureData picture;
    // The whole picture was measured in this run; values then hold what it gave.
    bool isMeasured = false;
    TrendValues values;
    // The picture's disk did not answer: nothing was read or measured, and the run ended here.
    bool isStalled = false;
};

// Runs the jobs in order. Before each job and while a picture is read cancel is checked: once it
// is set, this job and the remaining ones are left out of the results. A picture whose disk stops
// answering ends the run with its result (isStalled): the next ones are most likely on that disk.
// progress(done) follows each job. Any thread.
QList<GenerateResult> generate(const QList<GenerateJob>& jobs, const std::atomic<bool>& cancel,
                               const std::function<void(int done)>& progress, ContourFunction contour);

// A gesture on the canvas: the rectangle from leftTop to rightBottom (right and bottom exclusive).
struct RegionJob {
    QString path;
    QPoint leftTop;
    QPoint rightBottom;
    bool paintRect = false;
    PictureData picture;
    // Set when the gesture's result is no longer wanted (null: never); a read stops waiting then.
    std::shared_ptr<const std::atomic<bool>> cancel;
};

struct RegionResult {
    QString path;
    bool paintRect = false;
    bool isNewlyRead = false;
    PictureData picture;
    // The picture has temperatures: the search ran (values may still be empty).
    bool isMeasured = false;
    Measurement measurement;
    // The picture's disk did not answer: nothing was read or measured.
    bool isStalled = false;
};

// Reads the picture when the job holds none, then measures the rectangle; a cancelled read leaves
// the result unread and unmeasured. Any thread.
RegionResult measureRegion(const RegionJob& job, ContourFunction contour);

} // namespace trendcomputation
