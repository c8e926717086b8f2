// The settings dialog's factory reset and preference files.
#include "UI/SettingsPage/SettingPage.h"

#include "Common/CommonTables.h"
#include "Common/ConfigInfo.h"
#include "Common/HotkeyText.h"
#include "Common/TranslateKey.h"
#include "Database/SettingsDatabase.h"
#include "UI/Common/CustomMessageBox.h"
#include "UI/Common/CustomTipsBox.h"
#include "UI/Common/CustomWarningBox.h"
#include "UI/Common/FileDialogs.h"
#include "UI/Common/RoomWait.h"
#include "UI/SettingsPage/HotKeyLineEdit.h"
#include "UI/SettingsPage/SettingTexts.h"
#include "ui_SettingPage.h"

#include <QPushButton>
#include <QtDebug>

#include <atomic>
#include <memory>

namespace {

// The report label list is set by the reset only; an import leaves it alone.
const char* const kReportLabelListSetting = "reports_thermo_scale_type";

} // namespace

void SettingPage::initPreferenceWidgets()
{
    m_recoverTipsBox = new CustomTipsBox(this);
    m_recoverNoticeBox = new CustomMessageBox(this);
    m_exportNoticeBox = new CustomMessageBox(this);
    m_preferenceWarnBox = new CustomWarningBox(this);
    m_preferenceWriter = &SettingsDatabase::exportDatabaseFile;
}

void SettingPage::initPreferenceConnections()
{
    connect(ui->btnRecoverFactorySetting, &QPushButton::clicked, this, &SettingPage::onRecoverFactorySetting);
    connect(m_recoverTipsBox, &CustomTipsBox::sglSelectConfirm, this, &SettingPage::onRecoverFactoryConfirm);
    connect(m_recoverTipsBox, &CustomTipsBox::sglSelectCancel, this, &SettingPage::onRecoverFactoryCancel);
    connect(ui->btnExportSpecialSetting, &QPushButton::clicked, this, &SettingPage::onExportSpecialSetting);
    connect(ui->btnImportSpecialSetting, &QPushButton::clicked, this, &SettingPage::onImportSpecialSetting);
}

void SettingPage::onRecoverFactorySetting()
{
    // Set anew each time: the box shows them in the language of the moment.
    m_recoverTipsBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    m_recoverTipsBox->setText(QStringLiteral("SETTING_PAGE_TIPS_INFO_RECOVER_FACTORY"));
    m_recoverTipsBox->setConfirmText(QStringLiteral("PUBLIC_MODULE_APP_CONFIRM"));
    m_recoverTipsBox->setCancelText(QStringLiteral("PUBLIC_MODULE_APP_CANCEL"));
    // Confirm runs the reset from inside the box's loop, before the box closes.
    m_recoverTipsBox->exec();
}

void SettingPage::onRecoverFactoryConfirm()
{
    // The configured language, not a built-in one: the language lives outside the database.
    ui->cbLanguageSetting->setCurrentIndex(getLanguageIndex(ConfigInfo::instance().getLanguage()));
    ui->cbLanguageSetting->setToolTip(ui->cbLanguageSetting->currentText());
    for (const SettingRow& row : settingRows()) {
        if (row.kind != SettingRowKind::Hotkey)
            applyIntegerRow(
                row, storedInteger(m_settingTables.defaultValue(row.table, QString::fromLatin1(row.settingName))));
    }
    // Marks the dialog changed, whatever the rows did.
    onRecoverFactoryHotkey();
    m_recoverNoticeBox->setText(QStringLiteral("SETTING_PAGE_TIPS_INFO_RECOVER_FACTORY_SUCCESS"));
    m_recoverNoticeBox->showMessage();
}

void SettingPage::onRecoverFactoryCancel() {}

