#pragma once

#include "UI/Common/FileSort.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <mutex>

class ImageAnalyseWorkers;
class RoomCall;

// The program's one image-list scanner, shared by the file manager, the report editor and the
// image page. A scan lists the JPEG pictures of a folder and its subfolders in the room of users'
// files (Common/UserFiles/), waited for by a worker within the stall limit, and folds each infrared
// picture's visible partner into its record; the list then holds the result of the newest request
// that finished (an older scan that ends later is dropped without a signal). A folder whose disk
// does not answer gives an empty list that says so (isListStalled).
// sigUpdateThumbImg is a broadcast channel: pages that rewrote pictures emit it with their paths;
// the manager never emits it itself.
class ImageListManager : public QObject {
    Q_OBJECT

public:
    // The most files one scan examines; later ones in iteration order appear nowhere.
    static constexpr int kMaxScannedFiles = 10000;

    // The one manager, created by the first call (concurrent first calls make one object), living in
    // the application's thread and deleted at program exit. Any thread.
    static ImageListManager* instance();
    ~ImageListManager() override;

    // Starts a scan of folder and returns at once; sigFinished follows when it replaced the list.
    // GUI thread.
    void setFolderPath(const QString& folder);
    // A copy of the list. Any thread.
    QList<FileSort> getFileList() const;
    // The folder whose scan produced the list (empty before the first). Any thread.
    QString getFolderPath() const;
    // The disk of that folder did not answer its scan: the list is empty for that reason. Any thread.
    bool isListStalled() const;

    // The scan itself: files only, symbolic links neither followed nor listed, hidden files and
    // folders left out, the suffixes the picture kinds open (OpenableFiles) in any case, the first kMaxScannedFiles
    // files taken. Infrared records first, both groups in iteration order. A missing folder gives an empty list. Any
    // thread.
    static QList<FileSort> scanFolder(const QString& folder);
    // The same in a room job, each answer of the disk told to call, stopping when it gives up.
    static QList<FileSort> scanFolder(const QString& folder, RoomCall& call);

    // Tests: runs on each scan's worker, with its folder, before the result goes back; may block to
    // hold that scan. An empty function removes it.
    static void setWorkerHookForTesting(std::function<void(const QString& folder)> hook);

signals:
    void sigFinished();
    void sigUpdateThumbImg(QStringList path_list);

private:
    ImageListManager();

    ImageAnalyseWorkers* m_workers = nullptr;
    mutable std::mutex m_mutex;
    QList<FileSort> m_fileList;
    QString m_folderPath;
    bool m_isListStalled = false;
    // Requests are numbered on the GUI thread; a result older than the one held is dropped.
    quint64 m_lastRequest = 0;
    quint64 m_heldRequest = 0;
};
