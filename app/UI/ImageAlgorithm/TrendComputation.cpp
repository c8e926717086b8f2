/*
 * Takes pictures from file to measured values: RoomRead fetches a snapshot, parsePicture turns it
 * into a temperature matrix, and measure runs the contour search and measures each outline found.
 * generate does this for a list of jobs and measureRegion for one rectangle, both skipping the
 * read when the job already holds temperatures. Cancelling takes effect between jobs and during a
 * read, not while a picture is being parsed or measured. The only state shared between calls is
 * the replaceable contour function, which the two jobs do not look up themselves but receive as an
 * argument.
 */
#include "UI/ImageAlgorithm/TrendComputation.h"

#include "Common/ImageRecords.h"
#include "Common/Measure/AnalyseObjectKinds.h"
#include "Common/Measure/AnalyseParam.h"
#include "Common/Measure/AutoContourTemperatures.h"
#include "Common/Measure/ShapeMaskCache.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/PictureModel/PictureSnapshot.h"
#include "Common/UserFiles/UserFileRoom.h"

#include "calorix/common/LocalTime.h"

#include <QDateTime>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>

namespace trendcomputation {

namespace {

// Null stands for the library's own search. Atomic because it may be set on one thread while
// another looks it up.
std::atomic<ContourFunction> g_contourFunction{nullptr};

// One picture's file read in the room, from construction on, while this thread does other work or
// waits for it: an open or a read blocked in the kernel is left behind there, never waited out here
// (the page's end waits for this thread). A read dropped before it ended is given up.
class RoomRead {
public:
    // The job's lambda holds its own reference to the answer, so a read left behind after this
    // object is gone still writes into live memory.
    explicit RoomRead(const QString& path)
        : m_read(std::make_shared<PictureSnapshotRead>()),
          m_job(RoomJob::start([read = m_read, path](RoomCall& call) {
              *read = readPictureSnapshot(path, call.givesUpFunction());
          }))
    {
    }
    ~RoomRead() { m_job.giveUp(); }
    RoomRead(const RoomRead&) = delete;
    RoomRead& operator=(const RoomRead&) = delete;

