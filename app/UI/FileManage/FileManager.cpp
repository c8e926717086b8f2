/*
 * Shows one folder's pictures as thumbnails or plain names and turns clicks on them into previews
 * and analysis requests. A folder scan or a search ends in m_fileList; fillImageList() puts the
 * first page of it into the widget and onReachedBottom() the later ones. Workers make the
 * thumbnails, which come back through sigSendItem to onSendItem(). Late results are kept out by
 * m_fillGeneration, a counter compared on arrival, while the shared flag m_fillCancel tells
 * workers to stop reading. Single pictures are read through waitInRoom() or readInRoom().
 */
#include "UI/FileManage/FileManager.h"

#include "Common/ConfigInfo.h"
#include "Common/GlobalAttribute.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/PictureModel/PictureSnapshot.h"
#include "Common/PictureModel/VisiblePicture.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "Common/UserFiles/UserFileRoom.h"
#include "Database/TableCommonSetting.h"
#include "UI/Common/CustomLoadBox.h"
#include "UI/Common/CustomWarningBox.h"
#include "UI/Common/ImageAnalyseWorkers.h"
#include "UI/Common/ImageListManager.h"
#include "UI/Common/ImageListSearch.h"
#include "UI/Common/RoomWait.h"
#include "UI/Common/ThumbnailBar.h"
#include "UI/Common/VoiceNotePlayback.h"
#include "UI/FileManage/ImageListWidget.h"
#include "UI/FileManage/ThumbnailMaker.h"
#include "ui_FileManager.h"

#include "calorix/common/RegularFile.h"

#include <QHBoxLayout>
#include <QPixmap>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include <utility>

namespace filemanager {

const QSize kThumbnailRowSize(120, 150);
const int kEditionWithOwnPictures = 8;

// The prefixes are compared with their case: a name starting with "iri" in small letters counts as
// not infrared.
bool isInfraredName(const QString& name)
{
    return name.startsWith(QLatin1String("IRI")) || name.startsWith(QLatin1String("SRIR")) ||
           name.startsWith(QLatin1String("PIR"));
}

// The scanner keeps the order in which the disk lists a folder, which on Linux is no order at all:
// its two groups (infrared pictures first, then the rest) are put in name order, as a folder lists
// them to the user.
QList<FileSort> inFolderOrder(const QList<FileSort>& scanned)
{
    QList<FileSort> infrared;
    QList<FileSort> others;
    // B.jpg, IRI2.jpg, A.jpg, IRI1.jpg come out as IRI1.jpg, IRI2.jpg, A.jpg, B.jpg: sorting the
    // groups apart keeps the infrared pictures in front whatever the other names are.
    for (const FileSort& record : scanned)
        (isInfraredName(record.fileName) ? infrared : others) << record;
    ImageListSearch::sortList(infrared, SORT_NAME);
    ImageListSearch::sortList(others, SORT_NAME);
    return infrared + others;
}

// Reads the file once and tries both ways of getting a picture on the same bytes. A null image
// stands for a file that was not read or not understood. It runs inside waitInRoom(), so it
// touches no widget and no member of FileManager.
QImage panelThumbnail(const QString& path, const std::function<bool()>& givesUp)
{
    const UserFileRead file = readUserFile(path, calorix::kLargestStillBytes, givesUp);
    if (file.result != ReadThroughResult::Read)
        return QImage();
    const QImage plain =
        loadPicturePreviewFromBytes(file.bytes, ThumbnailBar::kSmallestPlainSide, ThumbnailBar::kThumbnailHeight);
    if (!plain.isNull())
        return plain;
    // A picture object of its own, so that the shared one in ImageManagement is not changed from
    // here.
    InfraredImage own;
    if (!own.setFileSnapshot(path, PictureSnapshot::make(file.bytes)) || !own.openImage())
        return QImage();
    // The rendering is taken before closeImage() lets the picture go.
    const QImage rendering = own.getIrImage();
    own.closeImage();
    return rendering;
}

} // namespace filemanager

using namespace filemanager;

