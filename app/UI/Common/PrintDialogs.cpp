#include "UI/Common/PrintDialogs.h"

#include <QPrintDialog>
#include <QPrinter>

namespace printdialogs {

PrintDialogAnswers* g_printDialogAnswers = nullptr;

} // namespace printdialogs

bool PrintDialogs::exec(QPrinter& printer, QWidget* parent)
{
    if (PrintDialogAnswers* answers = printdialogs::g_printDialogAnswers) {
        answers->m_parents.append(QPointer<QWidget>(parent));
        if (answers->m_answers.isEmpty())
            return false;
        const PrintDialogAnswers::Answer answer = answers->m_answers.takeFirst();
        if (!answer.isAccepted)
            return false;
        if (answer.setUp)
            answer.setUp(printer);
        if (answer.fromPage > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(answer.fromPage, answer.toPage);
        } else {
            printer.setPrintRange(QPrinter::AllPages);
        }
        return true;
    }
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    return dialog.exec() == QDialog::Accepted;
}

PrintDialogAnswers::PrintDialogAnswers()
{
    Q_ASSERT(printdialogs::g_printDialogAnswers == nullptr);
    printdialogs::g_printDialogAnswers = this;
}

PrintDialogAnswers::~PrintDialogAnswers()
{
    printdialogs::g_printDialogAnswers = nullptr;
}

PrintDialogAnswers& PrintDialogAnswers::accept(int fromPage, int toPage, PrinterSetUp setUp)
{
    m_answers.append({true, fromPage, toPage, std::move(setUp)});
    return *this;
}

PrintDialogAnswers& PrintDialogAnswers::cancel()
{
    m_answers.append(Answer());
    return *this;
}
