#pragma once

#include "UI/SettingsPage/HotkeyEditRules.h"
#include "UI/SettingsPage/PreferenceImport.h"
#include "UI/SettingsPage/SettingsSave.h"

#include <QDialog>
#include <QPoint>
#include <QPointer>

#include <memory>

class CustomLoadBox;
class CustomMessageBox;
class CustomTipsBox;
class CustomWarningBox;
class HotKeyLineEdit;
class ImageAnalyseWorkers;
class QLineEdit;

namespace Ui {
class SettingHotkeyPage;
class SettingPage;
} // namespace Ui

// The frameless settings dialog: general, report and hotkey pages over a confirm and a cancel
// button. The main window keeps one and runs it modally; the dialog never hides itself except by
// Esc, it asks with sglDoHideSettingPage.
//
// Every show reloads the stored values and disables Confirm; any edit enables it (nothing compares
// values, so an edit undone by hand still counts). Confirm takes a snapshot of the widgets and
// saves it on a worker of the global thread pool under a modal busy box: changed rows are written
// and announced on the hub one by one, then the chosen language is stored and switched and the
// dialog asks to be hidden. When a row could not be written the dialog says so and stays open with
// its edits. Cancel hides without asking; the title bar's close (and a window-manager close) asks
// first when there are edits. GUI thread only; the destructor waits for a running save.
//
// The hotkey page: a double click on a key cell makes it the current cell and starts capturing;
// each captured key is judged against the keys of all other functions and the reserved ones. A
// key in conflict shows the cell's warning icon, whose tool tip and accessible name say which
// function holds the key (or that it is reserved), and is put back when the cell loses focus, so
// it is never saved; Confirm then names the keys not taken and asks before it saves the rest.
// Clear, restore and restore-all act on the cells and the working record only; Confirm saves what
// the cells show. A key two functions held at start (resolved by the settings table) is shown by
// the warning icon of the function that lost it, saying what it has now. Keys are held and saved
// in portable text and shown in the language in use.
//
// The hotkey page's widgets are built when first needed: the page shown or ensureHotkeyPage build
// what is left at once; the main window's idle steps (buildNextPart) build its frame, then a table at
// a time. Until the whole page is built its rows stay out of every save unless a factory reset or an
// import gave them keys, which the working record holds, the save writes and the page shows when
// built. An unbuilt page leaves the hotkeys on, as the built page does until its box is ticked.
//
// The general page's factory reset asks first, then puts every widget back to its built-in value
// (the language to the configured one); the preference export writes the stored settings to a
// file, and the import fills the widgets from such a file after checking each value. Neither
// stores anything until Confirm.
class SettingPage : public QDialog {
    Q_OBJECT

    // The edition with the five-language list; it has no video or intelligent analysis.
    static constexpr int kShortLanguageEdition = 8;

public:
    explicit SettingPage(QWidget* parent = nullptr);
    ~SettingPage() override;

    // The hotkey page's working record.
    const HotkeyEditRules& hotkeyRules() const { return m_hotkeyRules; }
    // What writes the export's file; tests put a failing one in its place.
    void setPreferenceWriter(PreferenceWriter writer) { m_preferenceWriter = std::move(writer); }
    // Builds what is left of the hotkey page's widgets.
    void ensureHotkeyPage();
    // Whether the whole hotkey page is built; a partly built one counts as unbuilt.
    bool isHotkeyPageBuilt() const;
    // One later part of the dialog for an idle moment: the hotkey page's frame or one of its
    // tables; false when there was nothing left to build.
    bool buildNextPart();

signals:
    // Asks the owner to hide the dialog (cancel, close without edits, the end of a save).
    void sglDoHideSettingPage();
    // A value was edited; enables Confirm.
    void sglWidgetValueChanged();
    // A save ended: every hub signal of that save came before it.
    void sglConfirmFinished();

public slots:
    void onConfirmButtonEnable();
    void onConfirm();
    void onCancel();
    void onClose();
    void onChangeLanguage(int index);
    // The hotkey page (see above).
    void onChangeHkeyModule(int index);
    void onGetCurrentHotKey(HotKeyLineEdit* obj, QString hotKeyName);
    void onClearCurrentHotkey();
    void onRecoverCurrentHotkey();
    // Reached by no signal: the cells never report an error.
    void onHotKeyError(QLineEdit* obj);
    // Every cell back to its built-in key, all icons hidden; also run by the factory reset.
    void onRecoverFactoryHotkey();
    void onJudgetTextValid(HotKeyLineEdit* obj, QString text, QString hotKeyName);
    void onHotKeyLostFocus(HotKeyLineEdit* obj, QString hotKeyName);
    void onConfirmFinished();
    void onPositionChanged(QPoint delta);
    // The factory reset: the question, then (confirmed) the reset itself.
    void onRecoverFactorySetting();
    void onRecoverFactoryConfirm();
    void onRecoverFactoryCancel();
    // Preference files.
    void onExportSpecialSetting();
    void onImportSpecialSetting();

protected:
    // Reloads the stored values, then disables Confirm.
    void showEvent(QShowEvent* event) override;
    // A close from the window manager asks like the title bar's close button.
    void closeEvent(QCloseEvent* event) override;

private:
    // What one save takes to its worker and brings back.
    struct SaveJob;

