/*
 * Pins the lookup tables for colours, font sizes, device model names and languages, and what each
 * lookup gives for a key it does not hold. Model names and language positions depend on the
 * process-wide edition in ConfigInfo, which the tests set before each lookup and the fixture
 * resets. Expected names are mostly drawn from the tables themselves, while table sizes are fixed
 * numbers that must change along with the data.
 */
#include "Common/CommonTables.h"
#include "Common/ConfigInfo.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

class CommonTablesTest : public testing::Test {
protected:
    // deviceModelDisplayName() and getLanguageIndex() take no edition argument, so one left set
    // here would alter later results.
    ~CommonTablesTest() override { ConfigInfo::setVersionTypeForTesting(0); }
};

TEST_F(CommonTablesTest, OnlyTableColourIndicesChangeTheColour)
{
    QColor colour(1, 2, 3);
    EXPECT_TRUE(applyColourIndex(5, colour));
    EXPECT_EQ(colour, QColor(114, 0, 255));
    // With eight colours the valid indices are 0 to 7, so 8 is the first past the end. A refused
    // index leaves the colour from the earlier call in place.
    for (int outside : {8, -1}) {
        EXPECT_FALSE(applyColourIndex(outside, colour));
        EXPECT_EQ(colour, QColor(114, 0, 255)) << "index " << outside;
    }
    EXPECT_EQ(colourTable().size(), 8);
}

TEST_F(CommonTablesTest, FontSizeOutsideTheTableIsTwelve)
{
    EXPECT_EQ(labelFontSize(0), 4);
    EXPECT_EQ(labelFontSize(3), 12);
    // Index 6 is the last in the table; 7 and -1 lie just outside and give 12, the same size as
    // index 3.
    EXPECT_EQ(labelFontSize(6), 24);
    EXPECT_EQ(labelFontSize(7), 12);
    EXPECT_EQ(labelFontSize(-1), 12);
}

TEST_F(CommonTablesTest, DisplayNameTablesKeepTheirShape)
{
    // Several models may share one display name. values() repeats such names and the set folds
    // them together, which is how 62 entries come down to 38 names.
    const auto distinctNames = [](const QMap<QString, QString>& table) {
        const QList<QString> names = table.values();
        return QSet<QString>(names.begin(), names.end()).size();
    };
    EXPECT_EQ(deviceModelDisplayNames().size(), 62);
    EXPECT_EQ(distinctNames(deviceModelDisplayNames()), 38);
    EXPECT_TRUE(deviceModelDisplayNames().values().contains(QStringLiteral("Camera")));
    const struct {
        int edition;
        int entries;
        int names;
    } shapes[] = {{10, 8, 7}, {12, 22, 13}, {14, 8, 6}, {15, 14, 8}, {16, 4, 4}};
    EXPECT_EQ(editionDeviceModelNames().size(), 5);
    for (const auto& shape : shapes) {
        // An edition without a table gives an empty map here, so its size check fails instead of
        // the lookup crashing.
        const QMap<QString, QString> table = editionDeviceModelNames().value(shape.edition);
        EXPECT_EQ(table.size(), shape.entries) << "edition " << shape.edition;
        EXPECT_EQ(distinctNames(table), shape.names) << "edition " << shape.edition;
    }
}

TEST_F(CommonTablesTest, DisplayNameFollowsTheEdition)
{
    const QMap<QString, QString>& general = deviceModelDisplayNames();
    const QMap<QString, QString> edition15 = editionDeviceModelNames().value(15);
    const QMap<QString, QString> edition16 = editionDeviceModelNames().value(16);
    // A general model that edition 15 does not re-brand, and one it does.
    QString generalOnly;
    // Models shown as "Camera" are skipped because that is also the fallback: with one of them, a
    // hit and a miss would look alike.
    for (auto it = general.constBegin(); it != general.constEnd() && generalOnly.isEmpty(); ++it) {
        if (!edition15.contains(it.key()) && it.value() != QLatin1String("Camera"))
            generalOnly = it.key();
    }
    ASSERT_FALSE(generalOnly.isEmpty());
    const QString rebranded = edition15.firstKey();
    const QString unknown = QStringLiteral("no such model");

    // Editions 0 and 3 use the general table. Editions 15 and 16 use only their own, so a general
    // model that 15 lacks shows as "Camera". Edition 9 has no table of its own and still does not
    // show the general name.
    const struct {
        int edition;
        QString model;
        QString shown;
    } cases[] = {
        {0, generalOnly, general.value(generalOnly)},  {0, unknown, QStringLiteral("Camera")},
        {3, generalOnly, general.value(generalOnly)},  {9, generalOnly, QStringLiteral("Camera")},
        {15, rebranded, edition15.value(rebranded)},   {15, generalOnly, QStringLiteral("Camera")},
        {16, edition16.firstKey(), edition16.first()}, {16, unknown, QStringLiteral("Camera")},
    };
    for (const auto& c : cases) {
        ConfigInfo::setVersionTypeForTesting(c.edition);
        EXPECT_EQ(deviceModelDisplayName(c.model), c.shown)
            << "edition " << c.edition << ", model " << c.model.toStdString();
    }
    EXPECT_EQ(stringMapValue(general, unknown, QStringLiteral("fallback")), QStringLiteral("fallback"));
}

TEST_F(CommonTablesTest, LanguageIndexFollowsTheEditionsList)
{
    // Positions depend on the edition's list: "tchinese" is 10 in edition 15 but 2 in edition 8.
    // An index of 0 can also mean no match: "german" gives 12 in edition 15 and 0 in edition 8.
    const struct {
        const char* name;
        int edition;
        int index;
    } cases[] = {
        {"german", 15, 12},    {"german", 8, 0},  {"tchinese", 15, 10}, {"tchinese", 8, 2}, {"korean", 8, 4},
        {"portuguese", 0, 13}, {"English", 0, 0}, {"English", 8, 0},    {"", 15, 0},
    };
    for (const auto& c : cases) {
        ConfigInfo::setVersionTypeForTesting(c.edition);
        EXPECT_EQ(getLanguageIndex(QString::fromLatin1(c.name)), c.index) << c.name << " in edition " << c.edition;
    }
}

TEST_F(CommonTablesTest, EveryChooserPositionHasTheKeyOfItsLanguageName)
{
    for (int edition : {0, 8, 15}) {
        // Edition 8 offers the short list. Table keys serve as positions in the key list, so
        // "german" at position 12 of the long table needs SETTING_PAGE_LANGUAGE_GERMAN at index
        // 12.
        const QMap<int, QString>& table = edition == 8 ? shortLanguageTable() : languageTable();
        const QStringList keys = languageNameKeys(edition);
        // Equal sizes are required first, as keys.at() must not be given a position past the end.
        ASSERT_EQ(keys.size(), table.size()) << "edition " << edition;
        for (auto entry = table.constBegin(); entry != table.constEnd(); ++entry) {
            // The key names the language as the table does, Turkish under its own key word.
            const QString word =
                entry.value() == QLatin1String("turkish") ? QStringLiteral("TURKEY") : entry.value().toUpper();
            EXPECT_EQ(keys.at(entry.key()), QStringLiteral("SETTING_PAGE_LANGUAGE_") + word)
                << "edition " << edition << ", position " << entry.key();
        }
    }
}

} // namespace
