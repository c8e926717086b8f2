// Leaks an object of ours that derives from QObject, with a 100 KB buffer and a timer it owns, in an
// offscreen widget application like the widget tests'. LeakSanitizer must report it: a suppression
// that names a constructor of Qt's our objects pass through (their private parts point back to
// them) would hide every such leak, and this program's test then fails.

#include <QApplication>
#include <QByteArray>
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

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    leakDeliberately();
    QWidget window;
    window.show();
    QTimer::singleShot(0, &application, &QCoreApplication::quit);
    return application.exec();
}