FileManager::FileManager(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::FileManager>())
{
    qRegisterMetaType<QVector<QImage>>("QVector<QImage>");
    ui->setupUi(this);

    ImageListWidget* list = ui->FileListWidget;
    list->setViewMode(QListView::IconMode);
    // Picture names of one camera differ only at their end: elide in the middle.
    list->setTextElideMode(Qt::ElideMiddle);
    list->setIconSize(QSize(thumbnailmaker::kSide, thumbnailmaker::kSide));
    list->setSpacing(20);
    list->setResizeMode(QListView::Adjust);
    list->setMovement(QListView::Static);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);

    auto* searchLayout = new QHBoxLayout(ui->SearchEdit);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    // The stretch takes the free width and so pushes the button to the far end of the edit.
    searchLayout->addStretch();
    m_searchButton = new QPushButton(ui->SearchEdit);
    m_searchButton->setObjectName(QStringLiteral("searchButton"));
    m_searchButton->setMaximumSize(18, 18);
    m_searchButton->setCursor(Qt::ArrowCursor);
    const QString folder = ConfigInfo::getVersionType() == kEditionWithOwnPictures ? QStringLiteral("image_Tavrik")
                                                                                   : QStringLiteral("image");
    m_searchButton->setStyleSheet(QStringLiteral("border-image: url(:/%1/manager/bot_search_n.png);").arg(folder));
    searchLayout->addWidget(m_searchButton);

    ui->thumbnailButton->setChecked(true);
    ui->listButton->setChecked(false);

    m_search = new ImageListSearch(this);
    m_workers = new ImageAnalyseWorkers(this);
    m_loadBox = new CustomLoadBox(this);
    m_loadBox->setCancelable(true);
    connect(m_loadBox, &CustomLoadBox::sglCancelRequested, this, &FileManager::onLoadCancelRequested);
    m_isDeleteFileLinkLocal =
        TableCommonSetting::getSettingData(QStringLiteral("file_delete_link")).setting_value.toBool();
    updateCountText();
    updateTexts();
    // Tells a click from a double click: a click starts it, and a double click stops it before the
    // preview is read.
    m_clickTimer = new QTimer(this);
    m_clickTimer->setObjectName(QStringLiteral("clickTimer"));
    m_clickTimer->setSingleShot(true);
    connect(m_clickTimer, &QTimer::timeout, this, &FileManager::onListWidgetItemSignalClicked);
    // Only prepared here, not started; once running it ticks five times a second.
    m_voicePollTimer = new QTimer(this);
    m_voicePollTimer->setInterval(200);
    connect(m_voicePollTimer, &QTimer::timeout, this, &FileManager::onVoicePollTimeout);

    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &FileManager::updateTexts);
    connect(list, &QListWidget::itemSelectionChanged, this, &FileManager::onItemSelectionChanged);
    connect(list, &QListWidget::clicked, this, &FileManager::onListWidgetItemClicked);
    connect(list, &QListWidget::doubleClicked, this, &FileManager::onListWidgetItemDoubleClicked);
    connect(list, &ImageListWidget::sigKeyBoardDelete, this, &FileManager::onKeyBoardDelete);
    connect(ui->thumbnailButton, &QPushButton::clicked, this, &FileManager::onThumbnailButtonClicked);
    connect(ui->listButton, &QPushButton::clicked, this, &FileManager::onListButtonClicked);
    connect(m_searchButton, &QPushButton::clicked, this, &FileManager::onSearchButtonClicked);
    connect(ui->SearchEdit, &QLineEdit::returnPressed, this, &FileManager::onSearchButtonClicked);
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdateDeleteFileLinkLocal, this,
            &FileManager::onUpdateDeleteFileLinkLocal);
    // The ImageListManager is one shared instance, so these signals also come for work that other
    // pages asked for. Each slot has to check whether the result concerns this list.
    connect(ImageListManager::instance(), &ImageListManager::sigFinished, this, &FileManager::onSetFolderPathFinished);
    connect(ImageListManager::instance(), &ImageListManager::sigUpdateThumbImg, this, &FileManager::onImageUpdate);
    connect(m_search, &ImageListSearch::sigSearchFinished, this, &FileManager::onSearchFinished);
    connect(this, &FileManager::sigSendItem, this, &FileManager::onSendItem);
}

FileManager::~FileManager()
{
    // The thumbnail workers are told to give their reads up and left behind to end by themselves,
    // their pages dropped: a read the kernel holds keeps its reader thread, never the window.
    if (m_fillCancel)
        *m_fillCancel = true;
    m_workers->leaveBehind();
    if (m_playback)
        m_playback->stop();
}