    // The read's answer; GivenUp as soon as cancel says yes, Stalled when the disk fell silent.
    PictureSnapshotRead wait(const std::function<bool()>& cancel)
    {
        const RoomOutcome outcome = m_job.wait(cancel);
        // Only a finished job's answer may be looked at. After any other outcome the room may
        // still be writing to it, so a separate answer is returned.
        if (outcome == RoomOutcome::Done)
            return *m_read;
        PictureSnapshotRead notRead;
        notRead.result = readResultOf(outcome);
        return notRead;
    }

private:
    // Has to stay declared before m_job: members are initialised in declaration order, and the
    // job's lambda copies this pointer as it starts.
    const std::shared_ptr<PictureSnapshotRead> m_read;
    RoomJob m_job;
};

// The 0 returned for invalid fields is also a real time (the epoch), so the caller has to look at
// isValid. Month 13 or 30 February gives 0 and false.
qint64 localMilliseconds(int year, int month, int day, int hour, int minute, int second, bool* isValid)
{
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    *isValid = date.isValid() && time.isValid();
    if (!*isValid)
        return 0;
    return QDateTime(date, time, Qt::LocalTime).toMSecsSinceEpoch();
}

// Maximum, minimum and mean of the valued cells inside outline (odd-even filled) within area.
TrendValues measureOutline(const std::vector<float>& celsius, int width, const QRect& area,
                           const QList<QPoint>& outline)
{
    TrendValues values;
    const AnalyseParam shape = AnalyseParam::fromPoints(GraphicsKindOutline, outline);
    double sum = 0.0;
    qint64 count = 0;
    float highest = 0.0f;
    float lowest = 0.0f;
    // The cell access below has no bounds check. It relies on the spans staying within area and on
    // area lying within the matrix, which measure ensures by clipping.
    for (const PixelSpan& span : buildShapeSpans(shape, area)) {
        const float* row = celsius.data() + size_t(span.y) * size_t(width);
        for (int x = span.firstX; x <= span.lastX; ++x) {
            const float value = row[x];
            if (std::isnan(value))
                continue;
            // The first valued cell sets both extremes, so the starting 0 never takes part: cells
            // of -5 and -3 give a maximum of -3.
            if (count == 0 || value > highest)
                highest = value;
            if (count == 0 || value < lowest)
                lowest = value;
            sum += double(value);
            ++count;
        }
    }
    if (count > 0) {
        values.maximum = highest;
        values.minimum = lowest;
        values.average = float(sum / double(count));
    }
    return values;
}

} // namespace

ContourFunction contourFunction()
{
    // Loaded once, so the pointer tested for null is the one returned even if it is replaced in
    // between.
    const ContourFunction replaced = g_contourFunction.load();
    return replaced != nullptr ? replaced : &GetContour;
}

void setContourFunctionForTesting(ContourFunction contour)
{
    g_contourFunction.store(contour);
}

qint64 captureTimeOf(const IMAGE_BASE_PARAM& base)
{
    bool isValid = false;
    const qint64 stored =
        localMilliseconds(base.year, base.month, base.day, base.hour, base.minute, base.second, &isValid);
    if (isValid)
        return stored;
    const calorix::LocalDateTime now = calorix::localTimeNow();
    return localMilliseconds(now.year, now.month, now.day, now.hour, now.minute, now.second, &isValid);
}

PictureData parsePicture(const QString& path, std::shared_ptr<const PictureSnapshot> snapshot)
{
    PictureData data;
    InfraredImage picture;
    // The order matters: the null test comes before the snapshot is moved away, and the snapshot
    // is handed over before the open that works on it.
    if (!snapshot || !picture.setFileSnapshot(path, std::move(snapshot)) || !picture.openImage()) {
        // An empty record forms no valid date, so this yields the local time now.
        data.captureTime = captureTimeOf(IMAGE_BASE_PARAM());
        return data;
    }
    data.captureTime = captureTimeOf(picture.getImageBaseParam());
    const int width = picture.getWidth();
    const int height = picture.getHeight();
    if (width > 0 && height > 0) {
        auto celsius = std::make_shared<std::vector<float>>(size_t(width) * size_t(height));
        // Size and temperatures are set together, so whenever isRead() is true the vector holds
        // width * height cells. If the copy fails, the size stays 0 but the capture time from the
        // file is kept.
        if (picture.getTemperatureMatrix(celsius->data())) {
            data.width = width;
            data.height = height;
            data.temperatures = std::move(celsius);
        }
    }
    picture.closeImage();
    return data;
}

PictureData readPicture(const QString& path, const std::function<bool()>& cancel, ReadThroughResult* result)
{
    // The temporary RoomRead ends with this statement, and its destructor gives up a read that is
    // still running. The answer was returned by value and outlives it.
    const PictureSnapshotRead read = RoomRead(path).wait(cancel);
    if (result)
        *result = read.result;
    // A read that failed is still parsed, as a null snapshot, so that the caller gets a capture
    // time in any case.
    return parsePicture(path, read.result == ReadThroughResult::Read ? read.snapshot : nullptr);
}

Measurement measure(const std::vector<float>& celsius, int width, int height, const QRect& area,
                    ContourFunction contour)
{
    Measurement result;
    if (width <= 0 || height <= 0 || celsius.size() != size_t(width) * size_t(height))
        return result;
    // The far edges are exclusive and built from left + width, because QRect::right() is one less.
    // In a picture 320 wide, left 300 and width 50 give x0 300 and x1 320, so columns 300 to 319
    // are searched. A rectangle wholly to the right gives 320 for both and ends at the check
    // below.
    const int x0 = std::clamp(area.left(), 0, width);
    const int y0 = std::clamp(area.top(), 0, height);
    const int x1 = std::clamp(area.left() + area.width(), 0, width);
    const int y1 = std::clamp(area.top() + area.height(), 0, height);
    if (x1 <= x0 || y1 <= y0)
        return result;

    const std::vector<int16_t> values = contourInputFromTemperatures(celsius);
    std::vector<ContourStats> stats;
    std::vector<ContourPointList> contours;
    // Rows go before columns here, the reverse of this function's own parameters, and the whole
    // matrix is passed with the rectangle as bounds.
    contour(values.data(), height, width, x0, y0, x1, y1, &stats, &contours);

    // The library repeats one record for every outline; each outline is measured on its own.
    const QRect clip(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1));
    for (const ContourPointList& found : contours) {
        QVector<QPoint> outline;
        outline.reserve(int(found.size()));
        for (const ContourPoint& point : found)
            outline.append(QPoint(point.x, point.y));
        result.outlines.append(outline);
        const TrendValues values = measureOutline(celsius, width, clip, outline.toList());
        // The three values come from one outline and are never merged: maxima of 40 and 38 with
        // minima of 30 and 20 give 40 and 30.
        if (values.hasValue() && (!result.values.hasValue() || values.maximum > result.values.maximum))
            result.values = values;
    }
    return result;
}

