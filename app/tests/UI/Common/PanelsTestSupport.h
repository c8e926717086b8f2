#pragma once

// The panels read their units, precision and shortcuts from the settings database: the panel tests
// run on a real one in the run's private home, each test starting from the built-in values.

#include "Common/ImageRecords.h"

#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

namespace panelstest {

class PanelTest : public testing::Test {
protected:
    // Opens the database once per run and puts back every row a test changed.
    void SetUp() override;
    void TearDown() override;

    // Stores a CommonSetting or ShortcutsSetting value, failing the test when it cannot.
    static void setCommonSetting(const char* name, int value);
    static void setShortcut(const char* name, const QString& value);
};

// A picture's records as the pages pass them.
IMAGE_PARAMETERS pictureParameters();
IMAGE_MEASURE_TEMP_PARAM pictureTemperatures(float maximum, float minimum, float average, float centre);

} // namespace panelstest
