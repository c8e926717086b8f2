#pragma once

#include "UI/Common/FileSort.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <mutex>

// One list view's search over the scanner's list: on a worker it copies the list, keeps the
// records whose file name contains the keyword (case-sensitive; an empty keyword keeps all), fills
// the capture data where the order needs them and sorts. The result list holds the newest request
// that finished; an older search that ends later is dropped without a signal, and a search whose
// object is gone signals nothing. Pictures open on pages are never touched: the fill reads each
// file through a picture object of its own.
class ImageListSearch : public QObject {
    Q_OBJECT

public:
    explicit ImageListSearch(QObject* parent = nullptr);
    ~ImageListSearch() override;

    // Starts a search and returns at once; sigSearchFinished follows. sortType is a SORTTYPE; 3 and
    // above fill the capture data first, and a type outside 0..5 keeps the scanner's order. GUI
    // thread.
    void startSearch(int sortType, const QString& keyword);
    // A copy of the result list. Any thread.
    QList<FileSort> getFileList() const;

    // The search itself over a given list. Any thread.
    static QList<FileSort> searchList(QList<FileSort> files, int sortType, const QString& keyword);
    // Reads the capture data of every unfilled record, the pictures read in the room of users'
    // files and waited for within the stall limit; records whose pictures cannot be read keep their
    // placeholders, and so do all when the disk stops answering. Any thread but the GUI thread.
    static void fillCaptureData(QList<FileSort>& files);
    // Sorts by the type (stable: equal keys keep their order); other types change nothing.
    static void sortList(QList<FileSort>& files, int sortType);

    // Tests: runs on each search's worker, with its type and keyword, before the result goes back;
    // may block to hold that search. An empty function removes it.
    static void setWorkerHookForTesting(std::function<void(int sortType, const QString& keyword)> hook);

signals:
    void sigSearchFinished();

private:
    mutable std::mutex m_mutex;
    QList<FileSort> m_fileList;
    quint64 m_lastRequest = 0;
    quint64 m_heldRequest = 0;
};
