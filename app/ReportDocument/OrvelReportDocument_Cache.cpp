// OrvelReportDocument: the cache form (".ovc"), which lets the report history reopen a saved report.
// The file is a QDataStream (Qt 5.15, big-endian) of byte arrays: the compact header JSON with
// "page_count", then one compact page JSON per page, the cover first.

#include "ReportDocument/OrvelReportDocument.h"

#include "ReportDocument/ReportFileWriter.h"
#include "ReportDocument/ReportPage.h"

#include <QDataStream>
#include <QJsonDocument>
#include <QtDebug>

namespace reportdocumentcache {

QByteArray compactJson(const QJsonObject& json)
{
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

} // namespace reportdocumentcache

// Gives the byte form that readCache reads back; the two must agree on the stream version and the
// order of records. The header leaves out a logo that the page set-up disables. A report with a
// cover and two content pages has a "page_count" of 3 and yields four byte arrays.
QByteArray OrvelReportDocument::serialize(int flag) const
{
    const QList<ReportPage*> pages = getPages();
    QJsonObject header = headerJson(flag, false);
    header.insert(QStringLiteral("page_count"), pages.size());
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_15);
    stream << reportdocumentcache::compactJson(header);
    for (const ReportPage* page : pages)
        stream << reportdocumentcache::compactJson(page->serialize(flag));
    return bytes;
}

// Replaces the document's header and pages by those in bytes. False comes back only for an
// unreadable header, before anything in the document has changed.
bool OrvelReportDocument::readCache(const QByteArray& bytes)
{
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_5_15);
    QByteArray headerText;
    stream >> headerText;
    const QJsonObject header = QJsonDocument::fromJson(headerText).object();
    // An array cut short sets the stream status, while text that does not parse as a JSON object
    // leaves the header empty; either one ends the read.
    if (stream.status() != QDataStream::Ok || header.isEmpty()) {
        qWarning("report cache header is not a JSON object");
        return false;
    }
    // Must come before the pages: insertStoredPage takes each page's margins from the page set-up
    // read here.
    readHeader(header);
    const int pageCount = header.value(QStringLiteral("page_count")).toInt(0);
    clearPages();
    // Only records that are there make pages, however many the header claims.
    for (int index = 0; index < pageCount; ++index) {
        QByteArray pageText;
        stream >> pageText;
        if (stream.status() != QDataStream::Ok)
            break;
        insertStoredPage(QJsonDocument::fromJson(pageText).object());
    }
    // Missing records are no failure: with a "page_count" of 5 and three records, the fourth read
    // fails, the loop stops and three pages stay.
    return true;
}

// The result is dropped, so bytes with an unreadable header leave the document as it was, with
// just the log entry to tell.
void OrvelReportDocument::deserialize(const QByteArray& bytes)
{
    readCache(bytes);
}

int OrvelReportDocument::saveCache(const QString& path) const
{
    if (path.isEmpty())
        return -1;
    if (!ReportFileWriter::write(path, serialize(ReportJsonForm::Document))) {
        qWarning() << "fail to write report cache file:" << path;
        return -1;
    }
    return 0;
}

// The caller owns the returned document. It is built from cacheBytes alone: cachePath is recorded
// and logged but not opened here. On both null returns the unique_ptr deletes the partly filled
// document.
OrvelReportDocument* OrvelReportDocument::fromHistoryCache(const QString& reportPath, const QString& cachePath,
                                                           const QByteArray& cacheBytes)
{
    auto document = std::make_unique<OrvelReportDocument>();
    if (!document->readCache(cacheBytes))
        return nullptr;
    if (document->m_contentPages.isEmpty()) {
        qWarning() << "report cache has no content page:" << cachePath;
        return nullptr;
    }
    document->m_reportPath = reportPath;
    document->m_cachePath = cachePath;
    // Set after the pages are in, so the reopened report starts unmodified whatever loading did to
    // the flag.
    document->m_modified = false;
    qInfo().noquote() << "report opened:" << reportPath;
    return document.release();
}
