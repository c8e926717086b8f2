#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class SingleApplication;

// The program's start-up and shutdown, one call per step, so that tests can record the order and
// replace a step (the failure path, a window of their own). The defaults do the real work; they
// run on the GUI thread, in the order runStartup calls them.
class StartupSteps {
public:
    virtual ~StartupSteps();

    // Logging and the Qt message handler, in the edition's data folder, and the log's first line
    // (version, edition, Qt, system, data folder); stops the program when the properties file is missing.
    virtual void installMessageLogger();
    // The crash filter, and the end a SIGTERM asks for: as a close, without questions (EndOnSignal.h).
    virtual void installExceptionFilter();
    // The edition number from the compiled-in edition file.
    virtual void loadVersionType();
    // The language of the configuration file (its first use reads the file).
    virtual QString configuredLanguage();
    virtual void loadLanguage(const QString& language);
    // Starts reading the fonts on a worker thread; runStartup joins it before the failure box or
    // the window, whatever the other steps do.
    virtual void loadFonts();
    virtual void loadStyleSheet();
    virtual bool openDatabase();
    // The modal box that tells the user the settings database cannot be opened.
    virtual void showDatabaseOpenFailure();
    // The tables, and the one setting the picture model takes from them (its spot marks).
    virtual void initAllTables();
    virtual void loadPageTemplates();
    // The picture records' meta types and the built-in palettes.
    virtual void loadPalettes();
    virtual std::unique_ptr<QWidget> createMainWindow();
    // The event loop; its result is the program's exit code.
    virtual int runEventLoop();
    // First finishes what the user started (a recording's files, a save), each as long as its disk
    // answers, and logs what it finished and what it left; from then on every read of a user's file
    // gives up; then stops and waits a few seconds at most for every worker and every job of the room
    // of users' files. True when all ended; false when one is still blocked (a read the kernel holds)
    // and is left behind.
    virtual bool waitForWorkers();
    virtual void removeAllConnections();
    // The end when workers are left behind: the log flushed, the process ends with exitCode at
    // once, without the teardown that would wait for them or free what they still use.
    virtual void endLeavingWorkersBehind(int exitCode);
};

// Everything after the single-instance check: brings the services up in their fixed order, shows
// the main window, runs the event loop and shuts down: the single-instance channel goes at once, so
// a later start shows its own window meanwhile, and the end waits a bounded time for the workers. Returns the event
// loop's exit code, or -1 when the settings database cannot be opened (then no table is set up and no window made). The
// window is destroyed on return, after the database connections are gone. application (null in
// tests that run without one) shows the window again when a later start hands over.
int runStartup(StartupSteps& steps, SingleApplication* application);

// The program: first the command line's questions (CommandLine.h: the usage, the version, or 1 when
// no window can be shown), then one instance per user (a second start returns 0 before anything
// else runs), then runStartup.
int calorixMain(int argc, char** argv, StartupSteps& steps);
