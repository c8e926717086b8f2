/*
 * Lets a test object stand in for the print dialog: its constructor registers it in one global
 * pointer, its destructor clears that, and takeAnswer hands out its queued answers in order.
 */
#include "UI/Common/PrintDialogs.h"

namespace printdialogs {

PrintDialogAnswers* g_printDialogAnswers = nullptr;

} // namespace printdialogs

std::optional<PrintDialogAnswer> PrintDialogs::takeAnswer(QWidget* parent)
{
    PrintDialogAnswers* answers = printdialogs::g_printDialogAnswers;
    if (!answers)
        return std::nullopt;
    // Recorded before the queue is looked at, so a call beyond the queue counts too.
    answers->m_parents.append(QPointer<QWidget>(parent));
    // A default answer is not accepted, which means cancelled.
    return answers->m_answers.isEmpty() ? PrintDialogAnswer() : answers->m_answers.takeFirst();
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
    m_answers.append(PrintDialogAnswer());
    return *this;
}
