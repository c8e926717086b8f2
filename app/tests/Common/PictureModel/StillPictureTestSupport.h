#pragma once

// Helpers of the tests of the grid and radiometric JPEG kinds.

#include "Common/PictureModel/StillFileGuard.h"

#include "OvFileAnalysis.h"

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdlib>

namespace calorix::picturetest {

inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QImage filledPicture(int width, int height, const QColor& colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// The largest difference of any channel of any pixel of picture from colour: how much was drawn on
// a picture filled with colour.
inline int largestDeviation(const QImage& picture, const QColor& colour)
{
    int largest = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            largest = std::max({largest, std::abs(pixel.red() - colour.red()), std::abs(pixel.green() - colour.green()),
                                std::abs(pixel.blue() - colour.blue())});
        }
    }
    return largest;
}

// Every file in folder, hidden ones (temporary files) included.
inline QStringList folderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Whether the measurement file library holds any file now.
inline bool libraryHoldsAFile()
{
    StillFileScope scope(QStringLiteral("{observer}"));
    FileParamInfo info{};
    return getFileParamInfo(&info) == FileResultOk;
}

} // namespace calorix::picturetest
