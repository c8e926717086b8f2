// The settings dialog's hotkey page: built a table at a time, its cells' capture, clear and
// restore, and what it says about keys it does not take.
#include "UI/SettingsPage/SettingPage.h"

#include "Common/ConfigInfo.h"
#include "Common/HotkeyText.h"
#include "Common/TranslateKey.h"
#include "Database/TableShortcutsSetting.h"
#include "UI/Common/CustomTipsBox.h"
#include "UI/SettingsPage/HotKeyLineEdit.h"
#include "UI/SettingsPage/SettingTexts.h"
#include "ui_SettingHotkeyCustomTable.h"
#include "ui_SettingHotkeyFileManageTable.h"
#include "ui_SettingHotkeyMenuTable.h"
#include "ui_SettingHotkeyPage.h"
#include "ui_SettingHotkeyPicToolbarTable.h"
#include "ui_SettingHotkeyReportEditTable.h"
#include "ui_SettingHotkeyVideoToolbarTable.h"
#include "ui_SettingPage.h"

#include <QApplication>
#include <QPushButton>
#include <QtDebug>

#include <iterator>

namespace {

// The hotkey page's tables in the order of its module list, each filling its empty page.
template <typename Form> void buildTable(QWidget* page)
{
    // The form object is a temporary and is gone after this line. The widgets stay because setupUi
    // makes them children of the page, so the cells are later looked up by object name and not
    // through form members.
    Form().setupUi(page);
}

using TableBuilder = void (*)(QWidget*);
// An entry's position is also its page's index in hotkeyStackedWidget, so a table added or moved
// here needs its page at the same position in the stack and its name at the same position in the
// module list.
constexpr TableBuilder kHotkeyTableBuilders[] = {
    buildTable<Ui::SettingHotkeyMenuTable>,       buildTable<Ui::SettingHotkeyCustomTable>,
    buildTable<Ui::SettingHotkeyFileManageTable>, buildTable<Ui::SettingHotkeyPicToolbarTable>,
    buildTable<Ui::SettingHotkeyReportEditTable>, buildTable<Ui::SettingHotkeyVideoToolbarTable>,
};
constexpr int kHotkeyTableCount = int(std::size(kHotkeyTableBuilders));

} // namespace

// Gives null for an unknown name and also for a setting of another kind, so callers have to test
// the result.
const SettingRow* SettingPage::hotkeyRowNamed(const QString& settingName)
{
    for (const SettingRow& row : settingRows()) {
        if (row.kind == SettingRowKind::Hotkey && settingName == QLatin1String(row.settingName))
            return &row;
    }
    return nullptr;
}

// Goes from the setting name to its row, from the row to its label's object name, and from there
// to the text key that is translated. Where a link is missing, the raw setting name is returned,
// so a message still names something.
QString SettingPage::hotkeyFunctionName(const QString& settingName)
{
    const SettingRow* row = hotkeyRowNamed(settingName);
    if (!row)
        return settingName;
    const QString label = hotkeyLabelName(*row);
    for (const SettingTextRow& text : settingTextRows()) {
        if (label == QLatin1String(text.objectName))
            return translateKey(text.key);
    }
    return settingName;
}

QString SettingPage::refusalReason(const QString& keyText, const QString& hotKeyName) const
{
    // An empty holder means no function has the key, so the refusal is put down to the key being
    // reserved.
    const QString holder = m_hotkeyRules.holderOf(keyText, hotKeyName);
    if (holder.isEmpty())
        return translateKey("SETTING_PAGE_HOTKEY_KEY_RESERVED").arg(hotkeytext::shownText(keyText));
    // Both texts go into one arg call, which fills the places in a single pass; with chained
    // calls, a percent sign in the key's text could be read as a place of its own.
    return translateKey("SETTING_PAGE_HOTKEY_KEY_HELD").arg(hotkeytext::shownText(keyText), hotkeyFunctionName(holder));
}

