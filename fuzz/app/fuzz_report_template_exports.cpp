// Reads arbitrary bytes as a page template export file (".ovtm", which users exchange) the way the
// import does, without writing anything. No input may crash the reader, decode a thumbnail beyond the
// decoder's limits, or accept a template whose id could name a file outside the template folder.
//
// Input: the export file's bytes.
//
// Leak checking is paused only inside Qt's JSON parser, which the reader calls on the template text
// (QtJsonLeakPause.cpp); it stays on for the reader and the template it makes.

#include "ReportDocument/OrvelReportPageTemplate.h"
#include "ReportDocument/ReportPageTemplateManager.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

void dropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_report_template_exports";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static const QtMessageHandler previous = qInstallMessageHandler(dropMessage);
    Q_UNUSED(previous)

    std::unique_ptr<OrvelReportPageTemplate> pageTemplate;
    const int result = ReportPageTemplateManager::readExportData(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size)), &pageTemplate);
    if (result != 0) {
        if (pageTemplate != nullptr || (result != -3 && result != -4))
            std::abort();
        return 0;
    }
    if (pageTemplate == nullptr || !isCanonicalTemplateId(pageTemplate->getTemplateId()))
        std::abort();
    const QImage thumbnail = pageTemplate->getThumbnailImage();
    if (thumbnail.width() > 8192 || thumbnail.height() > 8192)
        std::abort();
    return 0;
}
