// Leaks an object of ours that derives from QObject, with a 100 KB buffer and a timer it owns, and a
// block made while a widget paints, in an offscreen widget application like the widget tests'.
// LeakSanitizer must report both, under its fast unwinder and under full unwinding: a suppression
// that names a constructor of Qt's our objects pass through (their private parts point back to
// them) would hide every such leak, and one that names the offscreen platform would hide what our
// paint code leaks, whose full stack runs through the platform's expose; this program's tests then
// fail.

#include <QApplication>
#include <QByteArray>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class DeliberatelyLeakedObject : public QObject {
public:
    DeliberatelyLeakedObject() : m_payload(100 * 1024, 'x'), m_timer(new QTimer(this)) { m_timer->start(60000); }

private:
    QByteArray m_payload;
    QTimer* m_timer;
};

// Out of line, so that no pointer to the object stays in main's frame for the final check to find.
[[gnu::noinline]] void leakDeliberately()
{
    new DeliberatelyLeakedObject;
}

[[gnu::noinline]] void leakWhilePainting()
{
    char* const block = new char[4096];
    block[0] = 1;
}

// Paints once it is shown and exposed, and leaks a block each time, as a paint fault of ours would.
class LeakingWidget : public QWidget {
public:
    bool hasPainted() const { return m_hasPainted; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        leakWhilePainting();
        m_hasPainted = true;
    }

private:
    bool m_hasPainted = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    leakDeliberately();
    LeakingWidget window;
    window.resize(64, 48);
    window.show();
    // Ends once the window has painted (its expose comes through the event loop).
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &application, [&window] {
        if (window.hasPainted())
            QCoreApplication::quit();
    });
    poll.start(0);
    return application.exec();
}