void SettingPage::showStartClashes()
{
    // Skipped are repairs without a cell, those with neither a holder nor an unreadable text to
    // report, and those whose function has since been given another key.
    for (const TableShortcutsSetting::Repair& repair : TableShortcutsSetting::repairsAtStart()) {
        const SettingRow* row = hotkeyRowNamed(repair.settingName);
        HotKeyLineEdit* cell = row ? hotkeyCell(*row) : nullptr;
        // Only while the function still has the key the start gave it.
        if (!cell || (repair.holderName.isEmpty() && !repair.wasUnreadable) ||
            m_hotkeyRules.key(repair.settingName) != repair.keyText)
            continue;
        if (repair.wasUnreadable) {
            cell->setWarning(repair.keyText.isEmpty() ? translateKey("SETTING_PAGE_HOTKEY_UNREADABLE_AT_START_NO_KEY")
                                                      : translateKey("SETTING_PAGE_HOTKEY_UNREADABLE_AT_START")
                                                            .arg(hotkeytext::shownText(repair.keyText)));
            continue;
        }
        const QString stored = hotkeytext::shownText(repair.storedText);
        const QString holder = hotkeyFunctionName(repair.holderName);
        // For example, a stored Ctrl+S that another function holds, replaced by Ctrl+D, gives a
        // warning with Ctrl+S, the holder's name and Ctrl+D; if the function was left without a
        // key, the shorter text names just the first two.
        cell->setWarning(repair.keyText.isEmpty()
                             ? translateKey("SETTING_PAGE_HOTKEY_CLASH_AT_START_NO_KEY").arg(stored, holder)
                             : translateKey("SETTING_PAGE_HOTKEY_CLASH_AT_START")
                                   .arg(stored, holder, hotkeytext::shownText(repair.keyText)));
    }
}

// True means the caller may go on: nothing was refused, or the user accepted the list of refusals.
bool SettingPage::confirmRefusedCaptures()
{
    if (m_refusedCaptures.isEmpty())
        return true;
    // In the order of the page's rows.
    QStringList lines;
    for (const SettingRow& row : settingRows()) {
        const QString name = QString::fromLatin1(row.settingName);
        if (m_refusedCaptures.contains(name))
            lines.append(translateKey("SETTING_PAGE_HOTKEY_FUNCTION_AND_REASON")
                             .arg(hotkeyFunctionName(name), m_refusedCaptures.value(name)));
    }
    CustomTipsBox question(this);
    question.setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    question.setText(translateKey("SETTING_PAGE_TIPS_INFO_HOTKEYS_NOT_TAKEN").arg(lines.join(QLatin1Char('\n'))));
    question.setConfirmText(QStringLiteral("PUBLIC_MODULE_APP_CONFIRM"));
    question.setCancelText(QStringLiteral("PUBLIC_MODULE_APP_CANCEL"));
    if (question.exec() != QDialog::Accepted)
        return false;
    // Cleared on acceptance alone, so the same refusals are not asked about twice; after a cancel
    // they stay, and the next call asks again.
    m_refusedCaptures.clear();
    return true;
}

bool SettingPage::isHotkeyPageBuilt() const
{
    return m_hotkeyTablesBuilt == kHotkeyTableCount;
}

// Builds whatever is still missing in one go, for callers that need all cells at once; on a
// finished page it does nothing.
void SettingPage::ensureHotkeyPage()
{
    while (!isHotkeyPageBuilt())
        buildNextHotkeyPart();
}

// Returns true when this call built something, including the call that finished the page. From an
// unbuilt page that is seven times true, one for the frame and six for the tables, then false.
bool SettingPage::buildNextPart()
{
    if (isHotkeyPageBuilt())
        return false;
    buildNextHotkeyPart();
    return true;
}

// One call does one step: first the frame around the tables, then a table per call, and with the
// last table also the wiring and the loading of keys. It must not be called on a finished page,
// where the count would index past the builders; both callers check this first.
void SettingPage::buildNextHotkeyPart()
{
    if (!m_hotkeyUi) {
        m_hotkeyUi = std::make_unique<Ui::SettingHotkeyPage>();
        m_hotkeyUi->setupUi(ui->hotkeySettingPage);
        initHotkeyWidgets();
        return;
    }
    QWidget* page = m_hotkeyUi->hotkeyStackedWidget->widget(m_hotkeyTablesBuilt);
    kHotkeyTableBuilders[m_hotkeyTablesBuilt](page);
    ++m_hotkeyTablesBuilt;
    initHotkeyTable(page);
    if (!isHotkeyPageBuilt())
        return;
    // These steps wait for the last table because they look up cells of all tables by name, and an
    // unbuilt table has none to find.
    placeHotkeyButtonsAfterTables();
    initHotkeyConnections();
    // Keys a reset or an import gave the unbuilt page are in the record; else the stored ones.
    for (const SettingRow& row : settingRows()) {
        if (row.kind != SettingRowKind::Hotkey)
            continue;
        if (m_areHotkeyKeysPending)
            hotkeyCell(row)->setHotKey(m_hotkeyRules.key(QString::fromLatin1(row.settingName)),
                                       QString::fromLatin1(row.settingName));
        else
            loadRow(row);
    }
    // The start's warnings are about the stored keys, so they are left out when the cells were
    // filled from a reset or an import.
    if (!m_areHotkeyKeysPending)
        showStartClashes();
}

