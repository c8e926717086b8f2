/*
 * Shows one picture element of a report page as a stack of three pages: a label, an infrared frame
 * and a plain frame. updateWidget picks the page from the element's type and from whether it holds
 * a picture, so a change goes into the element first, then updateWidget redraws, then
 * sigElementContentChanged reports it. A drop is decoded in dropEvent, queued until the drag is
 * over, and sent by acceptDroppedPath to the drop method of the element's type. Those methods wait
 * for the file while events run, so they fetch the element only after the read. Infrared and
 * visible-light drops share their pictures through ImageManagement, so they close only what they
 * opened.
 */
#include "UI/ReportEdit/ReportElementImageWidget.h"

#include "ui_ReportElementImageWidget.h"

#include "Common/ConfigInfo.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/PictureModel/PictureSnapshot.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportPage.h"
#include "UI/Common/DragPayloads.h"
#include "UI/Common/RoomPictureReads.h"
#include "UI/Common/RoomWait.h"
#include "UI/ReportEdit/ReportPageWidget.h"

#include "calorix/common/RegularFile.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

namespace {

// Edition whose pictures live in their own folder.
constexpr int kTavrikEdition = 8;

} // namespace

bool ReportElementImageWidget::takesDroppedPictures(int type)
{
    // Histograms and diagrams use the same plain frame in updateWidget but take no drops. Each
    // type listed here needs its case in acceptDroppedPath; without one the drag would be accepted
    // and the drop would change nothing but the selection.
    return type == ReportElementType::Image || type == ReportElementType::IrImage || type == ReportElementType::VlImage;
}

ReportElementImageWidget::ReportElementImageWidget(ReportElementImage* element, QWidget* parent)
    : ReportElementBaseWidget(element, parent), ui(std::make_unique<Ui::ReportElementImageWidget>())
{
    // Has to run first: it creates the pages that the connection and the event filters below refer
    // to.
    ui->setupUi(this);
    connect(ui->page_ir_image, &ReportImageWidgetBar::sigIrImageDoubleClicked, this,
            [this]() { emit sigIrImageDoubleClicked(this); });
    // The three pages cover the inside of the widget, so mouse and focus events reach them and not
    // the widget. The filter lets the base class's eventFilter see those events too.
    ui->page_placeholder_image->installEventFilter(this);
    ui->page_ir_image->installEventFilter(this);
    ui->page_image->installEventFilter(this);
}

// Defined here because the unique_ptr needs the complete Ui class to delete it, and the header
// only declares that class.
ReportElementImageWidget::~ReportElementImageWidget() = default;

ReportElementImage* ReportElementImageWidget::getElement() const
{
    // The cast is unchecked. The constructor and setElement take only picture elements, but the
    // inherited setReportElement accepts any element, so its callers must pass a
    // ReportElementImage or null.
    return static_cast<ReportElementImage*>(getReportElement());
}

void ReportElementImageWidget::setElement(ReportElementImage* element)
{
    if (element != getElement())
        setReportElement(element);
}

QString ReportElementImageWidget::getImagePath() const
{
    return getElement() != nullptr ? getElement()->getImagePath() : QString();
}

int ReportElementImageWidget::shownPage() const
{
    // The number is the page's position in the form, so reordering the pages there changes what
    // callers get.
    return ui->stackedWidget_images->currentIndex();
}

QString ReportElementImageWidget::placeholderResource(int type)
{
    const char* file = nullptr;
    switch (type) {
    case ReportElementType::Image:
        file = "main_placeholder_pic.png";
        break;
    case ReportElementType::IrImage:
        file = "main_placeholder_IR.png";
        break;
    case ReportElementType::VlImage:
        file = "main_placeholder_visual.png";
        break;
    case ReportElementType::Histogram:
        file = "main_placeholder_hist.png";
        break;
    case ReportElementType::Diagram:
        file = "main_placeholder_graph.png";
        break;
    default:
        return QString();
    }
    // The file name depends on the type and the folder on the edition. An infrared element gives
    // ":/image/report/main_placeholder_IR.png" in most editions, while edition 8 takes the same
    // file name from its own folder, which therefore needs all five names.
    const QString folder = ConfigInfo::getVersionType() == kTavrikEdition ? QStringLiteral(":/image_Tavrik/report/")
                                                                          : QStringLiteral(":/image/report/");
    return folder + QString::fromLatin1(file);
}

void ReportElementImageWidget::setImageId(QString id)
{
    ReportElementImage* element = getElement();
    if (element == nullptr || element->getElementType() != ReportElementType::IrImage)
        return;
    element->setImageId(id);
    updateWidget();
    emit sigElementContentChanged(this);
}

