/*
 * Adds a waiting test answer to each job and passes it to the module's print function, which is
 * looked up once and kept.
 */
#include "UI/Common/PagePrinting.h"

#include "Common/Modules/PluginModule.h"
#include "UI/Common/PrintDialogs.h"

bool printPages(PagePrintJob job)
{
    job.answer = PrintDialogs::takeAnswer(job.parent);
    static const auto print =
        resolvePluginFunction<PagePrinterEntry>(pluginModuleFolders(), kPagePrinterModule, kPagePrinterEntry);
    if (!print || isPluginModuleMissing(kPagePrinterModule))
        return false;
    print(job);
    return true;
}
