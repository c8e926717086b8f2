#pragma once

#include "Common/ImageRecords.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QVariant>

#include <cstdint>
#include <optional>
#include <vector>

#include "Contoura.h"

class ImageAnalyseReports;
class ImageAnalyseObjects;
class ImageAnalysePrompts;
class ImageAnalyseSession;
class ImageAnalyseWorkers;
class InfraredImage;

// The automatic contour of an image analysis widget: the user drags a rectangle with the stroke
// tool over a warm region; the widget copies the picture's contour frame, lets the contour library
// outline the warm regions in the rectangle on its runner, and adds the hottest outline as a new
// contour object "O<n>", measured like any other object. The busy box shows meanwhile. GUI thread
// only; the search works on its copy.
class ImageAnalyseContour {
public:
    // The contour library's input: the grid kind's temperatures as hundredths of a degree
    // (contourHundredthsFromCelsius), every other kind's raw frame as it is.
    struct Frame {
        int width = 0;
        int height = 0;
        std::vector<int16_t> values;
        // Raw frames compare their values unsigned, hundredths signed.
        bool isRaw = false;
    };

    using ContourFunction = void (*)(const int16_t* values, int rows, int cols, int x0, int y0, int x1, int y1,
                                     std::vector<ContourStats>* stats, std::vector<ContourPointList>* contours);

    ImageAnalyseContour(ImageAnalyseReports& reports, ImageAnalyseSession& session, ImageAnalysePrompts& prompts,
                        ImageAnalyseWorkers& workers, ImageAnalyseObjects& objects);

    // The stroke tool's rectangle (picture pixels).
    void strokeFinished(const QRect& area);
    // A found contour's record (Analyser_T in the variant): named, added to the canvas and measured.
    void addContour(const QVariant& analyser);

    // GUI thread: the frame of an open picture; nothing when it has no temperatures (grid kind) or
    // no raw frame.
    static std::optional<Frame> copyFrame(const InfraredImage& picture);
    // Any thread: the library's outlines in the rectangle (left, top, left + width, top + height,
    // clamped to the frame); of them the one whose inside holds the frame's highest value, the
    // first on ties. An outline along the whole rectangle's border (a uniform area) is no region.
    // Nothing when none is left.
    static std::optional<QList<QPoint>> findContour(const Frame& frame, const QRect& area, ContourFunction contour);

    // Tests: the library call the search makes (null: the library's own).
    static void setContourFunctionForTesting(ContourFunction contour);

private:
    // The view's reports of the work.
    ImageAnalyseReports& m_reports;
    ImageAnalyseSession& m_session;
    ImageAnalysePrompts& m_prompts;
    ImageAnalyseWorkers& m_workers;
    ImageAnalyseObjects& m_objects;
};
