/*
 * Holds the fixed tables that turn index numbers into colours, font sizes and language names,
 * together with the lookups over them and over the camera model names. The tables are
 * function-local statics, built at first use and then shared by const reference. The model and
 * language lookups read the edition number from ConfigInfo at each call, so their answers follow
 * the edition of that moment. Unknown keys lead to a default or to false, not to an error.
 */
#include "Common/CommonTables.h"

#include "Common/ConfigInfo.h"

const QString& genericModelName()
{
    static const QString name = QStringLiteral("Camera");
    return name;
}

const QMap<int, QColor>& colourTable()
{
    static const QMap<int, QColor> table{
        {0, QColor(255, 120, 0)},   // orange
        {1, QColor(255, 255, 0)},   // yellow
        {2, QColor(0, 255, 0)},     // green
        {3, QColor(0, 255, 255)},   // cyan
        {4, QColor(0, 0, 255)},     // blue
        {5, QColor(114, 0, 255)},   // purple
        {6, QColor(0, 0, 0)},       // black
        {7, QColor(255, 255, 255)}, // white
    };
    return table;
}

const QMap<int, int>& fontSizeTable()
{
    static const QMap<int, int> table{{0, 4}, {1, 6}, {2, 8}, {3, 12}, {4, 14}, {5, 18}, {6, 24}};
    return table;
}

const QMap<int, QString>& languageTable()
{
    static const QMap<int, QString> table{
        {0, QStringLiteral("english")},  {1, QStringLiteral("schinese")},    {2, QStringLiteral("italian")},
        {3, QStringLiteral("polish")},   {4, QStringLiteral("russian")},     {5, QStringLiteral("spanish")},
        {6, QStringLiteral("turkish")},  {7, QStringLiteral("hungarian")},   {8, QStringLiteral("korean")},
        {9, QStringLiteral("japanese")}, {10, QStringLiteral("tchinese")},   {11, QStringLiteral("french")},
        {12, QStringLiteral("german")},  {13, QStringLiteral("portuguese")},
    };
    return table;
}

// The numbering differs from languageTable: index 2 is "tchinese" here and "italian" there, so an
// index has a meaning only together with the edition it was made for.
const QMap<int, QString>& shortLanguageTable()
{
    static const QMap<int, QString> table{
        {0, QStringLiteral("english")},  {1, QStringLiteral("schinese")}, {2, QStringLiteral("tchinese")},
        {3, QStringLiteral("japanese")}, {4, QStringLiteral("korean")},
    };
    return table;
}

// The order has to follow the language table of the same edition, since a position here equals a
// key there: Korean is 8 in the long list and 4 in the short one.
QStringList languageNameKeys(int edition)
{
    if (edition == 8) {
        return {"SETTING_PAGE_LANGUAGE_ENGLISH", "SETTING_PAGE_LANGUAGE_SCHINESE", "SETTING_PAGE_LANGUAGE_TCHINESE",
                "SETTING_PAGE_LANGUAGE_JAPANESE", "SETTING_PAGE_LANGUAGE_KOREAN"};
    }
    return {"SETTING_PAGE_LANGUAGE_ENGLISH",  "SETTING_PAGE_LANGUAGE_SCHINESE",  "SETTING_PAGE_LANGUAGE_ITALIAN",
            "SETTING_PAGE_LANGUAGE_POLISH",   "SETTING_PAGE_LANGUAGE_RUSSIAN",   "SETTING_PAGE_LANGUAGE_SPANISH",
            "SETTING_PAGE_LANGUAGE_TURKEY",   "SETTING_PAGE_LANGUAGE_HUNGARIAN", "SETTING_PAGE_LANGUAGE_KOREAN",
            "SETTING_PAGE_LANGUAGE_JAPANESE", "SETTING_PAGE_LANGUAGE_TCHINESE",  "SETTING_PAGE_LANGUAGE_FRENCH",
            "SETTING_PAGE_LANGUAGE_GERMAN",   "SETTING_PAGE_LANGUAGE_PORTUGUESE"};
}

QString stringMapValue(const QMap<QString, QString>& table, const QString& key, const QString& defaultValue)
{
    return table.value(key, defaultValue);
}

bool applyColourIndex(int index, QColor& colour)
{
    // An unknown index such as 8 leaves colour as the caller set it.
    const auto found = colourTable().constFind(index);
    if (found == colourTable().constEnd())
        return false;
    colour = found.value();
    return true;
}

int labelFontSize(int index)
{
    // An index outside 0 to 6 gets 12, the size that index 3 also has.
    return fontSizeTable().value(index, 12);
}

QString deviceModelDisplayName(const QString& modelString)
{
    const QString general = stringMapValue(deviceModelDisplayNames(), modelString, genericModelName());
    switch (ConfigInfo::getVersionType()) {
    case 2:
    case 5:
    case 6:
    case 7:
    case 9:
    case 11:
    case 13:
    case 17:
        return genericModelName();
    case 10:
    case 12:
    case 14:
    case 15:
    case 16:
        // An edition without a table of its own yields an empty one here, so the lookup still ends
        // in the generic name.
        return stringMapValue(editionDeviceModelNames().value(ConfigInfo::getVersionType()), modelString,
                              genericModelName());
    default:
        return general;
    }
}

int getLanguageIndex(const QString& languageName)
{
    // The comparison is exact, including case. "korean" gives 4 in edition 8 and 8 elsewhere;
    // "italian" is unknown to edition 8 and falls through to 0, which is "english" in both tables.
    const QMap<int, QString>& table = ConfigInfo::getVersionType() == 8 ? shortLanguageTable() : languageTable();
    for (auto entry = table.constBegin(); entry != table.constEnd(); ++entry) {
        if (entry.value() == languageName)
            return entry.key();
    }
    return 0;
}
