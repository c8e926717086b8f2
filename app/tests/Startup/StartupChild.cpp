// A stand-in for the program in the single-instance and exit-code tests: the real start-up and
// single-instance channel, with a window that reports on standard output in place of the
// placeholder, and the database failure box answered and reported. Lines it prints:
//   READY               the window was shown and hidden again, and the event loop runs
//   SHOWN               a later start showed the hidden window; the process then quits
//   BOX <title>|<text>  the database failure box, confirmed
// With CALORIX_CHILD_ASKS set, the window, once READY, registers work the end finishes and asks a
// modal question, as a page asks "save changes?":
//   ASKING              the question is up
//   LEFT                the question's loop was left unanswered (the program is ending)
//   FINISHED            the end ran the work
// It ends by itself after a minute, so it never outlives a failed test for long.

#include "Common/UserFiles/UserFileRoom.h"
#include "Startup/StartupSteps.h"

#include "calorix/testsupport/DialogAnswerer.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

const int kLifetimeMs = 60000;

void report(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

class ReportingWindow : public QWidget {
protected:
    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        if (m_isFirstShow) {
            m_isFirstShow = false;
            QTimer::singleShot(0, this, [this] {
                hide();
                report(QStringLiteral("READY"));
                if (qEnvironmentVariableIsSet("CALORIX_CHILD_ASKS"))
                    ask();
            });
            return;
        }
        report(QStringLiteral("SHOWN"));
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }

private:
    void ask()
    {
        m_work = std::make_unique<userfileroom::EndFinisher>(QStringLiteral("the child's work"),
                                                            [] { report(QStringLiteral("FINISHED")); });
        QDialog question;
        question.setModal(true);
        QTimer::singleShot(0, &question, [] { report(QStringLiteral("ASKING")); });
        question.exec();
        report(QStringLiteral("LEFT"));
    }

    bool m_isFirstShow = true;
    std::unique_ptr<userfileroom::EndFinisher> m_work;
};

class ChildSteps : public StartupSteps {
public:
    void showDatabaseOpenFailure() override
    {
        calorix::testsupport::DialogAnswerer answerer;
        answerer.clickButton(QStringLiteral("btnCWBConfirm"));
        StartupSteps::showDatabaseOpenFailure();
        for (const auto& box : answerer.seen())
            report(QStringLiteral("BOX %1|%2")
                       .arg(box.text(QStringLiteral("labelCWBTitle")), box.text(QStringLiteral("labelCWBText"))));
    }

    std::unique_ptr<QWidget> createMainWindow() override { return std::make_unique<ReportingWindow>(); }

    int runEventLoop() override
    {
        QTimer::singleShot(kLifetimeMs, qApp, [] { QCoreApplication::exit(3); });
        return StartupSteps::runEventLoop();
    }
};

} // namespace

int main(int argc, char** argv)
{
    ChildSteps steps;
    return calorixMain(argc, argv, steps);
}
