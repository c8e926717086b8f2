/*
 * Supplies what the settings tests share: a recorder that turns hub signals into lines of text, a
 * fixture that prepares the database, and helpers that work the dialog's widgets. A test usually
 * stores its start values, opens the dialog, edits rows and confirms, then compares the recorded
 * events, the file values and the write log. The log is filled by database triggers, so it shows
 * what reached the tables whichever code wrote it. storeInFile() clears the log and restarts, so
 * it belongs before the dialog is opened.
 */
#include "SettingPageTestSupport.h"

#include "Common/ConfigInfo.h"
#include "Common/GlobalAttribute.h"
#include "Common/Translator.h"
#include "UI/SettingsPage/DoubleClickLineEdit.h"
#include "UI/SettingsPage/HotKeyLineEdit.h"
#include "UI/SettingsPage/SettingsSave.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace calorix::apptest {

// The argument type is deduced from the signal, so one template serves int, bool and QString
// signals. Using m_context as the receiver ends the connection with the recorder, and a signal
// emitted on another thread is queued to the thread of m_context. The name is kept as a bare
// pointer, so it must be a string literal or live as long.
template <typename Argument> void HubRecorder::record(const char* name, void (GlobalAttribute::*signal)(Argument))
{
    QObject::connect(GlobalAttribute::instance(), signal, &m_context, [this, name](Argument value) {
        // QVariant gives the text for the different types: 2 becomes "sglUpdateTempUnit(2)" and
        // true becomes "sglUpdateShortcutEnable(true)".
        m_events.append(QStringLiteral("%1(%2)").arg(QLatin1String(name), QVariant(value).toString()));
    });
}

