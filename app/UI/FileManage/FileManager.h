#pragma once

#include "UI/Common/FileSort.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>

class CustomLoadBox;
class ImageAnalyseWorkers;
class ImageListSearch;
class ImageListWidget;
class QListWidgetItem;
class QPushButton;
class QTimer;
class VoiceNotePlayback;

namespace Ui {
class FileManager;
}

// The file manager's image list: the pictures of the folder chosen in the tree as thumbnails or as
// a list of names, filled page by page (80 thumbnails or 100 names first, 20 more each time the
// user scrolls to the end), the picture clicked sent to the attribute panel, and the operations on
// the selected pictures (delete, rename, notes, reports, analysis requests). Thumbnails of the
// first page are made on a worker as plain images; a page of an older fill, or one arriving after
// the list is gone, is dropped. GUI thread only.
class FileManager : public QWidget {
    Q_OBJECT

public:
    static constexpr int kFirstThumbnailPage = 80;
    static constexpr int kFirstListPage = 100;
    static constexpr int kLaterPage = 20;
    static constexpr int kClickDelayMs = 100;

    explicit FileManager(QWidget* parent = nullptr);
    ~FileManager() override;

    ImageListWidget* listWidget() const;
    QString folderPath() const { return m_folderPath; }
    QList<FileSort> fileList() const { return m_fileList; }
    bool isScanning() const { return m_scanning; }
    bool isThumbnailMode() const;
    QString countText() const;
    QString headerText() const;
    QString coverTemplateId() const { return m_coverTemplateId; }
    QString contentTemplateId() const { return m_contentTemplateId; }
    CustomLoadBox* loadBox() const { return m_loadBox; }
    // The fill whose thumbnail page the list waits for; pages of other fills are dropped.
    quint64 fillGeneration() const { return m_fillGeneration; }

signals:
    // The picture clicked, as read once in the room: its parameters, temperatures, path and the
    // thumbnail the panel shows (nothing reads the file again).
    void sigImageItemClicked(QVariant param, QVariant temp, QString path, QImage thumbnail);
    void sigClearImageInfo();
    void sigSendNotes(bool text, bool voice, bool place);
    void sigSendPos(double longitude, double latitude, double altitude);
    // The panel's thumbnail switched to the picture at path (the partner or the infrared picture),
    // made in the room.
    void sigThumbnailImageClicked(QString path, QImage thumbnail);
    void sigVoiceNotesButtonChecked(bool check);
    // A page of thumbnails for rows begin .. begin + num - 1 of fill generation.
    void sigSendItem(QVariant var, int begin, int num, quint64 generation);
    // The view shows the first page of the current list.
    void sigFillCompleted();

public slots:
    void onItemClicked(QString path, QString tableName);
    void onSetFolderPathFinished();
    void onSearchButtonClicked();
    void onSearchFinished();
    void onSortIndexChanged(int index);
    void onClearFileInfo();
    void onThumbnailButtonClicked();
    void onListButtonClicked();
    void onReachedBottom();
    void onSendItem(QVariant var, int begin, int num, quint64 generation);
    void onItemSelectionChanged();
    void onListWidgetItemClicked();
    void onListWidgetItemSignalClicked();
    void onListWidgetItemDoubleClicked();
    void onThumbnailClicked();
    void onImageUpdate(QStringList path_list);
    void onUpdateDeleteFileLinkLocal(bool isLinked);

    // The operations on the selection.
    void onKeyBoardDelete();
    void onRenameButtonClicked();
    void onTextNotesButtonClicked();
    void onVoiceNotesButtonCliked();
    void onFastReportButtonClicked();
    void onExportReportButtonClicked();
    void onSmartAnalyseButtonClicked();
    void onBatchAnalyse();

private:
    void fillImageList();
    void appendRow(const FileSort& entry, const QImage* thumbnail);
    // The row of path, if the list still shows it, takes thumbnail.
    void setThumbnailOfPath(const QString& path, const QImage& thumbnail);
    void updateTexts();
    void updateCountText();
    void setReachedBottomConnected(bool connected);
    void closeLoadBox();
    void onLoadCancelRequested();
    // The selected rows in the list's order, their paths, and the current row's path.
    QList<QListWidgetItem*> selectedRows() const;
    QStringList selectedPaths() const;
    QString currentPath() const;
    void deleteSelectedItems();
    // Asks the image page for the current row's picture, with the intelligent analysis or without.
    void requestAnalysis(bool isanalysis);
    void showWarning(const QString& text);
    void onVoicePollTimeout();

    std::unique_ptr<Ui::FileManager> ui;
    CustomLoadBox* m_loadBox = nullptr;
    QString m_folderPath;
    QList<FileSort> m_fileList;
    QPushButton* m_searchButton = nullptr;
    bool m_isDeleteFileLinkLocal = false;
    bool m_showVisibleNext = true;
    QTimer* m_clickTimer = nullptr;
    int m_sortType = 0;
    ImageListSearch* m_search = nullptr;
    ImageAnalyseWorkers* m_workers = nullptr;
    bool m_scanning = false;
    // The user gave the running scan up: its result is dropped.
    bool m_isScanGivenUp = false;
    // Asked by the running fill's thumbnail worker; set when it is given up or replaced.
    std::shared_ptr<std::atomic<bool>> m_fillCancel;
    bool m_reachedBottomConnected = false;
    quint64 m_fillGeneration = 0;
    QString m_coverTemplateId;
    QString m_contentTemplateId;
    std::unique_ptr<VoiceNotePlayback> m_playback;
    QTimer* m_voicePollTimer = nullptr;
};

Q_DECLARE_METATYPE(QVector<QImage>)

namespace filemanager {

// The attribute panel's thumbnail of the file at path, as a click on the panel's thumbnail shows it
// (run in the room of users' files): a plain picture of at least 90 pixels a side decoded reduced
// and turned as stored, else the rendering of a radiometric picture by an object of its own (a
// picture open on a page is never touched); null when neither can be had. Any thread but the GUI
// thread.
QImage panelThumbnail(const QString& path, const std::function<bool()>& givesUp);

} // namespace filemanager
