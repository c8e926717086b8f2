// Flips and quarter turns of the picture's measurement data and objects.
#include "Common/PictureModel/InfraredImage.h"

#include "Common/Measure/PictureTransform.h"
#include "Common/PictureModel/PictureKind.h"
#include "Common/PictureModel/PictureTransformBuffers.h"

#include <algorithm>
#include <cstring>

namespace infraredimagetransform {

using Target = PictureTransformBuffers::Target;

// Transforms target through scratch (room for its bytes) and copies the result back.
void transformThrough(const Target& target, uchar* scratch, int type)
{
    transformPixels(target.data, scratch, target.elementSize, target.rows, target.columns, type);
    std::memcpy(target.data, scratch, target.byteCount());
}

bool transformInPlace(const Target& target, int* newRows, int* newColumns, int type)
{
    if (!target.data || target.rows <= 0 || target.columns <= 0 || !isPictureTransformType(type))
        return false;
    PictureBuffer<uchar> scratch;
    if (!scratch.allocate(qint64(target.byteCount())))
        return false;
    transformThrough(target, scratch.data(), type);
    const bool swaps = transformSwapsSize(type);
    if (newRows)
        *newRows = swaps ? target.columns : target.rows;
    if (newColumns)
        *newColumns = swaps ? target.rows : target.columns;
    return true;
}

} // namespace infraredimagetransform

using infraredimagetransform::Target;

bool InfraredImage::transformBuffer16(qint16* buffer, int rows, int columns, int* newRows, int* newColumns, int type)
{
    return infraredimagetransform::transformInPlace({buffer, sizeof(qint16), rows, columns}, newRows, newColumns, type);
}

bool InfraredImage::transformBuffer32(float* buffer, int rows, int columns, int* newRows, int* newColumns, int type)
{
    return infraredimagetransform::transformInPlace({buffer, sizeof(float), rows, columns}, newRows, newColumns, type);
}

bool InfraredImage::transformImage(int type)
{
    const int width = m_parameters.base.width;
    const int height = m_parameters.base.height;
    if (!isOpened() || !isPictureTransformType(type) || width <= 0 || height <= 0)
        return false;

    // The buffers of the kind; one that exists but does not match its size refuses the whole
    // transform before anything moves.
    PictureTransformBuffers buffers(height, width);
    if (!m_kind->addTransformBuffers(buffers) || !buffers.isConsistent())
        return false;
    const std::vector<Target>& targets = buffers.targets();
    size_t scratchBytes = 0;
    for (const Target& target : targets)
        scratchBytes = std::max(scratchBytes, target.byteCount());
    PictureBuffer<uchar> scratch;
    if (scratchBytes > 0 && !scratch.allocate(qint64(scratchBytes)))
        return false;
    for (const Target& target : targets)
        infraredimagetransform::transformThrough(target, scratch.data(), type);

    {
        std::lock_guard<std::mutex> lock(m_measureMutex);
        QMap<qint64, Analyser_T> transformed = m_analysers;
        for (Analyser_T& analyser : transformed) {
            for (QPoint& point : analyser.points)
                point = transformPoint(point, width, height, type);
        }
        m_analysers = transformed;
    }
    if (transformSwapsSize(type)) {
        std::swap(m_parameters.base.width, m_parameters.base.height);
        // The rendering is made anew after a transform; until then its bytes keep the new shape.
        m_display.reshape(m_parameters.base.width, m_parameters.base.height);
    }
    m_transformedSinceRead = true;
    m_kind->transformed();
    return true;
}
