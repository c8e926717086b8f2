/*
 * Holds the paths of each imported folder in m_folderTable and shows one folder at a time. Import,
 * folder change, view change and search all go through startUpdateFileThread, which clears the
 * list and starts the scan. onScanFinished fills the rows and, for an import, updates the table;
 * sigUpdateFileThreadFinished then leads to onUpdateFileThreadFinished, which closes the busy box
 * and selects the folder. m_recentFolders, the combo's items and the table's keys must name the
 * same folders, the first two in the same order. Code that changes the combo itself cuts its
 * signal first, or each change would start another scan.
 */
#include "UI/ImageAlgorithm/ImageManageWidget.h"

#include "Common/ConfigInfo.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "UI/Common/CustomLoadBox.h"
#include "UI/Common/CustomWarningBox.h"
#include "ui_ImageManageWidget.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>

namespace {

// The scan fits icons into the bounds, the row is larger: a thumbnail row of 120 by 110 leaves 20
// pixels of height beside an icon of at most 90.
const QSize kThumbnailIconBounds(118, 90);
const QSize kThumbnailRowSize(120, 110);
const QSize kListIconBounds(20, 20);
const QSize kListRowSize(20, 20);
const QSize kThumbnailViewIconSize(120, 110);
const QSize kListViewIconSize(20, 20);
constexpr int kThumbnailSpacing = 6;
const char kProgressKey[] = "IMAGE_ALGORITHM_LOAD_PROGRESS";

QString folderOf(const QString& path)
{
    return QFileInfo(path).absolutePath();
}

} // namespace

ImageManageWidget::ImageManageWidget(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::ImageManageWidget>())
{
    // Lets the enum travel as a signal argument through queued connections and QVariant.
    qRegisterMetaType<updateFileType>("updateFileType");
    ui->setupUi(this);

    ui->btnThumbnail->setChecked(true);
    MyDragFileWidget* list = ui->fileListWidget;
    list->setViewMode(QListView::IconMode);
    // Picture names of one camera differ only at their end: elide in the middle.
    list->setTextElideMode(Qt::ElideMiddle);
    list->setIconSize(kThumbnailViewIconSize);
    list->setSpacing(kThumbnailSpacing);
    list->setResizeMode(QListView::Adjust);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setFocusPolicy(Qt::NoFocus);
    // Rows are rebuilt by every scan; the user only drags them out.
    list->setMovement(QListView::Static);

    m_searchButton = new QPushButton(this);
    m_searchButton->setObjectName(QStringLiteral("btnSearch"));
    m_searchButton->setCursor(Qt::ArrowCursor);
    m_searchButton->setMaximumSize(18, 18);
    m_searchButton->setFocusPolicy(Qt::NoFocus);
    // A layout set on the line edit itself puts the button inside the field; adding it makes it a
    // child of the line edit. The stretch pushes it to the far end.
    auto* searchLayout = new QHBoxLayout(ui->lineEditSearch);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    searchLayout->addStretch();
    searchLayout->addWidget(m_searchButton);
    const QString searchPicture = ConfigInfo::getVersionType() == 8
                                      ? QStringLiteral(":/image_Tavrik/manager/bot_search_n.png")
                                      : QStringLiteral(":/image/manager/bot_search_n.png");
    m_searchButton->setStyleSheet(QStringLiteral("QPushButton{border-image: url(%1);}").arg(searchPicture));

    ui->rightShowWidget->show();
    m_scan = new AlgorithmPictureScan(this);

    // Needs m_searchButton, which it names without a null check, so it comes after the button is
    // made.
    onLanguageChanged();

    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &ImageManageWidget::onLanguageChanged);
    connect(ui->btnLeftHide, &QPushButton::clicked, this, &ImageManageWidget::sigWidgetHide);
    connect(m_searchButton, &QPushButton::clicked, this, &ImageManageWidget::onSearchButtonClicked);
    connect(ui->btnThumbnail, &QPushButton::clicked, this, &ImageManageWidget::onThumbnailButtonClicked);
    connect(ui->btnList, &QPushButton::clicked, this, &ImageManageWidget::onListButtonClicked);
    connectFolderCombo();
    // The widget listens to its own signal, so the end of a scan is handled here and can be
    // followed from outside through the same signal.
    connect(this, &ImageManageWidget::sigUpdateFileThreadFinished, this,
            &ImageManageWidget::onUpdateFileThreadFinished);
    connect(m_scan, &AlgorithmPictureScan::sigFinished, this, &ImageManageWidget::onScanFinished);
    // Progress may still arrive when the box is closed; it is then dropped.
    connect(m_scan, &AlgorithmPictureScan::sigProgress, this, [this](int done, int total) {
        if (m_loadBox)
            m_loadBox->setProgress(QString::fromLatin1(kProgressKey), done, total);
    });
}

