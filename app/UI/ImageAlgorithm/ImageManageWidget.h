#pragma once

#include <QMap>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

#include "UI/ImageAlgorithm/AlgorithmPictureScan.h"

class CustomLoadBox;
class CustomWarningBox;
class QPushButton;

namespace Ui {
class ImageManageWidget;
}

// Why a scan runs: an import replaces the folder's entry by the pictures that loaded and selects
// the folder; a refresh (folder change, view change, search) only shows pictures.
enum updateFileType { FileImport = 0, FileRefresh = 1 };
Q_DECLARE_METATYPE(updateFileType)

// The picture browser on the left of the image algorithm page. It lists the pictures imported into
// the page one folder at a time: a combo of the folders used so far (at most 10) picks the folder,
// and a draggable list shows its pictures as thumbnails or as a compact list, from which the user
// drags them onto the tools' tiles. A search field filters the shown folder by file name.
//
// Every display rebuilds the rows through a scan in the room of users' files behind the modal busy box,
// which shows the pictures done and can cancel. Folders and their pictures live in memory only.
class ImageManageWidget : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMaxImportFiles = 100;
    static constexpr int kMaxFolderPictures = 600;
    static constexpr int kMaxRecentFolders = 10;

    explicit ImageManageWidget(QWidget* parent = nullptr);
    ~ImageManageWidget() override;

    // The import dialog's choice (paths of one folder): applies the limits and lists the pictures
    // that load under their folder.
    void importFiles(const QStringList& files);
    void onLanguageChanged();

    // For the page and tests: the folders in combo order, the pictures a folder's entry holds, the
    // folder shown last, and whether a scan runs.
    QStringList recentFolders() const { return m_recentFolders; }
    QStringList folderPictures(const QString& folder) const { return m_folderTable.value(folder); }
    QString currentFolder() const { return m_currentFolder; }
    bool isScanning() const;

    // target extended by the paths of files it lacks, in order, up to kMaxFolderPictures; the rest
    // are dropped silently.
    static void mergeFileList(QStringList& target, const QStringList& files);

signals:
    void sigWidgetHide();
    // A scan ended: result true with the folder of the first picture that loaded, false with an
    // empty folder when none did.
    void sigUpdateFileThreadFinished(updateFileType type, bool result, QString folderPath);

public slots:
    void onSearchButtonClicked();
    void onThumbnailButtonClicked();
    void onListButtonClicked();
    void onFolderChanged(const QString& path);
    void onUpdateFileThreadFinished(updateFileType type, bool result, const QString& folderPath);

private:
    void startUpdateFileThread(updateFileType type, const QStringList& files);
    void onScanFinished(const QList<ScannedPicture>& pictures, bool cancelled);
    void addRecentFolder(const QString& folder);
    void removeFolderItem(int index);
    void connectFolderCombo();
    void showWarning(const char* key);
    void closeLoadBox();
    bool isThumbnailView() const;
    // The entry of the folder the combo shows; empty when none.
    QStringList shownFolderEntry() const;

    std::unique_ptr<Ui::ImageManageWidget> ui;
    QPushButton* m_searchButton = nullptr;
    CustomWarningBox* m_warningBox = nullptr;
    QPointer<CustomLoadBox> m_loadBox;
    AlgorithmPictureScan* m_scan = nullptr;
    QMetaObject::Connection m_folderConnection;

    QString m_currentFolder;
    QStringList m_recentFolders;
    QMap<QString, QStringList> m_folderTable;

    // Why the running scan runs.
    updateFileType m_scanType = FileRefresh;
};