ImageListWidget* FileManager::listWidget() const
{
    return ui->FileListWidget;
}

// The widget's view mode is the one record of the mode, so it has to be set before fillImageList()
// is called.
bool FileManager::isThumbnailMode() const
{
    return ui->FileListWidget->viewMode() == QListView::IconMode;
}

QString FileManager::countText() const
{
    return ui->label->text();
}

QString FileManager::headerText() const
{
    return ui->table->text();
}

void FileManager::updateCountText()
{
    // Counts the files of the list and not the rows, which arrive page by page: with 500 files and
    // one page shown it still says 500.
    const int count = m_fileList.size();
    // One picture reads "1 item"; the catalogue has the two forms.
    ui->label->setText(translateKey(count == 1 ? "FILE_MANAGER_LABEL_ONE" : "FILE_MANAGER_LABEL")
                           .arg(count)
                           .arg(ui->FileListWidget->selectedItems().size()));
}

void FileManager::updateTexts()
{
    // A cleared count stays empty until the next fill.
    if (!ui->label->text().isEmpty())
        updateCountText();
    const QString thumbnails = translateKey("FILE_MANAGER_SHOW_THUMB");
    const QString names = translateKey("FILE_MANAGER_SHOW_LIST");
    ui->thumbnailButton->setToolTip(thumbnails);
    ui->thumbnailButton->setAccessibleName(thumbnails);
    ui->listButton->setToolTip(names);
    ui->listButton->setAccessibleName(names);
    m_searchButton->setAccessibleName(translateKey("FILE_MANAGER_SEARCH"));
    ui->SearchEdit->setAccessibleName(translateKey("FILE_MANAGER_SEARCH"));
}

void FileManager::closeLoadBox()
{
    m_loadBox->onCloseTimeOut();
}

// A scan already running is not stopped here, only its result is refused. m_scanning therefore
// stays true, and onItemClicked() takes no other folder until that scan has reported its end.
void FileManager::onLoadCancelRequested()
{
    // The list keeps what it shows; the scan's or fill's result is dropped when it comes.
    const QWindow* closing = m_loadBox->closingWindow();
    if (closing != nullptr && closing == window()->windowHandle())
        qInfo().noquote() << "file list given up for the program's end (its window was closed):" << m_folderPath;
    else
        qInfo().noquote() << "file list given up by the user:" << m_folderPath;
    if (m_fillCancel)
        *m_fillCancel = true;
    // The cancel flag merely ends the reads early; a page finished just before would still arrive,
    // and the new generation is what makes onSendItem() drop it.
    ++m_fillGeneration;
    // Marked only while a scan is on its way. Set without one, the mark would swallow the result
    // of the next folder opened.
    m_isScanGivenUp = m_scanning;
    closeLoadBox();
}

// The guard keeps the connection single: Qt would accept a second identical one and then call
// onReachedBottom() twice for one signal.
void FileManager::setReachedBottomConnected(bool connected)
{
    if (connected == m_reachedBottomConnected)
        return;
    m_reachedBottomConnected = connected;
    if (connected)
        connect(ui->FileListWidget, &ImageListWidget::sigReachedBottom, this, &FileManager::onReachedBottom);
    else
        disconnect(ui->FileListWidget, &ImageListWidget::sigReachedBottom, this, &FileManager::onReachedBottom);
}

// Both strings are taken by value, so replace() changes only this copy of the title:
// "Disk/Trip/Day" is shown as "Disk > Trip > Day". A click during a scan is ignored.
void FileManager::onItemClicked(QString path, QString tableName)
{
    if (m_scanning)
        return;
    m_scanning = true;
    // A thumbnail page still on its way belongs to the folder shown before.
    ++m_fillGeneration;
    m_loadBox->startLoading();
    m_folderPath = path;
    ui->table->setText(tableName.replace(QLatin1Char('/'), QLatin1String(" > ")));
    ImageListManager::instance()->setFolderPath(path);
}

