/*
 * Exercises how a preference file is recognised, opened, imported and exported. The tests build
 * small SQLite files in temporary folders, hand them to the code under test and compare bytes or
 * folder listings from before and after. For the import, importOutcome packs the result of two
 * readers into one integer, so that importAs can run it in a child process under other folder
 * modes and get a plain number back. The export tests work on a started settings database and
 * inspect the file it writes. Several tests also expect that the special connection name is free
 * again when the work is done.
 */
#include "DatabaseTestSupport.h"

#include "Common/UserFiles/ReadThrough.h"
#include "Database/PreferenceFile.h"
#include "Database/SettingsDatabase.h"
#include "Database/TableCommonSetting.h"
#include "Database/TableRecentRecord.h"
#include "Database/TableTask.h"
#include "Database/TableUserInfo.h"
#include "Database/tablefolderpath.h"
#include "UI/SettingsPage/PreferenceImport.h"

#include "StallingFileReads.h"
#include "calorix/testsupport/OddPaths.h"
#include "calorix/testsupport/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSqlDatabase>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using calorix::apptest::readFile;
using calorix::apptest::SettingsDatabaseTest;
using calorix::apptest::SqlFile;
using calorix::apptest::writeFile;

// Column list for the hand-made settings tables. It is appended to a "CREATE TABLE name " prefix,
// so it must stay a bare parenthesised list without a table name.
const char* const kSettingsTable = "(setting_id INTEGER PRIMARY KEY NOT NULL,setting_name TEXT NOT "
                                   "NULL,setting_value TEXT NOT NULL,setting_value_type INTEGER,setting_value_desc "
                                   "TEXT)";

// A file to build from statements, and the verdict PreferenceFile::check must give on it.
struct PreferenceFileCase {
    // Ends up in the test's name through the generator below, so it may hold letters, digits and
    // underscores but no spaces, and must not repeat within the list.
    const char* description;
    QStringList statements;
    bool passes;
};

class PreferenceFileCheck : public testing::TestWithParam<PreferenceFileCase> {};

// The file's bytes are taken before and after the check, so even a change that no query would
// show, such as one in the file header, fails the test.
TEST_P(PreferenceFileCheck, AcceptsOnlyFilesWithBothSettingsTablesAndNeverChangesThem)
{
    calorix::testsupport::TempDir folder;
    const QString path = QString::fromStdString(folder.filePath("preferences.db"));
    {
        // The block ends the life of the building connection before the first snapshot, so nothing
        // it still does to the file can fall between the two reads being compared.
        SqlFile file(path);
        file.run(GetParam().statements);
    }
    const QByteArray before = readFile(path);

    EXPECT_EQ(PreferenceFile::check(path), GetParam().passes);

    EXPECT_EQ(readFile(path), before) << "the checked file is only read";
    // Connection names are global to the process. One left registered by the check would still be
    // found by the next code that uses the special name.
    EXPECT_FALSE(QSqlDatabase::contains(QString::fromLatin1(SettingsDatabase::specialConnectionName)));
}

// The accepted file has no ShortcutsSetting table, which shows that the check does not demand it.
// The view has the right name and, through Other, the right columns, so a check that merely
// selected from CommonSetting would wrongly accept it; the kind of object counts too.
INSTANTIATE_TEST_SUITE_P(
    , PreferenceFileCheck,
    testing::Values(PreferenceFileCase{"WithoutShortcuts",
                                       {QStringLiteral("CREATE TABLE CommonSetting ") + kSettingsTable,
                                        QStringLiteral("CREATE TABLE ReportSetting ") + kSettingsTable},
                                       true},
                    PreferenceFileCase{"WithoutReportSetting",
                                       {QStringLiteral("CREATE TABLE CommonSetting ") + kSettingsTable},
                                       false},
                    PreferenceFileCase{"CommonSettingIsAView",
                                       {QStringLiteral("CREATE TABLE Other ") + kSettingsTable,
                                        QStringLiteral("CREATE VIEW CommonSetting AS SELECT * FROM Other"),
                                        QStringLiteral("CREATE TABLE ReportSetting ") + kSettingsTable},
                                       false}),
    [](const testing::TestParamInfo<PreferenceFileCase>& info) { return std::string(info.param.description); });

