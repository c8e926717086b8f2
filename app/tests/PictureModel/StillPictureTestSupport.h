#pragma once

// Helpers of the tests of the grid and radiometric JPEG kinds.

#include "Common/StillFileGuard.h"

#include "OvFileAnalysis.h"

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>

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
    return getFileParamInfo(&info) == 1;
}

} // namespace calorix::picturetest