// A signal not connected here goes unnoticed, so a test expecting silence would pass although it
// was sent. A new hub signal therefore needs its line here.
HubRecorder::HubRecorder()
{
    record("sglUpdateTempUnit", &GlobalAttribute::sglUpdateTempUnit);
    record("sglUpdateDistanceUnit", &GlobalAttribute::sglUpdateDistanceUnit);
    record("sglUpdatePrecisionUnit", &GlobalAttribute::sglUpdatePrecisionUnit);
    record("sglUpdateGlobalCurousType", &GlobalAttribute::sglUpdateGlobalCurousType);
    record("sglUpdatePicCurousType", &GlobalAttribute::sglUpdatePicCurousType);
    record("sglUpdateCurousColor", &GlobalAttribute::sglUpdateCurousColor);
    record("sglUpdateFontColor", &GlobalAttribute::sglUpdateFontColor);
    record("sglUpdateCurousFontSize", &GlobalAttribute::sglUpdateCurousFontSize);
    record("sglUpdateRetractNum", &GlobalAttribute::sglUpdateRetractNum);
    record("sglUpdateDeleteFileLinkLocal", &GlobalAttribute::sglUpdateDeleteFileLinkLocal);
    record("sglUpdateAnalyzeObjPosShow", &GlobalAttribute::sglUpdateAnalyzeObjPosShow);
    record("sglUpdateMouseCurousShow", &GlobalAttribute::sglUpdateMouseCurousShow);
    record("sglUpdateAnalyzeObjCurousShow", &GlobalAttribute::sglUpdateAnalyzeObjCurousShow);
    record("sglUpdatePaletteSaveShow", &GlobalAttribute::sglUpdatePaletteSaveShow);
    record("sglUpdateAnalyzeObjPosDefault", &GlobalAttribute::sglUpdateAnalyzeObjPosDefault);
    record("sglUpdateReportFormat", &GlobalAttribute::sglUpdateReportFormat);
    record("sglUpdateReportTempType", &GlobalAttribute::sglUpdateReportTempType);
    record("sglUpdateReportLoadSmartAnalyze", &GlobalAttribute::sglUpdateReportLoadSmartAnalyze);
    record("sglUpdateReportLoadDefaultLogo", &GlobalAttribute::sglUpdateReportLoadDefaultLogo);
    record("sglUpdateReportExportAutoSave", &GlobalAttribute::sglUpdateReportExportAutoSave);
    // These two carry a map, for which QVariant::toString() gives no text, so they need their own
    // recorder function.
    recordMap("sglUpdateReportDefaultPicParam", &GlobalAttribute::sglUpdateReportDefaultPicParam);
    recordMap("sglUpdateReportDefaultObjectParam", &GlobalAttribute::sglUpdateReportDefaultObjectParam);
    using Hub = GlobalAttribute;
    // The signals in this list all take a QString, so their pointers have one type and can share a
    // list. Those above differ in their argument type and are connected one by one.
    const QList<QPair<const char*, void (Hub::*)(QString)>> shortcutSignals = {
        {"sglUpdateShortcutCustomSave", &Hub::sglUpdateShortcutCustomSave},
        {"sglUpdateShortcutCustomSaveAs", &Hub::sglUpdateShortcutCustomSaveAs},
        {"sglUpdateShortcutCustomQuit", &Hub::sglUpdateShortcutCustomQuit},
        {"sglUpdateShortcutCustomDelete", &Hub::sglUpdateShortcutCustomDelete},
        {"sglUpdateShortcutMenuFileManage", &Hub::sglUpdateShortcutMenuFileManage},
        {"sglUpdateShortcutMenuPicAnalyze", &Hub::sglUpdateShortcutMenuPicAnalyze},
        {"sglUpdateShortcutMenuVideoAnalyze", &Hub::sglUpdateShortcutMenuVideoAnalyze},
        {"sglUpdateShortcutMenuReportEdit", &Hub::sglUpdateShortcutMenuReportEdit},
        {"sglUpdateShortcutMenuImgAlgorithm", &Hub::sglUpdateShortcutMenuImgAlgorithm},
        {"sglUpdateShortcutMenuSetting", &Hub::sglUpdateShortcutMenuSetting},
        {"sglUpdateShortcutMenuHelp", &Hub::sglUpdateShortcutMenuHelp},
        {"sglUpdateShortcutFileChooseMultipleObj", &Hub::sglUpdateShortcutFileChooseMultipleObj},
        {"sglUpdateShortcutPicChooseCurous", &Hub::sglUpdateShortcutPicChooseCurous},
        {"sglUpdateShortcutPicPaintPoint", &Hub::sglUpdateShortcutPicPaintPoint},
        {"sglUpdateShortcutPicPaintLine", &Hub::sglUpdateShortcutPicPaintLine},
        {"sglUpdateShortcutPicPaintDiffT", &Hub::sglUpdateShortcutPicPaintDiffT},
        {"sglUpdateShortcutPicPaintRect", &Hub::sglUpdateShortcutPicPaintRect},
        {"sglUpdateShortcutPicPaintRound", &Hub::sglUpdateShortcutPicPaintRound},
        {"sglUpdateShortcutPicPaintPolygon", &Hub::sglUpdateShortcutPicPaintPolygon},
        {"sglUpdateShortcutPicStrokeTool", &Hub::sglUpdateShortcutPicStrokeTool},
        {"sglUpdateShortcutPicMark", &Hub::sglUpdateShortcutPicMark},
        {"sglUpdateShortcutPicRecoverSize", &Hub::sglUpdateShortcutPicRecoverSize},
        {"sglUpdateShortcutVideoStop", &Hub::sglUpdateShortcutVideoStop},
        {"sglUpdateShortcutVideoStartOrPause", &Hub::sglUpdateShortcutVideoStartOrPause},
        {"sglUpdateShortcutVideoPreFrame", &Hub::sglUpdateShortcutVideoPreFrame},
        {"sglUpdateShortcutVideoNextFrame", &Hub::sglUpdateShortcutVideoNextFrame},
        {"sglUpdateShortcutVideoSkipFrame", &Hub::sglUpdateShortcutVideoSkipFrame},
        {"sglUpdateShortcutReportInsertPic", &Hub::sglUpdateShortcutReportInsertPic},
        {"sglUpdateShortcutReportInsertLogo", &Hub::sglUpdateShortcutReportInsertLogo},
        {"sglUpdateShortcutReportInsertNote", &Hub::sglUpdateShortcutReportInsertNote},
        {"sglUpdateShortcutReportInsertText", &Hub::sglUpdateShortcutReportInsertText},
        {"sglUpdateShortcutReportInsertExcel", &Hub::sglUpdateShortcutReportInsertExcel},
        {"sglUpdateShortcutReportInsertArrow", &Hub::sglUpdateShortcutReportInsertArrow},
        {"sglUpdateShortcutReportInsertHistogram", &Hub::sglUpdateShortcutReportInsertHistogram},
        {"sglUpdateShortcutReportInsertGraph", &Hub::sglUpdateShortcutReportInsertGraph},
        {"sglUpdateShortcutReportInsertAnalyzeObj", &Hub::sglUpdateShortcutReportInsertAnalyzeObj},
    };
    for (const auto& [name, signal] : shortcutSignals)
        record(name, signal);
    // The event that eventsBeforeEnabledHotkeys() expects to be last after a save.
    record("sglUpdateShortcutEnable", &GlobalAttribute::sglUpdateShortcutEnable);
}

