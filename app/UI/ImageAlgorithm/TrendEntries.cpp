/*
 * Holds the trend entries in a list searched by path and passes data to and from the worker in two
 * steps. The prepare methods copy an entry's picture into a job, and the merge methods look the
 * entry up again by path when the result arrives, so entries may come and go in between. An index
 * of 0 means the entry is not part of the current chart, though its measured values are kept.
 */
#include "UI/ImageAlgorithm/TrendEntries.h"

#include "UI/ImageAlgorithm/TrendChartPoints.h"

#include <QFileInfo>

// The pointer leads into m_entries, so it is good only until an entry is next added or removed.
const ImageTrendData* TrendEntries::find(const QString& path) const
{
    for (const ImageTrendData& entry : m_entries) {
        if (entry.path == path)
            return &entry;
    }
    return nullptr;
}

ImageTrendData* TrendEntries::findMutable(const QString& path)
{
    for (ImageTrendData& entry : m_entries) {
        if (entry.path == path)
            return &entry;
    }
    return nullptr;
}

void TrendEntries::ensure(const QString& path)
{
    if (find(path) != nullptr)
        return;
    ImageTrendData entry;
    entry.path = path;
    m_entries.append(entry);
}

void TrendEntries::remove(const QString& path)
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).path == path) {
            m_entries.removeAt(i);
            return;
        }
    }
}

trendcomputation::PictureData TrendEntries::pictureOf(const ImageTrendData& entry)
{
    trendcomputation::PictureData picture;
    picture.width = entry.width;
    picture.height = entry.height;
    picture.captureTime = entry.captureTime;
    picture.temperatures = entry.temperatures;
    return picture;
}

// Leaves the measured values alone. A failed read is kept too: its temperatures are null, so the
// next job that needs the picture reads it again.
void TrendEntries::keepPicture(ImageTrendData& entry, const trendcomputation::PictureData& picture)
{
    entry.width = picture.width;
    entry.height = picture.height;
    entry.captureTime = picture.captureTime;
    entry.temperatures = picture.temperatures;
}

QList<trendcomputation::GenerateJob> TrendEntries::prepareGenerate(const QStringList& tilePaths, int measureType)
{
    // All numbers are cleared first, so a picture that has left the tiles drops out of the chart
    // but keeps its values for a later return.
    for (ImageTrendData& entry : m_entries)
        entry.index = 0;
    QList<trendcomputation::GenerateJob> jobs;
    int index = 1;
    for (const QString& path : tilePaths) {
        // An empty tile uses up no number: the paths a, empty, b are numbered 1 and 2.
        if (path.isEmpty())
            continue;
        ensure(path);
        ImageTrendData* entry = findMutable(path);
        // A picture on two tiles (never through the drop check) keeps its first number.
        if (entry->index != 0)
            continue;
        entry->index = index++;
        trendcomputation::GenerateJob job;
        job.index = entry->index;
        job.path = path;
        job.measureWhole =
            !entry->calculated && (measureType == trendchart::MeasureWholePicture || !entry->regionMeasured);
        job.picture = pictureOf(*entry);
        // A picture that needs no measuring gets a job as well, so the worker's progress counts
        // it.
        jobs.append(job);
    }
    return jobs;
}

void TrendEntries::mergeGenerate(const QList<trendcomputation::GenerateResult>& results)
{
    for (const trendcomputation::GenerateResult& result : results) {
        ImageTrendData* entry = findMutable(result.path);
        // The entry was removed while the worker ran; its result is dropped rather than bringing
        // it back.
        if (entry == nullptr)
            continue;
        if (result.isNewlyRead)
            keepPicture(*entry, result.picture);
        if (!result.isMeasured)
            continue;
        entry->imageMaxT = result.values.maximum;
        entry->imageMinT = result.values.minimum;
        entry->imageAvgT = result.values.average;
        // A picture without values is measured again at the next generate.
        entry->calculated = result.values.hasValue();
    }
}

trendcomputation::RegionJob TrendEntries::prepareRegion(const QString& path, const QPoint& leftTop,
                                                        const QPoint& rightBottom, bool paintRect)
{
    // Must come before the lookup below, whose result is dereferenced without a null check.
    ensure(path);
    trendcomputation::RegionJob job;
    job.path = path;
    job.leftTop = leftTop;
    job.rightBottom = rightBottom;
    job.paintRect = paintRect;
    job.picture = pictureOf(*find(path));
    return job;
}

void TrendEntries::mergeRegion(const trendcomputation::RegionResult& result)
{
    ImageTrendData* entry = findMutable(result.path);
    if (entry == nullptr)
        return;
    if (result.isNewlyRead)
        keepPicture(*entry, result.picture);
    const TrendValues& values = result.measurement.values;
    // A search that found nothing leaves the values of an earlier region in place, and
    // regionMeasured with them.
    if (!values.hasValue())
        return;
    entry->regionMaxT = values.maximum;
    entry->regionMinT = values.minimum;
    entry->regionAvgT = values.average;
    entry->regionMeasured = true;
}

QStringList TrendEntries::picturesWithoutValues(int measureType) const
{
    // The sort also drops the entries without a number, so the names follow the tiles.
    QList<ImageTrendData> numbered = trendchart::sortTrendData(m_entries, trendchart::SortTileOrder);
    QStringList names;
    for (const ImageTrendData& entry : numbered) {
        if (!trendchart::valuesOf(entry, measureType).hasValue())
            names.append(QFileInfo(entry.path).fileName());
    }
    return names;
}

int TrendEntries::numberedCount() const
{
    int count = 0;
    for (const ImageTrendData& entry : m_entries) {
        if (entry.index > 0)
            ++count;
    }
    return count;
}
