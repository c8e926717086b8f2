/*
 * Renders a report element to a QImage through a temporary, never shown widget frame, chosen by
 * the element's type. The start-up function hands one long-lived renderer to the base class.
 */
#include "UI/ReportEdit/ReportFrameRenderer.h"

#include "ReportDocument/ReportElementImage.h"
#include "UI/ReportEdit/ReportImageSimpleWidgetBar.h"
#include "UI/ReportEdit/ReportImageWidgetBar.h"

namespace {

// The frame drawn into a picture of exactly its size (a grab would follow the screen's pixel ratio).
template <typename Frame> QImage drawFrame(const ReportElementImage& element, QSize pixels)
{
    Frame frame;
    frame.setFixedSize(pixels);
    frame.setScale(1.0f);
    frame.setReportElement(&element);
    frame.updateContents();
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so whatever the frame leaves unpainted would show as
    // noise without this fill.
    picture.fill(Qt::white);
    frame.render(&picture);
    return picture;
}

} // namespace

QImage ReportFrameRenderer::render(const ReportElementImage& element, QSize pixels)
{
    if (pixels.width() <= 0 || pixels.height() <= 0)
        return QImage();
    if (frameKindFor(element.getElementType()) == FrameKind::Infrared)
        return drawFrame<ReportImageWidgetBar>(element, pixels);
    return drawFrame<ReportImageSimpleWidgetBar>(element, pixels);
}

void registerReportFrameRenderer()
{
    // Being static, the object outlives this call, so the pointer given to setRenderer stays
    // valid.
    static ReportFrameRenderer renderer;
    ReportPictureFrameRenderer::setRenderer(&renderer);
}
