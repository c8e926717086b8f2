/*
 * Reads the three setting tables of a preference file, judges single values and settles which
 * shortcut gets which key on import. readChosen loads the chosen file and its log into memory,
 * stages copies and runs read on them; read opens one database and queries table by table. Either
 * gives all three tables or none. The PreferenceValues functions work on values already in memory
 * and open no file.
 */
#include "UI/SettingsPage/PreferenceImport.h"

#include "Common/HotkeyText.h"
#include "Common/UserFiles/StagedFile.h"
#include "Common/UserFiles/UserFileRoom.h"
#include "Database/HotkeyTables.h"
#include "Database/PreferenceFile.h"
#include "Database/SettingsDatabase.h"
#include "UI/SettingsPage/DoubleClickLineEdit.h"

#include <QFileInfo>
#include <QKeySequence>
#include <QSqlError>
#include <QSqlQuery>

#include <mutex>

namespace {

// Only these fixed texts ever name a table in a statement.
struct PreferenceTableQuery {
    // Also the index into the result array, so its value must stay between 0 and 2.
    SettingTable table;
    const char* tableName;
    // The unused columns are only named, so that a file without them fails, as the stored layout
    // requires them; typeof keeps their contents out of memory.
    const char* otherColumns;
};

const PreferenceTableQuery kPreferenceQueries[] = {
    {SettingTable::Common, "CommonSetting",
     "typeof(setting_id), typeof(setting_value_type), typeof(setting_value_desc)"},
    {SettingTable::Report, "ReportSetting",
     "typeof(setting_id), typeof(setting_value_type), typeof(setting_value_desc)"},
    {SettingTable::Shortcuts, "ShortcutsSetting",
     "typeof(setting_id), typeof(setting_value_type), typeof(setting_module_index), typeof(setting_value_desc)"},
};

// The type test keeps a view of the same name from passing as the table.
bool isPreferenceTable(const QSqlDatabase& database, const QString& tableName)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    return SettingsDatabase::prepareAndExecute(
               query, QStringLiteral("SELECT name FROM sqlite_master WHERE name = ? AND type = 'table'"),
               {tableName}) &&
           query.next();
}

bool readPreferenceTable(const QSqlDatabase& database, const PreferenceTableQuery& table, PreferenceTableRows* rows,
                         PreferenceFileProblem* problem)
{
    // Names are fetched one character beyond the limit, enough to tell that they are too long
    // without loading them whole: were the limit 10, a name of 50 would arrive as 11 and be
    // skipped. Oversized values are replaced by NULL inside the query, with the third column as
    // the flag for it.
    const int limit = PreferenceReader::maxTextLength;
    // Bytes are no setting's value: a BLOB led by a NUL would read as an empty text.
    const QString statement =
        QStringLiteral("SELECT substr(setting_name, 1, %1), CASE WHEN length(setting_value) > %2 OR "
                       "typeof(setting_value) = 'blob' THEN NULL ELSE setting_value END, length(setting_value) > "
                       "%2 OR typeof(setting_value) = 'blob', %3 FROM %4 LIMIT %5")
            .arg(limit + 1)
            .arg(limit)
            .arg(QLatin1String(table.otherColumns), QLatin1String(table.tableName))
            .arg(PreferenceReader::maxRows);
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!SettingsDatabase::prepareAndExecute(query, statement)) {
        // The first table's problem stands; a later failure does not replace it.
        if (*problem == PreferenceFileProblem::None)
            *problem = PreferenceFile::problemOf(query.lastError());
        return false;
    }
    while (query.next()) {
        const QString name = query.value(0).toString();
        if (name.size() > limit)
            continue;
        // A stored NULL makes this flag NULL as well, which toInt reads as 0, so it lands in
        // values as a null and not in unusable. When a name occurs twice the later row wins, and
        // the removals keep a name out of both sets at once.
        if (query.value(2).toInt() != 0) {
            rows->values.remove(name);
            rows->unusable.insert(name);
        } else {
            rows->unusable.remove(name);
            rows->values.insert(name, query.value(1));
        }
    }
    return true;
}

} // namespace