void ReportElementImageWidget::setImageType(int type)
{
    ReportElementImage* element = getElement();
    if (element == nullptr)
        return;
    // Read before setImageType overwrites it, because the choice below depends on what the element
    // was. Infrared to plain picture refreshes the whole page; plain picture to histogram redraws
    // only this widget.
    const int oldType = element->getElementType();
    element->setImageType(type);
    // Leaving the infrared type emptied the elements that followed it.
    if (oldType == ReportElementType::IrImage && getPageWidget() != nullptr)
        getPageWidget()->updateReportElements();
    else
        updateWidget();
    emit sigElementContentChanged(this);
}

void ReportElementImageWidget::reloadImage()
{
    ReportElementImage* element = getElement();
    if (element == nullptr)
        return;
    // Copied, because the element's own path is emptied below before it is set again.
    const QString path = element->getImagePath();
    // The file is read in the room unless the picture is open or holds what was read: its disk may
    // have stopped answering. Unread, the element keeps what it shows.
    if (element->getElementType() == ReportElementType::IrImage && !path.isEmpty() &&
        readPicturesInRoom(this, {path}).isEmpty())
        return;
    // The path is taken away and then set again, with a redraw and a signal after each step.
    // Listeners therefore hear of two content changes, the first while the element has no path.
    element->setImagePath(QString());
    updateWidget();
    emit sigElementContentChanged(this);
    element->setImagePath(path);
    updateWidget();
    emit sigElementContentChanged(this);
    emit sigLoadIrImage(this, path);
}

void ReportElementImageWidget::setPlaceholderHidden(bool hidden)
{
    // Hiding lasts only until the next updateWidget, which puts the placeholder back. Passing
    // false does nothing by itself.
    if (!hidden)
        return;
    const ReportElementImage* element = getElement();
    if (element == nullptr || (element->getImage().isNull() && element->getRenderedImage().isNull())) {
        ui->page_placeholder_image->setPixmap(QPixmap());
        ui->stackedWidget_images->setCurrentWidget(ui->page_placeholder_image);
    }
}

void ReportElementImageWidget::setWidgetGeometry(QRect rect)
{
    // The base class writes the rectangle to the element, and placeOnPage inside updateWidget
    // reads it from there. In the other order the widget would be laid out for the old rectangle.
    ReportElementBaseWidget::setWidgetGeometry(rect);
    updateWidget();
}