// Decides what a finished scan means for this list: not ours, given up by the user, stalled, or
// good to show. m_scanning is cleared in each case, since otherwise onItemClicked() would refuse
// every later folder.
void FileManager::onSetFolderPathFinished()
{
    // Another folder's scan (an older request, or one of another page) is not this list's.
    if (m_folderPath.isEmpty() || ImageListManager::instance()->getFolderPath() != m_folderPath) {
        if (m_scanning) {
            m_scanning = false;
            closeLoadBox();
        }
        return;
    }
    m_scanning = false;
    // Reads the mark and resets it in one step, so that it drops this one result only. The load
    // box was already closed when the user gave up.
    if (std::exchange(m_isScanGivenUp, false))
        return;
    if (ImageListManager::instance()->isListStalled()) {
        // Nothing of the folder is shown rather than what another folder showed.
        ++m_fillGeneration;
        // An earlier fill may still be reading; its pages are refused by the new generation and
        // its reads end through the flag.
        if (m_fillCancel)
            *m_fillCancel = true;
        m_fileList.clear();
        ui->FileListWidget->clear();
        updateCountText();
        closeLoadBox();
        tellDidNotAnswer(this, QStringLiteral("FILE_MANAGER_FOLDER_STALLED"));
        return;
    }
    m_fileList = inFolderOrder(ImageListManager::instance()->getFileList());
    fillImageList();
}

// The search runs by itself and reports through sigSearchFinished; the load box opened here is
// closed by the fill that follows.
void FileManager::onSearchButtonClicked()
{
    if (m_folderPath.isEmpty())
        return;
    m_loadBox->startLoading();
    m_search->startSearch(m_sortType, ui->SearchEdit->text());
}

void FileManager::onSearchFinished()
{
    m_fileList = m_search->getFileList();
    fillImageList();
}

void FileManager::onSortIndexChanged(int index)
{
    // Kept even when no folder is open, because onSearchButtonClicked() uses it for the next
    // search.
    m_sortType = index;
    if (m_folderPath.isEmpty() || index < SORT_NAME || index > SORT_COLLECT)
        return;
    m_loadBox->startLoading();
    // Sorting goes through the search too, with the text now in the edit, so a filtered list stays
    // filtered when its order changes.
    m_search->startSearch(index, ui->SearchEdit->text());
}

void FileManager::onClearFileInfo()
{
    m_folderPath.clear();
    m_fileList.clear();
    // Clearing the path turns away a scan still running; the new generation does the same for
    // thumbnail pages.
    ++m_fillGeneration;
    ui->table->clear();
    ui->FileListWidget->clear();
    // Last on purpose: clearing a list with selected rows runs onItemSelectionChanged(), which
    // writes the count again. The label left empty also tells updateTexts() to leave it alone.
    ui->label->clear();
}

void FileManager::onThumbnailButtonClicked()
{
    ui->FileListWidget->setViewMode(QListView::IconMode);
    ui->FileListWidget->setIconSize(QSize(thumbnailmaker::kSide, thumbnailmaker::kSide));
    ui->FileListWidget->setSpacing(20);
    // The rows are built anew because the two modes give them different icons and size hints. This
    // comes after setViewMode(), by which fillImageList() picks its way.
    fillImageList();
    ui->thumbnailButton->setChecked(true);
    ui->listButton->setChecked(false);
}

void FileManager::onListButtonClicked()
{
    ui->FileListWidget->setViewMode(QListView::ListMode);
    ui->FileListWidget->setIconSize(QSize(20, 20));
    ui->FileListWidget->setSpacing(0);
    fillImageList();
    ui->thumbnailButton->setChecked(false);
    ui->listButton->setChecked(true);
}

// The tool tip is more than a hint: it holds the row's full path, and currentPath(),
// selectedPaths(), onImageUpdate() and setThumbnailOfPath() read it back from there. Changing its
// text would break them all. A null thumbnail makes a plain name row.
void FileManager::appendRow(const FileSort& entry, const QImage* thumbnail)
{
    auto* item = new QListWidgetItem(entry.fileName);
    item->setToolTip(entry.filePath);
    if (thumbnail) {
        item->setIcon(QIcon(QPixmap::fromImage(*thumbnail)));
        item->setSizeHint(kThumbnailRowSize);
    }
    // The widget takes ownership of the item and deletes it in clear().
    ui->FileListWidget->addItem(item);
}

