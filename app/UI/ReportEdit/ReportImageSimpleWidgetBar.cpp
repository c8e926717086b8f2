/*
 * Draws a report picture with its title beneath it, fitted to the widget's present size and
 * centred. setReportElement only stores the pointer; picture and title are read when
 * updateContents runs. The widget must have its final size and scale by then, because positions
 * are computed once from width() and height() and the title is measured with the font in force at
 * that moment.
 */
#include "UI/ReportEdit/ReportImageSimpleWidgetBar.h"

#include "ui_ReportImageSimpleWidgetBar.h"

#include "ReportDocument/ReportElementImage.h"
#include "UI/ReportEdit/ReportFrameSupport.h"

#include <QLayout>

namespace {
const char* const kPicturePlaceholder = ":/image/report/main_placeholder_pic.png";
}

ReportImageSimpleWidgetBar::ReportImageSimpleWidgetBar(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ReportImageSimpleWidgetBar>())
{
    ui->setupUi(this);
    setStyleSheet(reportframe::frameStyleSheet(12));
    // Polished now, so a later style sheet of setScale reaches the labels at once, shown or not.
    ensurePolished();
    reportframe::showPlaceholder(ui->labelImage, QString::fromLatin1(kPicturePlaceholder));
}

ReportImageSimpleWidgetBar::~ReportImageSimpleWidgetBar() = default;

void ReportImageSimpleWidgetBar::setReportElement(const ReportElementImage* element)
{
    m_element = element;
}

void ReportImageSimpleWidgetBar::setScale(float scale)
{
    // The casts truncate: a scale of 0.8 gives a text size of 9 (from 9.6) and a title row of 12
    // (from 12.8).
    setStyleSheet(reportframe::frameStyleSheet(int(12 * scale)));
    ui->lbImageName->setFixedHeight(int(16 * scale));
}

void ReportImageSimpleWidgetBar::updateContents()
{
    if (!m_element) {
        ui->lbImageName->clear();
        reportframe::showPlaceholder(ui->labelImage, QString::fromLatin1(kPicturePlaceholder));
        return;
    }
    ensurePolished();
    const QString title = m_element->getImageTitle();
    reportframe::setFrameFamily(ui->lbImageName);
    ui->lbImageName->setText(title);
    // Measured after setFrameFamily, since the height depends on the label's font. It replaces the
    // row height that setScale gave.
    const int bottom = reportframe::textHeight(ui->lbImageName, title);
    ui->lbImageName->setFixedHeight(bottom);
    ui->bottomWidget->setFixedHeight(bottom);

    const QImage picture = m_element->getImage();
    const QSize fitted = reportframe::fitPicture(picture.size(), QSize(width(), height() - bottom));
    ui->labelImage->setFixedSize(fitted);
    ui->bottomWidget->setFixedWidth(fitted.width());
    ui->lbImageName->setFixedWidth(fitted.width());
    // Centres picture and title as one block. In a height of 300, a picture 200 high with a 20
    // high title starts at y = 40, and the title at 240.
    const int x = (width() - fitted.width()) / 2;
    const int y = (height() - fitted.height() - bottom) / 2;
    ui->labelImage->move(x, y);
    ui->bottomWidget->move(x, y + fitted.height());
    ui->bottomWidget->layout()->activate();

    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0) {
        reportframe::showPlaceholder(ui->labelImage, QString::fromLatin1(kPicturePlaceholder));
    } else {
        ui->labelImage->setPixmap(
            QPixmap::fromImage(picture.scaled(ui->labelImage->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
}
