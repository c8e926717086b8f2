// The plugin module of page printing: the printer and the print dialog, with the print-support
// library under them, loaded at the first print.
#include "UI/Common/PagePrinting.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QtDebug>

#include <type_traits>

namespace {

// True when the user (or the test's answer) accepted; the printer then holds the choices.
bool askPrinter(QPrinter& printer, const PagePrintJob& job)
{
    // A test's answer replaces the dialog completely, so nothing is shown on this path.
    if (job.answer) {
        const PrintDialogAnswer& answer = *job.answer;
        if (!answer.isAccepted)
            return false;
        if (answer.setUp)
            answer.setUp(printer);
        // Applied after setUp, so the answer's range replaces one that setUp may have put on the
        // printer.
        if (answer.fromPage > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(answer.fromPage, answer.toPage);
        } else {
            printer.setPrintRange(QPrinter::AllPages);
        }
        return true;
    }
    QPrintDialog dialog(&printer, job.parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

// C linkage keeps the name unmangled, so the program can find the function by the text in
// kPagePrinterEntry.
extern "C" __attribute__((visibility("default"))) void calorixPrintPages(const PagePrintJob& job)
{
    QPrinter printer(QPrinter::PrinterResolution);
    if (!askPrinter(printer, job))
        return;
    printer.setCollateCopies(true);
    int first = 1;
    int last = job.pageCount;
    // The range is cut to the pages that exist: 2 to 9 of a 5-page job prints 2 to 5, which is 4
    // sheets.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = printer.fromPage();
        last = qMin(last, printer.toPage() > 0 ? printer.toPage() : last);
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        qWarning() << "the printer could not start:" << printer.printerName();
        return;
    }
    if (job.started)
        job.started(last - first + 1);
    bool isFirstSheet = true;
    for (int number = first; number <= last; ++number) {
        const QImage image = job.page ? job.page(number - 1) : QImage();
        if (!image.isNull() && image.width() > 0 && image.height() > 0) {
            // begin() has already opened the first sheet, so a new one is needed only between
            // images; skipped null images leave no blank sheet.
            if (!isFirstSheet)
                printer.newPage();
            isFirstSheet = false;
            const QRect viewport = painter.viewport();
            const QRect window = painter.window();
            // An image of 2000x1000 on a viewport of 4000x6000 is drawn at 4000x2000. Both
            // rectangles are restored afterwards, or the next page would be fitted into the
            // shrunken area.
            const QSize scaled = image.size().scaled(viewport.size(), Qt::KeepAspectRatio);
            painter.setViewport(viewport.x(), viewport.y(), scaled.width(), scaled.height());
            painter.setWindow(image.rect());
            painter.drawImage(0, 0, image);
            painter.setViewport(viewport);
            painter.setWindow(window);
        }
        // Counts from 1 within the range and includes pages without an image, so the last call
        // reports the full sheet count.
        if (job.step && !job.step(number - first + 1))
            break;
    }
    painter.end();
}

// The lookup by name cannot check the signature, so it is compared here at compile time.
static_assert(std::is_same_v<decltype(&calorixPrintPages), PagePrinterEntry>);
