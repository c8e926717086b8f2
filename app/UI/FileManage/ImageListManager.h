#pragma once

#include <QObject>
#include <QStringList>

// The program's one image-list manager. For now only its broadcast channel: pages that rewrote
// pictures emit sigUpdateThumbImg on it with the pictures' paths, and the file manager renews those
// items and thumbnails. The manager itself never emits it.
class ImageListManager : public QObject {
    Q_OBJECT

public:
    // The one manager, created by the first call (concurrent first calls make one object) and
    // deleted at program exit. Any thread.
    static ImageListManager* instance();
    ~ImageListManager() override;

signals:
    void sigUpdateThumbImg(QStringList path_list);

private:
    ImageListManager();
};
