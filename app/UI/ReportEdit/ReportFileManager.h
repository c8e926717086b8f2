#pragma once

#include "UI/Common/FileSort.h"

#include <QImage>
#include <QList>
#include <QVariant>
#include <QWidget>

#include <atomic>
#include <memory>

class CustomLoadBox;
class ImageAnalyseWorkers;
class ImageListSearch;
class MyDragFileWidget;
class QPushButton;

namespace Ui {
class ReportFileManager;
}

// The picture browser beside the report pages: the pictures of the folder the file manager scanned
// last, as thumbnails (at most 80) or a plain list (at most 50 rows), searched by name and sorted
// through the shared search, and dragged onto report pages. Thumbnails are made on a worker from a
// copy of the list and come back as pictures; the GUI thread makes the pixmaps and rows. A refill
// that starts before an earlier batch arrived drops that batch. The destructor stops and awaits
// every worker. GUI thread only.
class ReportFileManager : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMaxListRows = 50;
    static constexpr int kMaxThumbnails = 80;
    static constexpr int kThumbnailWidth = 118;
    static constexpr int kThumbnailHeight = 90;
    // Width the picture is scaled to before it is fitted into the thumbnail.
    static constexpr int kBaseWidth = 120;

    explicit ReportFileManager(QWidget* parent = nullptr);
    ~ReportFileManager() override;

    // Refills the list widget from the file list (rows at once, or thumbnails on a worker).
    void updateFileList();
    void updateWidgetsText();
    QList<FileSort> fileList() const { return m_fileList; }
    QString folderPath() const { return m_folderPath; }
    int sortType() const { return m_sortType; }
    MyDragFileWidget* listWidget() const;
    ImageListSearch* imageSearch() const { return m_search.get(); }
    // True from a thumbnail refill until its batch is in the list.
    bool isLoadingThumbnails() const { return m_isBatchPending; }

    // The thumbnails of files [begin, begin + num) in order, each read through and drawn from what
    // was read (ThumbnailReads.h); stops early (fewer pictures) once stop turns true. Each is 118 x
    // 90, transparent: the picture fitted at the top, centred across, its visible partner (turned by
    // its stored orientation) over its lower-right quarter; transparent when the picture cannot be
    // read, null when its disk did not answer. Only JPEG and PNG files up to 8192 x 8192 are read,
    // decoded scaled. Any thread.
    static QList<QImage> loadThumbnails(const QList<FileSort>& files, int begin, int num,
                                        const std::atomic_bool* stop = nullptr);

signals:
    void sigWidgetHide();
    // The thumbnails of files [begin, begin + num): var holds a QList<QImage>.
    void sigSendItem(QVariant var, int begin, int num);

public slots:
    void onUpdateImageItem();
    void onSearchButtonClicked();
    void onThumbnailButtonClicked();
    void onListButtonClicked();
    void onSearchFinished();
    void onSendItem(QVariant var, int begin, int num);
    void onFileSortIndexChanged(int index);

private:
    // A thumbnail's drawing from the bytes read.
    static QImage thumbnailOf(const QByteArray& picture, const QByteArray& partnerPicture, bool hasPartner);

    struct Batch {
        int generation = 0;
        QList<QImage> thumbnails;
    };

    void setThumbnailView(int spacing);
    void onBatchFinished(const Batch& batch);
    // Asks every running worker to stop.
    void stopWorkers();

    std::unique_ptr<Ui::ReportFileManager> ui;
    CustomLoadBox* m_loadBox = nullptr;
    QPushButton* m_searchButton = nullptr;
    std::unique_ptr<ImageListSearch> m_search;
    QString m_folderPath;
    QList<FileSort> m_fileList;
    int m_sortType = 0;
    // The thumbnail workers; those of earlier refills stop at their flags.
    ImageAnalyseWorkers* m_workers = nullptr;
    std::shared_ptr<std::atomic_bool> m_stopFlag;
    int m_generation = 0;
    bool m_isBatchPending = false;
};
