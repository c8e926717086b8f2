// The window driver: walks the program's window from a script, inside the program's own process.
// Qt loads it as a generic plugin when QT_QPA_GENERIC_PLUGINS names "calorixwindowdriver" (and
// QT_PLUGIN_PATH holds its folder); CALORIX_WINDOW_DRIVER_SCRIPT names the script and
// CALORIX_WINDOW_DRIVER_REPORT the file it reports to (standard output when unset).
//
// A script has one step a line; blank lines and lines starting with "#" are skipped. Widgets are
// named by object name and only visible ones count; the last argument may hold blanks.
//   wait <name>            until a widget of that name is visible
//   enabled <name>         until it is visible and enabled
//   click <name>           clicks the visible, enabled button of that name (queued, so a modal
//                          dialog it opens does not hold the script up)
//   choose <path>          picks path in the visible file dialog and accepts it
//   type <name> <text>     replaces the text of the visible line edit of that name, as typed
//   text <name> <text>     until the widget's text (label, line edit, button, text box, title)
//                          holds <text>
//   advances <name>        until the value (below) of the widget of that name changes
//   value <name>           reports "VALUE <name> <value>" of a slider, spin box or progress bar,
//                          else of its text
//   pause <ms>             lets the program run for ms without polling it
//   idle <ms> <file>       lets the program run for ms and fails if file grew meanwhile
//   shot <name> <png>      writes a picture of the widget of that name
//   timeout <s>            the time a later step may wait (60 s at first)
// It reports "OK <step>" for each step done and "DONE" after the last; a step that times out
// reports "FAIL <step>: <reason>" with the visible windows, and the program then ends with 3.

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGenericPlugin>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QTextEdit>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

constexpr int kPollMs = 25;
constexpr int kDefaultTimeOutMs = 60000;

QWidget* visibleWidget(const QString& name)
{
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        if (widget->objectName() == name && widget->isVisible())
            return widget;
    }
    return nullptr;
}

QString shownText(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* edit = qobject_cast<QTextEdit*>(widget))
        return edit->toPlainText();
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget))
        return edit->toPlainText();
    return widget->windowTitle();
}

QString shownValue(QWidget* widget)
{
    if (auto* slider = qobject_cast<QAbstractSlider*>(widget))
        return QString::number(slider->value());
    if (auto* box = qobject_cast<QSpinBox*>(widget))
        return QString::number(box->value());
    if (auto* bar = qobject_cast<QProgressBar*>(widget))
        return QString::number(bar->value());
    return shownText(widget);
}

class WindowDriver : public QObject {
public:
    WindowDriver(const QString& scriptPath, const QString& reportPath)
    {
        QFile script(scriptPath);
        if (script.open(QIODevice::ReadOnly | QIODevice::Text)) {
            const QStringList lines = QString::fromUtf8(script.readAll()).split(QLatin1Char('\n'));
            for (const QString& line : lines) {
                const QString step = line.trimmed();
                if (!step.isEmpty() && !step.startsWith(QLatin1Char('#')))
                    m_steps << step;
            }
        }
        m_report.setFileName(reportPath);
        if (reportPath.isEmpty() ? !m_report.open(stdout, QIODevice::WriteOnly)
                                 : !m_report.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::fprintf(stderr, "window driver: cannot write its report to %s\n", qPrintable(reportPath));
        if (!script.isOpen()) {
            fail(QStringLiteral("script"), QStringLiteral("cannot read ") + scriptPath);
            return;
        }
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, &WindowDriver::runStep);
        if (m_steps.isEmpty())
            report(QStringLiteral("DONE"));
        else
            m_timer.start(0);
    }

private:
    enum class Outcome { Done, Waiting };

    void report(const QString& line)
    {
        m_report.write(line.toUtf8() + '\n');
        m_report.flush();
    }

    [[noreturn]] void fail(const QString& step, const QString& reason)
    {
        QStringList windows;
        const QWidgetList tops = QApplication::topLevelWidgets();
        for (QWidget* top : tops) {
            if (top->isVisible())
                windows << QStringLiteral("%1 (%2)").arg(top->objectName(),
                                                         QString::fromLatin1(top->metaObject()->className()));
        }
        report(
            QStringLiteral("FAIL %1: %2; visible windows: %3").arg(step, reason, windows.join(QStringLiteral(", "))));
        m_report.close();
        ::_exit(3);
    }