TEST(PreferenceFileCheckOfOddFiles, FailsWithoutCreatingOrChangingAnything)
{
    calorix::testsupport::TempDir folder;
    // SQLite creates a missing database file on an ordinary open, so a check that opened the path
    // that way would return false and still leave an empty file behind.
    const QString missing = QString::fromStdString(folder.filePath("missing.db"));
    EXPECT_FALSE(PreferenceFile::check(missing));
    EXPECT_FALSE(QFileInfo::exists(missing));

    const QString text = QString::fromStdString(folder.filePath("notes.db"));
    // The text contains both table names, so searching the bytes for them would accept it. At 28
    // bytes a line it is 2800 bytes long, more than the 100-byte header of an SQLite file, so
    // shortness alone is no reason for refusing it.
    writeFile(text, QByteArray("CommonSetting ReportSetting\n").repeated(100));
    EXPECT_FALSE(PreferenceFile::check(text));
    EXPECT_EQ(readFile(text), QByteArray("CommonSetting ReportSetting\n").repeated(100));
}

TEST(PreferenceFileConnection, ReadsTheFileUnderTheSpecialNameUntilDestroyed)
{
    calorix::testsupport::TempDir folder;
    const QString path = QString::fromStdString(folder.filePath("preferences.db"));
    {
        SqlFile file(path);
        file.run({QStringLiteral("CREATE TABLE CommonSetting ") + kSettingsTable,
                  QStringLiteral("CREATE TABLE ReportSetting ") + kSettingsTable,
                  QStringLiteral("INSERT INTO CommonSetting VALUES (1, 'temperature_unit', '2', 0, '')")});
    }
    {
        // The inner block sets the lifetime under test: the special name is registered while this
        // object exists and must be gone right after the closing brace.
        PreferenceFile file(path);
        ASSERT_TRUE(file.isOpen());
        EXPECT_TRUE(file.hasPreferenceTables());
        // The name is spelled out instead of being taken from SettingsDatabase, so changing the
        // constant there makes this test fail.
        EXPECT_EQ(file.database().connectionName(), QStringLiteral("QX17B_SPECIAL"));
        // Declared after file and therefore destroyed before it. A QSqlQuery that outlives its
        // connection keeps it in use while the connection is being removed.
        QSqlQuery query(file.database());
        ASSERT_TRUE(query.exec(QStringLiteral("SELECT setting_value FROM CommonSetting")));
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.value(0).toString(), QStringLiteral("2"));
        // The DELETE is valid SQL on an existing table, so its failure shows that the connection
        // refuses writes.
        EXPECT_FALSE(QSqlQuery(file.database()).exec(QStringLiteral("DELETE FROM CommonSetting")))
            << "opened read-only";
    }
    EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("QX17B_SPECIAL")));
}

// Every file of a folder with its bytes.
QMap<QString, QByteArray> folderContents(const QString& folder)
{
    // QMap compares by sorted name and content, so two snapshots are equal when the same files
    // hold the same bytes, in whatever order the folder lists them.
    QMap<QString, QByteArray> contents;
    const QDir dir(folder);
    // Hidden and system entries are listed too, so that a leftover file with a leading dot would
    // make the snapshots differ.
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        contents.insert(name, readFile(dir.filePath(name)));
    return contents;
}

// Statements for a file the import accepts. Of the three tables only CommonSetting gets a row, and
// its temperature unit serves as a marker: a test reads it back to see that this file's content
// was really reached.
QStringList preferenceTables(const QString& temperatureUnit)
{
    return {
        QStringLiteral("CREATE TABLE CommonSetting ") + kSettingsTable,
        QStringLiteral("CREATE TABLE ReportSetting ") + kSettingsTable,
        QStringLiteral("CREATE TABLE ShortcutsSetting (setting_id INTEGER PRIMARY KEY NOT NULL, setting_name TEXT, "
                       "setting_value TEXT, setting_value_type INTEGER, setting_module_index INTEGER, "
                       "setting_value_desc TEXT)"),
        QStringLiteral("INSERT INTO CommonSetting VALUES (1, 'temperature_unit', '%1', 0, '')").arg(temperatureUnit)};
}

