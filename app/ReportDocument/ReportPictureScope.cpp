#include "ReportDocument/ReportPictureScope.h"

#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"

#include <QtDebug>

InfraredImage* ReportPictureScope::pictureWithParameters(const QString& path)
{
    if (path.isEmpty())
        return nullptr;
    InfraredImage* picture = ImageManagement::instance()->getImage(path);
    if (picture->isOpened() || picture->openImageStaticParam())
        return picture;
    ImageManagement::instance()->removeImage(path);
    return nullptr;
}

ReportPictureScope::ReportPictureScope(InfraredImage* picture) : m_picture(picture)
{
    if (picture == nullptr)
        return;
    if (picture->isOpened()) {
        m_open = true;
        return;
    }
    if (!picture->openImage()) {
        qWarning() << "open infrared image failed";
        return;
    }
    m_open = true;
    m_openedHere = true;
}

ReportPictureScope::ReportPictureScope(const QString& path) : ReportPictureScope(pictureWithParameters(path)) {}

ReportPictureScope::~ReportPictureScope()
{
    if (m_openedHere && m_picture != nullptr)
        m_picture->closeImage();
}

InfraredImage* ReportPictureScope::picture() const
{
    return m_open ? m_picture.data() : nullptr;
}
