#include "UI/HelpPage/pdfpageview/PdfPageView.h"

#include <QPainter>
#include <QtDebug>

PdfPageView::PdfPageView(QWidget* parent) : QWidget(parent) {}

PdfPageView::~PdfPageView() = default;

void PdfPageView::setPageIndex(int pageIndex)
{
    m_pageIndex = pageIndex;
}

int PdfPageView::getPageIndex() const
{
    return m_pageIndex;
}

void PdfPageView::setImage(const QImage& image)
{
    if (image.isNull())
        return;
    m_pageImage = image;
    update();
}

void PdfPageView::clearImage()
{
    m_pageImage = QImage();
    update();
}

QImage PdfPageView::getImage() const
{
    return m_pageImage;
}

void PdfPageView::setViewSize(const QSize& size)
{
    setFixedSize(size);
}

QSize PdfPageView::deviceSize() const
{
    const qreal ratio = devicePixelRatioF();
    return QSize(qRound(width() * ratio), qRound(height() * ratio));
}

void PdfPageView::paintEvent(QPaintEvent*)
{
    if (m_pageImage.isNull())
        return;
    // Drawn pixel for pixel: the image holds as many pixels as the view covers on its screen.
    const qreal ratio = devicePixelRatioF();
    if (m_pageImage.size() != deviceSize()) {
        // Scaled once and kept: the next paint at this size draws the copy as it is.
        m_pageImage = m_pageImage.scaled(deviceSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        qDebug() << "pdf page resize" << m_pageIndex << size();
    }
    if (!qFuzzyCompare(m_pageImage.devicePixelRatioF(), ratio))
        m_pageImage.setDevicePixelRatio(ratio);
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_pageImage);
}
