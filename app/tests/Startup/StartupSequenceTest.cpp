/*
 * Drives runStartup with replaced and with real steps, and checks the order of the steps, the exit
 * code and what remains when it returns. RecordingSteps writes step names into a string list
 * instead of doing the work; its subclasses put single real steps back, so a test runs just the
 * part it is about. Other tests use StartupSteps itself. Font substitutions, the style sheet, the
 * spot mark mode, the program-end state and the database connections belong to the whole process,
 * so the tests clear or reset what the next one would stumble over.
 */
#include "Startup/StartupSteps.h"

#include "Common/AppPaths.h"
#include "Common/GlobalAttribute.h"
#include "Common/PictureModel/SpotMarks.h"
#include "Common/UserFiles/ReadThrough.h"
#include "Common/UserFiles/UserFileRoom.h"
#include "Database/SettingsDatabase.h"
#include "Database/TableCommonSetting.h"
#include "Startup/WorkerRegistry.h"
#include "UI/MainWindow/MainWindow.h"

#include "AppTestSupport.h"
#include "StallingFileReads.h"
#include "calorix/testsupport/DialogAnswerer.h"
#include "calorix/testsupport/TempDir.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using calorix::apptest::ScopedDataHome;
using calorix::testsupport::DialogAnswerer;

namespace {

// Records every step instead of running it; the database opens or not as told.
class RecordingSteps : public StartupSteps {
public:
    // A window that notes its own end in the record.
    class RecordedWindow : public QWidget {
    public:
        // The record is borrowed and written to in the destructor, so it has to outlive the
        // window; here it is a member of the steps object, which outlives runStartup.
        explicit RecordedWindow(QStringList* record) : m_record(record) {}
        ~RecordedWindow() override { m_record->append(QStringLiteral("~window")); }

    private:
        QStringList* m_record;
    };

    QStringList record;
    bool databaseOpens = true;
    // Not owned. Null until createMainWindow has run, and dangling once runStartup has destroyed
    // the window.
    QWidget* window = nullptr;

    void installMessageLogger() override { note("installMessageLogger"); }
    void installExceptionFilter() override { note("installExceptionFilter"); }
    void loadVersionType() override { note("loadVersionType"); }
    QString configuredLanguage() override
    {
        note("configuredLanguage");
        // Comes back in the record as "loadLanguage german", which shows that this result is what
        // runStartup passes on.
        return QStringLiteral("german");
    }
    void loadLanguage(const QString& language) override { record << QStringLiteral("loadLanguage ") + language; }
    void loadFonts() override { note("loadFonts"); }
    void loadStyleSheet() override { note("loadStyleSheet"); }
    bool openDatabase() override
    {
        note("openDatabase");
        return databaseOpens;
    }
    void showDatabaseOpenFailure() override { note("showDatabaseOpenFailure"); }
    void initAllTables() override { note("initAllTables"); }
    void loadPageTemplates() override { note("loadPageTemplates"); }
    void loadPalettes() override { note("loadPalettes"); }
    std::unique_ptr<QWidget> createMainWindow() override
    {
        note("createMainWindow");
        auto created = std::make_unique<RecordedWindow>(&record);
        // Taken before ownership goes to the caller, because runEventLoop needs the window to ask
        // whether it is visible.
        window = created.get();
        return created;
    }
    int runEventLoop() override
    {
        // The visibility is read at the moment the loop would start, so a window shown too late is
        // recorded as "no".
        record << QStringLiteral("runEventLoop, window shown: ") + (window->isVisible() ? "yes" : "no");
        return 7;
    }
    bool waitForWorkers() override
    {
        note("waitForWorkers");
        // True lets the sequence go on to removeAllConnections; a false answer leads to
        // endLeavingWorkersBehind instead.
        return true;
    }
    void removeAllConnections() override { note("removeAllConnections"); }
    void endLeavingWorkersBehind(int exitCode) override
    {
        // Returns like a normal step, so runStartup carries on and "~window" still follows in the
        // record.
        record << QStringLiteral("endLeavingWorkersBehind %1").arg(exitCode);
    }

private:
    void note(const char* step) { record << QString::fromLatin1(step); }
};

TEST(StartupSequenceTest, StepsRunInTheirFixedOrderAndTheWindowGoesLast)
{
    RecordingSteps steps;
    EXPECT_EQ(runStartup(steps, nullptr), 7) << "the event loop's result is the exit code";
    const QStringList expected{
        "loadVersionType",
        "installMessageLogger",
        "installExceptionFilter",
        "configuredLanguage",
        "loadLanguage german",
        "loadFonts",
        "loadStyleSheet",
        "openDatabase",
        "initAllTables",
        "loadPageTemplates",
        "loadPalettes",
        "createMainWindow",
        "runEventLoop, window shown: yes",
        "waitForWorkers",
        "removeAllConnections",
        "~window",
    };
    // The whole list is compared, so a missing, additional or swapped step fails. The 7 from
    // runEventLoop is returned although three more entries follow it.
    EXPECT_EQ(steps.record, expected);
}

TEST(StartupSequenceTest, AnUnopenableDatabaseEndsWithMinusOneBeforeAnyTableOrWindow)
{
    RecordingSteps steps;
    steps.databaseOpens = false;
    EXPECT_EQ(runStartup(steps, nullptr), -1);
    const QStringList expected{
        "loadVersionType",    "installMessageLogger", "installExceptionFilter",
        "configuredLanguage", "loadLanguage german",  "loadFonts",
        "loadStyleSheet",     "openDatabase",         "showDatabaseOpenFailure",
    };
    // The list ends with the failure box: no table, page template, palette or window step follows,
    // and neither waitForWorkers nor removeAllConnections is called on this path.
    EXPECT_EQ(steps.record, expected);
}

// The real font worker, and a window and failure box that only note whether the UI's family has
// its stand-in yet: set by the join, so a step that laid out text now would race the worker.
class FontWatchingSteps : public RecordingSteps {
public:
    // Starts false, so the test also fails if neither of the two watched steps is reached.
    bool standInAtFirstText = false;

