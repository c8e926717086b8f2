// A settings save killed at any moment leaves the whole old settings or the whole new ones. The
// test runs this program again as a child that saves two sets of settings in turn (through the
// plain routine, or through the dialog as an import and a factory reset) until it is killed.
#include "SettingPageTestSupport.h"

#include "Common/ConfigInfo.h"
#include "Common/GlobalAttribute.h"
#include "Common/Translator.h"
#include "Database/SettingsDatabase.h"
#include "UI/Common/FileDialogs.h"
#include "UI/SettingsPage/SettingsSave.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include <signal.h>

using namespace calorix::apptest;

namespace {

// Set in the child's environment: "plain" or "dialog", and the preference file with the new values.
constexpr char kChildMode[] = "CALORIX_SETTINGS_SAVE_CHILD";
constexpr char kChildFile[] = "CALORIX_SETTINGS_SAVE_FILE";
// The child gives up by itself after this long, should its parent be gone.
constexpr int kChildLifeMs = 60000;
// Left alone by an import; a reset sets it (so the new set keeps its built-in value).
const char* const kImportSkips = "reports_thermo_scale_type";

const char* tableName(SettingTable table)
{
    switch (table) {
    case SettingTable::Common:
        return "CommonSetting";
    case SettingTable::Report:
        return "ReportSetting";
    case SettingTable::Shortcuts:
        return "ShortcutsSetting";
    }
    return "";
}

QList<SettingRow> savedRows()
{
    QList<SettingRow> rows;
    for (const SettingRow& row : settingRows()) {
        if (row.save != SettingRowSave::Never)
            rows.append(row);
    }
    return rows;
}

// The built-in value of every saved row, or one other than it (a distinct key for each hotkey), as
// stored text.
QMap<QString, QString> valueSet(bool isChanged)
{
    QMap<QString, QString> values;
    int functionKey = 0;
    for (const SettingRow& row : savedRows()) {
        const QString builtIn = SettingTableAccess().defaultValue(row.table, QLatin1String(row.settingName)).toString();
        QString value = builtIn;
        if (isChanged && row.kind == SettingRowKind::Hotkey)
            value = QStringLiteral("Ctrl+Alt+F%1").arg(++functionKey);
        else if (isChanged && QLatin1String(row.settingName) != QLatin1String(kImportSkips))
            value = builtIn == QLatin1String("0") ? QStringLiteral("1") : QStringLiteral("0");
        values.insert(QStringLiteral("%1/%2").arg(QLatin1String(tableName(row.table)), QLatin1String(row.settingName)),
                      value);
    }
    return values;
}

QMap<QString, QString> fileValues(const QString& databasePath)
{
    QMap<QString, QString> values;
    SqlFile file(databasePath);
    for (const SettingRow& row : savedRows()) {
        const QList<QVariantList> rows =
            file.rows(QStringLiteral("SELECT setting_value FROM %1 WHERE setting_name = '%2'")
                          .arg(QLatin1String(tableName(row.table)), QLatin1String(row.settingName)));
        values.insert(QStringLiteral("%1/%2").arg(QLatin1String(tableName(row.table)), QLatin1String(row.settingName)),
                      rows.isEmpty() ? QStringLiteral("<missing>") : rows.at(0).at(0).toString());
    }
    return values;
}

SettingsSnapshot snapshotOf(const QMap<QString, QString>& values)
{
    SettingsSnapshot snapshot;
    for (const SettingRow& row : savedRows()) {
        const QString value = values.value(
            QStringLiteral("%1/%2").arg(QLatin1String(tableName(row.table)), QLatin1String(row.settingName)));
        if (row.kind == SettingRowKind::Hotkey)
            snapshot.setValue(row.table, QLatin1String(row.settingName), value);
        else
            snapshot.setValue(row.table, QLatin1String(row.settingName), value.toInt());
    }
    return snapshot;
}

void tellParentReady()
{
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
}

} // namespace

