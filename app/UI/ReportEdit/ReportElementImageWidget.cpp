#include "UI/ReportEdit/ReportElementImageWidget.h"

#include "ui_ReportElementImageWidget.h"

#include "Common/ConfigInfo.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportPage.h"
#include "UI/Common/DragPayloads.h"
#include "UI/ReportEdit/ReportPageWidget.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>

namespace {

// Edition whose pictures live in their own folder.
constexpr int kTavrikEdition = 8;

} // namespace

bool ReportElementImageWidget::takesDroppedPictures(int type)
{
    return type == ReportElementType::Image || type == ReportElementType::IrImage || type == ReportElementType::VlImage;
}

ReportElementImageWidget::ReportElementImageWidget(ReportElementImage* element, QWidget* parent)
    : ReportElementBaseWidget(element, parent), ui(std::make_unique<Ui::ReportElementImageWidget>())
{
    ui->setupUi(this);
    connect(ui->page_ir_image, &ReportImageWidgetBar::sigIrImageDoubleClicked, this,
            [this]() { emit sigIrImageDoubleClicked(this); });
    ui->page_placeholder_image->installEventFilter(this);
    ui->page_ir_image->installEventFilter(this);
    ui->page_image->installEventFilter(this);
}

ReportElementImageWidget::~ReportElementImageWidget() = default;

ReportElementImage* ReportElementImageWidget::getElement() const
{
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
    const QString path = element->getImagePath();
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
    ReportElementBaseWidget::setWidgetGeometry(rect);
    updateWidget();
}

void ReportElementImageWidget::updateWidget()
{
    placeOnPage();
    // Lay the stack out now: frames are filled for their present size, also before the page shows.
    ui->stackedWidget_images->setGeometry(rect().marginsRemoved(ui->horizontalLayout->contentsMargins()));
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
            label->setPixmap(
                QPixmap::fromImage(picture.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
            ui->stackedWidget_images->setCurrentWidget(label);
        }
        update();
        return;
    }
    const QString resource = placeholderResource(type);
    const QPixmap placeholder = resource.isEmpty() ? QPixmap() : QPixmap(resource);
    label->setPixmap(placeholder.isNull()
                         ? QPixmap()
                         : placeholder.scaled(label->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    ui->stackedWidget_images->setCurrentWidget(label);
    update();
}

void ReportElementImageWidget::focusInEvent(QFocusEvent* event)
{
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
    acceptDroppedPath(decodeFileItemDragData(event->mimeData()).path);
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
            if (getElement() != nullptr)
                takePath(getElement(), path);
            break;
        default:
            break;
        }
    }
    emit sigElementSelected(this);
}

void ReportElementImageWidget::takePath(ReportElementImage* element, const QString& path)
{
    element->setImagePath(path);
    updateWidget();
    emit sigElementContentChanged(this);
}

void ReportElementImageWidget::dropInfraredPicture(const QString& path)
{
    ImageManagement* registry = ImageManagement::instance();
    InfraredImage* picture = registry->getImage(path);
    const bool wasOpen = picture->isOpened();
    if (!wasOpen && !picture->openImageStaticParam()) {
        emit sigLoadIrImageError(this, path);
        registry->removeImage(path);
        return;
    }
    if (!wasOpen && !picture->openImage())
        emit sigLoadIrImageError(this, path);
    if (getElement() != nullptr)
        takePath(getElement(), path);
    emit sigLoadIrImage(this, path);
    // Only what this drop opened is closed; a picture open elsewhere stays open.
    if (!wasOpen)
        picture->closeImage();
}

void ReportElementImageWidget::dropVisiblePicture(const QString& path)
{
    ReportElementImage* element = getElement();
    ReportElementImage* key = nullptr;
    if (element != nullptr && element->getReportPage() != nullptr && !element->getRelatedKeyElementId().isEmpty()) {
        ReportElementBase* found = element->getReportPage()->findElement(element->getRelatedKeyElementId());
        if (found != nullptr && found->getElementType() == ReportElementType::IrImage)
            key = static_cast<ReportElementImage*>(found);
    }
    ImageManagement* registry = ImageManagement::instance();
    InfraredImage* picture = registry->getImage(path);
    const bool wasOpen = picture->isOpened();
    if (!wasOpen && !picture->openImageStaticParam()) {
        // Not radiometric: an ordinary picture.
        if (element != nullptr)
            takePath(element, path);
        registry->removeImage(path);
        return;
    }
    if (!wasOpen && !picture->openImage())
        emit sigLoadIrImageError(this, path);
    if (key != nullptr) {
        key->setImagePath(path);
        emit sigLoadIrImage(this, path);
    } else if (element != nullptr) {
        const QImage visible = picture->getVisibleImage();
        if (!visible.isNull()) {
            element->setImage(visible);
            updateWidget();
            emit sigElementContentChanged(this);
            QString title = QFileInfo(path).fileName();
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
