#pragma once

#include <QList>
#include <QUrl>

// Every address the program opens in the user's browser (or other default handler) goes through
// here, so that tests can take the handler's place: nothing real opens while a UrlOpenerRecorder
// lives. GUI thread only.
class UrlOpener {
public:
    // QDesktopServices::openUrl, or the recorder's answer. False for an invalid address (nothing is
    // opened) or when the handler refused it.
    static bool openUrl(const QUrl& url);
};

// Takes the browser's place while it lives: records each address and answers with isOpened. At
// most one at a time.
class UrlOpenerRecorder {
public:
    explicit UrlOpenerRecorder(bool isOpened = true);
    ~UrlOpenerRecorder();
    UrlOpenerRecorder(const UrlOpenerRecorder&) = delete;
    UrlOpenerRecorder& operator=(const UrlOpenerRecorder&) = delete;

    const QList<QUrl>& urls() const { return m_urls; }

private:
    friend class UrlOpener;
    QList<QUrl> m_urls;
    bool m_isOpened;
};
