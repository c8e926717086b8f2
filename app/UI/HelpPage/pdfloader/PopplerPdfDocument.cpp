// The plugin module of the PDF documents: PdfDocument over poppler.
#include "UI/HelpPage/pdfloader/PdfDocument.h"

#include <poppler-qt5.h>

namespace {

constexpr double kPointsPerInch = 72.0;

class PopplerPdfDocument final : public PdfDocument {
public:
    explicit PopplerPdfDocument(std::unique_ptr<Poppler::Document> document) : m_document(std::move(document)) {}

    bool isLocked() const override { return m_document->isLocked(); }
    int pageCount() const override { return m_document->numPages(); }

    QSize pageSize(int pageIndex) const override
    {
        const std::unique_ptr<Poppler::Page> page(m_document->page(pageIndex));
        return page ? page->pageSize() : QSize();
    }

    std::optional<QImage> renderPage(int pageIndex, const QSize& size, qreal ratio) const override
    {
        const std::unique_ptr<Poppler::Page> page(m_document->page(pageIndex));
        if (!page)
            return std::nullopt;
        const QSizeF points = page->pageSizeF();
        if (points.width() <= 0 || points.height() <= 0 || size.isEmpty())
            return page->renderToImage();
        // Rendered straight at the size it is shown: a page of other proportions than the first one
        // is stretched to it, as every page fills a view of the same size.
        const double horizontalDotsPerInch = size.width() * kPointsPerInch / points.width();
        const double verticalDotsPerInch = size.height() * kPointsPerInch / points.height();
        QImage image = page->renderToImage(horizontalDotsPerInch, verticalDotsPerInch);
        if (!image.isNull() && image.size() != size)
            image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        image.setDevicePixelRatio(ratio);
        return image;
    }

private:
    std::unique_ptr<Poppler::Document> m_document;
};

} // namespace

extern "C" __attribute__((visibility("default"))) PdfDocument* calorixOpenPdfDocument(const QString& path)
{
    std::unique_ptr<Poppler::Document> document(Poppler::Document::load(path, QByteArray(), QByteArray()));
    if (!document)
        return nullptr;
    // Pages are rendered at the size they are shown, with no finer render to scale down from, so
    // edges and text are smoothed by the renderer itself.
    document->setRenderHint(Poppler::Document::Antialiasing, true);
    document->setRenderHint(Poppler::Document::TextAntialiasing, true);
    return new PopplerPdfDocument(std::move(document));
}