void SettingPage::initHotkeyWidgets()
{
    // Before the list is filled: its entries get their texts from the filling.
    applyTexts(ui->hotkeySettingPage);
    m_hotkeyUi->checkBDeactiveHkey->setChecked(false);
    m_hotkeyUi->hotkeyStackedWidget->setCurrentIndex(0);
    fillChoiceLists(ui->hotkeySettingPage);
    // The list's change signal is connected only after the last table is built, so the first
    // tooltip has to be set by hand.
    m_hotkeyUi->cbModuleNameHkey->setToolTip(m_hotkeyUi->cbModuleNameHkey->currentText());
}

void SettingPage::initHotkeyTable(QWidget* page)
{
    applyTexts(page);
    // Edition 8 has no video analysis.
    if (ConfigInfo::getVersionType() == kShortLanguageEdition) {
        for (const char* name : {"lbHkeyVideoAnalyze", "lineHkeyVideoAnalyze"}) {
            // This runs for every table, and a page without these widgets gives null here. The
            // cell is hidden, not deleted, so hotkeyCell still finds it for connecting and
            // loading.
            if (QWidget* widget = page->findChild<QWidget*>(QLatin1String(name)))
                widget->hide();
        }
    }
}

void SettingPage::placeHotkeyButtonsAfterTables()
{
    // The tables were built after the buttons beside them, so the focus chain has them last; the
    // keyboard goes through the tables first, then the buttons and the box, as the page reads.
    QWidget* lastTable = m_hotkeyUi->hotkeyStackedWidget->widget(kHotkeyTableCount - 1);
    QWidget* lastInTables = nullptr;
    // The focus chain is a ring, so the walk starts after the dialog and ends on coming back to
    // it; the last match is the table's final Tab stop.
    for (QWidget* widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && lastTable->isAncestorOf(widget))
            lastInTables = widget;
    }
    QWidget* previous = lastInTables;
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_hotkeyUi->btnClearHkey, m_hotkeyUi->btnRecoverHkey,
                                         m_hotkeyUi->btnRecoverDefaultHkey, m_hotkeyUi->checkBDeactiveHkey}) {
        // Each widget is placed right after the one before it: last cell, clear, restore, restore
        // all, check box. If the last table has no Tab stop, the clear button keeps its place and
        // the others follow it.
        if (previous)
            setTabOrder(previous, widget);
        previous = widget;
    }
}

void SettingPage::initHotkeyConnections()
{
    for (const SettingRow& row : settingRows()) {
        if (row.kind != SettingRowKind::Hotkey)
            continue;
        // The cell is used without a null test, so each hotkey row needs a HotKeyLineEdit with the
        // row's widget name in one of the tables.
        HotKeyLineEdit* cell = hotkeyCell(row);
        connect(cell, &HotKeyLineEdit::sigLineEditDoubleClicked, this, &SettingPage::onGetCurrentHotKey);
        connect(cell, &HotKeyLineEdit::sigEditFinished, this, &SettingPage::onJudgetTextValid);
        connect(cell, &HotKeyLineEdit::sigLostFocus, this, &SettingPage::onHotKeyLostFocus);
    }
    connect(m_hotkeyUi->cbModuleNameHkey, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SettingPage::onChangeHkeyModule);
    connect(m_hotkeyUi->btnClearHkey, &QPushButton::clicked, this, &SettingPage::onClearCurrentHotkey);
    connect(m_hotkeyUi->btnRecoverHkey, &QPushButton::clicked, this, &SettingPage::onRecoverCurrentHotkey);
    connect(m_hotkeyUi->btnRecoverDefaultHkey, &QPushButton::clicked, this, &SettingPage::onRecoverFactoryHotkey);
    // The clicked signal comes from the user's press and not from setChecked, so setting the box
    // in code does not mark the dialog changed.
    connect(m_hotkeyUi->checkBDeactiveHkey, &QCheckBox::clicked, this, &SettingPage::sglWidgetValueChanged);
}

HotKeyLineEdit* SettingPage::hotkeyCell(const SettingRow& row) const
{
    // Searches the whole dialog by object name and type, so cell names must be unique across the
    // tables. The result is null while the cell's table is unbuilt.
    return findChild<HotKeyLineEdit*>(QString::fromLatin1(row.widgetName));
}

void SettingPage::onChangeHkeyModule(int index)
{
    m_hotkeyUi->hotkeyStackedWidget->setCurrentIndex(index);
    m_hotkeyUi->cbModuleNameHkey->setToolTip(m_hotkeyUi->cbModuleNameHkey->currentText());
}

void SettingPage::onGetCurrentHotKey(HotKeyLineEdit* obj, QString hotKeyName)
{
    if (obj) {
        // The clear and restore buttons carry no cell of their own, so the cell and its setting
        // name are remembered here for them.
        m_currentHotkeyEdit = obj;
        m_currentHotkeyName = hotKeyName;
    }
    // A double click alone counts as an edit.
    emit sglWidgetValueChanged();
}

