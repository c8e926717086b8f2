#include "UI/Common/PagePrinting.h"

#include "Common/PluginModule.h"
#include "UI/Common/PrintDialogs.h"

void printPages(PagePrintJob job)
{
    job.answer = PrintDialogs::takeAnswer(job.parent);
    static const auto print =
        resolvePluginFunction<PagePrinterEntry>(pluginModuleFolders(), kPagePrinterModule, kPagePrinterEntry);
    if (print)
        print(job);
}
