/*
 * Sends an export document to a PDF or Word writer looked up in a plugin module. Both entry points
 * end in writeWith, which calls the found function or, when there is none, returns a failed result
 * with the module's reason and leaves the device untouched.
 */
#include "ReportDocument/ReportWriters.h"

#include "Common/Modules/PluginModule.h"

namespace reportwriters {

namespace we = calorix::wordexport;

namespace {

const char* entryName(Format format)
{
    return format == Format::Pdf ? kPdfEntry : kDocxEntry;
}

we::WriteResult writeWith(WriterEntry entry, const we::ExportDocument& document, QIODevice& device,
                          const we::ExportProgress& progress)
{
    if (entry)
        return entry(document, device, progress);
    we::WriteResult result;
    result.status = we::WriteStatus::Failed;
    result.reason = pluginModuleFailure(kModule);
    return result;
}

// Resolved once per format, by whichever thread exports first.
WriterEntry writerEntry(Format format)
{
    if (format == Format::Pdf) {
        // The static is set once, even when threads race, and keeps a null result too: after a
        // failed lookup, later exports in that format fail without a new one.
        static const auto pdf = resolvePluginFunction<WriterEntry>(pluginModuleFolders(), kModule, entryName(format));
        return pdf;
    }
    static const auto docx = resolvePluginFunction<WriterEntry>(pluginModuleFolders(), kModule, entryName(format));
    return docx;
}

} // namespace

we::WriteResult write(Format format, const we::ExportDocument& document, QIODevice& device,
                      const we::ExportProgress& progress)
{
    return writeWith(writerEntry(format), document, device, progress);
}

we::WriteResult writeFrom(const QStringList& folders, Format format, const we::ExportDocument& document,
                          QIODevice& device, const we::ExportProgress& progress)
{
    // Looks the function up on each call, bypassing the results write keeps.
    return writeWith(resolvePluginFunction<WriterEntry>(folders, kModule, entryName(format)), document, device,
                     progress);
}

} // namespace reportwriters
