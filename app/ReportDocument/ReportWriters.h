#pragma once

// The report's Word and PDF writers (platform/wordexport, with the zip and deflate libraries under
// them) live in a plugin module beside the program (libcalorix_report_writers.so), loaded at the
// first export rather than before main.

#include "calorix/wordexport/ExportWriters.h"

#include <QStringList>

namespace reportwriters {

// The module's C entries, one per format, each the writer of the same name in ExportWriters.h.
using WriterEntry = calorix::wordexport::WriteResult (*)(const calorix::wordexport::ExportDocument& document,
                                                         QIODevice& device,
                                                         const calorix::wordexport::ExportProgress& progress);
constexpr const char kModule[] = "libcalorix_report_writers.so";
constexpr const char kDocxEntry[] = "calorixWriteReportDocx";
constexpr const char kPdfEntry[] = "calorixWriteReportPdf";

enum class Format { Docx, Pdf };

// The writer of format from the module. When the module cannot be loaded, nothing is written and
// the result fails with the module's failure (pluginModuleFailure) as its reason. Any thread.
calorix::wordexport::WriteResult write(Format format, const calorix::wordexport::ExportDocument& document,
                                       QIODevice& device, const calorix::wordexport::ExportProgress& progress);
// The same with the module looked for in folders, resolved at each call.
calorix::wordexport::WriteResult writeFrom(const QStringList& folders, Format format,
                                           const calorix::wordexport::ExportDocument& document, QIODevice& device,
                                           const calorix::wordexport::ExportProgress& progress);

} // namespace reportwriters