    // Goes straight to the real step, past RecordingSteps, so "loadFonts" does not appear in this
    // record.
    void loadFonts() override { StartupSteps::loadFonts(); }
    void showDatabaseOpenFailure() override { noteStandIn(); }
    std::unique_ptr<QWidget> createMainWindow() override
    {
        noteStandIn();
        return RecordingSteps::createMainWindow();
    }

private:
    // QFont::substitutes gives an empty list for a family without substitutes, so a non-empty one
    // means the worker's result has been applied.
    void noteStandIn() { standInAtFirstText = !QFont::substitutes(QStringLiteral("Source Han Sans CN")).isEmpty(); }
};

TEST(StartupSequenceTest, TheFontWorkerIsJoinedBeforeTheFirstTextWhateverTheStepsDo)
{
    for (const bool databaseOpens : {true, false}) {
        SCOPED_TRACE(databaseOpens ? "the window" : "the failure box");
        QFont::removeSubstitutions(QStringLiteral("Source Han Sans CN"));
        FontWatchingSteps steps;
        steps.databaseOpens = databaseOpens;
        // With true the flag is set from createMainWindow, with false from
        // showDatabaseOpenFailure; the exit code is covered by the tests above.
        runStartup(steps, nullptr);
        EXPECT_TRUE(steps.standInAtFirstText);
    }
}

// The real database and failure box, with a folder where the database file must go; the other
// steps stay recorded so the test process keeps its own logging.
class RealDatabaseSteps : public RecordingSteps {
public:
    bool openDatabase() override { return StartupSteps::openDatabase(); }
    void showDatabaseOpenFailure() override { StartupSteps::showDatabaseOpenFailure(); }
    // Takes English whatever is passed in, here "german" from configuredLanguage, so the box can
    // be compared with English texts.
    void loadLanguage(const QString&) override { StartupSteps::loadLanguage(QStringLiteral("english")); }
};

TEST(StartupSequenceTest, TheFailureBoxSpeaksTheConfiguredLanguage)
{
    ScopedDataHome home;
    const QString databasePath = SettingsDatabase::databaseFilePath();
    // Creates a folder with the very name of the database file, parents included, so opening the
    // database there fails.
    ASSERT_TRUE(QDir().mkpath(databasePath));
    RealDatabaseSteps steps;
    DialogAnswerer answerer;
    // Arranged before the start, because the box comes up while runStartup is still running and
    // nothing after that call could click it.
    answerer.clickButton(QStringLiteral("btnCWBConfirm"));

    EXPECT_EQ(runStartup(steps, nullptr), -1);
    // The failure path does not reach removeAllConnections, and RecordingSteps would merely note
    // it, so the test drops the connections itself.
    SettingsDatabase::removeAllConnections();
    StartupSteps().loadLanguage(QStringLiteral("none"));

    ASSERT_EQ(answerer.seen().size(), 1);
    EXPECT_EQ(answerer.seen().at(0).dialogObjectName, QStringLiteral("CustomWarningBox"));
    EXPECT_EQ(answerer.seen().at(0).text(QStringLiteral("labelCWBTitle")), QStringLiteral("Tip"));
    EXPECT_EQ(answerer.seen().at(0).text(QStringLiteral("labelCWBText")),
              QStringLiteral("Open program database failed！"));
    EXPECT_FALSE(steps.record.contains(QStringLiteral("createMainWindow")));
    EXPECT_TRUE(QFileInfo(databasePath).isDir()) << "nothing was made in its place";
}

TEST(StartupSequenceTest, TheTablesHandTheSpotMarkSettingToThePictureModel)
{
    ScopedDataHome home;
    StartupSteps steps;
    // The steps are called by hand here, so their order is up to the test: the tables need the
    // open database.
    ASSERT_TRUE(steps.openDatabase());
    steps.initAllTables();
    EXPECT_EQ(spotMarkMode(), SpotMarksBoth) << "the built-in row";
    ASSERT_TRUE(TableCommonSetting::setSettingValue(QStringLiteral("global_thermo_scale"), int(SpotMarksMinimum)));
    // Plays the part of the next start: the stored row has to survive the second call and not be
    // replaced by the built-in one.
    steps.initAllTables();
    EXPECT_EQ(spotMarkMode(), SpotMarksMinimum) << "the stored value at start";

    // A change the settings announce arrives at once, from the thread that announces it.
    std::thread announcer([] { emit GlobalAttribute::instance()->sglUpdateGlobalCurousType(SpotMarksHidden); });
    // No event loop runs between the join and the check, so a queued delivery would still be
    // pending. The check holds because the new mode is set before the announcing thread ends.
    announcer.join();
    EXPECT_EQ(spotMarkMode(), SpotMarksHidden);
    steps.removeAllConnections();
    // The mode outlives this test, so it goes back to the value of the built-in row.
    setSpotMarkMode(SpotMarksBoth);
}

// The real sequence from end to end, quit by a timer, with a worker thread and pool work that only
// end when shutdown cancels them.
TEST(StartupSequenceTest, TheRealSequenceShowsAWindowAndLeavesNoConnectionOrWorker)
{
    QThread worker;
    worker.start();
    std::atomic<bool> workerCancelled{false};
    // This callback just notes that it was called; the thread itself sits in its event loop until
    // shutdown ends it.
    WorkerRegistry::instance().add(&worker, [&] { workerCancelled = true; });
    QSemaphore release;
    QThreadPool::globalInstance()->start([&release] { release.acquire(); });
    // A second callback under the same thread. Both have to be kept: if this one replaced the
    // first, workerCancelled would stay false, and if it were dropped, the pool job would wait on
    // the semaphore for good.
    WorkerRegistry::instance().add(&worker, [&release] { release.release(); });

    bool mainWindowShown = false;
    bool databaseInUse = false;
    // Set before the start but fired by the event loop, so it sees the program while it runs.
    // Window and connections are gone once runStartup returns, hence the two flags.
    QTimer::singleShot(0, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<MainWindow*>(window) && window->isVisible())
                mainWindowShown = true;
        }
        databaseInUse = !QSqlDatabase::connectionNames().isEmpty();
        QCoreApplication::exit(0);
    });
    StartupSteps steps;
    EXPECT_EQ(runStartup(steps, nullptr), 0);
    EXPECT_TRUE(userfileroom::isProgramEnding()) << "every read of a user's file gives up from the end on";
    // The ending state is process-wide; left on, it would make the reads of later tests give up.
    userfileroom::cancelProgramEndForTesting();

    EXPECT_TRUE(mainWindowShown);
    EXPECT_TRUE(databaseInUse) << "the tables were set up";
    EXPECT_TRUE(QFileInfo::exists(SettingsDatabase::databaseFilePath()));
    EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());
    EXPECT_TRUE(workerCancelled);
    EXPECT_FALSE(worker.isRunning());
    EXPECT_EQ(QThreadPool::globalInstance()->activeThreadCount(), 0);
    EXPECT_EQ(WorkerRegistry::instance().runningCount(), 0);
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<MainWindow*>(window)) << "the window went with runStartup";
    // The real start-up styled the shared application, which later tests expect without a style
    // sheet.
    qApp->setStyleSheet(QString());
}

