#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class QPrinter;

// Every print dialog of the program goes through here, so that tests can answer it. The dialog is
// Qt's own, with printing to a file switched off. GUI thread only.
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
    // True when the user accepted; the printer then holds the choices (printer, range, copies).
    static bool exec(QPrinter& printer, QWidget* parent);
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
    struct Answer {
        bool isAccepted = false;
        int fromPage = 0;
        int toPage = 0;
        PrinterSetUp setUp;
    };

    QList<Answer> m_answers;
    QList<QPointer<QWidget>> m_parents;
};
