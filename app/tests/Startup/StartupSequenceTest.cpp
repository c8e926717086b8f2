#include "Startup/StartupSteps.h"

#include "Common/AppPaths.h"
#include "Common/GlobalAttribute.h"
#include "Common/PictureModel/SpotMarks.h"
#include "Database/SettingsDatabase.h"
#include "Database/TableCommonSetting.h"
#include "Startup/WorkerRegistry.h"
#include "UI/MainWindow/MainWindow.h"

#include "AppTestSupport.h"
#include "calorix/testsupport/DialogAnswerer.h"

#include <QApplication>
#include <QDir>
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
        explicit RecordedWindow(QStringList* record) : m_record(record) {}
        ~RecordedWindow() override { m_record->append(QStringLiteral("~window")); }

    private:
        QStringList* m_record;
    };

    QStringList record;
    bool databaseOpens = true;
    QWidget* window = nullptr;

    void installMessageLogger() override { note("installMessageLogger"); }
    void installExceptionFilter() override { note("installExceptionFilter"); }
    void loadVersionType() override { note("loadVersionType"); }
    QString configuredLanguage() override
    {
        note("configuredLanguage");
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
        window = created.get();
        return created;
    }
    int runEventLoop() override
    {
        record << QStringLiteral("runEventLoop, window shown: ") + (window->isVisible() ? "yes" : "no");
        return 7;
    }
    void waitForWorkers() override { note("waitForWorkers"); }
    void removeAllConnections() override { note("removeAllConnections"); }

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
    EXPECT_EQ(steps.record, expected);
}

// The real database and failure box, with a folder where the database file must go; the other
// steps stay recorded so the test process keeps its own logging.
class RealDatabaseSteps : public RecordingSteps {
public:
    bool openDatabase() override { return StartupSteps::openDatabase(); }
    void showDatabaseOpenFailure() override { StartupSteps::showDatabaseOpenFailure(); }
    void loadLanguage(const QString&) override { StartupSteps::loadLanguage(QStringLiteral("english")); }
};

TEST(StartupSequenceTest, TheFailureBoxSpeaksTheConfiguredLanguage)
{
    ScopedDataHome home;
    const QString databasePath = SettingsDatabase::databaseFilePath();
    ASSERT_TRUE(QDir().mkpath(databasePath));
    RealDatabaseSteps steps;
    DialogAnswerer answerer;
    answerer.clickButton(QStringLiteral("btnCWBConfirm"));

    EXPECT_EQ(runStartup(steps, nullptr), -1);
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
    ASSERT_TRUE(steps.openDatabase());
    steps.initAllTables();
    EXPECT_EQ(spotMarkMode(), SpotMarksBoth) << "the built-in row";
    ASSERT_TRUE(TableCommonSetting::setSettingValue(QStringLiteral("global_thermo_scale"), int(SpotMarksMinimum)));
    steps.initAllTables();
    EXPECT_EQ(spotMarkMode(), SpotMarksMinimum) << "the stored value at start";

    // A change the settings announce arrives at once, from the thread that announces it.
    std::thread announcer([] { emit GlobalAttribute::instance()->sglUpdateGlobalCurousType(SpotMarksHidden); });
    announcer.join();
    EXPECT_EQ(spotMarkMode(), SpotMarksHidden);
    steps.removeAllConnections();
    setSpotMarkMode(SpotMarksBoth);
}

// The real sequence from end to end, quit by a timer, with a worker thread and pool work that only
// end when shutdown cancels them.
TEST(StartupSequenceTest, TheRealSequenceShowsAWindowAndLeavesNoConnectionOrWorker)
{
    QThread worker;
    worker.start();
    std::atomic<bool> workerCancelled{false};
    WorkerRegistry::instance().add(&worker, [&] { workerCancelled = true; });
    QSemaphore release;
    QThreadPool::globalInstance()->start([&release] { release.acquire(); });
    WorkerRegistry::instance().add(&worker, [&release] { release.release(); });

    bool mainWindowShown = false;
    bool databaseInUse = false;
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
    qApp->setStyleSheet(QString());
}

} // namespace
