#pragma once

#include <QPointer>
#include <QString>

class InfraredImage;

// How report elements reach the picture they show: through the registry by path, reading at least
// the parameters, and opened fully only for the work at hand. A picture this scope opened is closed
// again when it ends, so a report of many pictures does not keep their frames in memory; a picture
// that was open before stays open. GUI thread only.
class ReportPictureScope {
public:
    // The registry's picture of path when its parameters can be read (an open picture always can);
    // otherwise the registry drops it again and the result is null. Null for an empty path.
    static InfraredImage* pictureWithParameters(const QString& path);

    // Opens picture fully unless it is open already; a failure logs "open infrared image failed"
    // and leaves isOpen() false. A null picture gives a scope that is not open.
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
