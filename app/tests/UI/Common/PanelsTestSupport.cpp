/*
 * Brings the stored settings and the version type to a known start for each panel test, and builds
 * the fixed picture records those tests show. SetUp opens the database through a step that runs
 * once, then rewrites just the rows that differ from their defaults. The setters write to the same
 * tables, so a later SetUp undoes what they changed.
 */
#include "PanelsTestSupport.h"

#include "Common/ConfigInfo.h"
#include "Database/CredentialStore.h"
#include "Database/SettingsDatabase.h"
#include "Database/TableCommonSetting.h"
#include "Database/TableShortcutsSetting.h"

#include "calorix/testsupport/InMemoryCredentialStore.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

namespace panelstest {

namespace {

// Common settings outside this list are not put back between tests, so a test that changes another
// one needs its name added here.
const char* const kCommonRows[] = {"temperature_unit", "distance_unit", "precision_level"};

void openSettingsOnce()
{
    // The static keeps the result of the first call, so a failed opening is not retried and fails
    // the assertion below in each later test too.
    static const bool opened = [] {
        // Installed first, so the in-memory store is already in place when the database opens.
        CredentialStore::setInstance(std::make_shared<calorix::testsupport::InMemoryCredentialStore>());
        QDir().mkpath(QFileInfo(SettingsDatabase::databaseFilePath()).path());
        return SettingsDatabase::openDatabase() && SettingsDatabase::initAllTables();
    }();
    ASSERT_TRUE(opened);
}

void restoreDefaults()
{
    for (const char* name : kCommonRows) {
        const QString row = QLatin1String(name);
        // Compared as numbers, so a value stored as the text "1" counts as equal to a default of
        // 1.
        if (TableCommonSetting::getSettingValue(row).toInt() != TableCommonSetting::getDefaultValue(row).toInt()) {
            EXPECT_TRUE(TableCommonSetting::setSettingValue(row, TableCommonSetting::getDefaultValue(row)));
        }
    }
    for (const ShortcutsSettingData& row : TableShortcutsSetting::getSettingList()) {
        const QVariant builtIn = TableShortcutsSetting::getDefaultValue(row.setting_name);
        if (row.setting_value.toString() != builtIn.toString()) {
            EXPECT_TRUE(TableShortcutsSetting::setSettingValue(row.setting_name, builtIn));
        }
    }
}

} // namespace

void PanelTest::SetUp()
{
    openSettingsOnce();
    restoreDefaults();
    ConfigInfo::setVersionTypeForTesting(0);
}

void PanelTest::TearDown()
{
    // The version type lives outside the database, so restoreDefaults does not reach it.
    ConfigInfo::setVersionTypeForTesting(0);
}

void PanelTest::setCommonSetting(const char* name, int value)
{
    ASSERT_TRUE(TableCommonSetting::setSettingValue(QLatin1String(name), value)) << name;
}

void PanelTest::setShortcut(const char* name, const QString& value)
{
    ASSERT_TRUE(TableShortcutsSetting::setSettingValue(QLatin1String(name), value)) << name;
}

IMAGE_PARAMETERS pictureParameters()
{
    IMAGE_PARAMETERS parameters;
    // Whole numbers in the units their names give: 25 decimetres is 2.5 m, 95 percent is an
    // emissivity of 0.95 and 231 tenths is 23.1 degrees.
    parameters.measure.distanceDecimetres = 25;
    parameters.measure.emissivityPercent = 95;
    parameters.measure.humidityPercent = 60;
    parameters.measure.reflectedTenths = 231;
    parameters.base.rangeMinimum = -20.0f;
    parameters.base.rangeMaximum = 150.0f;
    parameters.base.year = 2024;
    parameters.base.month = 3;
    parameters.base.day = 5;
    parameters.base.hour = 6;
    parameters.base.minute = 7;
    parameters.base.second = 8;
    parameters.base.width = 640;
    parameters.base.height = 512;
    parameters.base.visibleWidth = 1920;
    parameters.base.visibleHeight = 1080;
    parameters.base.deviceTypeName = QStringLiteral("QXa-05");
    parameters.base.serialNumber = QStringLiteral("SN-0001");
    return parameters;
}

// The maximum comes before the minimum, and four floats in the wrong order would still compile.
IMAGE_MEASURE_TEMP_PARAM pictureTemperatures(float maximum, float minimum, float average, float centre)
{
    IMAGE_MEASURE_TEMP_PARAM temperatures;
    temperatures.maxTemperature = maximum;
    temperatures.minTemperature = minimum;
    temperatures.avgTemperature = average;
    temperatures.centerTemperature = centre;
    return temperatures;
}

} // namespace panelstest
