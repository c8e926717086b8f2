#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>

class InfraredImage;
class PictureSnapshot;

// The registry of the program's radiometric pictures: the only creator of InfraredImage objects,
// keyed by their ids. It hands out the picture of a path (one per path), finds pictures by id and
// removes them when their files go away. Pictures belong to the GUI thread; the map itself is
// guarded, so a lookup from another thread is safe, but only the GUI thread may use a picture.
//
// A removed picture is deleted with deleteLater, so it stays valid until control returns to the
// event loop; pages keep ids or QPointer<InfraredImage>, never plain pointers across that.
//
// The registry also carries the requests to analyse or report on pictures: pages emit them on the
// singleton and the main window switches pages.
class ImageManagement : public QObject {
    Q_OBJECT

public:
    // The one registry, created on first call; it lives until the program exits.
    static ImageManagement* instance();

    // The registered picture whose path equals path exactly (the map walked in id order); else a
    // new picture given path. It asks no disk, so it never waits on one (any thread, under the
    // registry's lock): whether a file is there is the answer of its read in the room
    // (PictureSnapshot.h, ReadThroughResult::CannotOpen), and a picture of a missing file fails its
    // open. An empty path gives one placeholder picture with an empty file path, the same on every
    // call until removed. Never null.
    InfraredImage* getImage(const QString& path);
    // getImage for a file the room has just read whole: the picture (registered or new, a
    // placeholder included) takes path and snapshot. Never null; a null snapshot leaves a new
    // picture a placeholder of path.
    InfraredImage* getImageOfSnapshot(const QString& path, std::shared_ptr<const PictureSnapshot> snapshot);
    // The registered picture asked for at path, opened or not; null when there is none. Never
    // creates a picture, nor asks the disk.
    InfraredImage* findImageByPath(const QString& path) const;
    // The picture registered under id; null for an empty or unknown id. Never creates a picture.
    InfraredImage* findImage(const QString& uid) const;
    // Unregisters and deletes later every picture whose path (or, for a placeholder, requested
    // path) equals path.
    void removeImage(const QString& path);
    // The same for every picture at folder or below it (folder + "/" ...); a trailing "/" of folder is
    // ignored, and an empty folder removes nothing. "/a/b" removes "/a/b/c.jpg" but not "/a/bc.jpg".
    void removeImagesUnderPath(const QString& folder);
    // A copy of the map from id to picture.
    QMap<QString, InfraredImage*> getImageMap() const;

signals:
    void sigImageBatchAnalysis(QStringList uid_list);
    void sigImageSingleAnalysis(QString uid, bool isanalysis = false);
    void sigImageReport(QStringList uid_list);

protected:
    // Tests make private registries; the program uses instance().
    ImageManagement();
    ~ImageManagement() override;

private:
    template <typename Matches> void removeMatching(Matches matches);
    // The path a picture was asked for: its file path, or the missing path of a placeholder.
    QString requestedPath(const InfraredImage* image) const;

    mutable std::mutex m_mutex;
    QMap<QString, InfraredImage*> m_images;
    // Placeholder pictures of paths they could not take (an empty one, a null snapshot), id ->
    // requested path.
    QMap<QString, QString> m_missingPaths;
};
