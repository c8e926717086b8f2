#pragma once

#include "UI/Common/PagePrinting.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QPrinter;

// Every print dialog of the program goes through here, so that tests can answer it. The dialog is
// Qt's own, with printing to a file switched off, shown by the page printer (PagePrinting.h). GUI
// thread only.
//
// How tests answer it: a PrintDialogAnswers alive on the GUI thread takes the dialog's place. Each
// call records its parent and returns the next queued answer without showing anything; a call beyond
// the queue is cancelled:
//
//     PrintDialogAnswers answers;
//     answers.accept(2, 3, [&](QPrinter& printer) { printer.setOutputFileName(pdfPath); });
//     widget.print();
class PrintDialogs {
public:
    // The answer that takes the place of the dialog about to be shown over parent, while a
    // PrintDialogAnswers lives (cancelled beyond its queue); none when the dialog is to be shown.
    static std::optional<PrintDialogAnswer> takeAnswer(QWidget* parent);
};

// Takes the print dialog's place while it lives (see above). At most one at a time.
class PrintDialogAnswers {
public:
    // Sets the printer up as the answer's set-up step says (a test chooses PDF output there).
    using PrinterSetUp = std::function<void(QPrinter&)>;

    PrintDialogAnswers();
    ~PrintDialogAnswers();
    PrintDialogAnswers(const PrintDialogAnswers&) = delete;
    PrintDialogAnswers& operator=(const PrintDialogAnswers&) = delete;

    // The next dialog is accepted with every page (fromPage 0) or the 1-based range fromPage to
    // toPage, after setUp ran on the printer.
    PrintDialogAnswers& accept(int fromPage, int toPage, PrinterSetUp setUp);
    // The next dialog is cancelled.
    PrintDialogAnswers& cancel();

    // The parents of the dialogs asked for so far, answered or not.
    const QList<QPointer<QWidget>>& parents() const { return m_parents; }

private:
    friend class PrintDialogs;

    QList<PrintDialogAnswer> m_answers;
    QList<QPointer<QWidget>> m_parents;
};
