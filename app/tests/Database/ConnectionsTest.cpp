/*
 * Checks that the settings database gives each thread its own clone of one base connection,
 * numbers the clones upwards and drops a clone when its thread ends. The tests run statements on
 * QThreads and plain threads, then compare the names registered with QSqlDatabase, which is one
 * list for the whole process. The base is QX17B and the clones are QX17B_0, QX17B_1 and so on.
 * start() has to come first wherever a valid connection is expected, and the fixture removes all
 * connections after each test.
 */
#include "DatabaseTestSupport.h"

#include "Database/SettingsDatabase.h"
#include "Database/TableCommonSetting.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace {

using calorix::apptest::MessageCapture;
using calorix::apptest::SettingsDatabaseTest;
using calorix::apptest::writeFile;

// The clone names the program has registered.
QStringList programConnections()
{
    // The pattern is anchored at the start, so connections under other names, such as those of
    // SqlFile, are not counted. Sorting makes the list comparable with a fixed one.
    QStringList names = QSqlDatabase::connectionNames().filter(QRegularExpression(QStringLiteral("^QX17B")));
    names.sort();
    return names;
}

// Runs work on a new QThread and waits for it to end; returns the clone name work saw.
QString nameSeenOnQThread(const std::function<void()>& work)
{
    QString name;
    // The promise makes the hand-over visible to the thread sanitizer, which cannot see into Qt.
    std::promise<void> done;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        work();
        name = SettingsDatabase::getConnection().connectionName();
        done.set_value();
    }));
    thread->start();
    done.get_future().wait();
    // The promise is fulfilled while the thread is still running, so it says nothing about the
    // clone's removal. Only after this wait may a caller expect the name to be gone.
    EXPECT_TRUE(thread->wait(30000));
    return name;
}

using Connections = SettingsDatabaseTest;

TEST_F(Connections, EveryThreadWorksOnItsOwnCloneRemovedWhenTheThreadEnds)
{
    MessageCapture capture;
    start();
    EXPECT_EQ(SettingsDatabase::getConnection().connectionName(), QStringLiteral("QX17B_0"))
        << "the set-up's first statement made the GUI thread's clone";
    EXPECT_EQ(programConnections().size(), 2) << "base and the GUI thread's clone";

    // The settings dialog saves on a new thread each time.
    const QString firstWorker = nameSeenOnQThread([] {
        EXPECT_TRUE(TableCommonSetting::setSettingValue(QStringLiteral("temperature_unit"), 1));
        EXPECT_TRUE(TableCommonSetting::setSettingValue(QStringLiteral("distance_unit"), 2));
    });
    EXPECT_EQ(firstWorker, QStringLiteral("QX17B_1")) << "a second operation on one thread makes no new clone";
    EXPECT_FALSE(programConnections().contains(firstWorker)) << "the clone went with its thread";

    const QString secondWorker = nameSeenOnQThread(
        [] { EXPECT_TRUE(TableCommonSetting::setSettingValue(QStringLiteral("temperature_unit"), 2)); });
    // Number 1 is free again by now but is not reused, so a late clean-up can never hit another
    // thread's clone by name.
    EXPECT_EQ(secondWorker, QStringLiteral("QX17B_2")) << "a new thread always gets a new name";

    std::string plainThreadName;
    // A thread that Qt did not create must get a clone and lose it again in the same way.
    std::thread plain([&] {
        EXPECT_TRUE(TableCommonSetting::setSettingValue(QStringLiteral("temperature_unit"), 0));
        plainThreadName = SettingsDatabase::getConnection().connectionName().toStdString();
    });
    plain.join();
    EXPECT_EQ(plainThreadName, "QX17B_3");

    // Three workers have come and gone, and only the base and the GUI thread's clone remain.
    EXPECT_EQ(programConnections(), (QStringList{"QX17B", "QX17B_0"}));
    EXPECT_TRUE(capture.warnings().isEmpty()) << capture.warnings().join(QLatin1Char('\n')).toStdString();
}

TEST_F(Connections, ManyShortThreadsLeaveNoConnectionBehind)
{
    start();
    MessageCapture capture;
    std::vector<std::thread> threads;
    for (int index = 0; index < 8; ++index) {
        threads.emplace_back([index] {
            // All threads write the same key, 40 writes in all: thread 0 writes 0, 1, 0, 1, 0
            // while thread 1 writes 1, 0, 1, 0, 1. Each write must succeed in spite of the others.
            for (int round = 0; round < 5; ++round)
                EXPECT_TRUE(TableCommonSetting::setSettingValue(QStringLiteral("palette_save"), (index + round) % 2));
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(programConnections(), (QStringList{"QX17B", "QX17B_0"}));
    EXPECT_TRUE(capture.warnings().isEmpty()) << capture.warnings().join(QLatin1Char('\n')).toStdString();
}

TEST_F(Connections, RemoveAllConnectionsLeavesNoneAndTheNextStartNumbersAgain)
{
    start();
    std::thread worker([] { SettingsDatabase::getConnection(); });
    worker.join();
    std::promise<void> cloned;
    std::promise<void> release;
    // This thread keeps its clone alive until release is set, so that removeAllConnections meets a
    // connection whose thread is still running.
    std::thread living([&] {
        SettingsDatabase::getConnection();
        cloned.set_value();
        release.get_future().wait();
    });
    EXPECT_EQ(cloned.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
    // The base, the GUI thread's clone and the living thread's. The joined worker's clone is
    // already gone.
    EXPECT_EQ(programConnections().size(), 3);

    // Must come before release: otherwise the living thread would end and take its clone away by
    // itself.
    SettingsDatabase::removeAllConnections();
    EXPECT_TRUE(programConnections().isEmpty());
    release.set_value();
    living.join();
    EXPECT_TRUE(programConnections().isEmpty()) << "a thread ending later removes nothing of a new start";

    start();
    EXPECT_EQ(SettingsDatabase::getConnection().connectionName(), QStringLiteral("QX17B_0"));
}

TEST_F(Connections, AFileThatCannotBeOpenedAsADatabaseFailsTheOpen)
{
    const QString path = databasePath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));

    ASSERT_TRUE(QDir().mkdir(path)) << "a folder where the file must go";
    EXPECT_FALSE(SettingsDatabase::openDatabase());
    // Clears what the failed open may have registered, so the second attempt starts afresh.
    SettingsDatabase::removeAllConnections();
    ASSERT_TRUE(QDir().rmdir(path));

    // SQLite does not read a file's content when it opens it, so the failure has to come from a
    // statement that does.
    writeFile(path, QByteArray("this is a text file, not a database; ").repeated(200));
    EXPECT_FALSE(SettingsDatabase::openDatabase());
}

TEST_F(Connections, NoConnectionBeforeTheDatabaseIsOpened)
{
    EXPECT_FALSE(SettingsDatabase::getConnection().isValid());
    EXPECT_FALSE(TableCommonSetting::setSettingValue(QStringLiteral("temperature_unit"), 1));
    // Asking too early must not register a name either.
    EXPECT_TRUE(programConnections().isEmpty());
}

} // namespace
