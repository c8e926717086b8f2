#pragma once

#include <QChar>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Fixed tables of the hotkey settings and the preference import. Built on first use, never changed;
// any thread may read them. All tests are case-sensitive.

// Key texts no function may take: "Alt+A", "Ctrl+Alt+L", "Ctrl+Alt+W", "Ctrl+A", "Ctrl+C",
// "Ctrl+X", "Ctrl+V", "Ctrl+Z".
const QStringList& reservedHotkeys();
// Characters a captured key text must not contain: 30 entries, the apostrophe twice.
const QList<QChar>& refusedHotkeyChars();
// Key names a captured key text must neither be nor contain ("Del" refuses "Delete").
const QStringList& refusedHotkeyKeyNames();
// The pattern of the hotkey line edit's validator: "[a-zA-Z0-9]+".
const QRegularExpression& hotkeyTextPattern();
// The tables a preference file must hold to be imported: "CommonSetting", "ReportSetting".
const QStringList& preferenceTableNames();

// The key text equals one of reservedHotkeys. The empty text (no key) never is.
bool isReservedHotkey(const QString& keyText);
// The key text contains one of refusedHotkeyChars.
bool containsRefusedHotkeyChar(const QString& keyText);
// The key text equals or contains one of refusedHotkeyKeyNames.
bool containsRefusedHotkeyKeyName(const QString& keyText);
// The whole key text matches hotkeyTextPattern.
bool matchesHotkeyTextPattern(const QString& keyText);