void SettingPage::onJudgetTextValid(HotKeyLineEdit* obj, QString text, QString hotKeyName)
{
    // The cell that captured the key shows the verdict and why; in conflict the record keeps the
    // old key, and Confirm names what was not taken. A press the cell refused keeps it too.
    const QString refusal = obj ? obj->captureRefusal() : QString();
    // The cell's own refusal comes first: the key is then not judged against the other functions,
    // and the record is not touched.
    if (!refusal.isEmpty()) {
        m_refusedCaptures.insert(hotKeyName, refusal);
        obj->setWarning(refusal);
        return;
    }
    const bool isTaken = m_hotkeyRules.judgeCapturedKey(hotKeyName, text);
    if (isTaken)
        m_refusedCaptures.remove(hotKeyName);
    else
        m_refusedCaptures.insert(hotKeyName, refusalReason(text, hotKeyName));
    // For a key that was taken there is no entry left, so value gives an empty text and the cell
    // gets an empty warning.
    if (obj)
        obj->setWarning(m_refusedCaptures.value(hotKeyName));
}

void SettingPage::onHotKeyLostFocus(HotKeyLineEdit* obj, QString hotKeyName)
{
    // The entry in m_refusedCaptures is kept although the cell shows its accepted key again, so
    // confirmRefusedCaptures can still name the key that was not taken.
    if (obj && obj->isWarningVisible()) {
        // The key in conflict goes; the function's accepted key comes back.
        const QString accepted = m_hotkeyRules.key(hotKeyName);
        m_hotkeyRules.setKey(hotKeyName, accepted);
        obj->setHotKey(accepted, hotKeyName);
        obj->setWarningVisible(false);
    } else if (obj) {
        m_hotkeyRules.setKey(hotKeyName, obj->getHotKey());
    }
    // The clear and restore buttons take the focus when pressed: the cell stays theirs.
    QWidget* focused = QApplication::focusWidget();
    // Any push button counts, and losing the focus comes before the button's clicked signal, so
    // the cell must survive until then. If the focus goes elsewhere or nowhere, the cell is
    // forgotten and both buttons do nothing.
    if (!focused || !focused->inherits("QPushButton"))
        m_currentHotkeyEdit = nullptr;
}

void SettingPage::onClearCurrentHotkey()
{
    if (!m_currentHotkeyEdit)
        return;
    m_currentHotkeyEdit->setHotKey(QString(), m_currentHotkeyName);
    // An empty key takes the same path as a captured one, so the record, the refusals and the
    // cell's warning are updated together.
    onJudgetTextValid(m_currentHotkeyEdit, QString(), m_currentHotkeyName);
    // A second press does nothing until another cell is double-clicked. Restoring does not forget
    // the cell, so clear can still follow it.
    m_currentHotkeyEdit = nullptr;
    emit sglWidgetValueChanged();
}

void SettingPage::onRecoverCurrentHotkey()
{
    if (!m_currentHotkeyEdit)
        return;
    const QString builtIn = m_settingTables.defaultValue(SettingTable::Shortcuts, m_currentHotkeyName).toString();
    // Restoring settles an earlier refused capture, so it is no longer listed by
    // confirmRefusedCaptures.
    m_refusedCaptures.remove(m_currentHotkeyName);
    // Another function holding the built-in key keeps it; this one keeps its own.
    m_currentHotkeyEdit->setHotKey(m_hotkeyRules.restoreKey(m_currentHotkeyName, builtIn), m_currentHotkeyName);
    emit sglWidgetValueChanged();
}

void SettingPage::onHotKeyError(QLineEdit*)
{
    qDebug() << "error";
}

void SettingPage::onRecoverFactoryHotkey()
{
    QList<HotKeyLineEdit*> cells;
    for (const SettingRow& row : settingRows()) {
        if (row.kind != SettingRowKind::Hotkey)
            continue;
        const QString name = QString::fromLatin1(row.settingName);
        const QString builtIn = m_settingTables.defaultValue(SettingTable::Shortcuts, name).toString();
        // Set directly and not through restoreKey, which leaves a key with its present holder: if
        // a later row still held this built-in key, this function would miss it, though that row
        // is about to get its own.
        m_hotkeyRules.setKey(name, builtIn);
        // Without a built page there may be no cell; the record has the key all the same.
        if (HotKeyLineEdit* cell = hotkeyCell(row)) {
            cell->setHotKey(builtIn, name);
            cells.append(cell);
        }
    }
    // Removes the warnings left by earlier captures or by the start, once all cells show their
    // built-in keys.
    for (HotKeyLineEdit* cell : cells)
        cell->setWarningVisible(false);
    m_refusedCaptures.clear();
    // An unbuilt page takes the keys from the record when built; the save writes them.
    if (!isHotkeyPageBuilt())
        m_areHotkeyKeysPending = true;
    emit sglWidgetValueChanged();
}