// What the import made of a file, packed for a child: the problem, and the temperature unit read;
// -3 when the reader of a chosen file, which reads it through into a private copy first, made
// something else of it than SQLite reading the file itself.
int64_t importOutcome(const QString& path)
{
    // Packs problem x 100 + unit. With no problem, counted as 0, and unit 2 this gives 2; without
    // tables the unit is -1, so a problem numbered 3 would give 299. The results -2 and -3 stay
    // free for importAs and for a disagreement of the two readers.
    const auto outcome = [](const std::optional<std::array<PreferenceTableRows, 3>>& tables,
                            PreferenceFileProblem problem) {
        // The temperature unit is looked up in the first of the three row sets, so this depends on
        // CommonSetting coming first. A file without that row would count as unit 0, not as a
        // failure.
        const int unit = tables ? tables->at(0).values.value(QStringLiteral("temperature_unit")).toInt() : -1;
        return int64_t(problem) * 100 + unit;
    };
    PreferenceFileProblem problem = PreferenceFileProblem::None;
    const auto tablesInPlace = PreferenceReader::read(path, &problem);
    // Packed before the second read starts, because that read reports into the same problem
    // variable.
    const int64_t inPlace = outcome(tablesInPlace, problem);
    bool isGivenUp = false;
    // The empty callback means that nobody asks to stop, so a read reported as given up is wrong
    // here and also turns the result into -3.
    const auto tablesChosen = PreferenceReader::readChosen(path, {}, &problem, &isGivenUp);
    const int64_t chosen = outcome(tablesChosen, problem);
    return chosen == inPlace && !isGivenUp ? inPlace : -3;
}

// Reads path in a child that may read what others may, and write the folder only when its mode
// is 0777: the files are given their modes ("unreadable..." none), and a child of root runs as
// nobody, which the modes then bind. -2 when the child cannot give up root.
std::optional<int64_t> importAs(const QString& folder, const QString& path, mode_t folderMode,
                                const QString& childTemporaryFolder)
{
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        EXPECT_EQ(::chmod(QFile::encodeName(QDir(folder).filePath(name)).constData(),
                          name.startsWith(QLatin1String("unreadable")) ? 0 : 0444),
                  0);
    EXPECT_EQ(::chmod(QFile::encodeName(folder).constData(), folderMode), 0);
    // Giving up root cannot be undone and TMPDIR belongs to the whole process, so both happen in a
    // child and the test process keeps its rights and environment.
    const std::optional<int64_t> outcome = calorix::testsupport::callInChild(
        [&] {
            // The private copy goes to a temporary folder the child may write.
            qputenv("TMPDIR", QFile::encodeName(childTemporaryFolder));
            const uid_t nobody = 65534;
            // The group has to change first: once setuid has dropped root, the process may no
            // longer switch to another group.
            if (::geteuid() == 0 && (::setgid(nobody) != 0 || ::setuid(nobody) != 0))
                return int64_t(-2);
            return importOutcome(path);
        },
        std::chrono::seconds(30));
    // Gives the owner write permission on the folder again, without which the files in it could
    // not be deleted when the temporary folder is cleared away.
    EXPECT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    return outcome;
}

