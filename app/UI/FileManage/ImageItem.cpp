#include "UI/FileManage/ImageItem.h"

#include "ui_ImageItem.h"

#include "Common/ConfigInfo.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/PictureModel/PictureSnapshot.h"

#include <QBuffer>
#include <QEvent>
#include <QImageReader>

ImageItem::ImageItem(QWidget* parent) : QFrame(parent), ui(std::make_unique<Ui::ImageItem>())
{
    ui->setupUi(this);
    ui->btn_Delete->hide();
    ui->btn_Delete->raise();
    connect(ui->btn_Delete, &QPushButton::clicked, this, &ImageItem::onDeleteButtonClicked);
    ui->ImageFrame->installEventFilter(this);
    applyLook(false);
}

ImageItem::~ImageItem() = default;

void ImageItem::setImage(const QString& imageId)
{
    m_imageId = imageId;
    m_picture = ImageManagement::instance()->findImage(imageId);
    updateLook();
    if (!m_picture) {
        ui->lab_Image->clear();
        return;
    }
    // Read scaled: only the slot's size is ever shown. From what the room read, when it read the
    // picture: the user's disk may no longer answer.
    const std::shared_ptr<const PictureSnapshot> snapshot = m_picture->fileSnapshot();
    QBuffer bytes;
    if (snapshot != nullptr) {
        bytes.setData(snapshot->bytes());
        bytes.open(QIODevice::ReadOnly);
    }
    QImageReader reader;
    if (snapshot != nullptr)
        reader.setDevice(&bytes);
    else
        reader.setFileName(m_picture->getFilePath());
    const QSize full = reader.size();
    if (full.isValid() && full.height() > 66)
        reader.setScaledSize(QSize(qMax(1, full.width() * 66 / full.height()), 66));
    const QImage picture = reader.read();
    ui->lab_Image->setPixmap(
        picture.isNull() ? QPixmap() : QPixmap::fromImage(picture.scaledToHeight(66, Qt::SmoothTransformation)));
}

void ImageItem::clearImage()
{
    m_imageId.clear();
    m_picture = nullptr;
    ui->lab_Image->clear();
    updateLook();
}

void ImageItem::onDeleteButtonClicked()
{
    emit sigDeleteButtonClicked(m_imageId);
}

bool ImageItem::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->ImageFrame) {
        // The frame's children (the picture, the delete button) count as over it: Qt tells the
        // frame no leave while the pointer moves onto them.
        switch (event->type()) {
        case QEvent::Enter:
            m_isPointerOver = true;
            updateLook();
            break;
        case QEvent::Leave:
        case QEvent::Hide:
            m_isPointerOver = false;
            updateLook();
            break;
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void ImageItem::updateLook()
{
    const bool highlighted = m_isPointerOver && !m_imageId.isEmpty();
    if (highlighted != m_isHighlighted)
        applyLook(highlighted);
}

void ImageItem::applyLook(bool highlighted)
{
    m_isHighlighted = highlighted;
    // A style sheet set restyles the label, so it is set only when the look changes.
    if (highlighted) {
        ui->lab_Image->setFrameShape(QFrame::Box);
        ui->lab_Image->setStyleSheet(ConfigInfo::getVersionType() == 8
                                         ? QStringLiteral("border-width:2px; border-style:solid; "
                                                          "border-color:rgba(255, 204, 0, 1);")
                                         : QStringLiteral("border-width:3px; border-style:solid; "
                                                          "border-color:rgba(0, 118, 255, 1);"));
        ui->btn_Delete->show();
    } else {
        ui->lab_Image->setFrameShape(QFrame::NoFrame);
        ui->lab_Image->setStyleSheet(QStringLiteral("border:none"));
        ui->btn_Delete->hide();
    }
}