// The real end's wait, with what a close can meet: a pool job reading a user's file on a disk that
// stopped answering (its read gives up at the end, the kernel's read stays blocked) and a pool job
// blocked where no flag reaches. Either is left behind within a few seconds: the process then ends
// at once, without removing the connections a worker may still use or tearing the window down.
class RealEndSteps : public RecordingSteps {
public:
    bool waitForWorkers() override
    {
        record << QStringLiteral("waitForWorkers");
        // The note comes first, so the record shows when the wait began, and the real result then
        // decides how the sequence ends.
        return StartupSteps::waitForWorkers();
    }
};

TEST(StartupSequenceTest, TheEndLeavesAWorkerStillBlockedBehindWithinAFewSeconds)
{
    calorix::testsupport::TempDir dir;
    const QString picture = QString::fromStdString(dir.writeFile("IRI_1.jpg", std::string(64 * 1024, 'p')));
    for (const bool isReadBlocked : {true, false}) {
        SCOPED_TRACE(isReadBlocked ? "a read of a user's file" : "a job no flag reaches");
        // In place before the job starts, so that the read in the first turn runs into the stall;
        // the second turn reads nothing through it.
        auto disk = std::make_unique<calorix::apptest::StallingFileReads>(
            calorix::apptest::StallingFileReads::StallClock::StandsStill, false, 0);
        QSemaphore release;
        std::atomic<bool> isReadGivenUp{false};
        if (isReadBlocked) {
            QThreadPool::globalInstance()->start([&picture, &isReadGivenUp] {
                isReadGivenUp = readUserFile(picture, 1 << 20, {}).result == ReadThroughResult::GivenUp;
            });
            // Without this wait the end could come before the read has begun to block, and the
            // case would prove nothing.
            ASSERT_TRUE(disk->waitUntilBlocked());
        } else {
            // The semaphore starts empty and the job is not entered in WorkerRegistry, so no
            // cancel callback can free it.
            QThreadPool::globalInstance()->start([&release] { release.acquire(); });
        }
        RealEndSteps steps;
        EXPECT_EQ(runStartup(steps, nullptr), 7);
        const QStringList expected{"runEventLoop, window shown: yes", "waitForWorkers", "endLeavingWorkersBehind 7",
                                   "~window"};
        // Compares the last four entries, as the earlier order has its own test. Here
        // removeAllConnections is absent, and the loop's 7 is handed on as the exit code.
        EXPECT_EQ(steps.record.mid(steps.record.size() - 4), expected);
        // True in the first turn, where the read must have given up by itself while the disk was
        // still blocked; false in the second, where no read took place.
        EXPECT_EQ(isReadGivenUp.load(), isReadBlocked);
        // Both blocks are lifted before the wait below. The jobs hold references to this turn's
        // semaphore and flag, so they must have finished before the turn ends.
        release.release();
        disk.reset();
        userfileroom::cancelProgramEndForTesting();
        EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(10000));
    }
}

} // namespace
