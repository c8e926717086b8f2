#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

// One open PDF as the page loader reads it. The implementation over poppler lives in a plugin module
// beside the program (libcalorix_pdf_document.so), loaded when the first document is opened rather
// than before main. Used by one thread at a time.
class PdfDocument {
public:
    virtual ~PdfDocument() = default;
    // Whether the document needs a password.
    virtual bool isLocked() const = 0;
    virtual int pageCount() const = 0;
    // The page's size in points; invalid for a page the document does not have.
    virtual QSize pageSize(int pageIndex) const = 0;
    // The page rendered at size (device pixels), stretched to it and stamped with ratio; at 72 dots
    // per inch (unstamped) when size is empty or the page has no area. No value for a page the
    // document does not have.
    virtual std::optional<QImage> renderPage(int pageIndex, const QSize& size, qreal ratio) const = 0;
};

// The module's C entry: the document at path opened without passwords and with smoothed edges, or
// null when it cannot be opened. The caller owns it.
using PdfDocumentEntry = PdfDocument* (*)(const QString& path);
constexpr const char kPdfDocumentEntry[] = "calorixOpenPdfDocument";
constexpr const char kPdfDocumentModule[] = "libcalorix_pdf_document.so";

// The document at path through the module, loaded at the first call; null when it cannot be opened
// or the module is missing or broken (logged).
std::unique_ptr<PdfDocument> openPdfDocument(const QString& path);
