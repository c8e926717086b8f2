#include "calorix/testsupport/WidgetLeakCheck.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <typeinfo>

namespace calorix::testsupport {

namespace {

// Windows Qt makes and keeps for itself: the tool tip and the what's-this text of the last one
// shown.
bool isQtsOwn(const QWidget* window)
{
    const char* className = window->metaObject()->className();
    return std::strcmp(className, "QTipLabel") == 0 || std::strcmp(className, "QWhatsThat") == 0;
}

// The class the widget was made as, also where it declares no meta-object of its own.
std::string classNameOf(const QWidget* window)
{
    const char* mangled = typeid(*window).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    const std::string name = status == 0 && demangled != nullptr ? demangled : mangled;
    std::free(demangled);
    return name;
}

QWidgetList windowsLeftAlive()
{
    QWidgetList alive;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->parentWidget() == nullptr && !isQtsOwn(window))
            alive.append(window);
    }
    return alive;
}

} // namespace

int reportWidgetsLeftAlive()
{
    // A widget whose deletion was asked for before the end is not left alive: let the deletions
    // and the events that ask for them run, until nothing more goes.
    QWidgetList alive = windowsLeftAlive();
    for (int pass = 0; pass < 10 && !alive.isEmpty(); ++pass) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QWidgetList left = windowsLeftAlive();
        if (left.size() == alive.size())
            break;
        alive = left;
    }
    if (alive.isEmpty())
        return 0;
    std::fprintf(stderr, "%d widget(s) of the tests left alive after the last test:\n", int(alive.size()));
    for (const QWidget* window : alive) {
        std::fprintf(stderr, "  %s \"%s\"%s%s\n", classNameOf(window).c_str(),
                     window->objectName().toLocal8Bit().constData(), window->isVisible() ? ", shown" : "",
                     window->styleSheet().isEmpty() ? "" : ", styled");
    }
    return int(alive.size());
}

} // namespace calorix::testsupport
