#include "DatabaseTestSupport.h"

#include "Database/PreferenceFile.h"
#include "Database/SettingsDatabase.h"
#include "Database/TableCommonSetting.h"
#include "Database/TableRecentRecord.h"
#include "Database/TableTask.h"
#include "Database/TableUserInfo.h"
#include "Database/tablefolderpath.h"

#include "calorix/testsupport/TempDir.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>

#include <gtest/gtest.h>

namespace {

using calorix::apptest::readFile;
using calorix::apptest::SettingsDatabaseTest;
using calorix::apptest::SqlFile;
using calorix::apptest::writeFile;

const char* const kSettingsTable = "(setting_id INTEGER PRIMARY KEY NOT NULL,setting_name TEXT NOT "
                                   "NULL,setting_value TEXT NOT NULL,setting_value_type INTEGER,setting_value_desc "
                                   "TEXT)";

struct PreferenceFileCase {
    const char* description;
    QStringList statements;
    bool passes;
};

class PreferenceFileCheck : public testing::TestWithParam<PreferenceFileCase> {};

TEST_P(PreferenceFileCheck, AcceptsOnlyFilesWithBothSettingsTablesAndNeverChangesThem)
{
    calorix::testsupport::TempDir folder;
    const QString path = QString::fromStdString(folder.filePath("preferences.db"));
    {
        SqlFile file(path);
        file.run(GetParam().statements);
    }
    const QByteArray before = readFile(path);

    EXPECT_EQ(PreferenceFile::check(path), GetParam().passes);

    EXPECT_EQ(readFile(path), before) << "the checked file is only read";
    EXPECT_FALSE(QSqlDatabase::contains(QString::fromLatin1(SettingsDatabase::specialConnectionName)));
}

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
    const QString missing = QString::fromStdString(folder.filePath("missing.db"));
    EXPECT_FALSE(PreferenceFile::check(missing));
    EXPECT_FALSE(QFileInfo::exists(missing));

    const QString text = QString::fromStdString(folder.filePath("notes.db"));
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
        PreferenceFile file(path);
        ASSERT_TRUE(file.isOpen());
        EXPECT_TRUE(file.hasPreferenceTables());
        EXPECT_EQ(file.database().connectionName(), QStringLiteral("QX17B_SPECIAL"));
        QSqlQuery query(file.database());
        ASSERT_TRUE(query.exec(QStringLiteral("SELECT setting_value FROM CommonSetting")));
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.value(0).toString(), QStringLiteral("2"));
        EXPECT_FALSE(QSqlQuery(file.database()).exec(QStringLiteral("DELETE FROM CommonSetting")))
            << "opened read-only";
    }
    EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("QX17B_SPECIAL")));
}

using PreferenceExport = SettingsDatabaseTest;

TEST_F(PreferenceExport, WritesTheSettingsWithoutAnyRecordOrAccountTrace)
{
    start();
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

    const QByteArray bytes = readFile(target);
    for (const QString& secret : {account, place, folderPath})
        EXPECT_FALSE(bytes.contains(secret.toUtf8())) << secret.toStdString();
    EXPECT_EQ(QDir(QString::fromStdString(folder.path())).entryList(QDir::Files | QDir::Hidden),
              QStringList{"exported.db"})
        << "no snapshot or journal is left behind";
    EXPECT_TRUE(PreferenceFile::check(target));
    SqlFile exported(target);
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
    EXPECT_FALSE(SettingsDatabase::exportDatabaseFile(target));
    EXPECT_FALSE(QFileInfo::exists(target));
}

} // namespace