ImageManageWidget::~ImageManageWidget()
{
    // The scan first, so that nothing it reports reaches a half-destroyed browser; its job, maybe
    // blocked in a read, is left behind.
    delete m_scan;
    m_scan = nullptr;
    closeLoadBox();
}

void ImageManageWidget::onLanguageChanged()
{
    ui->lbTitleImageManager->setText(translateKey("IMAGE_ALGORITHM_RECENT_FILE_INPUT"));
    const QString thumbnails = translateKey("FILE_MANAGER_SHOW_THUMB");
    const QString rows = translateKey("FILE_MANAGER_SHOW_LIST");
    ui->btnThumbnail->setToolTip(thumbnails);
    ui->btnThumbnail->setAccessibleName(thumbnails);
    ui->btnList->setToolTip(rows);
    ui->btnList->setAccessibleName(rows);
    ui->btnLeftHide->setAccessibleName(translateKey("PUBLIC_MODULE_APP_HIDE"));
    m_searchButton->setAccessibleName(translateKey("IMAGE_ALGORITHM_SEARCH"));
    ui->lineEditSearch->setAccessibleName(translateKey("IMAGE_ALGORITHM_SEARCH"));
    ui->cbFolderName->setAccessibleName(translateKey("IMAGE_ALGORITHM_RECENT_FILE_INPUT"));
}

bool ImageManageWidget::isScanning() const
{
    return m_scan && m_scan->isRunning();
}

// The list's own view mode is the only record of the view; there is no separate flag to keep in
// step.
bool ImageManageWidget::isThumbnailView() const
{
    return ui->fileListWidget->viewMode() == QListView::IconMode;
}

// Call it once at the start and afterwards only after a disconnect of m_folderConnection. A second
// connection would overwrite the handle of the first, which could then no longer be cut.
void ImageManageWidget::connectFolderCombo()
{
    m_folderConnection =
        connect(ui->cbFolderName, &QComboBox::currentTextChanged, this, &ImageManageWidget::onFolderChanged);
}

