/*
 * Holds the registered frame renderer in a file-level pointer and maps element types to frames;
 * renderer() gives null until setRenderer has been called, so its result needs a check.
 */
#include "ReportDocument/ReportPictureFrameRenderer.h"

#include "ReportDocument/ReportRecords.h"

namespace {

ReportPictureFrameRenderer* g_frameRenderer = nullptr;

} // namespace

ReportPictureFrameRenderer::FrameKind ReportPictureFrameRenderer::frameKindFor(int elementType)
{
    return elementType == ReportElementType::IrImage ? FrameKind::Infrared : FrameKind::Simple;
}

void ReportPictureFrameRenderer::setRenderer(ReportPictureFrameRenderer* renderer)
{
    g_frameRenderer = renderer;
}

ReportPictureFrameRenderer* ReportPictureFrameRenderer::renderer()
{
    return g_frameRenderer;
}