// QMap iterates in key order, so the text does not depend on the order of insertion: b=false
// inserted before a=true is still recorded as "name(a=true,b=false)".
void HubRecorder::recordMap(const char* name, void (GlobalAttribute::*signal)(QMap<QString, bool>))
{
    QObject::connect(GlobalAttribute::instance(), signal, &m_context, [this, name](const QMap<QString, bool>& map) {
        QStringList entries;
        for (auto entry = map.constBegin(); entry != map.constEnd(); ++entry)
            entries.append(entry.key() + (entry.value() ? QStringLiteral("=true") : QStringLiteral("=false")));
        m_events.append(QStringLiteral("%1(%2)").arg(QLatin1String(name), entries.join(QLatin1Char(','))));
    });
}

// Returns the events without the closing enable event and fails the test if that is not the last
// one. For {"sglUpdateTempUnit(2)", "sglUpdateShortcutEnable(true)"} the result is
// {"sglUpdateTempUnit(2)"}. It works on a copy, so events() still has the full list.
QStringList HubRecorder::eventsBeforeEnabledHotkeys() const
{
    QStringList events = m_events;
    EXPECT_FALSE(events.isEmpty());
    // EXPECT_FALSE records the failure but does not return, and takeLast() must not be called on
    // an empty list.
    if (events.isEmpty())
        return events;
    EXPECT_EQ(events.takeLast(), QStringLiteral("sglUpdateShortcutEnable(true)"));
    return events;
}

SettingPageTest::SettingPageTest(int edition)
{
    // Edition and language are in place before start() runs. The log table and its triggers come
    // after it, because they refer to the settings tables.
    ConfigInfo::setVersionTypeForTesting(edition);
    ConfigInfo::instance().setLanguage(QStringLiteral("english"));
    Translator::instance().loadLanguage(QStringLiteral("english"));
    start();
    // Holds one entry per updated row. The triggers insert inside the writer's transaction, so a
    // rollback removes the entries along with the writes.
    QStringList statements = {QStringLiteral("CREATE TABLE written (tableName TEXT, name TEXT)")};
    for (const char* table : {"CommonSetting", "ReportSetting", "ShortcutsSetting"}) {
        // arg() replaces every %1, so one name fills the trigger name, the table and the logged
        // text, as in note_write_CommonSetting. The trigger fires on any update, even one that
        // sets the same value again, which is how a needless write becomes visible. Inserts and
        // deletes are not logged.
        statements.append(QStringLiteral("CREATE TRIGGER note_write_%1 AFTER UPDATE ON %1 BEGIN "
                                         "INSERT INTO written VALUES ('%1', new.setting_name); END")
                              .arg(QLatin1String(table)));
    }
    fileSql()->run(statements);
}

// Resets state that outlives the fixture, so that the next test does not inherit a main window
// that is already destroyed, another edition or another language.
SettingPageTest::~SettingPageTest()
{
    GlobalAttribute::instance()->setMainWindow(nullptr);
    ConfigInfo::setVersionTypeForTesting(0);
    Translator::instance().loadLanguage(QStringLiteral("english"));
}

// Uses UPDATE, so it changes rows that already exist; a name without a row has no effect and
// reports nothing.
void SettingPageTest::storeInFile(const QMap<QString, QString>& values, const QString& table)
{
    QStringList statements;
    for (auto entry = values.constBegin(); entry != values.constEnd(); ++entry) {
        // A null QString is stored as SQL NULL, whereas an empty but non-null one is stored as an
        // empty text.
        const QString value =
            entry.value().isNull() ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(entry.value());
        statements.append(QStringLiteral("UPDATE %1 SET setting_value = %2 WHERE setting_name = '%3'")
                              .arg(table, value, entry.key()));
    }
    // Must come last, because the updates above have fired the triggers too. From here on the log
    // holds just what the test itself causes.
    statements.append(QStringLiteral("DELETE FROM written"));
    fileSql()->run(statements);
    // Starts again on the changed file, so that values in memory do not stem from before the
    // update.
    restart();
}

