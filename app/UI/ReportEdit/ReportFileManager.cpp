/*
 * Fills a browser of pictures from a folder scan or a search. Both sources replace m_fileList and
 * call updateFileList, which adds plain rows at once or hands a copy of the list to a worker. The
 * worker's images return through onBatchFinished and sigSendItem to onSendItem, which adds the
 * items on the GUI thread. A generation number and a stop flag, both renewed by a thumbnail
 * refill, keep late results of earlier refills out of the list.
 */
#include "UI/ReportEdit/ReportFileManager.h"

#include "ui_ReportFileManager.h"

#include "Common/ConfigInfo.h"
#include "Common/UserFiles/ReadThrough.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "UI/Common/CustomLoadBox.h"
#include "UI/Common/ImageAnalyseWorkers.h"
#include "UI/Common/ImageListManager.h"
#include "UI/Common/ImageListSearch.h"
#include "UI/Common/ThumbnailReads.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QImageIOHandler>
#include <QImageReader>
#include <QPainter>
#include <QPushButton>
#include <QTransform>

namespace reportfilemanager {

// The decoder's limit for plain pictures.
const int kMaxPictureSide = 8192;

// The turn of a stored orientation (the reader's transformation value): 7 is -90, 4 is +90, 3 is
// 180 degrees; others are left as they are.
int rotationOf(QImageIOHandler::Transformations transformation)
{
    // The mirrored orientations (1, 2, 5 and 6) fall to the default and are drawn as stored.
    switch (int(transformation)) {
    case 7:
        return -90;
    case 4:
        return 90;
    case 3:
        return 180;
    default:
        return 0;
    }
}

// The picture reader holds, turned by its stored orientation when turn is set, decoded no larger
// than needed for a width of at least twice targetWidth after the turn; null when it is not a JPEG
// or PNG within the limit or cannot be read. The format is decided from the content.
QImage readPicture(QImageReader& reader, int targetWidth, bool turn)
{
    reader.setDecideFormatFromContent(true);
    // The turn is made by hand below; with the reader's own transform on, a picture would be
    // turned twice.
    reader.setAutoTransform(false);
    const QByteArray format = reader.format();
    const QSize size = reader.size();
    // Format and size come from the header, so a refused picture is never decoded. An unreadable
    // size is invalid and counts as empty here.
    if ((format != "jpeg" && format != "png") || size.isEmpty() || size.width() > kMaxPictureSide ||
        size.height() > kMaxPictureSide)
        return QImage();
    const int angle = turn ? rotationOf(reader.transformation()) : 0;
    // Scaling happens before the turn, in stored axes, while the target is a width after it. A
    // stored 4000 x 3000 picture with orientation 4 becomes 3000 wide; for a target of 120 the
    // factor is 240 / 3000 = 0.08, so it is decoded at 320 x 240 and turned to 240 x 320.
    const int widthAfterTurn = (angle == 90 || angle == -90) ? size.height() : size.width();
    if (widthAfterTurn > targetWidth * 2) {
        const double factor = double(targetWidth * 2) / widthAfterTurn;
        // The lower bound of 1 keeps very flat pictures valid: 8000 x 10 at factor 0.03 would
        // otherwise get a height of 0.
        reader.setScaledSize(QSize(qMax(1, int(size.width() * factor)), qMax(1, int(size.height() * factor))));
    }
    QImage picture = reader.read();
    if (picture.isNull() || angle == 0)
        return picture;
    return picture.transformed(QTransform().rotate(angle), Qt::FastTransformation);
}

QImage readPicture(const QByteArray& bytes, int targetWidth, bool turn)
{
    // The buffer must outlive the reader, which reads from it without owning it.
    QBuffer buffer;
    buffer.setData(bytes);
    if (bytes.isEmpty() || !buffer.open(QIODevice::ReadOnly))
        return QImage();
    QImageReader reader(&buffer);
    return readPicture(reader, targetWidth, turn);
}

} // namespace reportfilemanager

