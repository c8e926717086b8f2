#pragma once

#include <QColor>
#include <QMap>
#include <QString>
#include <QStringList>

// Constant tables the whole program shares. Each is built once on first use and read-only
// afterwards, so any thread may read them without a lock.

// Marker and label colours of analysis objects, by the index stored in the settings (0..7).
const QMap<int, QColor>& colourTable();
// Label point sizes of analysis objects, by the index stored in the settings (0..6).
const QMap<int, int>& fontSizeTable();
// Language chooser position -> language name (base name of a translation file): every edition but 8.
const QMap<int, QString>& languageTable();
// The same for edition 8, which offers five languages.
const QMap<int, QString>& shortLanguageTable();
// The translation keys of the language names (each shown in its own language), by chooser position
// of that edition: one per language of languageTable, or of shortLanguageTable in edition 8.
QStringList languageNameKeys(int edition);
// Model string a camera or file reports -> model name shown to the user (exact, case-sensitive).
const QMap<QString, QString>& deviceModelDisplayNames();
// Edition -> that edition's own model-name table (editions 10, 12, 14, 15 and 16).
const QMap<int, QMap<QString, QString>>& editionDeviceModelNames();
// The two model prefixes of cameras without scene compensation and focus control (a model that
// begins with one, case-sensitively, has neither).
const QStringList& deviceControlReducedPrefixes();

// The value of key in table, or defaultValue when the table has no such key.
QString stringMapValue(const QMap<QString, QString>& table, const QString& key, const QString& defaultValue);

// Sets colour to the table colour of index and returns true; any index outside the table leaves
// colour as it was and returns false.
bool applyColourIndex(int index, QColor& colour);
// The point size of index; 12 for an index outside the table.
int labelFontSize(int index);
// The model name shown for a model no table knows: "Camera".
const QString& genericModelName();
// The model name shown for a model string in the current edition: "Camera" unless a table of the
// edition knows the string (some editions always show "Camera").
QString deviceModelDisplayName(const QString& modelString);
// Position of a language name in the chooser of the current edition; 0 when it is not offered.
// Exact, case-sensitive comparison.
int getLanguageIndex(const QString& languageName);