void SettingPage::applyIntegerRow(const SettingRow& row, int value)
{
    QWidget* widget = findChild<QWidget*>(QString::fromLatin1(row.widgetName));
    switch (row.kind) {
    case SettingRowKind::Combo: {
        auto* combo = qobject_cast<QComboBox*>(widget);
        combo->setCurrentIndex(value);
        combo->setToolTip(combo->currentText());
        break;
    }
    case SettingRowKind::ColourRow: {
        const QList<QPushButton*> swatches = colourRowButtons(widget);
        // Auto-exclusive: checking one unchecks the rest of its row.
        if (!swatches.isEmpty())
            swatches.at(PreferenceValues::colourPosition(value, swatches.size()))->setChecked(true);
        break;
    }
    case SettingRowKind::CheckBox:
        qobject_cast<QAbstractButton*>(widget)->setChecked(value != 0);
        break;
    case SettingRowKind::Hotkey:
        break;
    }
}

void SettingPage::onExportSpecialSetting()
{
    // Titled by what it does: a save dialog titled "Open" would read as the import.
    const QString target =
        FileDialogs::getSaveFileName(this, translateKey(QStringLiteral("SETTING_PAGE_CUSTOM_EXPORT_SPECIAL_SETTING")),
                                     QString(), translateKey("SETTING_PAGE_FILTER_DB"));
    if (target.isEmpty())
        return;
    // The chooser asked about the name as typed; the ".db" the export adds can lead to another,
    // existing file, which is replaced only when the user says so. The target's folder is the
    // user's and may stop answering: even the question whether the file exists goes to the room.
    if (!target.endsWith(QStringLiteral(".db"), Qt::CaseInsensitive)) {
        const auto exists = std::make_shared<std::atomic<bool>>(false);
        const QString withSuffix = target + QStringLiteral(".db");
        const RoomOutcome outcome = waitInRoom(
            this, [exists, withSuffix](RoomCall& call) { *exists = userfiles::factsOf(withSuffix, call).exists; });
        if (outcome == RoomOutcome::Stalled)
            tellDidNotAnswer(this, QStringLiteral("PUBLIC_FILE_WRITE_STALLED"));
        if (outcome != RoomOutcome::Done)
            return;
        if (*exists) {
            CustomTipsBox question(this);
            question.setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
            question.setText(QStringLiteral("SETTING_PAGE_TIPS_INFO_EXPORT_REPLACE"));
            if (question.exec() != QDialog::Accepted)
                return;
        }
    }
    // What is stored goes out, not the dialog's unconfirmed edits: made in the program's temporary
    // folder, then written once, whole, to the user's file in the room (its folder chain made when
    // missing). Given up or stalled, the old file stays as it was and no temporary file is left once
    // the disk answers. The bytes are made in the write's job, off the window too: the copy of the
    // database is written and read back there (none made: the export failed).
    userfiles::FileToWrite file;
    file.path = preferenceExportPath(target);
    file.make = [writer = m_preferenceWriter] { return preferenceFileBytes(writer); };
    file.makesFolder = true;
    const RoomWrite write = writeInRoom(this, {file}, QStringLiteral("the settings export to %1").arg(file.path));
    if (write.isStalled()) {
        tellDidNotAnswer(this, QStringLiteral("PUBLIC_FILE_WRITE_STALLED"));
        return;
    }
    if (write.isGivenUp() || write.isUnsettled())
        return; // the old file as it was, or the user told already
    if (!write.isWritten()) {
        showPreferenceWarning("SETTING_PAGE_TIPS_INFO_EXPORT_FAIL");
        return;
    }
    m_exportNoticeBox->setText(QStringLiteral("PUBLIC_SAVE_SUCCESS"));
    m_exportNoticeBox->showMessage();
}

