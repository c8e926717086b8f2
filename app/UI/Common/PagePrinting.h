#pragma once

#include <QImage>

#include <functional>
#include <optional>

class QPrinter;
class QWidget;

// Printing of rendered pages. The printer, Qt's print dialog and the loop over the sheets live in a
// plugin module beside the program (libcalorix_page_printer.so) with the print-support library under
// them, loaded at the first print rather than before main. GUI thread only.

// An answer that takes the print dialog's place (PrintDialogAnswers, in tests).
struct PrintDialogAnswer {
    bool isAccepted = false;
    int fromPage = 0; // 0: every page; otherwise the 1-based range fromPage to toPage
    int toPage = 0;
    std::function<void(QPrinter&)> setUp;
};

struct PagePrintJob {
    QWidget* parent = nullptr;
    int pageCount = 0;
    // The page at a 0-based index, rendered; a null image leaves no sheet.
    std::function<QImage(int pageIndex)> page;
    // The printer started for sheetCount pages (the chosen range).
    std::function<void(int sheetCount)> started;
    // After each page of the range (1..sheetCount); false stops printing.
    std::function<bool(int pagesDone)> step;
    // Set by printPages when a test answers the dialog.
    std::optional<PrintDialogAnswer> answer;
};

// Asks for the printer and the range with the print dialog (printing to a file switched off), then
// prints the range one page a sheet, scaled to the sheet. Nothing is printed when the dialog is
// cancelled, the printer cannot start or the module cannot be loaded. False in that last case only
// (pluginModuleFailure says why): the caller tells the user, who sees no dialog then.
bool printPages(PagePrintJob job);

// The module's C entry.
using PagePrinterEntry = void (*)(const PagePrintJob& job);
constexpr const char kPagePrinterEntry[] = "calorixPrintPages";
constexpr const char kPagePrinterModule[] = "libcalorix_page_printer.so";
