// The plugin module of the report's writers: the Word and PDF writers with the zip and deflate
// libraries under them, loaded at the first export.
#include "ReportDocument/ReportWriters.h"

#include <type_traits>

namespace we = calorix::wordexport;

// C names only so that the program finds the entries by name; it is built from the same tree and
// calls them as the C++ functions they are (reportwriters::WriterEntry).
#if defined(__clang__)
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
#endif

extern "C" __attribute__((visibility("default"))) we::WriteResult
calorixWriteReportDocx(const we::ExportDocument& document, QIODevice& device, const we::ExportProgress& progress)
{
    return we::writeDocx(document, device, progress);
}

extern "C" __attribute__((visibility("default"))) we::WriteResult
calorixWriteReportPdf(const we::ExportDocument& document, QIODevice& device, const we::ExportProgress& progress)
{
    return we::writePdf(document, device, progress);
}

static_assert(std::is_same_v<decltype(&calorixWriteReportDocx), reportwriters::WriterEntry>);
static_assert(std::is_same_v<decltype(&calorixWriteReportPdf), reportwriters::WriterEntry>);