std::optional<std::array<PreferenceTableRows, 3>> PreferenceReader::read(const QString& path,
                                                                         PreferenceFileProblem* problem)
{
    PreferenceFileProblem ignored = PreferenceFileProblem::None;
    if (!problem)
        problem = &ignored;
    *problem = PreferenceFileProblem::None;
    // One file at a time under the one preference connection, whichever thread reads it.
    static std::mutex connectionInUse;
    // Declared before file and so released after it: the connection is done with before the next
    // thread gets in.
    const std::lock_guard<std::mutex> lock(connectionInUse);
    const PreferenceFile file(path);
    if (!file.hasPreferenceTables()) {
        *problem = file.problem();
        return std::nullopt;
    }
    if (!isPreferenceTable(file.database(), QStringLiteral("ShortcutsSetting"))) {
        *problem = PreferenceFileProblem::NotPreferenceFile;
        return std::nullopt;
    }
    std::array<PreferenceTableRows, 3> tables;
    bool isComplete = true;
    for (const PreferenceTableQuery& query : kPreferenceQueries) {
        if (!readPreferenceTable(file.database(), query, &tables[static_cast<int>(query.table)], problem))
            isComplete = false;
    }
    // One failed table discards those that were read, so a caller never gets a partial set.
    if (!isComplete)
        return std::nullopt;
    return tables;
}

// Unlike read, this needs both problem and isGivenUp to be non-null. Giving up leaves problem at
// None, so callers have to look at isGivenUp to tell why there is no result.
std::optional<std::array<PreferenceTableRows, 3>> PreferenceReader::readChosen(const QString& path,
                                                                               const std::function<bool()>& givesUp,
                                                                               PreferenceFileProblem* problem,
                                                                               bool* isGivenUp)
{
    *problem = PreferenceFileProblem::None;
    *isGivenUp = false;
    // Read whole and bounded first: what SQLite then reads lies in the private copy, never on the
    // user's disk, which may stop answering halfway.
    const auto readBounded = [&](const QString& filePath, QByteArray* bytes) {
        UserFileRead read = readUserFile(filePath, kLargestPreferenceFileBytes, givesUp);
        *bytes = std::move(read.bytes);
        switch (read.result) {
        case ReadThroughResult::Read:
            return true;
        case ReadThroughResult::GivenUp:
            *isGivenUp = true;
            break;
        case ReadThroughResult::TooLarge:
            *problem = PreferenceFileProblem::NotPreferenceFile;
            break;
        case ReadThroughResult::CannotOpen:
        case ReadThroughResult::Failed:
        case ReadThroughResult::Stalled:
            *problem = PreferenceFileProblem::CannotRead;
            break;
        }
        return false;
    };
    QByteArray database;
    QByteArray log;
    if (!readBounded(path, &database))
        return std::nullopt;
    // The first 100 bytes are SQLite's file header, which records the journal mode. A log that
    // does not exist is fine, but one that exists and cannot be read fails the whole call, since
    // the database alone might lack its latest transactions.
    const QString logPath = path + QStringLiteral("-wal");
    // The log's transactions belong to a database in write-ahead-log mode.
    if (PreferenceFile::isWriteAheadLog(database.left(100)) && QFileInfo::exists(logPath) &&
        !readBounded(logPath, &log))
        return std::nullopt;
    // SQLite looks for the log under the database's name plus "-wal", so the two copies must keep
    // that pairing.
    QList<std::pair<QString, QByteArray>> copies{{QStringLiteral("preferences.db"), database}};
    if (!log.isEmpty())
        copies.append({QStringLiteral("preferences.db-wal"), log});
    std::optional<std::array<PreferenceTableRows, 3>> tables;
    if (!stagedfile::readCopy(copies, [&tables, problem](const QString& copy) { tables = read(copy, problem); })) {
        *problem = PreferenceFileProblem::CannotRead;
        return std::nullopt;
    }
    return tables;
}

namespace PreferenceValues {

// toInt converts more than integers, so the stored type decides afterwards: 2 and "2" pass, while
// a real 2.0 converts and is still turned down by the default case.
std::optional<int> integer(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool isInteger = false;
    const int number = value.toInt(&isInteger);
    if (!isInteger)
        return std::nullopt;
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return number;
    case QMetaType::QString:
        // "02", " 2" or "+2" are no value the program writes.
        return value.toString() == QString::number(number) ? std::optional<int>(number) : std::nullopt;
    default:
        return std::nullopt;
    }
}

