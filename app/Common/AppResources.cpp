/*
 * Makes the compiled-in resources readable, and picks and decodes pictures. The path lookup
 * registers the resources itself; the picture reader does not, so a ":/" path given to it needs
 * them registered beforehand.
 */
#include "Common/AppResources.h"

#include "Common/ConfigInfo.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtGlobal>

#include <mutex>

// Q_INIT_RESOURCE declares the registration function in the enclosing namespace: keep it global.
static void registerAppResources()
{
    Q_INIT_RESOURCE(app_resources);
    Q_INIT_RESOURCE(edition);
    Q_INIT_RESOURCE(language);
    Q_INIT_RESOURCE(palette);
}

void initAppResources()
{
    // A second thread arriving during the first call waits here until the registration is
    // complete.
    static std::once_flag once;
    std::call_once(once, registerAppResources);
}

QString editionPicturePath(const QString& relativePath)
{
    const int kEditionWithOwnPictures = 8;
    initAppResources();
    const QString common = QStringLiteral(":/image/") + relativePath;
    if (ConfigInfo::getVersionType() != kEditionWithOwnPictures)
        return common;
    const QString edition = QStringLiteral(":/image_Tavrik/") + relativePath;
    return QFile::exists(edition) ? edition : common;
}

QImage readPictureOfItsSuffix(const QString& path)
{
    // The suffix is lowered so that "photo.PNG" selects the "png" handler.
    QImageReader reader(path, QFileInfo(path).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
