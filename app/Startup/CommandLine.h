#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The program takes no arguments of its own: it opens its window, and everything is opened from
// there. Before anything else runs, main looks at its command line for the few questions it answers
// without a window, and at whether a window can be shown at all; Qt's own options (-platform,
// -style, ...) and any other argument go on to Qt unchanged.

enum class CommandLineAction {
    Start,
    // "--help" or "-h": the usage on standard output, then the program ends with 0.
    PrintUsage,
    // "--version": the version line on standard output, then the program ends with 0.
    PrintVersion,
    // No display to open a window on: the message on standard error, then the program ends with 1.
    NoGraphicalSession,
};

// arguments without the program's name. A window can be shown when Qt is told its platform
// (QT_QPA_PLATFORM, or the -platform option) or an X11 or Wayland display is named (DISPLAY,
// WAYLAND_DISPLAY).
CommandLineAction commandLineAction(const QStringList& arguments, const QProcessEnvironment& environment);

// "Calorix <version> (edition <n>)", of the edition compiled in.
QString programVersionLine();
// The usage text for program (the name it was started by), ending with a line feed.
QString programUsage(const QString& program);
// What the program says when no window can be shown, ending with a line feed.
QString noGraphicalSessionMessage(const QString& program);
