// The floor of the start-up bench: the smallest Qt Widgets program with a window, a label and a
// button, started the way the bench starts Calorix, and like it with plain raster windows, so that
// neither loads the GL stack to show its first window.
//
// Under CALORIX_LOG_PAGE_PAINTS (the first-click bench) the window fills the screen, its button
// stands where the program's second page button does and shows a second page, and the page's
// first paint is logged as the program logs it.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

class PaintLog : public QObject {
public:
    explicit PaintLog(QWidget* page) : QObject(page), m_page(page) { page->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_page && event->type() == QEvent::Paint) {
            m_page->removeEventFilter(this);
            QTimer::singleShot(0, this, [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::fprintf(stderr, "page painted floorPage at %lld\n",
                             static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000);
                std::fflush(stderr);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_page;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    QWidget window;
    if (std::getenv("CALORIX_LOG_PAGE_PAINTS") != nullptr) {
        window.setWindowFlags(Qt::FramelessWindowHint);
        window.setGeometry(0, 0, 1600, 1000);
        auto* button = new QPushButton(QStringLiteral("Page"), &window);
        button->setGeometry(297, 2, 80, 36);
        auto* stack = new QStackedWidget(&window);
        stack->setGeometry(0, 40, 1600, 960);
        stack->addWidget(new QLabel(QStringLiteral("An empty window"), stack));
        auto* page = new QLabel(QStringLiteral("A second page"), stack);
        page->setAutoFillBackground(true);
        stack->addWidget(page);
        QObject::connect(button, &QPushButton::clicked, stack, [stack, page] {
            new PaintLog(page);
            stack->setCurrentWidget(page);
        });
        window.show();
        return QApplication::exec();
    }
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("An empty window"), &window));
    auto* button = new QPushButton(QStringLiteral("Close"), &window);
    layout->addWidget(button);
    QObject::connect(button, &QPushButton::clicked, &window, &QWidget::close);
    window.show();
    return QApplication::exec();
}
