#pragma once

#include "ReportDocument/ReportPictureFrameRenderer.h"

// Draws export pictures in the editor's own frames, built off screen for each element: the
// infrared frame for IrImage elements, the simple frame for the others. GUI thread only.
class ReportFrameRenderer : public ReportPictureFrameRenderer {
public:
    QImage render(const ReportElementImage& element, QSize pixels) override;
};

// Registers the program's one ReportFrameRenderer with the export (start-up calls it once).
void registerReportFrameRenderer();