// The child: saves the new and the built-in settings in turn until it is killed.
TEST(SettingsSaveChild, SavesUntilKilled)
{
    const QString mode = qEnvironmentVariable(kChildMode);
    if (mode.isEmpty())
        GTEST_SKIP() << "run by AKilledSave... as its child";
    ConfigInfo::setVersionTypeForTesting(0);
    Translator::instance().loadLanguage(QStringLiteral("english"));
    ASSERT_TRUE(SettingsDatabase::openDatabase());
    SettingsDatabase::initAllTables();
    const QDeadlineTimer life(kChildLifeMs);
    if (mode == QLatin1String("plain")) {
        const SettingsSnapshot sets[] = {snapshotOf(valueSet(true)), snapshotOf(valueSet(false))};
        for (int round = 0; !life.hasExpired(); ++round) {
            saveSettings(sets[round % 2], SettingTableAccess(), *GlobalAttribute::instance());
            if (round == 0)
                tellParentReady();
        }
        return;
    }
    const QString preferenceFile = qEnvironmentVariable(kChildFile);
    SettingPage dialog;
    dialog.show();
    for (int round = 0; !life.hasExpired(); ++round) {
        if (round % 2 == 0) {
            FileDialogAnswers answers;
            answers.answer(preferenceFile);
            dialog.onImportSpecialSetting();
        } else {
            dialog.onRecoverFactoryConfirm();
        }
        QSignalSpy finished(&dialog, &SettingPage::sglConfirmFinished);
        dialog.onConfirm();
        ASSERT_TRUE(finished.wait(10000));
        if (round == 0)
            tellParentReady();
    }
}

class SettingsSaveKill : public SettingPageTest, public testing::WithParamInterface<const char*> {};

TEST_P(SettingsSaveKill, AKilledSaveLeavesTheWholeOldOrTheWholeNewSettings)
{
    const QMap<QString, QString> builtIn = valueSet(false);
    const QMap<QString, QString> changed = valueSet(true);
    ASSERT_EQ(fileValues(databasePath()), builtIn);
    // The new set as a preference file, made as users make one.
    QTemporaryDir folder;
    const QString preferenceFile = folder.filePath(QStringLiteral("new.db"));
    ASSERT_TRUE(SettingsDatabase::exportDatabaseFile(preferenceFile));
    {
        QStringList statements;
        for (auto value = changed.constBegin(); value != changed.constEnd(); ++value) {
            const QStringList tableAndName = value.key().split(QLatin1Char('/'));
            statements.append(QStringLiteral("UPDATE %1 SET setting_value = '%2' WHERE setting_name = '%3'")
                                  .arg(tableAndName.at(0), value.value(), tableAndName.at(1)));
        }
        SqlFile(preferenceFile).run(statements);
    }

    constexpr int kKills = 24;
    int wholeNew = 0;
    int wholeOld = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(kill);
        // Nothing of this process may hold the file while the child writes it.
        SettingsDatabase::removeAllConnections();
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(kChildMode), QLatin1String(GetParam()));
        environment.insert(QLatin1String(kChildFile), preferenceFile);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=SettingsSaveChild.SavesUntilKilled")});
        ASSERT_TRUE(child.waitForStarted(10000));
        // The test framework's own lines come first.
        bool isReady = false;
        while (!isReady && (child.canReadLine() || child.waitForReadyRead(20000))) {
            while (!isReady && child.canReadLine())
                isReady = child.readLine() == QByteArray("ready\n");
        }
        ASSERT_TRUE(isReady) << child.readAllStandardError().toStdString();
        // Spread over a few saves: each kill lands at another point of a round.
        std::this_thread::sleep_for(std::chrono::microseconds((kill * 2711) % 23000));
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        ASSERT_TRUE(child.waitForFinished(10000));

        const QMap<QString, QString> stored = fileValues(databasePath());
        if (stored == changed)
            ++wholeNew;
        else if (stored == builtIn)
            ++wholeOld;
        else
            ADD_FAILURE() << "a mix of old and new settings after kill " << kill;
        EXPECT_EQ(fileSql()->rows(QStringLiteral("PRAGMA integrity_check")),
                  QList<QVariantList>{{QStringLiteral("ok")}});
        // The program starts on what the kill left.
        start();
    }
    EXPECT_EQ(wholeNew + wholeOld, kKills);
    RecordProperty("wholeNew", wholeNew);
    RecordProperty("wholeOld", wholeOld);
}

INSTANTIATE_TEST_SUITE_P(, SettingsSaveKill, testing::Values("plain", "dialog"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == "plain" ? "PlainRoutine"
                                                                       : "ThroughTheDialogsImportAndReset";
                         });
