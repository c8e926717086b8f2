// Flips and quarter turns of the picture's measurement data and objects.
#include "Common/PictureModel/InfraredImage.h"

#include "Common/Measure/PictureTransform.h"
#include "Common/PictureFiles/PictureFileKind.h"
#include "Common/PictureModel/StillFileGuard.h"

#include "OvFileAnalysis.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

namespace infraredimagetransform {

// One buffer a transform moves: rows x columns elements of elementSize bytes.
struct Target {
    void* data = nullptr;
    size_t elementSize = 0;
    int rows = 0;
    int columns = 0;

    size_t byteCount() const { return size_t(rows) * size_t(columns) * elementSize; }
};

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
    std::vector<Target> targets;
    bool isConsistent = true;
    auto add = [&](auto& buffer, int rows, int columns) {
        if (buffer.isEmpty())
            return;
        if (buffer.count() != qint64(rows) * columns) {
            isConsistent = false;
            return;
        }
        targets.push_back({buffer.data(), sizeof(*buffer.data()), rows, columns});
    };
    switch (m_fileKind) {
    case PictureFileKindProtobuf:
        add(m_y16, height, width);
        if (m_moduleState.enlarged)
            add(m_storedSizeY16, height / 3, width / 3);
        add(m_temperatures, height, width);
        break;
    case PictureFileKindGrid:
        add(m_fileTemperatures, height, width);
        add(m_temperatures, height, width);
        break;
    case PictureFileKindRadiometricJpeg:
        add(m_y16, height, width);
        add(m_temperatures, height, width);
        break;
    default:
        return false;
    }
    if (!isConsistent)
        return false;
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
    if (transformSwapsSize(type))
        std::swap(m_parameters.base.width, m_parameters.base.height);
    m_transformedSinceRead = true;

    if (m_fileKind == PictureFileKindRadiometricJpeg && m_heldFileParamInfo) {
        // The held record first, so that a reopened file gets the new size too.
        m_heldFileParamInfo->width = m_parameters.base.width;
        m_heldFileParamInfo->height = m_parameters.base.height;
        StillFileScope scope(m_imageId);
        if (useStillFile(scope) && m_y16.count() <= INT_MAX) {
            setFileY16Info(m_y16.data(), int(m_y16.count()));
            setFileParamInfo(m_heldFileParamInfo.get());
        }
    }
    return true;
}