    void runStep()
    {
        const QString step = m_steps.at(m_next);
        if (!m_stepClock.isValid())
            m_stepClock.start();
        int delayMs = kPollMs;
        if (perform(step, &delayMs) == Outcome::Done) {
            report(QStringLiteral("OK ") + step);
            m_stepClock.invalidate();
            m_firstValue.clear();
            if (++m_next == m_steps.size())
                report(QStringLiteral("DONE"));
            else
                m_timer.start(0);
            return;
        }
        if (m_stepClock.elapsed() > m_timeOutMs)
            fail(step, QStringLiteral("timed out after %1 ms").arg(m_timeOutMs));
        m_timer.start(delayMs);
    }

    // Does what step says, or says it waits; delayMs is when to come back.
    Outcome perform(const QString& step, int* delayMs)
    {
        const QString verb = step.section(QLatin1Char(' '), 0, 0);
        const QString first = step.section(QLatin1Char(' '), 1, 1, QString::SectionSkipEmpty);
        const QString rest = step.section(QLatin1Char(' '), 2, -1, QString::SectionSkipEmpty);
        const QString all = step.section(QLatin1Char(' '), 1, -1, QString::SectionSkipEmpty);
        if (verb == QLatin1String("timeout")) {
            m_timeOutMs = first.toInt() * 1000;
            return Outcome::Done;
        }
        if (verb == QLatin1String("pause") || verb == QLatin1String("idle")) {
            if (!m_isPausing) {
                m_isPausing = true;
                m_pausedFileSize = QFileInfo(rest).size();
                *delayMs = first.toInt();
                return Outcome::Waiting;
            }
            m_isPausing = false;
            if (verb == QLatin1String("idle") && QFileInfo(rest).size() != m_pausedFileSize) {
                QFile file(rest);
                file.open(QIODevice::ReadOnly);
                file.seek(m_pausedFileSize);
                fail(step, QStringLiteral("the file grew by: ") + QString::fromUtf8(file.readAll()));
            }
            return Outcome::Done;
        }
        if (verb == QLatin1String("choose")) {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return Outcome::Waiting;
            dialog->selectFile(all);
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            return Outcome::Done;
        }
        QWidget* widget = visibleWidget(first);
        if (!widget)
            return Outcome::Waiting;
        if (verb == QLatin1String("wait"))
            return Outcome::Done;
        if (verb == QLatin1String("enabled"))
            return widget->isEnabled() ? Outcome::Done : Outcome::Waiting;
        if (verb == QLatin1String("click")) {
            auto* button = qobject_cast<QAbstractButton*>(widget);
            if (!button)
                fail(step, QStringLiteral("not a button"));
            if (!button->isEnabled())
                return Outcome::Waiting;
            QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
            return Outcome::Done;
        }
        if (verb == QLatin1String("type")) {
            auto* edit = qobject_cast<QLineEdit*>(widget);
            if (!edit)
                fail(step, QStringLiteral("not a line edit"));
            edit->selectAll();
            edit->insert(rest);
            return Outcome::Done;
        }
        if (verb == QLatin1String("text"))
            return shownText(widget).contains(rest) ? Outcome::Done : Outcome::Waiting;
        if (verb == QLatin1String("advances")) {
            const QString value = shownValue(widget);
            if (m_firstValue.isNull()) {
                m_firstValue = value;
                return Outcome::Waiting;
            }
            return value != m_firstValue ? Outcome::Done : Outcome::Waiting;
        }
        if (verb == QLatin1String("value")) {
            report(QStringLiteral("VALUE %1 %2").arg(first, shownValue(widget)));
            return Outcome::Done;
        }
        if (verb == QLatin1String("shot")) {
            if (!widget->grab().save(rest))
                fail(step, QStringLiteral("cannot write ") + rest);
            return Outcome::Done;
        }
        fail(step, QStringLiteral("unknown step"));
    }

    QStringList m_steps;
    int m_next = 0;
    int m_timeOutMs = kDefaultTimeOutMs;
    bool m_isPausing = false;
    qint64 m_pausedFileSize = 0;
    // What an "advances" step saw first.
    QString m_firstValue;
    QElapsedTimer m_stepClock;
    QTimer m_timer;
    QFile m_report;
};

class WindowDriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "windowdriver.json")

public:
    QObject* create(const QString& name, const QString&) override
    {
        if (name.compare(QLatin1String("calorixwindowdriver"), Qt::CaseInsensitive) != 0)
            return nullptr;
        return new WindowDriver(qEnvironmentVariable("CALORIX_WINDOW_DRIVER_SCRIPT"),
                                qEnvironmentVariable("CALORIX_WINDOW_DRIVER_REPORT"));
    }
};

} // namespace

#include "WindowDriverPlugin.moc"
