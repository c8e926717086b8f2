#pragma once

#include "ReportDocument/ReportPictureDrawer.h"

// Draws report pictures with the program's own widgets, made off screen for each drawing and never
// shown: the canvas for infrared pictures with their objects, the histogram and profile panels for
// charts. Runs no event loop. GUI thread only.
class ReportWidgetDrawer : public ReportPictureDrawer {
public:
    QImage drawInfraredPicture(const ReportInfraredDrawing& drawing) override;
    QImage drawHistogram(const ReportChartDrawing& drawing) override;
    QImage drawLineChart(const ReportChartDrawing& drawing) override;
};

// Registers the program's one ReportWidgetDrawer with the report model (start-up calls it once).
void registerReportWidgetDrawer();
