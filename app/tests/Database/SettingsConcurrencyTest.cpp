/*
 * Runs three readers against one writer on the settings tables, then checks the last saved values
 * in memory and again after a restart. The writer ends the readers through an atomic flag, and the
 * readers only count bad results, which the test's own thread checks once they have all been
 * joined.
 */
#include "DatabaseTestSupport.h"

#include "Database/TableCommonSetting.h"
#include "Database/TableShortcutsSetting.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using calorix::apptest::SettingsDatabaseTest;

using SettingsConcurrency = SettingsDatabaseTest;

// The settings dialog saves on its own thread while the GUI thread and image workers read: every
// read sees a whole old or new value. Run under the thread sanitizer too.
TEST_F(SettingsConcurrency, ReadersSeeWholeValuesWhileAWriterSaves)
{
    start();
    const QString unit = QStringLiteral("temperature_unit");
    const QString key = QStringLiteral("shortcut_menu_help");
    constexpr int kWrites = 200;

    std::atomic<bool> writing{true};
    std::atomic<int> badReads{0};
    std::vector<std::thread> readers;
    for (int index = 0; index < 3; ++index) {
        readers.emplace_back([&] {
            while (writing.load()) {
                const int value = TableCommonSetting::getSettingValue(unit).toInt();
                const SettingData row = TableCommonSetting::getSettingData(unit);
                const QString keyText = TableShortcutsSetting::getSettingValue(key).toString();
                // The accepted values include the built-in ones, 0 and F7, so a read that comes
                // before the first save is not counted as bad.
                if (value < 0 || value > 2 || row.setting_name != unit ||
                    (keyText != QLatin1String("F7") && keyText != QLatin1String("Ctrl+Shift+F7")))
                    ++badReads;
                const QList<ShortcutsSettingData> list = TableShortcutsSetting::getSettingList();
                if (list.size() != 34)
                    ++badReads;
            }
        });
    }
    std::thread writer([&] {
        for (int round = 0; round < kWrites; ++round) {
            // EXPECT and not ASSERT: an early return would skip the store below, and the readers
            // would loop for ever.
            EXPECT_TRUE(TableCommonSetting::setSettingValue(unit, round % 3));
            EXPECT_TRUE(TableShortcutsSetting::setSettingValue(key, round % 2 ? QStringLiteral("Ctrl+Shift+F7")
                                                                              : QStringLiteral("F7")));
        }
        writing.store(false);
    });
    writer.join();
    for (std::thread& reader : readers)
        reader.join();

    EXPECT_EQ(badReads.load(), 0);
    // The last round is 199, and 199 % 3 = 1, which differs from the built-in 0.
    EXPECT_EQ(TableCommonSetting::getSettingValue(unit).toInt(), (kWrites - 1) % 3);
    restart();
    EXPECT_EQ(TableCommonSetting::getSettingValue(unit).toInt(), (kWrites - 1) % 3);
}

} // namespace
