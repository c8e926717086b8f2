#pragma once

#include "DatabaseTestSupport.h"

#include "UI/SettingsPage/SettingPage.h"

#include <QMap>
#include <QObject>
#include <QSignalSpy>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>

namespace calorix::apptest {

// Records the hub's general-setting signals in arrival order as "sglUpdateTempUnit(2)" while it
// lives (on the GUI thread: signals a save sends from its worker arrive queued).
class HubRecorder {
public:
    HubRecorder();
    QStringList events() const { return m_events; }

private:
    template <typename Argument> void record(const char* name, void (GlobalAttribute::*signal)(Argument));

    QObject m_context;
    QStringList m_events;
};

// A settings dialog over a settings database of the test's own, in edition 0 and English unless
// a test asks otherwise. CommonSetting updates are noted in the file's table "written".
class SettingPageTest : public SettingsDatabaseTest {
protected:
    SettingPageTest();
    ~SettingPageTest() override;

    // Stores values (as texts) in CommonSetting's file rows and restarts, so that memory holds
    // them as the program reads them at start.
    void storeInFile(const QMap<QString, QString>& values);
    // The CommonSetting value in the file; empty when the row is missing.
    QString fileValue(const QString& name);
    // The setting names CommonSetting updates touched, in order.
    QStringList writtenRows();

    // A dialog that hides on sglDoHideSettingPage as the main window makes it, shown.
    std::unique_ptr<SettingPage> showDialog();
    // Confirms (without the user's click) and waits for the end of the save.
    void confirmAndWait(SettingPage& dialog);

    // A named child, failing the test when it is missing.
    template <typename Widget> static Widget* child(const QObject* parent, const char* objectName)
    {
        auto* widget = parent->findChild<Widget*>(QString::fromLatin1(objectName));
        EXPECT_NE(widget, nullptr) << objectName;
        return widget;
    }
    // Puts value (stored form) into the widget of the CommonSetting row as a user would.
    static void editRow(SettingPage& dialog, const QString& settingName, int value);
};

} // namespace calorix::apptest