// A preference file in write-ahead-log mode: SQLite reads it only through a shared-memory file
// beside it, which a read-only connection creates and leaves there, and cannot create on a
// read-only medium. Such a file, with or without transactions still in its log, and a file of the
// ordinary kind are read from a folder that can be written and from one that cannot, which both
// stay as they were; a file that cannot be read is told from one that is not a preference file.
TEST(PreferenceFileImport, ReadsFromAReadOnlyFolderWithoutWritingBesideTheFile)
{
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the import reads in a thread of its own, which the thread sanitizer refuses to start "
                    "in a child forked from a test that has threads";
#endif
    calorix::testsupport::TempDir folders;
    // A child running as nobody has to pass through this folder to reach the case folders and its
    // temporary folder below it.
    ASSERT_EQ(::chmod(folders.path().c_str(), 0755), 0);
    const QString childTemporary = QString::fromStdString(folders.filePath("child-temporary"));
    ASSERT_TRUE(QDir().mkpath(childTemporary));
    // Writable for everyone with the sticky bit set, as a system's temporary folder usually is, so
    // that the child can create its private copy here under another user id.
    ASSERT_EQ(::chmod(QFile::encodeName(childTemporary).constData(), 01777), 0);
    // The statements are captured by copy because the returned function runs later, in the loop,
    // when the argument it was made from is gone.
    const auto makeDatabase = [](const QStringList& statements) {
        return [statements](const QString& path) { SqlFile(path).run(statements); };
    };
    // These follow the packing in importOutcome: a read that yields no tables has unit -1, hence
    // problem x 100 - 1.
    const int64_t cannotRead = int64_t(PreferenceFileProblem::CannotRead) * 100 - 1;
    const int64_t notPreferenceFile = int64_t(PreferenceFileProblem::NotPreferenceFile) * 100 - 1;
    const struct {
        const char* fileName;
        std::function<void(const QString& path)> make;
        int64_t expected; // problem x 100 + the temperature unit read
    } cases[] = {
        {"write-ahead-log.db",
         makeDatabase(QStringList{QStringLiteral("PRAGMA journal_mode=WAL")} + preferenceTables(QStringLiteral("2"))),
         2},
        {"log-not-checkpointed.db",
         [](const QString& path) {
             // Closing the last connection to such a database normally moves the log into the main
             // file and deletes it. So the database is built in another folder and both files are
             // copied while its connection is still open.
             calorix::testsupport::TempDir elsewhere;
             const QString open = QString::fromStdString(elsewhere.filePath("open.db"));
             // Automatic checkpoints are off, so the tables and the row exist in the log alone. A
             // reader that ignored the log would find no tables at all instead of unit 1.
             SqlFile file(open);
             file.run(
                 QStringList{QStringLiteral("PRAGMA journal_mode=WAL"), QStringLiteral("PRAGMA wal_autocheckpoint=0")} +
                 preferenceTables(QStringLiteral("1")));
             // As another program holding it open leaves it: the rows only in the log.
             ASSERT_TRUE(QFile::copy(open, path));
             ASSERT_TRUE(QFile::copy(open + QStringLiteral("-wal"), path + QStringLiteral("-wal")));
         },
         1},
        {"rollback-journal.db", makeDatabase(preferenceTables(QStringLiteral("2"))), 2},
        {"text.db",
         [](const QString& path) { writeFile(path, QByteArray("CommonSetting ReportSetting\n").repeated(50)); },
         notPreferenceFile},
        {"unreadable.db", makeDatabase(preferenceTables(QStringLiteral("2"))), cannotRead},
        {"unreadable-write-ahead-log.db",
         makeDatabase(QStringList{QStringLiteral("PRAGMA journal_mode=WAL")} + preferenceTables(QStringLiteral("2"))),
         cannotRead},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileName);
        // Each case gets a folder of its own, so the snapshots contain the case's files and
        // whatever a read might leave beside them, and nothing from other cases.
        const QString folder = QString::fromStdString(folders.filePath(c.fileName)) + QStringLiteral(".folder");
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString path = folder + QLatin1Char('/') + QLatin1String(c.fileName);
        c.make(path);
        // Taken once, before both folder modes. The second run is compared with the same state, so
        // it would also reveal leftovers of the first.
        const QMap<QString, QByteArray> before = folderContents(folder);
        for (const mode_t folderMode : {mode_t(0777), mode_t(0555)}) {
            SCOPED_TRACE(folderMode == 0777 ? "a folder that can be written" : "a read-only folder");
            const std::optional<int64_t> outcome = importAs(folder, path, folderMode, childTemporary);
            if (outcome == -2)
                GTEST_SKIP() << "the child cannot give up root, so no folder is read-only to it";
            // An empty optional, meaning no result came back from the child, is unequal to any
            // number and fails here as well.
            EXPECT_EQ(outcome, c.expected);
            EXPECT_EQ(folderContents(folder), before);
        }
    }
    // The missing file is tried in this process, as no permission is involved; both readers must
    // report it as unreadable, not as a file of the wrong kind.
    EXPECT_EQ(importOutcome(QString::fromStdString(folders.filePath("missing.db"))), cannotRead);
    EXPECT_EQ(QDir(childTemporary).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList())
        << "the private copies are gone";
}