    void initWidgets();
    void initConnections();
    // The hotkey page's settings and connections, once its widgets are built.
    void initHotkeyWidgets();
    void initHotkeyConnections();
    // Builds the hotkey page's frame, or else its next table; the last one completes the page.
    void buildNextHotkeyPart();
    // A table's texts and edition hiding, once it is built.
    void initHotkeyTable(QWidget* page);
    void placeHotkeyButtonsAfterTables();
    // The hotkey page's texts about keys (SettingPageHotkeys.cpp): a function's name as its row
    // shows it, why keyText cannot go to hotKeyName, the start's clashes on their cells, and the
    // question Confirm asks about refused captures (true: go on with the save).
    static QString hotkeyFunctionName(const QString& settingName);
    QString refusalReason(const QString& keyText, const QString& hotKeyName) const;
    void showStartClashes();
    bool confirmRefusedCaptures();
    // The reset's and the preference files' boxes and buttons (SettingPagePreferences.cpp).
    void initPreferenceWidgets();
    void initPreferenceConnections();
    // The lists among the widgets under scope.
    void fillChoiceLists(const QWidget* scope);
    void loadSettings();
    void loadRow(const SettingRow& row);
    HotKeyLineEdit* hotkeyCell(const SettingRow& row) const;
    // The hotkey row of a shortcut setting; null for a name no hotkey row has.
    static const SettingRow* hotkeyRowNamed(const QString& settingName);
    // A general or report row set from an integer value by the load's rules.
    void applyIntegerRow(const SettingRow& row, int value);
    // Applies the file's values; lists in keptValues each setting (other than a hotkey) whose value
    // was missing, unreadable or out of range and so kept, and in keptHotkeys each function whose
    // key the file gave was missing or not taken, with the key it has.
    void applyPreferences(const std::array<PreferenceTableRows, 3>& tables, QStringList* keptValues,
                          QStringList* keptHotkeys);
    // A general or report setting's name as the page shows it ("Temperature unit").
    static QString settingDisplayName(const SettingRow& row);
    void showPreferenceWarning(const char* key);
    // Shows a text already translated.
    void showPreferenceWarningText(const QString& text);
    SettingsSnapshot takeSnapshot() const;
    QVariant widgetValue(const SettingRow& row) const;
    void retranslateTexts();
    // Texts, tips, cut texts and accessible names of the widgets under scope.
    void applyTexts(const QWidget* scope);
    void applyElidedTexts(const QWidget* scope);
    void applyAccessibleNames(const QWidget* scope);
    // The body of the save's worker.
    static void runSave(SaveJob* job, ImageAnalyseWorkers* workers);

    std::unique_ptr<Ui::SettingPage> ui;
    // The hotkey page's frame (its tables' pages empty until each is built); null until built.
    std::unique_ptr<Ui::SettingHotkeyPage> m_hotkeyUi;
    int m_hotkeyTablesBuilt = 0;
    // A factory reset or an import gave the unbuilt hotkey page keys (held by the working record)
    // since the last load.
    bool m_areHotkeyKeysPending = false;
    SettingTableAccess m_settingTables;
    CustomTipsBox* m_saveTipsBox = nullptr;
    CustomWarningBox* m_saveFailBox = nullptr;
    // The busy box of a running save; its parent is the main window when there is one.
    QPointer<CustomLoadBox> m_loadBox;
    // The running save, from Confirm to the end of the save (or the destructor).
    std::unique_ptr<SaveJob> m_saveJob;
    ImageAnalyseWorkers* m_saveWorkers = nullptr;
    // The key cell last double-clicked, which clear and restore act on; null when none.
    QPointer<HotKeyLineEdit> m_currentHotkeyEdit;
    QString m_currentHotkeyName;
    HotkeyEditRules m_hotkeyRules;
    // Functions whose captured key was refused since the last load, with the reason shown.
    QMap<QString, QString> m_refusedCaptures;
    CustomTipsBox* m_recoverTipsBox = nullptr;
    CustomMessageBox* m_recoverNoticeBox = nullptr;
    CustomMessageBox* m_exportNoticeBox = nullptr;
    CustomWarningBox* m_preferenceWarnBox = nullptr;
    PreferenceWriter m_preferenceWriter;
};
