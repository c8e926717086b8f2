// The floor of the start-up bench: the smallest Qt Widgets program with a window, a label and a
// button, started the way the bench starts Calorix, and like it with plain raster windows, so that
// neither loads the GL stack to show its first window.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("An empty window"), &window));
    auto* button = new QPushButton(QStringLiteral("Close"), &window);
    layout->addWidget(button);
    QObject::connect(button, &QPushButton::clicked, &window, &QWidget::close);
    window.show();
    return QApplication::exec();
}