void SettingPage::onImportSpecialSetting()
{
    const QString path = FileDialogs::getOpenFileName(this, translateKey(QStringLiteral("PUBLIC_MODULE_APP_OPEN")),
                                                      QString(), translateKey("SETTING_PAGE_FILTER_DB"));
    if (path.isEmpty())
        return;
    // Read in the room, where a disk that stops answering holds no window and Cancel ends the wait.
    struct Import {
        std::optional<std::array<PreferenceTableRows, 3>> tables;
        PreferenceFileProblem problem = PreferenceFileProblem::None;
        bool isGivenUp = false;
    };
    const auto import = std::make_shared<Import>();
    const RoomOutcome outcome = waitInRoom(this, [import, path](RoomCall& call) {
        import->tables =
            PreferenceReader::readChosen(path, call.givesUpFunction(), &import->problem, &import->isGivenUp);
    });
    if (outcome == RoomOutcome::Stalled)
        tellDidNotAnswer(this, QStringLiteral("PUBLIC_FILE_STALLED"));
    if (outcome != RoomOutcome::Done || import->isGivenUp)
        return; // the user gave up: nothing changes
    const std::optional<std::array<PreferenceTableRows, 3>>& tables = import->tables;
    const PreferenceFileProblem problem = import->problem;
    QStringList keptValues;
    QStringList keptHotkeys;
    if (tables)
        applyPreferences(*tables, &keptValues, &keptHotkeys);
    // Also after a file that gave nothing.
    emit sglWidgetValueChanged();
    if (!tables && problem == PreferenceFileProblem::CannotRead) {
        showPreferenceWarning("SETTING_PAGE_TIPS_INFO_IMPORT_UNREADABLE");
        return;
    }
    if (!tables) {
        showPreferenceWarning("SETTING_PAGE_TIPS_INFO_IMPORT_FAIL");
        return;
    }
    // One box for all that was not taken: the other values, then the functions, each named.
    QStringList parts;
    if (!keptValues.isEmpty())
        parts.append(translateKey("SETTING_PAGE_TIPS_INFO_IMPORT_PARTIAL").arg(keptValues.join(QLatin1Char('\n'))));
    if (!keptHotkeys.isEmpty())
        parts.append(
            translateKey("SETTING_PAGE_TIPS_INFO_IMPORT_HOTKEYS_KEPT").arg(keptHotkeys.join(QLatin1Char('\n'))));
    if (!parts.isEmpty())
        showPreferenceWarningText(parts.join(QStringLiteral("\n\n")));
}

QString SettingPage::settingDisplayName(const SettingRow& row)
{
    // Labels end in a colon where they stand before their field; a list of names needs none.
    const auto withoutColon = [](QString text) {
        while (!text.isEmpty() &&
               (text.back().isSpace() || text.back() == QLatin1Char(':') || text.back() == QChar(0xff1a)))
            text.chop(1);
        return text;
    };
    QString key;
    for (const SettingAccessibleName& name : settingAccessibleNames()) {
        if (qstrcmp(name.objectName, row.widgetName) == 0)
            key = QLatin1String(name.key);
    }
    for (const SettingTextRow& text : settingTextRows()) {
        if (key.isEmpty() && qstrcmp(text.objectName, row.widgetName) == 0)
            key = QLatin1String(text.key);
    }
    const QString name = withoutColon(key.isEmpty() ? QString::fromLatin1(row.settingName) : translateKey(key));
    // The report's two tables share their entries' names: the table says which.
    const char* table = row.group == SettingRowGroup::ReportPicture  ? "SETTING_PAGE_REPORT_PIC_PARAM_INFO"
                        : row.group == SettingRowGroup::ReportObject ? "SETTING_PAGE_REPORT_OBJ_PARAM_INFO"
                                                                     : nullptr;
    if (!table)
        return name;
    return translateKey("SETTING_PAGE_HOTKEY_FUNCTION_AND_REASON").arg(withoutColon(translateKey(table)), name);
}