void ImageManageWidget::importFiles(const QStringList& files)
{
    if (files.isEmpty())
        return;
    // The first file alone decides the folder; the others are taken to lie beside it.
    const QString folder = folderOf(files.first());
    if (folder.isEmpty())
        return;
    if (files.size() > kMaxImportFiles) {
        showWarning("IMAGE_ALGORITHM_FILE_INPUT_ERROR1");
        return;
    }
    QStringList work = files;
    if (ui->cbFolderName->findText(folder, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0) {
        // For a folder already listed the scan runs over the old pictures and the new ones
        // together, because onScanFinished replaces the whole entry by what loaded.
        work = m_folderTable.value(folder);
        // A full folder is refused with a warning; one with some room takes what fits. With 590
        // pictures held and 30 new ones, 10 are added and 20 dropped.
        if (work.size() >= kMaxFolderPictures) {
            showWarning("IMAGE_ALGORITHM_FILE_INPUT_ERROR2");
            return;
        }
        mergeFileList(work, files);
    }
    // A new folder beyond the tenth pushes the oldest out only once its import succeeded, so that a
    // failed or cancelled import loses nothing.
    startUpdateFileThread(FileImport, work);
    // The list now shows the folder unfiltered, so an old search text would not match it.
    ui->lineEditSearch->clear();
}

void ImageManageWidget::mergeFileList(QStringList& target, const QStringList& files)
{
    QStringList merged = target;
    // Paths are compared as text, and one already held takes no place of the limit.
    for (const QString& path : files) {
        if (merged.contains(path))
            continue;
        if (merged.size() >= kMaxFolderPictures)
            break;
        merged.append(path);
    }
    target = merged;
}

// The one way to start a scan. The type must be stored and the box made before start(), since the
// finish and progress handlers read them. The view must already be set too, as it picks the size
// of the icons.
void ImageManageWidget::startUpdateFileThread(updateFileType type, const QStringList& files)
{
    closeLoadBox();
    m_scanType = type;
    ui->fileListWidget->clear();

    m_loadBox = new CustomLoadBox(this);
    m_loadBox->setProgress(QString::fromLatin1(kProgressKey), 0, files.size());
    m_loadBox->setCancelable(true);
    // Each scan gets its own box, so this connection goes away with it.
    connect(m_loadBox.data(), &CustomLoadBox::sglCancelRequested, m_scan, &AlgorithmPictureScan::cancel);
    m_loadBox->startLoading();
    m_scan->start(files, isThumbnailView() ? kThumbnailIconBounds : kListIconBounds);
}

void ImageManageWidget::onScanFinished(const QList<ScannedPicture>& pictures, bool cancelled)
{
    // The view of the scan's start chose the icons; it cannot change while the busy box is up.
    const QSize rowSize = isThumbnailView() ? kThumbnailRowSize : kListRowSize;
    QStringList loaded;
    // A picture without an icon gets no row and stays out of loaded, which for an import also
    // means out of the folder's entry.
    for (const ScannedPicture& picture : pictures) {
        const QPixmap icon = QPixmap::fromImage(picture.icon);
        if (icon.isNull())
            continue;
        ui->fileListWidget->addFileItem(picture.path, icon, QPixmap::fromImage(picture.rendering), rowSize);
        loaded << picture.path;
    }
    // Only an import is undone by a cancel. A cancelled refresh goes on below: the rows loaded so
    // far stay and the table is not touched.
    if (m_scanType == FileImport && cancelled) {
        // A cancelled import changes nothing: the folder shown before comes back, without warning.
        closeLoadBox();
        ui->fileListWidget->clear();
        if (!m_currentFolder.isEmpty())
            onFolderChanged(m_currentFolder);
        return;
    }
    if (loaded.isEmpty()) {
        emit sigUpdateFileThreadFinished(m_scanType, false, QString());
        return;
    }
    // Taken from a picture that loaded, so a folder with none never enters the table.
    const QString folder = folderOf(loaded.first());
    if (m_scanType == FileImport) {
        // Drops the folder added first, not the one used longest ago, since selecting a folder
        // again does not move it. With ten held, index 0 goes from list, table and combo, and
        // addRecentFolder puts the new one at index 9.
        if (!m_recentFolders.contains(folder) && m_recentFolders.size() >= kMaxRecentFolders) {
            m_folderTable.remove(m_recentFolders.takeFirst());
            removeFolderItem(0);
        }
        m_folderTable.insert(folder, loaded);
    }
    emit sigUpdateFileThreadFinished(m_scanType, true, folder);
}

void ImageManageWidget::onUpdateFileThreadFinished(updateFileType type, bool result, const QString& folderPath)
{
    closeLoadBox();
    // A refresh has nothing to select, and one that loads nothing just leaves an empty list,
    // without a warning.
    if (type == FileRefresh)
        return;
    if (result) {
        addRecentFolder(folderPath);
        return;
    }
    // The failed import had already cleared the list, so the folder shown before is scanned again.
    if (!m_currentFolder.isEmpty())
        onFolderChanged(m_currentFolder);
    showWarning("IMAGE_ALGORITHM_TIPS_REBUILD_LOADIMAG_ERROR");
}

// Does nothing when no box is open, so it can be called on every path. deleteLater keeps the box
// alive until the event loop runs again, in case one of its own handlers is still on the stack.
void ImageManageWidget::closeLoadBox()
{
    if (!m_loadBox)
        return;
    m_loadBox->onCloseTimeOut();
    m_loadBox->deleteLater();
    m_loadBox = nullptr;
}

// Selects the folder without its signal: addItem and setCurrentIndex would otherwise call
// onFolderChanged and scan the pictures just listed a second time.
void ImageManageWidget::addRecentFolder(const QString& folder)
{
    disconnect(m_folderConnection);
    QComboBox* combo = ui->cbFolderName;
    if (m_recentFolders.contains(folder)) {
        combo->setCurrentIndex(combo->findText(folder, Qt::MatchExactly | Qt::MatchCaseSensitive));
    } else {
        m_recentFolders.append(folder);
        combo->addItem(folder);
        combo->setCurrentIndex(combo->count() - 1);
    }
    // Done by hand, as onFolderChanged does not run here.
    combo->setToolTip(combo->currentText());
    m_currentFolder = folder;
    connectFolderCombo();
}

void ImageManageWidget::removeFolderItem(int index)
{
    if (index < 0 || ui->cbFolderName->count() <= index)
        return;
    // Removing the current item moves the selection to another folder, which would start a scan of
    // it.
    disconnect(m_folderConnection);
    ui->cbFolderName->removeItem(index);
    connectFolderCombo();
}

// Runs when the user picks a folder, and is also called directly to bring back the current one. A
// path that is not a recent folder is ignored, such as the empty text of an empty combo.
void ImageManageWidget::onFolderChanged(const QString& path)
{
    if (m_folderTable.isEmpty() || !m_recentFolders.contains(path))
        return;
    ui->cbFolderName->setToolTip(ui->cbFolderName->currentText());
    if (m_folderTable.contains(path)) {
        startUpdateFileThread(FileRefresh, m_folderTable.value(path));
        m_currentFolder = path;
    }
}

QStringList ImageManageWidget::shownFolderEntry() const
{
    // value() gives an empty list for an unknown folder; callers take that as nothing to show.
    return m_folderTable.value(ui->cbFolderName->currentText());
}

void ImageManageWidget::onThumbnailButtonClicked()
{
    if (isThumbnailView())
        return;
    // The mode changes before the scan starts, because startUpdateFileThread reads it to choose
    // the icon bounds. The rows have to be scanned again since their icons were made for the other
    // size.
    ui->fileListWidget->setViewMode(QListView::IconMode);
    ui->fileListWidget->setIconSize(kThumbnailViewIconSize);
    ui->fileListWidget->setSpacing(kThumbnailSpacing);
    ui->fileListWidget->setMovement(QListView::Static);
    const QStringList entry = shownFolderEntry();
    if (!entry.isEmpty())
        startUpdateFileThread(FileRefresh, entry);
}

void ImageManageWidget::onListButtonClicked()
{
    if (!isThumbnailView())
        return;
    ui->fileListWidget->setViewMode(QListView::ListMode);
    ui->fileListWidget->setIconSize(kListViewIconSize);
    ui->fileListWidget->setSpacing(0);
    // The folder's full entry is shown again, also when a search had narrowed the list.
    const QStringList entry = shownFolderEntry();
    if (!entry.isEmpty())
        startUpdateFileThread(FileRefresh, entry);
}

// Filters the stored entry, not the rows, so a new search starts from the whole folder and an
// empty text brings it all back.
void ImageManageWidget::onSearchButtonClicked()
{
    const QStringList entry = shownFolderEntry();
    if (entry.isEmpty())
        return;
    ui->fileListWidget->clear();
    const QString text = ui->lineEditSearch->text();
    if (text.isEmpty()) {
        startUpdateFileThread(FileRefresh, entry);
        return;
    }
    QStringList matches;
    for (const QString& path : entry) {
        // Matches any part of the bare file name, with case: "IR_01" finds "IR_0123.jpg" but not
        // "ir_0123.jpg".
        if (QFileInfo(path).fileName().contains(text, Qt::CaseSensitive))
            matches << path;
    }
    // Without a match no scan starts and the list stays empty, as cleared above.
    if (!matches.isEmpty())
        startUpdateFileThread(FileRefresh, matches);
}

void ImageManageWidget::showWarning(const char* key)
{
    // Made when first shown.
    if (m_warningBox == nullptr)
        m_warningBox = new CustomWarningBox(this);
    m_warningBox->setText(QString::fromLatin1(key));
    m_warningBox->exec();
}
