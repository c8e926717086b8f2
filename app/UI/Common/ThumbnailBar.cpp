/*
 * Shows a thumbnail or a placeholder in one label and turns presses on it into a signal.
 * showPlaceholder and showThumbnail set m_showsThumbnail together with the pixmap, and the event
 * filter goes by that flag to tell the two apart. Picture and name are set separately, so a change
 * of file takes both setters, while clearThumbnail resets both.
 */
#include "UI/Common/ThumbnailBar.h"

#include "Common/AppResources.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "UI/Common/DisplayHelpers.h"
#include "ui_ThumbnailBar.h"

#include <QEvent>
#include <QFileInfo>
#include <QPixmap>

namespace thumbnailbar {

QImage scaledToThumbnail(const QImage& picture)
{
    if (picture.isNull())
        return picture;
    // The width follows in proportion: 640 x 480 becomes 200 x 150. A picture lower than that is
    // enlarged.
    return picture.scaledToHeight(ThumbnailBar::kThumbnailHeight, Qt::SmoothTransformation);
}

} // namespace thumbnailbar

ThumbnailBar::ThumbnailBar(QWidget* parent) : QFrame(parent), ui(std::make_unique<Ui::ThumbnailBar>())
{
    ui->setupUi(this);
    retranslateTexts();
    ui->btnFold->setChecked(false);
    m_expanded = true;
    // A QLabel has no signal for a click, so its events are watched in eventFilter.
    ui->tb_labelImage->installEventFilter(this);
    showPlaceholder();
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &ThumbnailBar::retranslateTexts);
    connect(ui->btnFold, &QPushButton::clicked, this,
            [this] { toggleFoldedFrame(&m_expanded, ui->tb_FunctionFrame, ui->btnFold); });
}

ThumbnailBar::~ThumbnailBar() = default;

void ThumbnailBar::retranslateTexts()
{
    const QString title = translateKey("THUMBNAIL_BAR_TITLE_TEXT");
    ui->tb_labelTitle->setText(title);
    ui->tb_labelTitle->setToolTip(title);
    ui->btnFold->setAccessibleName(title);
    ui->tb_labelImage->setAccessibleName(title);
}

void ThumbnailBar::setImageName(const QString& path)
{
    setElidedText(ui->tb_labelImageName, QFileInfo(path).fileName(), ui->tb_labelImageName->maximumWidth());
}

void ThumbnailBar::setThumbnailImage(const QImage& image)
{
    if (image.isNull())
        showPlaceholder();
    else
        showThumbnail(thumbnailbar::scaledToThumbnail(image));
}

void ThumbnailBar::clearThumbnail()
{
    showPlaceholder();
    ui->tb_labelImageName->clear();
    // clear() empties the text only; the tool tip has to be removed on its own.
    ui->tb_labelImageName->setToolTip(QString());
}

void ThumbnailBar::showPlaceholder()
{
    ui->tb_labelImage->setPixmap(
        QPixmap::fromImage(readPictureOfItsSuffix(editionPicturePath(QStringLiteral("analyse/no_image.png")))));
    m_showsThumbnail = false;
}

void ThumbnailBar::showThumbnail(const QImage& scaled)
{
    ui->tb_labelImage->setPixmap(QPixmap::fromImage(scaled));
    m_showsThumbnail = true;
}

bool ThumbnailBar::eventFilter(QObject* watched, QEvent* event)
{
    // The press is reported but not consumed: the event still goes on to the label.
    if (event->type() == QEvent::MouseButtonPress && watched == ui->tb_labelImage && m_showsThumbnail)
        emit sigImageClicked();
    return QFrame::eventFilter(watched, event);
}
