#include "UI/FileManage/PictureSelectionWork.h"

#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "UI/FileManage/ThumbnailMaker.h"

#include <QFile>
#include <QFileInfo>

namespace pictureselection {

namespace {

bool isPresent(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// False when something stays at path.
bool removePictureFile(const QString& path)
{
    if (!isPresent(path))
        return true;
    if (!QFile::remove(path))
        return false;
    ImageManagement::instance()->removeImage(path);
    return true;
}

} // namespace

QStringList collectImageIds(const QStringList& paths)
{
    QStringList ids;
    for (const QString& path : paths) {
        InfraredImage* image = ImageManagement::instance()->getImage(path);
        if (image->isOpened()) {
            ids << image->getImageId();
        } else if (image->openImageStaticParam()) {
            ids << image->getImageId();
            image->closeImage();
        }
    }
    return ids;
}

QStringList deletePictureFiles(const QString& path)
{
    QStringList failed;
    if (!removePictureFile(path)) {
        failed << path;
        return failed;
    }
    const QString partner = thumbnailmaker::partnerPath(path);
    if (!partner.isEmpty() && !removePictureFile(partner))
        failed << partner;
    return failed;
}

} // namespace pictureselection
