/*
 * Decides from the arguments and the environment whether the program starts, answers a question or
 * stops for want of a display, and builds the texts for the cases that end it. commandLineAction
 * only returns its verdict; printing and ending are left to the caller. The usage embeds the
 * version line, and both take the edition from compiledEdition, so they agree on it.
 */
#include "Startup/CommandLine.h"

#include "Common/AppPaths.h"
#include "Common/ConfigInfo.h"
#include "Common/EditionBranding.h"

namespace {

// What a virtual display for a try needs: a screen as large as the window's default size.
QString xvfbCommand(const QString& program)
{
    return QStringLiteral("xvfb-run -a -s \"-screen 0 1600x1000x24\" ") + program;
}

int compiledEdition()
{
    // Loaded on each call, so the texts do not rely on an earlier step having loaded the edition.
    ConfigInfo::loadVersionType();
    return ConfigInfo::getVersionType();
}

} // namespace

CommandLineAction commandLineAction(const QStringList& arguments, const QProcessEnvironment& environment)
{
    // The questions come before the display checks, so they are answered without a display too.
    // The first one given wins: "--version -h" prints the version.
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return CommandLineAction::PrintUsage;
        if (argument == QLatin1String("--version"))
            return CommandLineAction::PrintVersion;
    }
    // A variable set to an empty string counts as unset, here and below.
    if (arguments.contains(QStringLiteral("-platform")) ||
        !environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        return CommandLineAction::Start;
    if (!environment.value(QStringLiteral("DISPLAY")).isEmpty() ||
        !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty())
        return CommandLineAction::Start;
    return CommandLineAction::NoGraphicalSession;
}

QString programVersionLine()
{
    return QStringLiteral("Calorix %1 (edition %2)").arg(getAppFileVersion()).arg(compiledEdition());
}

QString programUsage(const QString& program)
{
    const QString folder = editionFolderName(compiledEdition());
    // One arg call puts in all four values in a single pass, so a program named "a%2" keeps its
    // "%2".
    return QStringLiteral("Usage: %1\n"
                          "\n"
                          "%2: radiometric infrared pictures and videos.\n"
                          "It takes no arguments of its own: start it, then open pictures, videos, cameras and\n"
                          "reports from its window. Qt's own options (-platform, -style, ...) go to Qt.\n"
                          "  --help, -h   this text\n"
                          "  --version    the version and edition\n"
                          "\n"
                          "It needs a graphical session (X11 or Wayland). To try it without one:\n"
                          "  %3\n"
                          "Settings, database and log: ~/.local/share/%4/ ($XDG_DATA_HOME/%4/ when that is set).\n")
        .arg(program, programVersionLine(), xvfbCommand(program), folder);
}

QString noGraphicalSessionMessage(const QString& program)
{
    return QStringLiteral("Calorix needs a graphical session to show its window, and neither DISPLAY nor\n"
                          "WAYLAND_DISPLAY is set. Start it from a desktop session, or try it under a\n"
                          "virtual display:\n"
                          "  %1\n")
        .arg(xvfbCommand(program));
}