// Starts the list over from m_fileList. Names are added at once, as they need no disk. For
// thumbnails the work goes to a worker and the old rows stay until onSendItem() gets the first
// page, which then also closes the load box and reports the fill as completed.
void FileManager::fillImageList()
{
    // While the rows are being replaced, scrolling must not ask for a later page.
    setReachedBottomConnected(false);
    const quint64 generation = ++m_fillGeneration;
    if (m_fillCancel)
        *m_fillCancel = true;
    // A new flag rather than the old one set back to false: workers of the earlier fill still hold
    // the old flag and have to go on seeing true.
    m_fillCancel = std::make_shared<std::atomic<bool>>(false);
    if (isThumbnailMode()) {
        constexpr int num = kFirstThumbnailPage;
        // The worker gets its own copy of the list and of the flag's pointer, so m_fileList may
        // change while it reads.
        m_workers->run(
            [files = m_fileList, cancel = m_fillCancel] {
                return thumbnailmaker::makeThumbnails(files, 0, num, [cancel] { return cancel->load(); });
            },
            [this, generation](const QVector<QImage>& thumbnails) {
                emit sigSendItem(QVariant::fromValue(thumbnails), 0, num, generation);
            });
        return;
    }
    ui->FileListWidget->clear();
    for (int i = 0; i < kFirstListPage && i < m_fileList.size(); ++i)
        appendRow(m_fileList.at(i), nullptr);
    updateCountText();
    // From here on the bottom may ask for the next page.
    setReachedBottomConnected(true);
    closeLoadBox();
    emit sigFillCompleted();
}

// Puts a page of thumbnails into the list, whether from fillImageList() (begin is 0) or from
// onReachedBottom(). Two tests guard it: the generation says that the page is of the current fill,
// the row count that it fits where the list now ends.
void FileManager::onSendItem(QVariant var, int begin, int num, quint64 generation)
{
    // A page of an older fill shows pictures under names that are no longer there.
    if (generation != m_fillGeneration)
        return;
    const QVector<QImage> images = var.value<QVector<QImage>>();
    // The first page replaces what is shown, and only now, so the old rows do not vanish while the
    // thumbnails are being made.
    if (begin == 0)
        ui->FileListWidget->clear();
    // A later page belongs after the rows shown; any other has been overtaken.
    else if (begin != ui->FileListWidget->count())
        return;
    // Stops at the end of the page, of the list or of the images, whichever comes first: begin 40,
    // num 20 and 50 files give rows 40 to 49. The image index counts from the start of the page,
    // so row 43 takes image 3.
    for (int i = begin; i < begin + num && i < m_fileList.size() && i - begin < images.size(); ++i)
        appendRow(m_fileList.at(i), &images.at(i - begin));
    updateCountText();
    setReachedBottomConnected(true);
    // The load box and sigFillCompleted belong to the first page; later ones are added quietly
    // while the user scrolls.
    if (begin != 0)
        return;
    closeLoadBox();
    emit sigFillCompleted();
}

void FileManager::onReachedBottom()
{
    // The rows present are also the index of the next file, because rows are appended in the order
    // of m_fileList without gaps.
    const int rows = ui->FileListWidget->count();
    if (!isThumbnailMode()) {
        for (int i = rows; i < rows + kLaterPage && i < m_fileList.size(); ++i)
            appendRow(m_fileList.at(i), nullptr);
        return;
    }
    if (rows >= m_fileList.size())
        return;
    // The page's pictures are read off this thread, as the first page's are; until it arrives the
    // bottom asks for nothing more, and a page of a fill that has moved on is dropped (onSendItem).
    setReachedBottomConnected(false);
    // Not increased here: a later page is part of the current fill and shares its cancel flag.
    const quint64 generation = m_fillGeneration;
    constexpr int num = kLaterPage;
    m_workers->run(
        [files = m_fileList, rows, cancel = m_fillCancel] {
            return thumbnailmaker::makeThumbnails(files, rows, num, [cancel] { return cancel->load(); });
        },
        [this, rows, generation](const QVector<QImage>& thumbnails) {
            emit sigSendItem(QVariant::fromValue(thumbnails), rows, num, generation);
        });
}

