#pragma once

#include <QImage>
#include <QSize>

class ReportElementImage;

// Draws a picture element inside the report editor's frame (picture, figures, title) for the export.
// The editor's frames live above the report model, so the program registers its renderer at start-up;
// until one is registered the export writes the element's plain picture. GUI thread only.
class ReportPictureFrameRenderer {
public:
    // The frame an element is drawn in: the infrared one for IrImage elements, the simple one for
    // every other picture type (Logo included).
    enum class FrameKind { Infrared, Simple };
    static FrameKind frameKindFor(int elementType);

    virtual ~ReportPictureFrameRenderer() = default;
    // The element drawn in its frame at exactly pixels; null when it cannot be drawn.
    virtual QImage render(const ReportElementImage& element, QSize pixels) = 0;

    // The program-wide renderer (not owned; null unregisters). It must outlive its registration.
    static void setRenderer(ReportPictureFrameRenderer* renderer);
    static ReportPictureFrameRenderer* renderer();
};
