/*
 * Gives each picture a fresh id at construction and guards its stored path: a new path replaces
 * the old one only after an existence check, so a rejected path leaves the previous one in use.
 */
#include "Common/InfraredImage.h"

#include <QFileInfo>
#include <QUuid>
#include <QtDebug>

InfraredImage::InfraredImage(QObject* parent) : QObject(parent), m_imageId(QUuid::createUuid().toString()) {}

InfraredImage::~InfraredImage() = default;

bool InfraredImage::setFilePath(const QString& path)
{
    if (path.isEmpty())
        return false;
    if (!QFileInfo::exists(path)) {
        qWarning() << "filepath error" << path;
        return false;
    }
    m_filePath = path;
    return true;
}

QString InfraredImage::getImageId() const
{
    return m_imageId;
}

QString InfraredImage::getFilePath() const
{
    return m_filePath;
}