// Puts the default of each row of one table into the file by way of storeInFile(), so the write
// log is emptied and the restart happens here as well.
void SettingPageTest::storeBuiltInRows(SettingTable table)
{
    const QMap<SettingTable, QString> tableNames = {{SettingTable::Common, QStringLiteral("CommonSetting")},
                                                    {SettingTable::Report, QStringLiteral("ReportSetting")},
                                                    {SettingTable::Shortcuts, QStringLiteral("ShortcutsSetting")}};
    QMap<QString, QString> builtIn;
    for (const SettingRow& row : settingRows()) {
        if (row.table == table)
            builtIn.insert(row.settingName, SettingTableAccess().defaultValue(table, row.settingName).toString());
    }
    storeInFile(builtIn, tableNames.value(table));
}

// Reads the database directly and not the values in memory, so a test can tell the two apart. A
// missing row and a stored NULL both come back as a null QString.
QString SettingPageTest::fileValue(const QString& name, const QString& table)
{
    const QList<QVariantList> rows =
        fileSql()->rows(QStringLiteral("SELECT setting_value FROM %1 WHERE setting_name = '%2'").arg(table, name));
    return rows.isEmpty() || rows.at(0).at(0).isNull() ? QString() : rows.at(0).at(0).toString();
}

// Names logged for one table since the last storeInFile(). A row updated twice is listed twice, so
// comparing with a one-element list also rules out a repeated write.
QStringList SettingPageTest::writtenRows(const QString& table)
{
    QStringList names;
    for (const QVariantList& row :
         fileSql()->rows(QStringLiteral("SELECT name FROM written WHERE tableName = '%1'").arg(table)))
        names.append(row.at(0).toString());
    return names;
}

// Connects the page's hide request to its own hide(), so that a test can see from isHidden()
// whether the page asked to close.
std::unique_ptr<SettingPage> SettingPageTest::showDialog()
{
    auto dialog = std::make_unique<SettingPage>();
    QObject::connect(dialog.get(), &SettingPage::sglDoHideSettingPage, dialog.get(), &QWidget::hide);
    dialog->show();
    return dialog;
}

// The spy is connected before the save starts. wait() runs the event loop for up to 10 seconds and
// counts signals that arrive after it is called. On a timeout ASSERT_TRUE leaves just this helper,
// so the calling test goes on with the failure recorded.
void SettingPageTest::confirmAndWait(SettingPage& dialog)
{
    QSignalSpy finished(&dialog, &SettingPage::sglConfirmFinished);
    dialog.onConfirm();
    ASSERT_TRUE(finished.wait(10000)) << "the save did not end";
}

// Sets a value through the row's widget, as a user would, so the dialog's own handlers run. Table
// and name must both match, and a row that is not found fails the test.
void SettingPageTest::editRow(SettingPage& dialog, const QString& settingName, int value, SettingTable table)
{
    for (const SettingRow& row : settingRows()) {
        if (row.table != table || settingName != QLatin1String(row.settingName))
            continue;
        QWidget* widget = child<QWidget>(&dialog, row.widgetName);
        switch (row.kind) {
        case SettingRowKind::Combo:
            qobject_cast<QComboBox*>(widget)->setCurrentIndex(value);
            return;
        case SettingRowKind::ColourRow:
            // The value is the position among the direct child buttons, so 0 clicks the first.
            // Buttons nested deeper are left out, as they would shift the positions.
            widget->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly).at(value)->click();
            return;
        case SettingRowKind::CheckBox: {
            auto* box = qobject_cast<QAbstractButton*>(widget);
            // A click toggles the box, so it is sent only when the state has to change. Any value
            // other than 0 means checked: 1 on a checked box does nothing.
            if (box->isChecked() != (value != 0))
                box->click();
            return;
        }
        // Leaves the switch but not the loop, so a hotkey row ends in the failure below. Hotkeys
        // are entered with capture() instead.
        case SettingRowKind::Hotkey:
            break;
        }
    }
    ADD_FAILURE() << "no row " << settingName.toStdString();
}

// Has the hotkey page set up before searching it, so callers need not open it first. The result is
// null if no cell has that name.
HotKeyLineEdit* cell(SettingPage* dialog, const char* name)
{
    dialog->ensureHotkeyPage();
    return dialog->findChild<HotKeyLineEdit*>(QLatin1String(name));
}

// Sends the double click first and then the key with its modifiers, both to the line edit inside
// the cell. The name must belong to an existing cell, because the result of cell() is used without
// a check.
void capture(SettingPage* dialog, const char* name, int key, Qt::KeyboardModifiers modifiers)
{
    DoubleClickLineEdit* lineEdit = cell(dialog, name)->lineEdit();
    QTest::mouseDClick(lineEdit, Qt::LeftButton);
    QTest::keyClick(lineEdit, static_cast<Qt::Key>(key), modifiers);
}

} // namespace calorix::apptest