ReportFileManager::ReportFileManager(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ReportFileManager>()), m_search(std::make_unique<ImageListSearch>())
{
    ui->setupUi(this);
    ui->btnThumbnail->setChecked(true);
    ui->btnList->setChecked(false);
    ui->fileListWidget->setResizeMode(QListView::Adjust);
    ui->fileListWidget->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ui->fileListWidget->setFocusPolicy(Qt::NoFocus);
    setThumbnailView(6);

    m_searchButton = new QPushButton(ui->SearchEdit);
    m_searchButton->setObjectName(QStringLiteral("btnSearch"));
    m_searchButton->setMaximumSize(18, 18);
    m_searchButton->setCursor(Qt::ArrowCursor);
    m_searchButton->setFocusPolicy(Qt::NoFocus);
    m_searchButton->setStyleSheet(ConfigInfo::getVersionType() == 8
                                      ? QStringLiteral("border-image: url(:/image_Tavrik/manager/bot_search_n.png);")
                                      : QStringLiteral("border-image: url(:/image/manager/bot_search_n.png);"));
    // The layout sits inside the search field itself; the stretch pushes the button to its right
    // end.
    auto* searchLayout = new QHBoxLayout(ui->SearchEdit);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    searchLayout->addStretch();
    searchLayout->addWidget(m_searchButton);

    ui->rightShowWidget->setVisible(true);
    m_loadBox = new CustomLoadBox(this);
    m_workers = new ImageAnalyseWorkers(this);
    ui->lbFolderIcon->hide();
    // Needs m_searchButton, so it comes after the button is made.
    updateWidgetsText();

    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &ReportFileManager::updateWidgetsText);
    connect(ui->btnLeftHide, &QPushButton::clicked, this, &ReportFileManager::sigWidgetHide);
    connect(m_searchButton, &QPushButton::clicked, this, &ReportFileManager::onSearchButtonClicked);
    // Return in the search field searches as the button does.
    connect(ui->SearchEdit, &QLineEdit::returnPressed, this, &ReportFileManager::onSearchButtonClicked);
    connect(ui->btnThumbnail, &QPushButton::clicked, this, &ReportFileManager::onThumbnailButtonClicked);
    connect(ui->btnList, &QPushButton::clicked, this, &ReportFileManager::onListButtonClicked);
    connect(ImageListManager::instance(), &ImageListManager::sigFinished, this, &ReportFileManager::onUpdateImageItem);
    connect(m_search.get(), &ImageListSearch::sigSearchFinished, this, &ReportFileManager::onSearchFinished);
    // The widget listens to its own signal: onBatchFinished only emits, and this connection is
    // what puts the thumbnails into the list.
    connect(this, &ReportFileManager::sigSendItem, this, &ReportFileManager::onSendItem);
}

ReportFileManager::~ReportFileManager()
{
    // The thumbnail worker is told to give its reads up and left behind to end by itself: a read the
    // kernel holds keeps its reader thread, never the window.
    stopWorkers();
    m_workers->leaveBehind();
    m_loadBox->onCloseTimeOut();
}

MyDragFileWidget* ReportFileManager::listWidget() const
{
    return ui->fileListWidget;
}

void ReportFileManager::stopWorkers()
{
    // Only the newest flag is kept, which is enough: updateFileList raises the old flag before it
    // replaces it. The flag is null until the first thumbnail refill.
    if (m_stopFlag)
        m_stopFlag->store(true);
}

void ReportFileManager::updateWidgetsText()
{
    ui->lbTitleImageManager->setText(translateKey("IMAGE_ALGORITHM_RECENT_FILE_INPUT"));
    ui->btnThumbnail->setToolTip(translateKey("FILE_MANAGER_SHOW_THUMB"));
    ui->btnThumbnail->setAccessibleName(translateKey("FILE_MANAGER_SHOW_THUMB"));
    ui->btnList->setToolTip(translateKey("FILE_MANAGER_SHOW_LIST"));
    ui->btnList->setAccessibleName(translateKey("FILE_MANAGER_SHOW_LIST"));
    ui->btnLeftHide->setAccessibleName(translateKey("PUBLIC_MODULE_APP_CLOSE"));
    m_searchButton->setAccessibleName(translateKey("FILE_MANAGER_SEARCH"));
    m_searchButton->setToolTip(translateKey("FILE_MANAGER_SEARCH"));
}

