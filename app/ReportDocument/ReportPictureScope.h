#pragma once

#include <QPointer>
#include <QString>

#include <functional>

class InfraredImage;

// How report elements reach the picture they show: through the registry by path, reading at least
// the parameters, and opened fully only for the work at hand. A picture this scope opened is closed
// again when it ends, so a report of many pictures does not keep their frames in memory; a picture
// that was open before stays open. A picture neither open nor holding what the room of users' files
// read (a report reopened from the history names its pictures by path) is read by the registered
// reader first. GUI thread only.
class ReportPictureScope {
public:
    // Reads picture's file so that its readers parse what was read, never the user's path: the
    // program's reader reads it in the room while the window answers, gives the picture that
    // snapshot (InfraredImage::setFileSnapshot) and tells the user when the disk did not answer.
    // True when the picture may now be opened. It may let events run.
    using PictureReader = std::function<bool(InfraredImage& picture)>;
    // The program registers its reader at start-up; an empty one restores the default, which
    // leaves the picture to read its file itself (the model without a window: tests, tools).
    static void setPictureReader(PictureReader reader);

    // The registry's picture of path when its parameters can be read (an open picture always can);
    // otherwise the registry drops it again and the result is null; null too when its file was not
    // read (the reader's answer). Null for an empty path.
    static InfraredImage* pictureWithParameters(const QString& path);
    // Whether picture's parameters can be read (it is open, or reads them from what was read); false
    // for a null picture. The registry keeps the picture either way.
    static bool hasParameters(InfraredImage* picture);

    // Opens picture fully unless it is open already (reading its file through the reader first when
    // needed); a failure logs "open infrared image failed" and leaves isOpen() false. A null picture
    // gives a scope that is not open.
    explicit ReportPictureScope(InfraredImage* picture);
    // Shorthand: the scope of pictureWithParameters(path).
    explicit ReportPictureScope(const QString& path);
    ~ReportPictureScope();
    ReportPictureScope(const ReportPictureScope&) = delete;
    ReportPictureScope& operator=(const ReportPictureScope&) = delete;

    bool isOpen() const { return m_open; }
    // The picture while isOpen(); null otherwise.
    InfraredImage* picture() const;

private:
    QPointer<InfraredImage> m_picture;
    bool m_open = false;
    bool m_openedHere = false;
};
