/*
 * Gets infrared pictures ready for report work in two steps: the file is read through the
 * registered reader when needed, then the parameters or the whole picture are opened. The static
 * lookups and the scope's constructor share the first step, and the scope notes whether it did the
 * opening itself, so that its destructor undoes just that.
 */
#include "ReportDocument/ReportPictureScope.h"

#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"

#include <QtDebug>

#include <utility>

namespace reportpicturescope {

// A function-local static is built on first use, so registration does not depend on the
// initialization order of other files.
ReportPictureScope::PictureReader& reader()
{
    static ReportPictureScope::PictureReader registered;
    return registered;
}

// True when picture may be opened: it is open, holds what the room read, or the reader read it.
// The reader may let events run: picture is looked at again after it.
bool isRead(QPointer<InfraredImage>& picture)
{
    if (picture->isOpened() || picture->fileSnapshot() != nullptr || !reader())
        return true;
    const bool isReadNow = reader()(*picture);
    // The QPointer turns null if the picture was deleted while the reader let events run.
    return isReadNow && picture != nullptr;
}

} // namespace reportpicturescope

void ReportPictureScope::setPictureReader(PictureReader reader)
{
    reportpicturescope::reader() = std::move(reader);
}

InfraredImage* ReportPictureScope::pictureWithParameters(const QString& path)
{
    if (path.isEmpty())
        return nullptr;
    QPointer<InfraredImage> picture = ImageManagement::instance()->getImage(path);
    if (!reportpicturescope::isRead(picture))
        return nullptr;
    if (picture->isOpened() || picture->openImageStaticParam())
        return picture;
    ImageManagement::instance()->removeImage(path);
    return nullptr;
}

bool ReportPictureScope::hasParameters(InfraredImage* picture)
{
    QPointer<InfraredImage> held(picture);
    return held != nullptr && reportpicturescope::isRead(held) && (held->isOpened() || held->openImageStaticParam());
}

ReportPictureScope::ReportPictureScope(InfraredImage* picture) : m_picture(picture)
{
    if (picture == nullptr)
        return;
    const bool isRead = reportpicturescope::isRead(m_picture);
    if (isRead && m_picture->isOpened()) {
        m_open = true;
        return;
    }
    // The order matters: after a failed read m_picture may be null, and the short circuit keeps it
    // from being used.
    if (!isRead || !m_picture->openImage()) {
        qWarning() << "open infrared image failed";
        return;
    }
    m_open = true;
    // Of two nested scopes on one picture, the inner finds it open and leaves this false, so the
    // outer one closes it.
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
