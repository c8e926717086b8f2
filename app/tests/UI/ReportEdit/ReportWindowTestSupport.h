#pragma once

#include "ReportEditTestSupport.h"

#include <QPoint>

#include <memory>

class MainWindow;
class ReportEditPage;
class ReportPageWidget;

namespace reportedittest {

// The report page inside the main window with a report of one picture: the test's content template
// holds picture slots at (100, 80) and (100, 300), 300 x 200 points each, and the picture fills the
// first, so the page is free from 503 points down to its bottom margin.
class ReportWindowTest : public ReportEditTest {
protected:
    void SetUp() override;
    void TearDown() override;

    ReportPageWidget* currentCanvas() const;
    // The point of the canvas (pixels) scrolled into view, in the window's coordinates.
    QPoint inWindow(ReportPageWidget* canvas, const QPoint& point) const;
    // A point of the page in points, in canvas pixels.
    QPoint canvasPixels(double x, double y) const;

    std::unique_ptr<MainWindow> m_window;
    ReportEditPage* m_page = nullptr;
};

} // namespace reportedittest
