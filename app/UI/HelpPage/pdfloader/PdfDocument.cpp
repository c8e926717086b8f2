/*
 * Opens documents through a module function looked up once, so a failed lookup also holds for
 * later calls.
 */
#include "UI/HelpPage/pdfloader/PdfDocument.h"

#include "Common/Modules/PluginModule.h"

std::unique_ptr<PdfDocument> openPdfDocument(const QString& path)
{
    static const auto entry =
        resolvePluginFunction<PdfDocumentEntry>(pluginModuleFolders(), kPdfDocumentModule, kPdfDocumentEntry);
    return std::unique_ptr<PdfDocument>(entry ? entry(path) : nullptr);
}