void ReportFileManager::setThumbnailView(int spacing)
{
    ui->fileListWidget->setViewMode(QListView::IconMode);
    // Picture names of one camera differ only at their end: elide in the middle.
    ui->fileListWidget->setTextElideMode(Qt::ElideMiddle);
    ui->fileListWidget->setIconSize(QSize(120, 110));
    ui->fileListWidget->setSpacing(spacing);
}

void ReportFileManager::onUpdateImageItem()
{
    m_folderPath = ImageListManager::instance()->getFolderPath();
    ui->lbFolderName->setText(m_folderPath);
    ui->lbFolderName->setToolTip(m_folderPath);
    m_fileList = ImageListManager::instance()->getFileList();
    updateFileList();
}

void ReportFileManager::onSearchButtonClicked()
{
    // The load box stays up until onSearchFinished reaches updateFileList, which closes it.
    m_loadBox->startLoading();
    m_search->startSearch(m_sortType, ui->SearchEdit->text());
}

void ReportFileManager::onFileSortIndexChanged(int index)
{
    // The rows in the widget are counted, not m_fileList, and with none the new index is not kept.
    // Sorting is a new search with the text now in the field.
    if (ui->fileListWidget->count() == 0)
        return;
    m_sortType = index;
    onSearchButtonClicked();
}

void ReportFileManager::onSearchFinished()
{
    m_fileList = m_search->getFileList();
    updateFileList();
}

void ReportFileManager::onThumbnailButtonClicked()
{
    // The view mode must be set before the refill, because updateFileList chooses between rows and
    // thumbnails by it. The same order holds in onListButtonClicked.
    setThumbnailView(10);
    updateFileList();
    ui->btnThumbnail->setChecked(true);
    ui->btnList->setChecked(false);
}

void ReportFileManager::onListButtonClicked()
{
    ui->fileListWidget->setViewMode(QListView::ListMode);
    ui->fileListWidget->setIconSize(QSize(20, 20));
    ui->fileListWidget->setSpacing(0);
    updateFileList();
    ui->btnThumbnail->setChecked(false);
    ui->btnList->setChecked(true);
}

void ReportFileManager::updateFileList()
{
    ui->fileListWidget->clear();
    // A batch of an earlier refill no longer belongs to the list.
    ++m_generation;
    stopWorkers();
    m_isBatchPending = false;
    if (ui->fileListWidget->viewMode() == QListView::ListMode) {
        for (int i = 0; i < m_fileList.size() && i < kMaxListRows; ++i)
            ui->fileListWidget->addFileItem(m_fileList[i].filePath, QPixmap(), QPixmap(), QSize(20, 20));
    } else if (!m_fileList.isEmpty()) {
        // Each refill gets a flag of its own. Lowering the old one again would let a worker that
        // has not yet looked at it carry on.
        m_stopFlag = std::make_shared<std::atomic_bool>(false);
        const std::shared_ptr<std::atomic_bool> stop = m_stopFlag;
        // The worker gets copies only: it never touches the browser.
        const QList<FileSort> files = m_fileList.mid(0, kMaxThumbnails);
        const int generation = m_generation;
        m_workers->run(
            [files, stop, generation] {
                // Runs on the worker. The lambda's shared pointer keeps the flag alive for the
                // whole call, even after m_stopFlag is replaced or the widget is gone.
                return Batch{generation, loadThumbnails(files, 0, kMaxThumbnails, stop.get())};
            },
            [this](const Batch& batch) { onBatchFinished(batch); });
        m_isBatchPending = true;
    }
    // Closes the box even when a batch has just been started; m_isBatchPending is what tells that
    // thumbnails are still to come.
    m_loadBox->onCloseTimeOut();
}

