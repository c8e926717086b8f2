#pragma once

#include "UI/ImageAlgorithm/ImageTrendData.h"
#include "UI/ImageAlgorithm/TrendComputation.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

// The trend page's entries, one per picture path, and their bookkeeping around the worker: what a
// generate or a region gesture hands to it, and how its results are merged back. GUI thread; the
// worker sees only the jobs (copies, the temperatures shared read-only).
class TrendEntries {
public:
    const QList<ImageTrendData>& entries() const { return m_entries; }
    // The first entry of path; null when there is none.
    const ImageTrendData* find(const QString& path) const;
    // Appends an entry for path unless one exists (a picture opened on the canvas).
    void ensure(const QString& path);
    // Removes the first entry of path (a deleted or displaced picture).
    void remove(const QString& path);

    // A generate over the tiles' paths in tile order (empty: empty tile): numbers the occupied tiles
    // 1, 2, 3 ..., creates missing entries and returns one job per occupied tile. A picture is
    // measured whole when it has no whole-picture values yet and they are used: in measure type 0,
    // or in measure type 1 while no region was measured on the canvas.
    QList<trendcomputation::GenerateJob> prepareGenerate(const QStringList& tilePaths, int measureType);
    // Takes what the worker read and measured (all jobs, or those done before a cancel).
    void mergeGenerate(const QList<trendcomputation::GenerateResult>& results);

    // A gesture on the canvas for path (creating its entry when missing).
    trendcomputation::RegionJob prepareRegion(const QString& path, const QPoint& leftTop, const QPoint& rightBottom,
                                              bool paintRect);
    // Keeps a newly read picture; region values only when the search found something.
    void mergeRegion(const trendcomputation::RegionResult& result);

    // The numbered pictures that have no values for the measure type, as file names.
    QStringList picturesWithoutValues(int measureType) const;
    // How many tiles the last generate numbered.
    int numberedCount() const;

private:
    ImageTrendData* findMutable(const QString& path);
    static void keepPicture(ImageTrendData& entry, const trendcomputation::PictureData& picture);
    static trendcomputation::PictureData pictureOf(const ImageTrendData& entry);

    QList<ImageTrendData> m_entries;
};
