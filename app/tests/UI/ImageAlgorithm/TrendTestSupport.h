#pragma once

#include "UI/ImageAlgorithm/TrendComputation.h"

#include "calorix/testsupport/TempDir.h"

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>
#include <QVector>

#include <atomic>
#include <functional>
#include <string>

namespace calorix::apptest {

// An area of a trend picture at one temperature.
struct TrendSpot {
    QRect area;
    float celsius = 0.0f;
};

// Writes a grid picture of width x height at background degrees with the spots painted over it,
// stamped captureTime ("yyyyMMddHHmmss"; anything else reads as no valid time).
QString writeTrendPicture(const calorix::testsupport::TempDir& dir, const std::string& name, int width, int height,
                          float background, const QList<TrendSpot>& spots,
                          const QByteArray& captureTime = "20240102030405");
// A file that no reader takes.
QString writeBrokenPicture(const calorix::testsupport::TempDir& dir, const std::string& name);

// Replaces the library's contour search while it lives: every call is recorded and answered with
// the canned outlines (each given one statistics record of zeros), and onCall runs after it (on the
// worker thread).
class CannedContour {
public:
    struct Call {
        int rows = 0;
        int cols = 0;
        int x0 = 0;
        int y0 = 0;
        int x1 = 0;
        int y1 = 0;
    };

    explicit CannedContour(const QList<QVector<QPoint>>& outlines);
    ~CannedContour();

    QList<Call> calls() const;
    int callCount() const { return m_count.load(); }
    void setOnCall(std::function<void(int callNumber)> onCall);

private:
    static void search(const int16_t* values, int rows, int cols, int x0, int y0, int x1, int y1,
                       std::vector<ContourStats>* stats, std::vector<ContourPointList>* contours);
    std::atomic<int> m_count{0};
};

// A rectangle's outline as the contour library reports one (corners, clockwise).
QVector<QPoint> rectangleOutline(const QRect& area);

} // namespace calorix::apptest