namespace filemanager {

// What the room made of a picture clicked: read once, parsed there, never read again.
struct Preview {
    // Looked at only when isOpened is false, so it does not matter that a picture already open
    // elsewhere leaves it at this value.
    ReadThroughResult result = ReadThroughResult::CannotOpen;
    bool isOpened = false;
    IMAGE_PARAMETERS parameters;
    IMAGE_MEASURE_TEMP_PARAM temperatures;
    QImage thumbnail;
};

// The panel's thumbnail: the file's front picture as read, else the picture's rendering.
QImage previewThumbnail(const InfraredImage& picture, const PictureSnapshot* snapshot)
{
    QImage front;
    // A null snapshot is allowed and leads to the rendering.
    if (snapshot != nullptr)
        front = loadPicturePreviewFromBytes(snapshot->bytes(), ThumbnailBar::kSmallestPlainSide,
                                            ThumbnailBar::kThumbnailHeight);
    return front.isNull() ? picture.getIrImage() : front;
}

} // namespace filemanager

void FileManager::onItemSelectionChanged()
{
    updateCountText();
    const int selected = ui->FileListWidget->selectedItems().size();
    // Exactly one selected row is not handled here: the click's own path reads that picture and
    // sends its notes. Several rows or none have no notes to show, so all three are switched off.
    if (selected > 1) {
        emit sigSendNotes(false, false, false);
    } else if (selected == 0) {
        emit sigClearImageInfo();
        emit sigSendNotes(false, false, false);
    }
}

void FileManager::onListWidgetItemClicked()
{
    // The preview waits for kClickDelayMs, as reading a picture at once would get in the way of a
    // double click. Another click starts the wait again.
    m_clickTimer->start(kClickDelayMs);
}

// Shows the preview of the current picture once the click has proved to be a single one. The data
// comes either from the picture already open in ImageManagement or from a read of the file; both
// fill the same Preview, so the signals at the end are sent in one place.
void FileManager::onListWidgetItemSignalClicked()
{
    m_clickTimer->stop();
    emit sigClearImageInfo();
    // The panel starts with the picture itself, so the first click on its thumbnail is to show the
    // visible partner.
    m_showVisibleNext = true;
    const QString path = currentPath();
    if (path.isEmpty())
        return;
    // Shared and not a local value: if the wait is given up, this method returns while the read
    // may still be writing into it.
    auto preview = std::make_shared<filemanager::Preview>();
    InfraredImage* image = ImageManagement::instance()->getImage(path);
    if (image->isOpened()) {
        // Open on another page: its data is current, and its file was read there.
        preview->isOpened = true;
        preview->parameters = image->getImageParameters();
        preview->temperatures = image->getMeasureTempParam();
        preview->thumbnail = filemanager::previewThumbnail(*image, image->fileSnapshot().get());
    } else {
        // Read and parsed whole in the room while the window answers; a preview given up is left
        // behind with what it owns.
        const RoomOutcome outcome = waitInRoom(this, [preview, path](RoomCall& call) {
            const PictureSnapshotRead read = readPictureSnapshot(path, call.givesUpFunction());
            preview->result = read.result;
            // Parsed in an object of its own; the shared picture found above stays untouched by
            // this work.
            InfraredImage own;
            if (read.result != ReadThroughResult::Read || !own.setFileSnapshot(path, read.snapshot) || !own.openImage())
                return;
            preview->isOpened = true;
            preview->parameters = own.getImageParameters();
            preview->temperatures = own.getMeasureTempParam();
            preview->thumbnail = filemanager::previewThumbnail(own, read.snapshot.get());
            own.closeImage();
        });
        // Only a stall is told to the user, who already knows of a preview given up.
        if (outcome != RoomOutcome::Done) {
            if (outcome == RoomOutcome::Stalled)
                tellDidNotAnswer(this, QStringLiteral("IMAGE_ANALYSE_OPEN_STALLED"));
            emit sigSendNotes(false, false, false);
            return;
        }
    }
    // The wait can end as Done although the picture did not open: the read itself stalled or
    // failed, or the bytes were not parsed. The last two pass without a message.
    if (!preview->isOpened) {
        if (preview->result == ReadThroughResult::Stalled)
            tellDidNotAnswer(this, QStringLiteral("IMAGE_ANALYSE_OPEN_STALLED"));
        emit sigSendNotes(false, false, false);
        return;
    }
    const IMAGE_PARAMETERS& parameters = preview->parameters;
    // Asked again after the wait, during which the window went on answering and the selection may
    // have changed. The path was taken before it, so the signals below still name the picture that
    // was read.
    if (ui->FileListWidget->selectedItems().size() == 1) {
        emit sigSendNotes(true, parameters.base.audioPresent != 0, parameters.base.gpsPresent);
        if (parameters.base.gpsPresent)
            emit sigSendPos(parameters.base.longitude, parameters.base.latitude, parameters.base.altitude);
    } else {
        emit sigSendNotes(false, false, false);
    }
    emit sigImageItemClicked(QVariant::fromValue(parameters), QVariant::fromValue(preview->temperatures), path,
                             preview->thumbnail);
}