// With 3 items, 0 to 2 pass, while 3 and -1 give nothing; an itemCount of 0 lets nothing through.
std::optional<int> choice(const QVariant& value, int itemCount)
{
    const std::optional<int> index = integer(value);
    if (!index || *index < 0 || *index >= itemCount)
        return std::nullopt;
    return index;
}

// Falls back to the first swatch where colourChoice gives nothing: with 8 swatches 5 stays 5, but
// 8 and -1 become 0.
int colourPosition(const QVariant& value, int swatchCount)
{
    const int position = storedInteger(value);
    return position >= 0 && position < swatchCount ? position : 0;
}

std::optional<int> colourChoice(const QVariant& value, int swatchCount)
{
    return choice(value, swatchCount);
}

// Any number other than 0 counts as checked, so 2 gives true; a value that is no integer gives
// nothing instead of false.
std::optional<bool> checkState(const QVariant& value)
{
    const std::optional<int> number = integer(value);
    return number ? std::optional<bool>(*number != 0) : std::nullopt;
}

bool isAcceptableHotkey(const QString& text, const QString& builtInKey)
{
    // The built-in key passes before the other rules are asked, but only when spelled exactly
    // alike; "ctrl+s" for a built-in "Ctrl+S" goes on to them.
    if (text.isEmpty() || text == builtInKey)
        return true;
    // One key sequence that reads back exactly as capture writes it: "Ctrl+S, Ctrl+T" or
    // "Ctrl+Shift+Ä" never come from it.
    return !isReservedHotkey(text) && !DoubleClickLineEdit::isRefusedKeyText(text) &&
           DoubleClickLineEdit::isCapturableKeyText(text);
}

// Works in two passes so that every offer is considered before any fallback. Say A is offered
// Ctrl+B, and B, now on Ctrl+B with built-in Ctrl+D, is offered a fixed key. A takes Ctrl+B; B is
// refused, finds its current key held and gets Ctrl+D. In a single pass with B first, B would have
// kept Ctrl+B and blocked A.
void resolveImportedHotkeys(const QStringList& fixedKeys, QList<ImportedHotkey>* keys)
{
    // Keys as compared: "ctrl+s" is held by whoever holds "Ctrl+S".
    QSet<QString> held;
    const auto isHeld = [&held](const QString& key) { return held.contains(hotkeytext::keyIdentity(key)); };
    const auto hold = [&held](const QString& key) {
        if (!key.isEmpty())
            held.insert(hotkeytext::keyIdentity(key));
    };
    for (const QString& fixed : fixedKeys)
        hold(fixed);
    for (ImportedHotkey& key : *keys) {
        // A missing offer counts as refused, while an empty one is accepted and leaves the
        // function without a key. When two functions are offered the same key, the earlier in the
        // list gets it.
        key.isRefused = !key.offered || (!key.offered->isEmpty() && isHeld(*key.offered));
        if (key.isRefused)
            continue;
        key.result = *key.offered;
        hold(key.result);
    }
    for (ImportedHotkey& key : *keys) {
        if (!key.isRefused)
            continue;
        if (key.current.isEmpty() || !isHeld(key.current))
            key.result = key.current;
        else if (!key.builtIn.isEmpty() && !isHeld(key.builtIn))
            key.result = key.builtIn;
        else
            key.result.clear();
        // Held at once, so that the next refused function cannot fall back to the same key.
        hold(key.result);
    }
}

} // namespace PreferenceValues

QString preferenceExportPath(const QString& target)
{
    // An empty target stays empty instead of becoming ".db". "a.DB" is kept, and "a.txt" becomes
    // "a.txt.db".
    if (target.isEmpty() || target.endsWith(QStringLiteral(".db"), Qt::CaseInsensitive))
        return target;
    return target + QStringLiteral(".db");
}

QByteArray preferenceFileBytes(const PreferenceWriter& writer)
{
    return stagedfile::make(QStringLiteral("preferences.db"), writer);
}
