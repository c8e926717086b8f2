/*
 * Pins down the hotkey rules: the four checks are run on sample texts, and the tables behind them
 * are compared entry by entry. The samples show that the checks are independent, since one text
 * can fail several or none.
 */
#include "Database/HotkeyTables.h"

#include <gtest/gtest.h>

namespace {

// One sample text and the answer expected from each of the four checks.
struct HotkeyVerdict {
    const char* keyText;
    bool reserved;
    bool refusedCharacter;
    bool refusedKeyName;
    bool matchesPattern;
};

class HotkeyTests : public testing::TestWithParam<HotkeyVerdict> {};

TEST_P(HotkeyTests, GiveTheirVerdict)
{
    const HotkeyVerdict& verdict = GetParam();
    const QString text = QString::fromLatin1(verdict.keyText);
    EXPECT_EQ(isReservedHotkey(text), verdict.reserved);
    EXPECT_EQ(containsRefusedHotkeyChar(text), verdict.refusedCharacter);
    EXPECT_EQ(containsRefusedHotkeyKeyName(text), verdict.refusedKeyName);
    EXPECT_EQ(matchesHotkeyTextPattern(text), verdict.matchesPattern);
}

// "ctrl+c" is not reserved, so case counts. "Delete" is refused although the table holds only
// "Del", so a key name is found inside a longer text. "Ctrl+PgDown" misses the pattern because of
// its plus sign, and the empty text because at least one character is needed.
INSTANTIATE_TEST_SUITE_P(
    , HotkeyTests,
    testing::Values(
        HotkeyVerdict{"Ctrl+C", true, false, false, false}, HotkeyVerdict{"Ctrl+Shift+C", false, false, false, false},
        HotkeyVerdict{"ctrl+c", false, false, false, false}, HotkeyVerdict{"Ctrl+/", false, true, false, false},
        HotkeyVerdict{"Ctrl+'", false, true, false, false}, HotkeyVerdict{"Ctrl+Q", false, false, false, false},
        HotkeyVerdict{"Delete", false, false, true, true}, HotkeyVerdict{"Space", false, false, true, true},
        HotkeyVerdict{"Enter", false, false, true, true}, HotkeyVerdict{"Ctrl+PgDown", false, false, true, false},
        HotkeyVerdict{"F7", false, false, false, true}, HotkeyVerdict{"", false, false, false, false}));

TEST(HotkeyTables, HoldTheirEntriesInOrder)
{
    EXPECT_EQ(reservedHotkeys(),
              (QStringList{"Alt+A", "Ctrl+Alt+L", "Ctrl+Alt+W", "Ctrl+A", "Ctrl+C", "Ctrl+X", "Ctrl+V", "Ctrl+Z"}));
    // Joined into one string, so that a single comparison covers content, order and the repeated
    // character.
    QString characters;
    for (const QChar character : refusedHotkeyChars())
        characters.append(character);
    EXPECT_EQ(characters, QStringLiteral("[]~`,^?*\\/-.';:\"'<>{}|()!@#$%&"));
    EXPECT_EQ(refusedHotkeyChars().size(), 30) << "the apostrophe stands twice";
    EXPECT_EQ(refusedHotkeyKeyNames(),
              (QStringList{"CapsLock", "Space", "Menu", "Return", "Backspace", "Esc", "Ins", "Del", "End", "Home",
                           "PgUp", "PgDown", "NumLock", "ScrollLock", "Enter", "Pause"}));
    EXPECT_EQ(hotkeyTextPattern().pattern(), QStringLiteral("[a-zA-Z0-9]+"));
    EXPECT_EQ(preferenceTableNames(), (QStringList{"CommonSetting", "ReportSetting"}));
}

} // namespace
