/*
 * Holds the fixed hotkey and preference tables as function-local statics, and tests key texts
 * against them. The tests differ in reach: reserved keys compare as whole texts, refused
 * characters and key names match anywhere inside, and the pattern must cover the text from end to
 * end.
 */
#include "Database/HotkeyTables.h"

const QStringList& reservedHotkeys()
{
    static const QStringList keys = {
        QStringLiteral("Alt+A"),  QStringLiteral("Ctrl+Alt+L"), QStringLiteral("Ctrl+Alt+W"), QStringLiteral("Ctrl+A"),
        QStringLiteral("Ctrl+C"), QStringLiteral("Ctrl+X"),     QStringLiteral("Ctrl+V"),     QStringLiteral("Ctrl+Z"),
    };
    return keys;
}

const QList<QChar>& refusedHotkeyChars()
{
    static const QList<QChar> characters = [] {
        QList<QChar> list;
        // The loop over a string literal also visits its terminating null, which must stay out of
        // the table.
        for (const char character : "[]~`,^?*\\/-.';:\"'<>{}|()!@#$%&")
            if (character != '\0')
                list.append(QLatin1Char(character));
        return list;
    }();
    return characters;
}

const QStringList& refusedHotkeyKeyNames()
{
    static const QStringList names = {
        QStringLiteral("CapsLock"),  QStringLiteral("Space"),      QStringLiteral("Menu"),  QStringLiteral("Return"),
        QStringLiteral("Backspace"), QStringLiteral("Esc"),        QStringLiteral("Ins"),   QStringLiteral("Del"),
        QStringLiteral("End"),       QStringLiteral("Home"),       QStringLiteral("PgUp"),  QStringLiteral("PgDown"),
        QStringLiteral("NumLock"),   QStringLiteral("ScrollLock"), QStringLiteral("Enter"), QStringLiteral("Pause"),
    };
    return names;
}

const QRegularExpression& hotkeyTextPattern()
{
    static const QRegularExpression pattern(QStringLiteral("[a-zA-Z0-9]+"));
    return pattern;
}

const QStringList& preferenceTableNames()
{
    static const QStringList names = {QStringLiteral("CommonSetting"), QStringLiteral("ReportSetting")};
    return names;
}

bool isReservedHotkey(const QString& keyText)
{
    // List lookup compares whole entries: "Ctrl+A" is reserved, "Ctrl+Alt+A" is not.
    return reservedHotkeys().contains(keyText, Qt::CaseSensitive);
}

bool containsRefusedHotkeyChar(const QString& keyText)
{
    // The plus sign is not in the table, so a combination such as "Ctrl+B" passes.
    for (const QChar character : refusedHotkeyChars()) {
        if (keyText.contains(character, Qt::CaseSensitive))
            return true;
    }
    return false;
}

bool containsRefusedHotkeyKeyName(const QString& keyText)
{
    for (const QString& name : refusedHotkeyKeyNames()) {
        // A substring search, so "Ins" also refuses "Ctrl+Insert".
        if (keyText.contains(name, Qt::CaseSensitive))
            return true;
    }
    return false;
}

bool matchesHotkeyTextPattern(const QString& keyText)
{
    // Without the anchors "Ctrl+B" would match on its "Ctrl" part; anchored, the plus sign makes
    // it fail, while "F5" passes. Empty text fails because the pattern needs at least one
    // character.
    static const QRegularExpression whole(QRegularExpression::anchoredPattern(hotkeyTextPattern().pattern()));
    return whole.match(keyText).hasMatch();
}
