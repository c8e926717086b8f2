/*
 * Hands an address to the desktop's handler or, while one is registered in g_recorder, to the
 * recorder, whose constructor and destructor set and clear that pointer.
 */
#include "UI/Common/UrlOpener.h"

#include <QDesktopServices>
#include <QtDebug>

namespace urlopener {

UrlOpenerRecorder* g_recorder = nullptr;

} // namespace urlopener

bool UrlOpener::openUrl(const QUrl& url)
{
    if (!url.isValid() || url.isEmpty())
        return false;
    // Asked after the check above, so an invalid or empty address is never recorded.
    if (UrlOpenerRecorder* recorder = urlopener::g_recorder) {
        recorder->m_urls.append(url);
        return recorder->m_isOpened;
    }
    const bool isOpened = QDesktopServices::openUrl(url);
    if (!isOpened)
        qWarning().noquote() << "no handler opened" << url.toString();
    return isOpened;
}

UrlOpenerRecorder::UrlOpenerRecorder(bool isOpened) : m_isOpened(isOpened)
{
    Q_ASSERT(urlopener::g_recorder == nullptr);
    urlopener::g_recorder = this;
}

UrlOpenerRecorder::~UrlOpenerRecorder()
{
    urlopener::g_recorder = nullptr;
}
