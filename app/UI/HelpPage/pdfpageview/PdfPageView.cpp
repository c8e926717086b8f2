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

QImage PdfPageView::getImage() const
{
    return m_pageImage;
}

void PdfPageView::setViewSize(const QSize& size)
{
    setFixedSize(size);
}

void PdfPageView::paintEvent(QPaintEvent*)
{
    if (m_pageImage.isNull())
        return;
    if (m_pageImage.size() != size()) {
        // Scaled once and kept: the next paint at this size draws the copy as it is.
        m_pageImage = m_pageImage.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        qDebug() << "pdf page resize" << m_pageIndex << size();
    }
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_pageImage);
}
