#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QVariant>
#include <QtGlobal>

class InfraredImage;

// The two narrow ports a picture view gives its concerns instead of itself. The view implements
// both; each concern holds only the port it needs, beside the surface's signals (PictureSurface)
// and the prompts (ImageAnalysePrompts).

// The view's own display, which opening and saving change: the picture it holds, the canvas stack,
// the file name above the canvases and the empty tile. GUI thread only.
class ImageAnalyseDisplay {
public:
    // The pages of the canvas stack.
    enum StackPage { InfraredPage = 0, VisiblePage = 1, EmptyPage = 2 };

    // Makes picture the held one (nullptr: none).
    virtual void holdPicture(InfraredImage* picture) = 0;
    // Both canvases emptied, the infrared page shown, the file name cleared.
    virtual void clearDisplay() = 0;
    virtual void showFileName(const QString& fileName) = 0;
    virtual void showStackPage(StackPage page) = 0;
    // No picture shown: the empty-tile picture, no close button, the grey border.
    virtual void showEmptyTile() = 0;
    // The user closed the picture uid in this view (the view's sglWidgetClose).
    virtual void reportClosed(const QString& uid) = 0;

protected:
    ~ImageAnalyseDisplay() = default;
};

// What the measuring and charting work reports back to the view: each call sends the view's signal
// named beside it, which the view handles on the GUI thread, so a worker thread may call them.
class ImageAnalyseReports {
public:
    virtual void histogramFinished() = 0;                                             // sglHistogramFinished
    virtual void diagramFinished() = 0;                                               // sglDiagramFinished
    virtual void histogramFailed() = 0;                                               // sglHistogramFailed
    virtual void diagramFailed() = 0;                                                 // sglDiagramFailed
    virtual void busyWorkDone() = 0;                                                  // sglLoadBoxHide
    virtual void contourFound(QVariant analyser) = 0;                                 // sglAddContour
    virtual void selectedObjectChanged() = 0;                                         // sglSelectedAnalyserChanged
    virtual void objectTemperaturesMeasured(qlonglong id, QVariant temperatures) = 0; // sglGetAnalyseTemp
    // A chart of an object to export into folder (sglGetHistogram, sglGetDiagram).
    virtual void histogramWanted(qlonglong id, QList<QPointF> points, QString folder) = 0;
    virtual void diagramWanted(qlonglong id, QList<QPointF> points, QString folder) = 0;

protected:
    ~ImageAnalyseReports() = default;
};
