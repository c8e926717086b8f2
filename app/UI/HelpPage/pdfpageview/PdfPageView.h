#pragma once

#include <QImage>
#include <QWidget>

// One page of the PDF viewer: paints its page image at its own fixed size, one image pixel to one
// pixel of the screen (the image holds size x device pixel ratio pixels). An image of another size
// is scaled to that once and the copy kept, so later paints draw it as it is. Until an image
// arrives the view paints nothing and the viewer's background shows. GUI thread only.
class PdfPageView : public QWidget {
    Q_OBJECT

public:
    explicit PdfPageView(QWidget* parent = nullptr);
    ~PdfPageView() override;

    void setPageIndex(int pageIndex);
    int getPageIndex() const;
    // A null image is ignored: the view keeps what it had.
    void setImage(const QImage& image);
    // Lets the image go: the view paints nothing until the next one.
    void clearImage();
    // The image the view paints (after a paint, at the view's size).
    QImage getImage() const;
    void setViewSize(const QSize& size);
    // The view's size in pixels of its screen: what an image needs to be drawn unscaled.
    QSize deviceSize() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_pageIndex = -1;
    QImage m_pageImage;
};