// The file the user chose is read within bounds: a file, or the log beside one in write-ahead-log
// mode, larger than any preference file is refused from its size with nothing read; a disk that
// stops answering is CannotRead at the stall limit, and the user's word ends the read at once. No
// private copy stays in the temporary folder, whatever the end.
TEST(PreferenceFileImport, AChosenFileIsReadWithinBoundsAndLeavesNoCopyBehind)
{
    calorix::testsupport::TempDir folder;
    const QString temporary = QString::fromStdString(folder.filePath("temporary"));
    ASSERT_TRUE(QDir().mkpath(temporary));
    // Kept for the end of the test, where a null value, which stands for an unset variable, is
    // told from one that was set to empty text.
    const QByteArray formerTemporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporary));
    const auto path = [&folder](const char* name) { return QString::fromStdString(folder.filePath(name)); };
    // Truncating to a larger size extends the file with a hole that needs no disk blocks where
    // sparse files are supported, so a 2 GiB log costs next to no space.
    const auto grow = [](const QString& file, uint64_t size) {
        return ::truncate(QFile::encodeName(file).constData(), off_t(size)) == 0;
    };
    SqlFile(path("plain.db")).run(preferenceTables(QStringLiteral("2")));
    ASSERT_TRUE(QFile::copy(path("plain.db"), path("huge.db")));
    {
        // Same method as for the log in the read-only folder test: the copies are made while the
        // connection is open, so that a log exists to be enlarged.
        calorix::testsupport::TempDir elsewhere;
        const QString open = QString::fromStdString(elsewhere.filePath("open.db"));
        SqlFile file(open);
        file.run(QStringList{QStringLiteral("PRAGMA journal_mode=WAL"), QStringLiteral("PRAGMA wal_autocheckpoint=0")} +
                 preferenceTables(QStringLiteral("1")));
        ASSERT_TRUE(QFile::copy(open, path("huge-log.db")));
        ASSERT_TRUE(QFile::copy(open + QStringLiteral("-wal"), path("huge-log.db-wal")));
    }
    // The first file is one byte over the limit, the smallest size that must be refused. In the
    // second case the database stays small and its log alone grows, to 2 x 2^30 bytes, so the size
    // of the log must be looked at separately.
    if (!grow(path("huge.db"), kLargestPreferenceFileBytes + 1) || !grow(path("huge-log.db-wal"), uint64_t(2) << 30))
        GTEST_SKIP() << "the temporary folder's file system takes no sparse file";

    // Atomic because the import reads in a thread of its own while this test resets and checks the
    // count.
    std::atomic<int64_t> delivered{0};
    // Passes reads through to pread while counting the bytes, and reports a failure as a negative
    // errno value in place of a count.
    setFileReadForTesting([&delivered](int descriptor, uint8_t* buffer, size_t length, int64_t offset) -> int64_t {
        const ssize_t count = ::pread(descriptor, buffer, length, off_t(offset));
        delivered += count;
        return count >= 0 ? count : -errno;
    });
    for (const char* name : {"huge.db", "huge-log.db"}) {
        SCOPED_TRACE(name);
        delivered = 0;
        PreferenceFileProblem problem = PreferenceFileProblem::None;
        bool isGivenUp = false;
        EXPECT_FALSE(PreferenceReader::readChosen(path(name), {}, &problem, &isGivenUp));
        EXPECT_EQ(problem, PreferenceFileProblem::NotPreferenceFile);
        // The bound is 1 MiB and not zero because the small database belonging to the huge log may
        // be read before the log is refused.
        EXPECT_LT(delivered.load(), 1 << 20) << "read no further than the database itself";
    }
    // The counting function refers to a local variable of this test, so it must not stay installed
    // beyond it.
    setFileReadForTesting({});

    using calorix::apptest::StallingFileReads;
    // Two ways to end a stalled read, kept apart by the clock. When the clock passes the limit
    // nobody gives up, and the result is CannotRead; when it stands still the limit cannot be
    // reached, so only the callback can end the read. Giving up is no fault of the file, hence
    // problem None with isGivenUp set.
    const struct {
        const char* description;
        StallingFileReads::StallClock stallClock;
        bool givesUp;
        PreferenceFileProblem problem;
    } stalls[] = {
        {"at the stall limit", StallingFileReads::StallClock::PassesTheLimit, false, PreferenceFileProblem::CannotRead},
        {"at the user's word", StallingFileReads::StallClock::StandsStill, true, PreferenceFileProblem::None},
    };
    for (const auto& stall : stalls) {
        SCOPED_TRACE(stall.description);
        StallingFileReads disk(stall.stallClock, false, 0);
        PreferenceFileProblem problem = PreferenceFileProblem::None;
        bool isGivenUp = false;
        // The callback agrees to stop only once the read is blocked. Had it returned true from the
        // start, the test could pass without the read ever having stalled.
        EXPECT_FALSE(PreferenceReader::readChosen(
            path("plain.db"), [&] { return stall.givesUp && disk.isBlocked(); }, &problem, &isGivenUp));
        EXPECT_EQ(problem, stall.problem);
        EXPECT_EQ(isGivenUp, stall.givesUp);
    }
    // The same file reads normally once the stalls are over, so the two failures above came from
    // the disk and not from the file.
    EXPECT_EQ(importOutcome(path("plain.db")), 2);
    EXPECT_EQ(QDir(temporary).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("QX17B_SPECIAL")));
    if (formerTemporary.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", formerTemporary);
}