QList<GenerateResult> generate(const QList<GenerateJob>& jobs, const std::atomic<bool>& cancel,
                               const std::function<void(int done)>& progress, ContourFunction contour)
{
    const auto needsRead = [](const GenerateJob& job) { return job.measureWhole && !job.picture.isRead(); };
    const auto isCancelled = [&cancel] { return cancel.load(); };
    // The next picture to read is read in the room while the one before is parsed and measured. It
    // starts once the read before it has returned, so that one room thread (and its reader) serves
    // the reads in a row.
    std::unique_ptr<RoomRead> nextRead;
    // Drops the pending read and starts the one for the first later job that needs it. If job 1
    // already holds its picture, readAfter(0) starts job 2.
    const auto readAfter = [&](int index) {
        nextRead.reset();
        for (int next = index + 1; next < jobs.size(); ++next) {
            if (needsRead(jobs.at(next))) {
                nextRead = std::make_unique<RoomRead>(jobs.at(next).path);
                return;
            }
        }
    };
    readAfter(-1);
    QList<GenerateResult> results;
    for (int index = 0; index < jobs.size(); ++index) {
        const GenerateJob& job = jobs.at(index);
        // Leaving the loop here also gives up the read under way, as nextRead is destroyed on
        // return.
        if (cancel.load())
            break;
        GenerateResult result;
        result.index = job.index;
        result.path = job.path;
        result.picture = job.picture;
        if (job.measureWhole) {
            if (needsRead(job)) {
                // nextRead is set and belongs to this very job, because readAfter chose it with
                // the same needsRead test. Changing one test without the other would leave a null
                // pointer or another picture's data here.
                const std::unique_ptr<RoomRead> read = std::move(nextRead);
                const PictureSnapshotRead snapshot = read->wait(isCancelled);
                if (snapshot.result == ReadThroughResult::GivenUp)
                    break;
                if (snapshot.result == ReadThroughResult::Stalled) {
                    result.isStalled = true;
                    results.append(result);
                    break;
                }
                // Reached only when the read neither stalled nor was given up, so after those two
                // no further read is started.
                readAfter(index);
                result.picture =
                    parsePicture(job.path, snapshot.result == ReadThroughResult::Read ? snapshot.snapshot : nullptr);
                result.isNewlyRead = true;
            }
            // Set even when the picture gave no temperatures; the empty values then tell
            // mergeGenerate that the entry is still not calculated.
            result.isMeasured = true;
            if (result.picture.isRead()) {
                const PictureData& picture = result.picture;
                result.values = measure(*picture.temperatures, picture.width, picture.height,
                                        QRect(0, 0, picture.width, picture.height), contour)
                                    .values;
            }
        }
        results.append(result);
        if (progress)
            progress(results.size());
    }
    return results;
}

RegionResult measureRegion(const RegionJob& job, ContourFunction contour)
{
    RegionResult result;
    result.path = job.path;
    result.paintRect = job.paintRect;
    result.picture = job.picture;
    if (!result.picture.isRead()) {
        // The read's cancel check gets its own reference to the flag, and a null flag counts as
        // not cancelled.
        const std::shared_ptr<const std::atomic<bool>> cancel = job.cancel;
        ReadThroughResult read = ReadThroughResult::CannotOpen;
        PictureData picture = readPicture(
            job.path, [cancel] { return cancel && cancel->load(); }, &read);
        if (read == ReadThroughResult::GivenUp)
            return result;
        result.isStalled = read == ReadThroughResult::Stalled;
        if (result.isStalled)
            return result;
        result.picture = std::move(picture);
        result.isNewlyRead = true;
    }
    // A picture without temperatures is still reported as newly read, so its capture time reaches
    // the entry.
    if (!result.picture.isRead())
        return result;
    result.isMeasured = true;
    const PictureData& picture = result.picture;
    // This QRect constructor takes an inclusive corner, hence the minus one: (10, 10) to (20, 15)
    // is 10 wide and 5 high. Corners in reverse order give an empty area and so no values.
    const QRect area(job.leftTop, QPoint(job.rightBottom.x() - 1, job.rightBottom.y() - 1));
    result.measurement = measure(*picture.temperatures, picture.width, picture.height, area, contour);
    return result;
}

} // namespace trendcomputation