void ReportElementImageWidget::updateWidget()
{
    placeOnPage();
    // Lay the stack out now: frames are filled for their present size, also before the page shows.
    ui->stackedWidget_images->setGeometry(rect().marginsRemoved(ui->horizontalLayout->contentsMargins()));
    // All three pages get the area, not just the current one, since a frame is filled further down
    // before it becomes the current page. With margins of 3 on each side, a widget of 206 x 106
    // pixels gives a stack of 200 x 100.
    const QRect pageArea = ui->stackedWidget_images->contentsRect();
    for (QWidget* page : {static_cast<QWidget*>(ui->page_placeholder_image), static_cast<QWidget*>(ui->page_ir_image),
                          static_cast<QWidget*>(ui->page_image)})
        page->setGeometry(pageArea);

    ReportElementImage* element = getElement();
    QLabel* label = ui->page_placeholder_image;
    if (element == nullptr) {
        label->setPixmap(QPixmap());
        ui->stackedWidget_images->setCurrentWidget(label);
        return;
    }
    const int type = element->getElementType();
    const QImage picture = element->getImage();
    if (!picture.isNull()) {
        if (type == ReportElementType::IrImage) {
            ui->page_ir_image->setScale(pageZoom());
            ui->page_ir_image->setReportElement(element);
            ui->page_ir_image->updateContents();
            ui->stackedWidget_images->setCurrentWidget(ui->page_ir_image);
        } else if (type == ReportElementType::Image || type == ReportElementType::VlImage ||
                   type == ReportElementType::Histogram || type == ReportElementType::Diagram) {
            ui->page_image->setScale(pageZoom());
            ui->page_image->setReportElement(element);
            ui->page_image->updateContents();
            ui->stackedWidget_images->setCurrentWidget(ui->page_image);
        } else {
            // Types without a frame of their own show the picture in the label, scaled with its
            // proportions kept: a 400 x 400 picture in a 200 x 100 label becomes 100 x 100.
            label->setPixmap(
                QPixmap::fromImage(picture.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
            ui->stackedWidget_images->setCurrentWidget(label);
        }
        update();
        return;
    }
    const QString resource = placeholderResource(type);
    const QPixmap placeholder = resource.isEmpty() ? QPixmap() : QPixmap(resource);
    // Unlike a picture, the placeholder is stretched over the whole label whatever its
    // proportions. A type without a placeholder and a resource that does not load both arrive here
    // as a null pixmap; it is not scaled, as Qt warns about that, and the label stays blank.
    label->setPixmap(placeholder.isNull()
                         ? QPixmap()
                         : placeholder.scaled(label->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    ui->stackedWidget_images->setCurrentWidget(label);
    update();
}

void ReportElementImageWidget::focusInEvent(QFocusEvent* event)
{
    // Focus that arrives without a click on the frame selects the element as well.
    emit sigElementSelected(this);
    ReportElementBaseWidget::focusInEvent(event);
}

void ReportElementImageWidget::focusOutEvent(QFocusEvent* event)
{
    ReportElementBaseWidget::focusOutEvent(event);
}

void ReportElementImageWidget::dragEnterEvent(QDragEnterEvent* event)
{
    // The payload is the program's own: drags from other programs are refused.
    if (takesDroppedPictures(elementType()) &&
        event->mimeData()->hasFormat(QString::fromLatin1(kFileItemDragMimeType)) && isOwnDrag(event))
        event->acceptProposedAction();
}

void ReportElementImageWidget::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasFormat(QString::fromLatin1(kFileItemDragMimeType)) || !isOwnDrag(event)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // Taken once the drag has ended: the file is read in the room, whose wait may show a busy box.
    const QString path = decodeFileItemDragData(event->mimeData()).path;
    // The path is decoded before queuing because the event and its mime data do not outlive this
    // handler. As the widget is the context object, Qt discards the call if the widget is
    // destroyed first.
    QMetaObject::invokeMethod(
        this, [this, path] { acceptDroppedPath(path); }, Qt::QueuedConnection);
}

void ReportElementImageWidget::acceptDroppedPath(const QString& path)
{
    if (!path.isEmpty()) {
        switch (elementType()) {
        case ReportElementType::IrImage:
            dropInfraredPicture(path);
            break;
        case ReportElementType::VlImage:
            dropVisiblePicture(path);
            break;
        case ReportElementType::Image:
            dropPlainPicture(path);
            break;
        default:
            break;
        }
    }
    // Sent in every case, also for an empty path or a read that was given up or failed, so the
    // element dropped on is reported as selected.
    emit sigElementSelected(this);
}

InfraredImage* ReportElementImageWidget::pictureReadInRoom(const QString& path, ReadThroughResult* result)
{
    ImageManagement* registry = ImageManagement::instance();
    // Open, or read before: its bytes are in memory already.
    InfraredImage* known = registry->findImageByPath(path);
    // A registered picture that is neither open nor holds a snapshot does not count as read and
    // goes through the room below.
    if (known != nullptr && (known->isOpened() || known->fileSnapshot() != nullptr)) {
        *result = ReadThroughResult::Read;
        return known;
    }
    const PictureSnapshotRead read = readInRoom<PictureSnapshotRead>(
        this, [path](RoomCall& call) { return readPictureSnapshot(path, call.givesUpFunction()); });
    *result = read.result;
    // Only a stall gets a message here. Both callers return silently for a stall and for a read
    // given up; for other failures the infrared drop sends an error signal and the visible-light
    // drop stores an empty picture.
    if (read.result == ReadThroughResult::Stalled)
        tellDidNotAnswer(this, QStringLiteral("PUBLIC_FILE_STALLED"));
    if (read.result != ReadThroughResult::Read)
        return nullptr;
    // Registered with what was read: the registry asks the disk nothing.
    InfraredImage* picture = registry->getImageOfSnapshot(path, read.snapshot);
    // The registry may hand back a picture it already had without a snapshot, so the bytes just
    // read are attached to it here. If it refuses them, the caller gets null and Failed, as for a
    // file that could not be read.
    if (picture->fileSnapshot() == nullptr && !picture->setFileSnapshot(path, read.snapshot)) {
        *result = ReadThroughResult::Failed;
        return nullptr;
    }
    return picture;
}

void ReportElementImageWidget::takePath(ReportElementImage* element, const QString& path)
{
    // The element must not be null; callers test it after their read. Storing, redrawing and
    // reporting keep this order so that listeners find the widget already showing the new state.
    element->setImagePath(path);
    updateWidget();
    emit sigElementContentChanged(this);
}

void ReportElementImageWidget::takePicture(ReportElementImage* element, const QString& path, const QByteArray& bytes)
{
    element->setPictureFile(path, bytes);
    updateWidget();
    emit sigElementContentChanged(this);
}

void ReportElementImageWidget::dropPlainPicture(const QString& path)
{
    // A plain picture does not go through ImageManagement: its bytes pass straight to the element.
    // That is why this method has to tell of a stall itself.
    const UserFileRead read = readInRoom<UserFileRead>(this, [path](RoomCall& call) {
        return readUserFile(path, calorix::kLargestStillBytes, call.givesUpFunction());
    });
    if (read.result == ReadThroughResult::GivenUp)
        return;
    if (read.result == ReadThroughResult::Stalled) {
        tellDidNotAnswer(this, QStringLiteral("PUBLIC_FILE_STALLED"));
        return;
    }
    // A file that cannot be read leaves the frame without a picture, titled as before.
    if (getElement() != nullptr)
        takePicture(getElement(), path, read.bytes);
}

void ReportElementImageWidget::dropInfraredPicture(const QString& path)
{
    ImageManagement* registry = ImageManagement::instance();
    ReadThroughResult read = ReadThroughResult::CannotOpen;
    InfraredImage* picture = pictureReadInRoom(path, &read);
    // Given up, or its disk did not answer (told): nothing changes.
    if (read == ReadThroughResult::GivenUp || read == ReadThroughResult::Stalled)
        return;
    // Noted before anything is opened, since other users of the registry may hold the same
    // picture. Only one that was closed at this point is opened, removed from the registry or
    // closed again below.
    const bool wasOpen = picture != nullptr && picture->isOpened();
    // A file that cannot be read or is not radiometric ends here with the error signal, and the
    // element keeps the picture it had.
    if (picture == nullptr || (!wasOpen && !picture->openImageStaticParam())) {
        emit sigLoadIrImageError(this, path);
        if (!wasOpen)
            registry->removeImage(path);
        return;
    }
    // This failure is reported but does not end the drop: the path is still stored, and a listener
    // can get sigLoadIrImageError and then sigLoadIrImage for one file.
    if (!wasOpen && !picture->openImage())
        emit sigLoadIrImageError(this, path);
    if (getElement() != nullptr)
        takePath(getElement(), path);
    // Sent before the picture is closed, so that directly connected slots find it still open.
    emit sigLoadIrImage(this, path);
    // Only what this drop opened is closed; a picture open elsewhere stays open.
    if (!wasOpen)
        picture->closeImage();
}

void ReportElementImageWidget::dropVisiblePicture(const QString& path)
{
    ImageManagement* registry = ImageManagement::instance();
    ReadThroughResult read = ReadThroughResult::CannotOpen;
    InfraredImage* picture = pictureReadInRoom(path, &read);
    if (read == ReadThroughResult::GivenUp || read == ReadThroughResult::Stalled)
        return;
    // Looked up after the read, which lets events run.
    ReportElementImage* element = getElement();
    // The infrared element this one is tied to. It stays null when there is no id, when the id
    // names no element of the page, or when that element is of another type.
    ReportElementImage* key = nullptr;
    if (element != nullptr && element->getReportPage() != nullptr && !element->getRelatedKeyElementId().isEmpty()) {
        ReportElementBase* found = element->getReportPage()->findElement(element->getRelatedKeyElementId());
        if (found != nullptr && found->getElementType() == ReportElementType::IrImage)
            key = static_cast<ReportElementImage*>(found);
    }
    if (picture == nullptr) {
        // Unreadable: an empty picture, as a plain file's.
        if (element != nullptr)
            takePicture(element, path, QByteArray());
        return;
    }
    const bool wasOpen = picture->isOpened();
    if (!wasOpen && !picture->openImageStaticParam()) {
        // Not radiometric: an ordinary picture, from the bytes the room read.
        const std::shared_ptr<const PictureSnapshot> snapshot = picture->fileSnapshot();
        if (element != nullptr)
            takePicture(element, path, snapshot ? snapshot->bytes() : QByteArray());
        // Comes last because the snapshot is taken from the picture above; the pointer is not used
        // once the picture has left the registry.
        registry->removeImage(path);
        return;
    }
    if (!wasOpen && !picture->openImage())
        emit sigLoadIrImageError(this, path);
    // With a key element the drop goes to the infrared element, and this element's own picture is
    // not set here. Without one, the visible image inside the file is copied into this element; a
    // file that has none changes nothing.
    if (key != nullptr) {
        key->setImagePath(path);
        emit sigLoadIrImage(this, path);
    } else if (element != nullptr) {
        const QImage visible = picture->getVisibleImage();
        if (!visible.isNull()) {
            element->setImage(visible);
            updateWidget();
            emit sigElementContentChanged(this);
            // The title is the file name with its prefix changed, to tell the visible image from
            // the infrared one: "/data/IRI0042.jpg" becomes "VIS0042.jpg", while "/data/photo.jpg"
            // stays "photo.jpg".
            QString title = path.section(QLatin1Char('/'), -1);
            if (title.startsWith(QLatin1String("IRI")))
                title.replace(QLatin1String("IRI"), QLatin1String("VIS"));
            element->setImageTitle(title);
            updateWidget();
            emit sigElementContentChanged(this);
        }
    }
    if (!wasOpen)
        picture->closeImage();
}
