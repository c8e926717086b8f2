#pragma once

#include "Database/PreferenceFile.h"
#include "UI/SettingsPage/SettingRows.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QVariant>

#include <array>
#include <functional>
#include <optional>

// Preference files: a copy of the settings tables that the user carries to another computer. The
// file comes from outside, so it is opened read-only, read within fixed bounds and every value is
// checked before it reaches a widget. Plain routines, no widget; any thread (the reader takes the
// one preference connection for one file at a time).

// The rows of one settings table of a preference file, by setting name. A later row of a name
// replaces an earlier one.
struct PreferenceTableRows {
    QHash<QString, QVariant> values;
    // Names whose last row held a value no setting can take: too long to be any setting's, or
    // bytes (a BLOB) rather than a text or a number.
    QSet<QString> unusable;
};

class PreferenceReader {
public:
    // Rows read from a table at most, in the table's own order; the rest is not read.
    static constexpr int maxRows = 1000;
    // Characters of a name or value that can be meaningful; a longer value is unusable.
    static constexpr int maxTextLength = 65;

    // Reads the three settings tables of the file at path. Nothing when the file cannot be read,
    // is not a database, lacks one of the three tables (a view or anything else does not count)
    // or a query fails (a missing column); problem, when given, then says which of the first and
    // the others it was. All three reads run even after a failed one. Nothing is written to the
    // file or beside it; the connection is gone when this returns.
    static std::optional<std::array<PreferenceTableRows, 3>> read(const QString& path,
                                                                  PreferenceFileProblem* problem = nullptr);

    // The same for the file the user chose, read as every user's file is (Common/UserFileRoom.h):
    // the file, and its log when it is a database in write-ahead-log mode, whole through the
    // read-through, each refused from its size when larger than kLargestPreferenceFileBytes
    // (NotPreferenceFile); SQLite then reads a private copy in the temporary folder, which is gone
    // when this returns. A disk that stops answering is CannotRead at the stall limit; when givesUp
    // says yes first, isGivenUp is set and nothing is read. In the room, not the GUI thread.
    static std::optional<std::array<PreferenceTableRows, 3>> readChosen(const QString& path,
                                                                        const std::function<bool()>& givesUp,
                                                                        PreferenceFileProblem* problem,
                                                                        bool* isGivenUp);
};

// What an imported value does to a widget. Nothing means: not applied, the widget keeps its value
// and the import names it. A missing row (invalid value), a null and a value that is not an
// integer (a text such as "abc", "2.0" or "yes") give nothing.
namespace PreferenceValues {
// The value as an integer: a stored integer, or a text that is exactly one's decimal form.
std::optional<int> integer(const QVariant& value);
// The index a list of itemCount items selects.
std::optional<int> choice(const QVariant& value, int itemCount);
// The swatch a colour row of swatchCount buttons checks: a position outside the row checks the first.
int colourPosition(const QVariant& value, int swatchCount);
// The swatch a file's value checks; nothing when it is not a position in the row.
std::optional<int> colourChoice(const QVariant& value, int swatchCount);
// Whether a check box is checked (any integer but 0); nothing when the value is not an integer.
std::optional<bool> checkState(const QVariant& value);
// A portable key text the cell may take from a file: no key, the function's built-in key, or a key
// that capture could produce and that is not reserved.
bool isAcceptableHotkey(const QString& text, const QString& builtInKey);

// One function's key in an import, in portable text.
struct ImportedHotkey {
    QString settingName;
    // The key the function has before the import, and its built-in key.
    QString current;
    QString builtIn;
    // The file's key when acceptable on its own; nothing when the file has no usable key for it.
    std::optional<QString> offered;
    // Set by resolveImportedHotkeys: the key the function gets, and whether the file's was not taken.
    QString result;
    bool isRefused = false;
};

// Gives each function a key so that no key is held twice (keys compared as keys). In order, a
// function takes the file's key unless that is missing or held by a fixed function or one before it. Then each function
// whose file key was refused keeps its current key if no function holds it now, else gets its
// built-in key if that is free, else none. Fixed keys are never changed.
void resolveImportedHotkeys(const QStringList& fixedKeys, QList<ImportedHotkey>* keys);
} // namespace PreferenceValues

// Writes the stored settings to a file at the path it is handed, which does not exist yet (the
// program's export: SettingsDatabase::exportDatabaseFile); false when it failed.
using PreferenceWriter = std::function<bool(const QString& target)>;
// The path a preference file chosen as target is written to: ".db" appended to a target without
// that suffix (any case). Text only.
QString preferenceExportPath(const QString& target);
// The bytes of a preference file: writer writes it into a private folder of the program's temporary
// folder, whose file is read back and removed with the folder. Empty when the writer fails. The
// user's folder is written once, whole, by the caller (in the room of users' files).
QByteArray preferenceFileBytes(const PreferenceWriter& writer);
