// Reads arbitrary bytes as a report cache (".ovc", a file anyone may edit), then writes the document
// in its cache form and reads that back. No input may crash the reader, leave a page outside the
// document or without it, keep a page of a type the document does not hold, or change on a second
// round trip.
//
// Input: the cache file's bytes.
//
// Leak checking is paused only inside Qt's JSON parser, which the reader calls for each record
// (QtJsonLeakPause.cpp); it stays on for the reader, the writer and everything built from the result.

#include "ReportDocument/OrvelReportDocument.h"
#include "ReportDocument/ReportPage.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>

namespace {

void dropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

void checkDocument(const OrvelReportDocument& document)
{
    const QList<ReportPage*> pages = document.getPages();
    for (int index = 0; index < pages.size(); ++index) {
        const ReportPage* page = pages.at(index);
        if (page->getReportDocument() != &document || document.getPageIndex(page) != index)
            std::abort();
        const int expected =
            index == 0 && document.getCoverPage() != nullptr ? ReportPageType::FrontCover : ReportPageType::ContentPage;
        if (page->getPageType() != expected)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_report_caches";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static const QtMessageHandler previous = qInstallMessageHandler(dropMessage);
    Q_UNUSED(previous)

    OrvelReportDocument document;
    document.deserialize(QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size)));
    checkDocument(document);
    const QByteArray once = document.serialize(ReportJsonForm::Document);

    OrvelReportDocument again;
    again.deserialize(once);
    checkDocument(again);
    if (again.serialize(ReportJsonForm::Document) != once)
        std::abort();
    return 0;
}
