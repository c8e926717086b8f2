#pragma once

#include "DatabaseTestSupport.h"

#include "UI/SettingsPage/SettingPage.h"

class HotKeyLineEdit;

#include <QMap>
#include <QObject>
#include <QSignalSpy>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>

namespace calorix::apptest {

// Records the hub's setting signals in arrival order as "sglUpdateTempUnit(2)",
// "sglUpdateShortcutMenuHelp(F1)" or "sglUpdateReportDefaultPicParam(a=true,b=false)" while it
// lives (on the GUI thread: signals a save sends from its worker arrive queued).
class HubRecorder {
public:
    HubRecorder();
    QStringList events() const { return m_events; }
    // The events before the hotkey switch that ends every save, checking that it came last and
    // said enabled.
    QStringList eventsBeforeEnabledHotkeys() const;

private:
    template <typename Argument> void record(const char* name, void (GlobalAttribute::*signal)(Argument));
    void recordMap(const char* name, void (GlobalAttribute::*signal)(QMap<QString, bool>));

    QObject m_context;
    QStringList m_events;
};

// A settings dialog over a settings database of the test's own, in edition 0 and English unless
// a test asks otherwise. CommonSetting updates are noted in the file's table "written".
class SettingPageTest : public SettingsDatabaseTest {
protected:
    // The edition decides the data folder, so it is set before the database is opened.
    explicit SettingPageTest(int edition = 0);
    ~SettingPageTest() override;

    // Stores values (as texts; a null text as NULL) in the file rows of a settings table and
    // restarts, so that memory holds them as the program reads them at start.
    void storeInFile(const QMap<QString, QString>& values, const QString& table = QStringLiteral("CommonSetting"));
    // Stores the built-in values of the dialog's rows of one table (as storeInFile).
    void storeBuiltInRows(SettingTable table);
    // The value in the file; a null text for NULL or a missing row.
    QString fileValue(const QString& name, const QString& table = QStringLiteral("CommonSetting"));
    // The setting names updates of a settings table touched, in order.
    QStringList writtenRows(const QString& table = QStringLiteral("CommonSetting"));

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
    // Puts value (stored form) into the widget of the row as a user would; table Common or Report
    // (ReportSetting and CommonSetting share a name).
    static void editRow(SettingPage& dialog, const QString& settingName, int value,
                        SettingTable table = SettingTable::Common);
};

// A cell of the dialog's hotkey page, built first when it is not.
HotKeyLineEdit* cell(SettingPage* dialog, const char* name);
// Captures a key in a cell as the user does: a double click, then the press.
void capture(SettingPage* dialog, const char* name, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The same in edition 8, which hides the video analysis and the intelligent analysis.
class SettingPageEditionEightTest : public SettingPageTest {
protected:
    SettingPageEditionEightTest() : SettingPageTest(8) {}
};

} // namespace calorix::apptest
