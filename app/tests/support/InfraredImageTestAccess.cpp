#include "InfraredImageTestAccess.h"

#include "OvFileAnalysis.h"

void InfraredImageTestAccess::open(InfraredImage& image, int kind, int width, int height)
{
    image.m_fileKind = kind;
    image.m_openState = InfraredImage::kOpen;
    image.m_parameters.base.width = width;
    image.m_parameters.base.height = height;
    const qint64 count = qint64(width) * height;
    image.m_y16.allocate(count);
    image.m_temperatures.allocate(count);
    image.m_y8.allocate(count);
    image.m_display.allocate(count * 4);
}

void InfraredImageTestAccess::setVisibleImage(InfraredImage& image, const QImage& picture)
{
    image.m_visibleImage = picture;
    image.m_visibleByteCount = int(picture.sizeInBytes());
}

void InfraredImageTestAccess::setAppendedBlock(InfraredImage& image, const QByteArray& block)
{
    image.m_hasAppendedBlock = true;
    image.m_appendedBlock.assign(reinterpret_cast<const uchar*>(block.constData()), block.size());
}

void InfraredImageTestAccess::setHeldFileParamInfo(InfraredImage& image, const FileParamInfo& info)
{
    image.m_heldFileParamInfo = std::make_unique<FileParamInfo>(info);
}

void InfraredImageTestAccess::setSaveToAnotherFile(int (*step)(const char* destPath))
{
    InfraredImage::s_saveToAnotherFile = step ? step : ::saveToAnotherFile;
}
