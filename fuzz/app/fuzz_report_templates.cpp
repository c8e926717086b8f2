// Reads arbitrary bytes as a page template file (".ovt", which users copy in by hand), makes its page
// and writes the template again. No input may crash the reader, give a page of another type than the
// template's, or change when the written template is read and written once more.
//
// Input: the ".ovt" text.
//
// Leak checking is paused only inside Qt's JSON parser (QtJsonLeakPause.cpp), which the reader and
// each look at the contents call on the stored text; it stays on for everything else.

#include "ReportDocument/OrvelReportPageTemplate.h"
#include "ReportDocument/ReportPage.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

void dropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

OrvelReportPageTemplate* readTemplate(const QByteArray& bytes)
{
    return OrvelReportPageTemplate::createFromExportData(bytes, QImage());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_report_templates";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static const QtMessageHandler previous = qInstallMessageHandler(dropMessage);
    Q_UNUSED(previous)

    std::unique_ptr<OrvelReportPageTemplate> pageTemplate(
        readTemplate(QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size))));
    if (pageTemplate == nullptr)
        return 0;
    {
        std::unique_ptr<ReportPage> page(pageTemplate->createReportPage());
        if (page->getPageType() != pageTemplate->getTemplateType())
            std::abort();
    }
    pageTemplate->getPageHeaderText();
    pageTemplate->getPageFooterText();
    pageTemplate->getLogoImage();
    pageTemplate->getPageSetup();
    const QByteArray once = pageTemplate->getTemplateData();
    std::unique_ptr<OrvelReportPageTemplate> again(readTemplate(once));
    if (again == nullptr)
        std::abort();
    if (again->getTemplateData() != once)
        std::abort();
    return 0;
}
