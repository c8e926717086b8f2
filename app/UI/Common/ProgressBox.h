#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QList>
#include <QStringList>

class QLabel;
class QProgressBar;
class QPushButton;

class ProgressBoxAnswers;

// The modal box of long work that runs in the GUI thread in steps (exporting a report page by page,
// printing, making reports from pictures): a title, a bar and a cancel button. It appears only when
// the work lasts longer than showDelayMs. Each step lets pending events run, so the box paints and
// its cancel button works; until the box shows, user input waits. The owner must keep what its work
// uses alive and unchanged meanwhile (a guard of its own refuses re-entrant requests).
//
// Tests: a ProgressBoxAnswers alive on the GUI thread records every run and can cancel at a step.
// GUI thread only.
class ProgressBox : public QDialog {
    Q_OBJECT

public:
    static constexpr int showDelayMs = 500;

    explicit ProgressBox(QWidget* parent = nullptr);
    ~ProgressBox() override;

    // Starts a run of stepCount steps under title (shown as given); the box is still hidden.
    void start(const QString& title, int stepCount);
    // Step done of the run is finished (stepCount, when above 0, corrects the run's count); false
    // once the user asked to cancel (the owner stops before its next step and then calls finish).
    bool step(int done, int stepCount = 0);
    // Ends the run and hides the box.
    void finish();
    bool isCancelRequested() const { return m_isCancelRequested; }

public slots:
    // Escape and the window's close ask to cancel instead of hiding the box.
    void reject() override;

private:
    void requestCancel();
    void retranslateTexts();

    QLabel* m_title = nullptr;
    QProgressBar* m_bar = nullptr;
    QPushButton* m_cancel = nullptr;
    QElapsedTimer m_clock;
    bool m_isRunning = false;
    bool m_isCancelRequested = false;
};

// Takes the user's place at every progress box while it lives: records the runs' titles and steps
// and asks to cancel when a run reaches its cancel step (1-based; 0 never). At most one at a time.
class ProgressBoxAnswers {
public:
    explicit ProgressBoxAnswers(int cancelAtStep = 0);
    ~ProgressBoxAnswers();
    ProgressBoxAnswers(const ProgressBoxAnswers&) = delete;
    ProgressBoxAnswers& operator=(const ProgressBoxAnswers&) = delete;

    void setCancelAtStep(int step) { m_cancelAtStep = step; }
    const QStringList& titles() const { return m_titles; }
    // The steps reported by every run, in order.
    const QList<int>& steps() const { return m_steps; }

private:
    friend class ProgressBox;
    int m_cancelAtStep;
    QStringList m_titles;
    QList<int> m_steps;
};
