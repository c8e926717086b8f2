/*
 * Shows the progress of a job that runs on the GUI thread and lets the user ask it to stop. The
 * caller brackets the job with start and finish and calls step after each part; step also runs the
 * event loop, so the box can paint and take clicks. Cancelling only sets a flag, which step
 * reports by returning false, and the job itself has to end. A living ProgressBoxAnswers records
 * titles and steps and can cancel at a chosen step.
 */
#include "UI/Common/ProgressBox.h"

#include "Common/TranslateKey.h"
#include "Common/Translator.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace progressbox {

ProgressBoxAnswers* g_progressBoxAnswers = nullptr;

} // namespace progressbox

ProgressBox::ProgressBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ProgressBox"));
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(360, 120);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(10);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("labelProgressTitle"));
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("progressBarSteps"));
    m_bar->setTextVisible(true);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("btnProgressCancel"));
    layout->addWidget(m_title);
    layout->addWidget(m_bar);
    layout->addWidget(m_cancel, 0, Qt::AlignRight);
    connect(m_cancel, &QPushButton::clicked, this, &ProgressBox::requestCancel);
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &ProgressBox::retranslateTexts);
    retranslateTexts();
}

ProgressBox::~ProgressBox() = default;

void ProgressBox::start(const QString& title, int stepCount)
{
    m_isRunning = true;
    m_isCancelRequested = false;
    m_title->setText(title);
    m_title->setToolTip(title);
    setAccessibleName(title);
    // A maximum of 0 would turn the bar into a busy indicator, so it is at least 1.
    m_bar->setRange(0, qMax(1, stepCount));
    m_bar->setValue(0);
    m_cancel->setEnabled(true);
    m_clock.start();
    if (ProgressBoxAnswers* answers = progressbox::g_progressBoxAnswers)
        answers->m_titles.append(title);
}

bool ProgressBox::step(int done, int stepCount)
{
    // Outside a run the bar and the events are left alone, and only the last run's cancel state is
    // returned.
    if (!m_isRunning)
        return !m_isCancelRequested;
    if (stepCount > 0)
        m_bar->setMaximum(stepCount);
    m_bar->setValue(qMin(done, m_bar->maximum()));
    // A job that ends before the delay has passed never shows the box.
    if (!isVisible() && m_clock.elapsed() >= showDelayMs)
        show();
    // Until the box shows, clicks and keys wait: nothing else may start meanwhile.
    QCoreApplication::processEvents(isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    // Comes before the return, so a cancel planned for step 3 already makes step(3) return false.
    if (ProgressBoxAnswers* answers = progressbox::g_progressBoxAnswers) {
        answers->m_steps.append(done);
        if (answers->m_cancelAtStep > 0 && done == answers->m_cancelAtStep)
            requestCancel();
    }
    return !m_isCancelRequested;
}

void ProgressBox::finish()
{
    m_isRunning = false;
    hide();
}

// Escape arrives here. During a run it only asks for the cancel and the box stays until finish()
// hides it.
void ProgressBox::reject()
{
    if (m_isRunning)
        requestCancel();
    else
        QDialog::reject();
}

void ProgressBox::requestCancel()
{
    // The flag stays set until the next start(), so later steps of this run keep returning false.
    m_isCancelRequested = true;
    m_cancel->setEnabled(false);
}

void ProgressBox::retranslateTexts()
{
    m_cancel->setText(translateKey("PUBLIC_MODULE_APP_CANCEL"));
    m_cancel->setAccessibleName(m_cancel->text());
}

ProgressBoxAnswers::ProgressBoxAnswers(int cancelAtStep) : m_cancelAtStep(cancelAtStep)
{
    Q_ASSERT(progressbox::g_progressBoxAnswers == nullptr);
    progressbox::g_progressBoxAnswers = this;
}

ProgressBoxAnswers::~ProgressBoxAnswers()
{
    progressbox::g_progressBoxAnswers = nullptr;
}
