#include "UI/HelpPage/pdfloader/PdfLoader.h"

#include <poppler-qt5.h>

#include <QThreadPool>
#include <QtConcurrent>
#include <QtDebug>

PdfLoader::PdfLoader(QObject* parent) : QObject(parent) {}

PdfLoader::~PdfLoader()
{
    // The run reads this object's fields and emits its signals: it must end before they go.
    stopLoadPdf();
}

std::unique_ptr<Poppler::Document> PdfLoader::openDocument(const QString& path)
{
    return std::unique_ptr<Poppler::Document>(Poppler::Document::load(path, QByteArray(), QByteArray()));
}

bool PdfLoader::setPdfFile(const QString& path)
{
    if (m_isLoading.load()) {
        qDebug() << "a loading procedure is in progress";
        return false;
    }
    // The document held before is given up whatever comes of this open.
    m_document.reset();
    std::unique_ptr<Poppler::Document> document = openDocument(path);
    if (!document || document->isLocked()) {
        qWarning() << "open pdf file failed" << path;
        return false;
    }
    m_filePath = path;
    m_pageCount = document->numPages();
    const std::unique_ptr<Poppler::Page> firstPage(document->page(0));
    // A first page without area would give the viewer a division by zero.
    const QSize firstPageSize = firstPage ? firstPage->pageSize() : QSize();
    if (firstPageSize.width() <= 0 || firstPageSize.height() <= 0) {
        qWarning() << "open pdf file failed" << path;
        return false;
    }
    m_firstPageSize = firstPageSize;
    m_renderSize = firstPageSize;
    m_document = std::move(document);
    return true;
}

void PdfLoader::startLoadPdf()
{
    if (m_isLoading.load()) {
        qDebug() << "a loading procedure is in progress";
        return;
    }
    if (!m_document) {
        m_document = openDocument(m_filePath);
        if (!m_document) {
            qWarning() << "open pdf file failed" << m_filePath;
            return;
        }
    }
    m_isLoading.exchange(true);
    m_run = QtConcurrent::run(QThreadPool::globalInstance(), [this] { loadPdfThreadFun(); });
}

void PdfLoader::stopLoadPdf()
{
    m_isLoading.exchange(false);
    if (m_stopRequestedHook)
        m_stopRequestedHook();
    m_run.waitForFinished();
}

bool PdfLoader::isLoading() const
{
    return m_isLoading.load();
}

int PdfLoader::getPageCount() const
{
    return m_pageCount;
}

QSize PdfLoader::getPageSize() const
{
    return m_firstPageSize;
}

QSize PdfLoader::getRenderSize() const
{
    return m_renderSize;
}

void PdfLoader::setRenderSize(const QSize& size)
{
    const bool isWithinBounds = size.width() >= kMinRenderWidth && size.width() <= kMaxRenderWidth &&
                                size.height() >= kMinRenderHeight && size.height() <= kMaxRenderHeight;
    m_renderSize = isWithinBounds ? size : m_firstPageSize;
}

bool PdfLoader::hasDocument() const
{
    return m_document != nullptr;
}

void PdfLoader::setTestHooks(std::function<void(int)> beforePage, std::function<void()> stopRequested)
{
    m_beforePageHook = std::move(beforePage);
    m_stopRequestedHook = std::move(stopRequested);
}

void PdfLoader::loadPdfThreadFun()
{
    if (!m_document) {
        m_isLoading.exchange(false);
        return;
    }
    for (int pageIndex = 0; pageIndex < m_pageCount && m_isLoading.load(); ++pageIndex) {
        if (m_beforePageHook)
            m_beforePageHook(pageIndex);
        const std::unique_ptr<Poppler::Page> page(m_document->page(pageIndex));
        if (!page) {
            qWarning() << "load pdf failed";
            break;
        }
        // Rendered whole at a fixed resolution and stretched to the render size: every page comes
        // out at the size of the view it fills.
        const QImage rendered =
            page->renderToImage(kRenderDotsPerInch, kRenderDotsPerInch, -1, -1, -1, -1, Poppler::Page::Rotate0);
        const QImage pageImage = rendered.scaled(m_renderSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        emit sigPageLoaded(pageIndex, pageImage);
    }
    m_document.reset();
    emit sigPdfLoadFinished();
    m_isLoading.exchange(false);
}
