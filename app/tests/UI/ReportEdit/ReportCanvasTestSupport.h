#pragma once

#include "ReportDocument/OrvelReportDocument.h"
#include "ReportDocument/ReportRecords.h"

#include <QEvent>
#include <QPoint>
#include <QRectF>

#include <gtest/gtest.h>

#include <memory>

class ReportElementBase;
class ReportPage;
class ReportPageWidget;
class QWidget;

namespace reportedit {

// Sends a mouse event to whatever a user would hit at a canvas point (the topmost child there, else
// the canvas), with the position mapped into it; ignored events travel up as they would.
void mouseAt(ReportPageWidget* canvas, QEvent::Type type, const QPoint& point, Qt::MouseButton button = Qt::LeftButton,
             Qt::MouseButtons buttons = Qt::LeftButton);
// The same sent to one widget, position in its own coordinates.
void mouseOn(QWidget* widget, QEvent::Type type, const QPoint& point, Qt::MouseButton button = Qt::LeftButton,
             Qt::MouseButtons buttons = Qt::LeftButton);
// Press, moves along the way in steps and release, all at canvas points.
void dragOnCanvas(ReportPageWidget* canvas, const QPoint& from, const QPoint& to, int steps = 4);

// A document with one empty content page at the given margins, shown on a canvas laid out at the
// zoom, with the settings the tables read.
class CanvasFixture : public testing::Test {
protected:
    CanvasFixture();
    ~CanvasFixture() override;

    // New canvas for the page at zoom and margins, laid out.
    void makeCanvas(float zoom = 1.0f, int horizonMargin = 90, int verticalMargin = 72);
    // An element of the type at a rectangle in points, through the page (no widget until relaid).
    ReportElementBase* addElement(int type, const QRectF& points);
    // setReportPage again after elements were added to the model.
    void reloadCanvas();

    std::unique_ptr<OrvelReportDocument> m_document;
    ReportPage* m_page = nullptr;
    std::unique_ptr<ReportPageWidget> m_canvas;
};

} // namespace reportedit