void SettingPage::applyPreferences(const std::array<PreferenceTableRows, 3>& tables, QStringList* keptValues,
                                   QStringList* keptHotkeys)
{
    QStringList fixedKeys;
    QList<PreferenceValues::ImportedHotkey> importedKeys;
    for (const SettingRow& row : settingRows()) {
        const QString name = QString::fromLatin1(row.settingName);
        const PreferenceTableRows& rows = tables.at(static_cast<int>(row.table));
        const bool isUnusable = rows.unusable.contains(name);
        const bool isMissing = !isUnusable && !rows.values.contains(name);
        const QVariant value = rows.values.value(name);
        if (row.kind == SettingRowKind::Hotkey) {
            // The fixed keys are not taken from a file, but no imported key may repeat them.
            if (row.save == SettingRowSave::Never) {
                fixedKeys.append(m_hotkeyRules.key(name));
                continue;
            }
            PreferenceValues::ImportedHotkey key;
            key.settingName = name;
            key.current = m_hotkeyRules.key(name);
            key.builtIn =
                hotkeytext::portableFromStored(m_settingTables.defaultValue(SettingTable::Shortcuts, name).toString());
            // Files of earlier versions may hold keys in the words of a language; a null is no key.
            const QString offered = hotkeytext::portableFromStored(value.toString());
            if (!isMissing && !isUnusable && PreferenceValues::isAcceptableHotkey(offered, key.builtIn))
                key.offered = offered;
            importedKeys.append(key);
            continue;
        }
        if (row.table == SettingTable::Report && name == QLatin1String(kReportLabelListSetting))
            continue;
        // A value missing, unreadable or out of range keeps the widget's value, and is named.
        QWidget* widget = findChild<QWidget*>(QString::fromLatin1(row.widgetName));
        std::optional<int> taken;
        if (!isUnusable) {
            switch (row.kind) {
            case SettingRowKind::Combo:
                taken = PreferenceValues::choice(value, qobject_cast<QComboBox*>(widget)->count());
                break;
            case SettingRowKind::ColourRow:
                taken = PreferenceValues::colourChoice(value, colourRowButtons(widget).size());
                break;
            case SettingRowKind::CheckBox:
                if (const std::optional<bool> checked = PreferenceValues::checkState(value))
                    taken = *checked ? 1 : 0;
                break;
            case SettingRowKind::Hotkey:
                break;
            }
        }
        if (taken)
            applyIntegerRow(row, *taken);
        else
            keptValues->append(settingDisplayName(row));
    }
    PreferenceValues::resolveImportedHotkeys(fixedKeys, &importedKeys);
    for (const PreferenceValues::ImportedHotkey& key : qAsConst(importedKeys)) {
        if (const SettingRow* row = hotkeyRowNamed(key.settingName)) {
            if (HotKeyLineEdit* cell = hotkeyCell(*row)) {
                cell->setHotKey(key.result, key.settingName);
                cell->setWarningVisible(false);
            }
        }
        m_hotkeyRules.setKey(key.settingName, key.result);
        m_refusedCaptures.remove(key.settingName);
        if (key.isRefused)
            keptHotkeys->append(translateKey("SETTING_PAGE_HOTKEY_FUNCTION_AND_REASON")
                                    .arg(hotkeyFunctionName(key.settingName),
                                         key.result.isEmpty() ? translateKey("SETTING_PAGE_HOTKEY_NO_KEY")
                                                              : hotkeytext::shownText(key.result)));
    }
    // An unbuilt page takes the keys from the record when built; the save writes them.
    if (!isHotkeyPageBuilt())
        m_areHotkeyKeysPending = true;
}

void SettingPage::showPreferenceWarningText(const QString& text)
{
    m_preferenceWarnBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    m_preferenceWarnBox->setText(text);
    m_preferenceWarnBox->exec();
}

void SettingPage::showPreferenceWarning(const char* key)
{
    m_preferenceWarnBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    m_preferenceWarnBox->setText(QString::fromLatin1(key));
    m_preferenceWarnBox->exec();
}