void ReportFileManager::onBatchFinished(const Batch& batch)
{
    // A finish of a replaced worker may still be on its way: only the current one's result counts.
    if (batch.generation != m_generation)
        return;
    emit sigSendItem(QVariant::fromValue(batch.thumbnails), 0, kMaxThumbnails);
}

void ReportFileManager::onSendItem(QVariant var, int begin, int num)
{
    const QList<QImage> thumbnails = var.value<QList<QImage>>();
    // The index i counts files and i - begin counts pictures. The range may exceed both: a batch
    // of 30 pictures sent with num 80 ends after 30 items. Paths and pictures match because each
    // change of m_fileList is followed at once by a refill, which outdates earlier batches.
    for (int i = begin; i < begin + num && i < m_fileList.size() && i - begin < thumbnails.size(); ++i)
        ui->fileListWidget->addFileItem(m_fileList[i].filePath, QPixmap::fromImage(thumbnails[i - begin]), QPixmap(),
                                        QSize(120, 110));
    m_isBatchPending = false;
    m_loadBox->onCloseTimeOut();
}

QList<QImage> ReportFileManager::loadThumbnails(const QList<FileSort>& files, int begin, int num,
                                                const std::atomic_bool* stop)
{
    // Without a stop flag the check is always false and the whole range is drawn.
    const QVector<QImage> thumbnails = thumbnailreads::drawEach(
        files, begin, num, [stop] { return stop && stop->load(); },
        [](const FileSort& entry, const thumbnailreads::Views& views, FileReadThrough&) {
            // Null marks a disk that did not answer, which callers can tell from the transparent
            // thumbnail of an unreadable file.
            if (views.read == ReadThroughResult::Stalled)
                return QImage();
            // What did not read (missing, no regular file, too large, a read error) is not read again
            // by its path: the empty thumbnail.
            return views.read == ReadThroughResult::Read
                       ? thumbnailOf(views.bytes, views.partnerBytes, !entry.visiblePath.isEmpty())
                       : thumbnailOf(QByteArray(), QByteArray(), false);
        });
    return QList<QImage>(thumbnails.cbegin(), thumbnails.cend());
}

QImage ReportFileManager::thumbnailOf(const QByteArray& picture, const QByteArray& partnerPicture, bool hasPartner)
{
    // The picture itself is not turned, only its partner is. A 640 x 480 picture is decoded at 240
    // x 180 and then smoothed down to 120 x 90.
    QImage base = reportfilemanager::readPicture(picture, kBaseWidth, false);
    if (!base.isNull())
        base = base.scaledToWidth(kBaseWidth, Qt::SmoothTransformation);
    if (!base.isNull() && hasPartner) {
        QImage partner = reportfilemanager::readPicture(partnerPicture, base.width(), true);
        if (!partner.isNull()) {
            partner = partner.scaledToWidth(base.width(), Qt::SmoothTransformation)
                          .scaledToWidth(base.width() / 2, Qt::SmoothTransformation);
            // QPainter cannot draw on indexed images, so the base gets a paintable format first.
            base = base.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QPainter painter(&base);
            // On a 120 x 90 base the partner is 60 wide and starts at (60, 45); what reaches below
            // the base is cut off.
            painter.drawImage(QPoint(base.width() / 2, base.height() / 2), partner);
        }
    }
    QImage thumbnail(kThumbnailWidth, kThumbnailHeight, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before it is returned or drawn on.
    thumbnail.fill(Qt::transparent);
    if (base.isNull())
        return thumbnail;
    // The longer side decides the scale. A 120 x 160 base is brought to a height of 90, about 67
    // wide, and is drawn from x = 25; a 120 x 90 base fills the width of 118 and starts at x = 0.
    const QImage scaled = base.width() > base.height()
                              ? base.scaledToWidth(kThumbnailWidth, Qt::SmoothTransformation)
                              : base.scaledToHeight(kThumbnailHeight, Qt::SmoothTransformation);
    QPainter painter(&thumbnail);
    painter.drawImage(QPoint((kThumbnailWidth - scaled.width()) / 2, 0), scaled);
    return thumbnail;
}