using PreferenceExport = SettingsDatabaseTest;

TEST_F(PreferenceExport, WritesTheSettingsWithoutAnyRecordOrAccountTrace)
{
    start();
    // The built-in temperature unit is 0, so finding 2 in the exported file shows that the current
    // value was written and not the default.
    ASSERT_TRUE(TableCommonSetting::setSettingValue(QStringLiteral("temperature_unit"), 2));
    const QString account = QStringLiteral("inspector.alice@example.test");
    const QString place = QStringLiteral("Substation North Gate 7");
    const QString folderPath = QStringLiteral("/home/alice/private-surveys");
    ASSERT_TRUE(TableUserInfo::addUserInfo({account, QStringLiteral("pw"), true, false}));
    ASSERT_TRUE(TableTask::addTaskData(
        {{QStringLiteral("{1}"), QString(), QStringLiteral("Ledger"), QStringLiteral("2024-06-01"), place}}));
    ASSERT_TRUE(tablefolderpath::addFolderPath(folderPath));
    ASSERT_TRUE(TableRecentRecord::addReportRecent(
        {1, folderPath + QStringLiteral("/r.pdf"), folderPath + QStringLiteral("/r.ovc"), 1718000000123}));

    calorix::testsupport::TempDir folder;
    const QString target = QString::fromStdString(folder.filePath("exported.db"));
    ASSERT_TRUE(SettingsDatabase::exportDatabaseFile(target));

    // The raw bytes are searched because SQLite can keep deleted rows in unused parts of its
    // pages. An export that copied the whole database and then deleted rows would look right to a
    // query and still fail here.
    const QByteArray bytes = readFile(target);
    for (const QString& secret : {account, place, folderPath})
        EXPECT_FALSE(bytes.contains(secret.toUtf8())) << secret.toStdString();
    EXPECT_EQ(QDir(QString::fromStdString(folder.path())).entryList(QDir::Files | QDir::Hidden),
              QStringList{"exported.db"})
        << "no snapshot or journal is left behind";
    EXPECT_TRUE(PreferenceFile::check(target));
    // Opened after the folder was listed, so nothing this connection might create beside the file
    // can disturb that check.
    SqlFile exported(target);
    // These are five of the nine tables a first start creates; FolderPath, ReportRecentRecord,
    // Task and UserInfo stay out, even as empty tables.
    EXPECT_EQ(exported.tableNames(),
              (QStringList{"CommonSetting", "CtrlEditBar", "CtrlMenu", "ReportSetting", "ShortcutsSetting"}));
    EXPECT_EQ(exported.rows(QStringLiteral("SELECT setting_value FROM CommonSetting WHERE setting_id = 1")),
              (QList<QVariantList>{{QStringLiteral("2")}}));
    EXPECT_EQ(exported.rows(QStringLiteral("SELECT count(*) FROM ShortcutsSetting")), (QList<QVariantList>{{34}}));
}

TEST_F(PreferenceExport, NeverReplacesAFileAndLeavesBothAsTheyWere)
{
    start();
    calorix::testsupport::TempDir folder;
    const QString target = QString::fromStdString(folder.filePath("exported.db"));
    writeFile(target, QByteArray("an earlier export"));
    // Read after start(), so the rows written at startup are already in it and any difference
    // later comes from the refused export.
    const QByteArray database = readFile(databasePath());

    EXPECT_FALSE(SettingsDatabase::exportDatabaseFile(target));

    EXPECT_EQ(readFile(target), QByteArray("an earlier export"));
    EXPECT_EQ(readFile(databasePath()), database);
    EXPECT_EQ(QDir(QString::fromStdString(folder.path())).entryList(QDir::Files | QDir::Hidden),
              QStringList{"exported.db"});
}

TEST_F(PreferenceExport, FailsIntoAFolderThatDoesNotExist)
{
    start();
    calorix::testsupport::TempDir folder;
    const QString target = QString::fromStdString(folder.filePath("missing/exported.db"));
    // The parent folder does not exist and the export has to report that as false; the next check
    // makes sure that no file has appeared at the target all the same.
    EXPECT_FALSE(SettingsDatabase::exportDatabaseFile(target));
    EXPECT_FALSE(QFileInfo::exists(target));
}

} // namespace
