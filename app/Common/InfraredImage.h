#pragma once

#include <QObject>
#include <QString>

// One radiometric picture of the program. Pictures are created and deleted only by the registry
// (ImageManagement); pages keep a QPointer or the id, never a plain pointer across event-loop turns,
// because a removed picture is deleted when control returns to the event loop.
class InfraredImage : public QObject {
    Q_OBJECT

public:
    // A new, unopened picture with a fresh id and no file path.
    explicit InfraredImage(QObject* parent = nullptr);
    ~InfraredImage() override;

    // Stores path and returns true when a file exists there. An empty path, or one whose file does
    // not exist, changes nothing and returns false; the latter also logs "filepath error".
    bool setFilePath(const QString& path);
    // The braced QUuid text made at construction; it never changes.
    QString getImageId() const;
    // The stored path; empty until setFilePath accepted one.
    QString getFilePath() const;

private:
    const QString m_imageId;
    QString m_filePath;
};