void FileManager::onListWidgetItemDoubleClicked()
{
    // The first click of the pair has started the timer; left running it would read the preview as
    // well.
    m_clickTimer->stop();
    if (!currentPath().isEmpty())
        requestAnalysis(false);
}

// Finds the picture's id and asks for its analysis through ImageManagement's signal. A picture
// already open is used as it is. Any other is read and its parameters parsed first, and each
// failure except giving up ends in a message and no signal.
void FileManager::requestAnalysis(bool isanalysis)
{
    const QString path = currentPath();
    if (path.isEmpty()) {
        showWarning(QStringLiteral("IMAGE_CANNOT_FIND_FILE"));
        return;
    }
    // Read here only for its id and parameters, in the room and parsed from what it read; the
    // image page opens it. Nothing here asks the disk on this thread, not even whether the file
    // exists: a picture known already is found by its path alone.
    InfraredImage* image = ImageManagement::instance()->findImageByPath(path);
    if (image == nullptr || !image->isOpened()) {
        auto read = std::make_shared<PictureSnapshotRead>(readInRoom<PictureSnapshotRead>(
            this, [path](RoomCall& call) { return readPictureSnapshot(path, call.givesUpFunction()); }));
        if (read->result == ReadThroughResult::GivenUp)
            return;
        // The room's read answers whether the file is there.
        if (read->result == ReadThroughResult::CannotOpen) {
            showWarning(QStringLiteral("IMAGE_CANNOT_FIND_FILE"));
            return;
        }
        if (read->result == ReadThroughResult::Stalled) {
            tellDidNotAnswer(this, QStringLiteral("IMAGE_ANALYSE_OPEN_STALLED"));
            return;
        }
        // Both are needed before the snapshot is handed on: a result of Read and a snapshot that
        // is there.
        const bool isRead = read->result == ReadThroughResult::Read && read->snapshot != nullptr;
        // Without a good read the picture is looked up only so that a snapshot it may hold is
        // released below.
        image = isRead ? ImageManagement::instance()->getImageOfSnapshot(path, read->snapshot)
                       : ImageManagement::instance()->findImageByPath(path);
        // isRead is tested first, as image may be null when nothing was read.
        const bool isParsed = isRead && image->openImageStaticParam();
        // Done before the result is judged, so that the file's bytes are let go after a failed
        // parse too.
        if (image != nullptr)
            image->releaseFileSnapshot();
        if (!isParsed) {
            showWarning(QStringLiteral("IMAGE_ANALYSE_OPEN_FAIL"));
            return;
        }
    }
    emit ImageManagement::instance()->sigImageSingleAnalysis(image->getImageId(), isanalysis);
}

// Switches the panel between a picture and its visible partner. The first click after a preview
// shows visiblePath, the second filePath, the third visiblePath again. Pictures without a partner
// do not react.
void FileManager::onThumbnailClicked()
{
    const QString path = currentPath();
    if (path.isEmpty())
        return;
    for (const FileSort& entry : qAsConst(m_fileList)) {
        if (entry.filePath != path || entry.visiblePath.isEmpty())
            continue;
        // A copy, because a fill may replace m_fileList while the window answers during the wait;
        // entry is not used after it.
        const QString shown = m_showVisibleNext ? entry.visiblePath : entry.filePath;
        auto thumbnail = std::make_shared<QImage>();
        const RoomOutcome outcome = waitInRoom(this, [thumbnail, shown](RoomCall& call) {
            *thumbnail = filemanager::panelThumbnail(shown, call.givesUpFunction());
        });
        if (outcome == RoomOutcome::Stalled)
            tellDidNotAnswer(this, QStringLiteral("IMAGE_ANALYSE_OPEN_STALLED"));
        // The switch below is not reached after a failure, so the next click tries the same
        // picture again.
        if (outcome != RoomOutcome::Done)
            return;
        emit sigThumbnailImageClicked(shown, *thumbnail);
        m_showVisibleNext = !m_showVisibleNext;
        return;
    }
}

