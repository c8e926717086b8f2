#include "ImageAnalyseTestSupport.h"

#include "Database/CredentialStore.h"
#include "Database/SettingsDatabase.h"
#include "Database/TableCommonSetting.h"

#include "calorix/testsupport/InMemoryCredentialStore.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace calorix::apptest {

namespace {

bool openSettingsDatabase()
{
    static const bool opened = [] {
        CredentialStore::setInstance(std::make_shared<testsupport::InMemoryCredentialStore>());
        const bool isOpen = SettingsDatabase::openDatabase();
        SettingsDatabase::initAllTables();
        return isOpen;
    }();
    return opened;
}

} // namespace

void DisplaySettings::set(int tempUnit, int distanceUnit, int precision)
{
    ASSERT_TRUE(openSettingsDatabase());
    ASSERT_TRUE(TableCommonSetting::setSettingValue(QStringLiteral("temperature_unit"), tempUnit));
    ASSERT_TRUE(TableCommonSetting::setSettingValue(QStringLiteral("distance_unit"), distanceUnit));
    ASSERT_TRUE(TableCommonSetting::setSettingValue(QStringLiteral("precision_level"), precision));
}

void DisplaySettings::setValue(const char* name, int value)
{
    ASSERT_TRUE(openSettingsDatabase());
    ASSERT_TRUE(TableCommonSetting::setSettingValue(QString::fromLatin1(name), value));
}

void typeOnly(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    // The first key replaces the selection, as it does for a user; nothing typed clears it.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
}

void typeAndFinish(QLineEdit* edit, const QString& text)
{
    typeOnly(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace calorix::apptest