// Renews the thumbnails of changed pictures, but only of rows that are selected and named in
// path_list. The rows of the name list carry no thumbnail, so that mode has nothing to renew.
void FileManager::onImageUpdate(QStringList path_list)
{
    if (!isThumbnailMode())
        return;
    QList<FileSort> entries;
    const QList<QListWidgetItem*> selected = ui->FileListWidget->selectedItems();
    for (const QListWidgetItem* item : selected) {
        if (!path_list.contains(item->toolTip()))
            continue;
        FileSort entry;
        entry.filePath = item->toolTip();
        // The entry is built from the row's path alone, so its partner has to be worked out here;
        // the other fields keep their defaults.
        entry.visiblePath = thumbnailmaker::partnerPath(entry.filePath);
        entries << entry;
    }
    if (entries.isEmpty())
        return;
    // Read off the window as the thumbnail pages are: a saved picture's disk may stop answering too.
    // A fill that moves on gives the reads up, and its rows are no longer the ones to refresh.
    const quint64 generation = m_fillGeneration;
    // Shares the fill's flag, so that a new fill ends these reads as well. Before the first fill
    // there is none, and a flag of its own takes its place.
    const auto cancel = m_fillCancel ? m_fillCancel : std::make_shared<std::atomic<bool>>(false);
    m_workers->run(
        [entries, cancel] {
            return thumbnailmaker::makeThumbnails(entries, 0, entries.size(), [cancel] { return cancel->load(); });
        },
        [this, entries, generation](const QVector<QImage>& thumbnails) {
            if (generation != m_fillGeneration)
                return;
            // Image i belongs to entry i; the second bound covers lists of unequal length.
            for (int i = 0; i < thumbnails.size() && i < entries.size(); ++i)
                setThumbnailOfPath(entries.at(i).filePath, thumbnails.at(i));
        });
}

// Finds rows by path and not by a remembered number, as rows may have been added since the read
// began. Each row with that path gets the icon; without a match nothing happens.
void FileManager::setThumbnailOfPath(const QString& path, const QImage& thumbnail)
{
    const QIcon icon(QPixmap::fromImage(thumbnail));
    for (int row = 0; row < ui->FileListWidget->count(); ++row) {
        QListWidgetItem* item = ui->FileListWidget->item(row);
        if (item->toolTip() == path)
            item->setIcon(icon);
    }
}

void FileManager::onUpdateDeleteFileLinkLocal(bool isLinked)
{
    m_isDeleteFileLinkLocal = isLinked;
}

QList<QListWidgetItem*> FileManager::selectedRows() const
{
    QList<QListWidgetItem*> selected = ui->FileListWidget->selectedItems();
    const QListWidget* list = ui->FileListWidget;
    // selectedItems() promises no order, so the rows are sorted from top to bottom: rows 7, 2 and
    // 5 become 2, 5 and 7.
    std::sort(selected.begin(), selected.end(),
              [list](QListWidgetItem* a, QListWidgetItem* b) { return list->row(a) < list->row(b); });
    return selected;
}

QStringList FileManager::selectedPaths() const
{
    QStringList paths;
    const QList<QListWidgetItem*> selected = selectedRows();
    for (const QListWidgetItem* item : selected)
        paths << item->toolTip();
    return paths;
}

// The current row is not the selection: with several rows selected it is still a single one. The
// result is empty when there is none, which the callers test for.
QString FileManager::currentPath() const
{
    const QListWidgetItem* item = ui->FileListWidget->currentItem();
    return item ? item->toolTip() : QString();
}

void FileManager::showWarning(const QString& text)
{
    auto* box = new CustomWarningBox(this);
    box->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    box->setText(text);
    // exec() returns when the box is closed. The box is a child of this widget, so without
    // deleteLater() each warning would stay in memory as long as the widget does.
    box->exec();
    box->deleteLater();
}
