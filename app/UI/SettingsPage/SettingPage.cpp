#include "UI/SettingsPage/SettingPage.h"

#include "Common/CommonTables.h"
#include "Common/ConfigInfo.h"
#include "Common/GlobalAttribute.h"
#include "Common/HotkeyText.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "Database/TableShortcutsSetting.h"
#include "UI/Common/CustomLoadBox.h"
#include "UI/Common/CustomTipsBox.h"
#include "UI/Common/CustomWarningBox.h"
#include "UI/Common/DisplayHelpers.h"
#include "UI/Common/ImageAnalyseWorkers.h"
#include "UI/SettingsPage/HotKeyLineEdit.h"
#include "UI/SettingsPage/SettingTexts.h"
#include "ui_SettingHotkeyPage.h"
#include "ui_SettingPage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QListView>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QtDebug>

#include <mutex>

namespace {

constexpr int kFahrenheitRow = 2;
// The five-language edition offers no Fahrenheit with its fourth language.
constexpr int kLanguageWithoutFahrenheit = 3;
// The hotkey page's place in the dialog's stack (and its button's in the page buttons).
constexpr int kHotkeyPageIndex = 2;

void setWidgetText(QWidget* widget, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
}

// Guards every save job between the GUI thread and the save's worker. The thread pool hands the
// task over inside Qt, where the thread sanitizer cannot see it; this lock it sees. Static, so that
// it exists before any job is made.
std::mutex& saveJobMutex()
{
    static std::mutex mutex;
    return mutex;
}

} // namespace

struct SettingPage::SaveJob {
    SettingsSnapshot snapshot;
    SettingsSaveResult result;
};

SettingPage::SettingPage(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::SettingPage>())
{
    // Before the widgets: a change of flags re-parents the dialog, which restyles every widget in it.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);
    initWidgets();
    initConnections();
    // The first load may already enable Confirm; showing the dialog disables it again.
    loadSettings();
}

SettingPage::~SettingPage()
{
    // The cells go after the members and may still lose their focus then: no slot may run.
    for (HotKeyLineEdit* cell : findChildren<HotKeyLineEdit*>())
        cell->disconnect(this);
    // The save uses its job, which this dialog owns.
    m_saveWorkers->waitForAll();
    {
        std::lock_guard<std::mutex> lock(saveJobMutex());
        m_saveJob.reset();
    }
    if (m_loadBox)
        m_loadBox->deleteLater();
}

void SettingPage::initWidgets()
{
    // Before the lists are filled: their entries get their texts from the filling.
    retranslateTexts();
    ui->settingPageStackedWidget->setCurrentIndex(0);
    ui->btnCustomSetting->setChecked(true);
    // Loaded and saved, but offered in no edition.
    ui->checkBObjAtmosphericTrans->hide();
    ui->checkBObjOpticalTrans->hide();
    // The defaults box's lists take its right margin too: longer languages need the room.
    QMargins defaultsMargins = ui->reportDefaultSettingWidget->layout()->contentsMargins();
    defaultsMargins.setRight(defaultsMargins.left());
    ui->reportDefaultSettingWidget->layout()->setContentsMargins(defaultsMargins);
    fillChoiceLists(this);
    // Edition 8 has no intelligent analysis.
    ui->reportAutoLoadInfoWidget->setHidden(ConfigInfo::getVersionType() == kShortLanguageEdition);
    // A click on the dialog's background takes the focus, which ends a hotkey capture.
    setFocusPolicy(Qt::ClickFocus);
    m_saveTipsBox = new CustomTipsBox(this);
    m_saveFailBox = new CustomWarningBox(this);
    m_saveFailBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    m_saveFailBox->setText(QStringLiteral("SETTING_PAGE_TIPS_INFO_SAVE_FAIL"));
    // The palette bar's choice is loaded and saved but not offered.
    ui->lbPaletteSaveShow->hide();
    ui->cbPaletteSaveShow->hide();
    m_saveWorkers = new ImageAnalyseWorkers(this);
    initPreferenceWidgets();
}

void SettingPage::fillChoiceLists(const QWidget* scope)
{
    // Items carry no data: a stored value is the item's index.
    for (const SettingChoiceList& list : settingChoiceLists(ConfigInfo::getVersionType())) {
        auto* combo = scope->findChild<QComboBox*>(QString::fromLatin1(list.comboName));
        if (!combo)
            continue;
        // The combo box's own delegate ignores the style sheet's item rules.
        combo->setItemDelegate(new QStyledItemDelegate(combo));
        for (int index = 0; index < list.items.size(); ++index) {
            const QString& item = list.items.at(index);
            combo->insertItem(index, QIcon(), list.isTranslated ? translateKey(item) : item, QVariant());
        }
        if (combo == ui->cbLanguageSetting)
            setLanguageItemFaces(combo, ConfigInfo::getVersionType());
        fitComboToItems(combo);
    }
}

void SettingPage::initConnections()
{
    connect(ui->settingHeadWidget, &CustomMoveable::sglPositionChanged, this, &SettingPage::onPositionChanged);
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &SettingPage::retranslateTexts);
    connect(this, &SettingPage::sglWidgetValueChanged, this, &SettingPage::onConfirmButtonEnable);
    connect(ui->btnCloseSetting, &QPushButton::clicked, this, &SettingPage::onClose);
    const QList<QPushButton*> pageButtons = {ui->btnCustomSetting, ui->btnReportSetting, ui->btnHotkeySetting};
    for (int page = 0; page < pageButtons.size(); ++page) {
        connect(pageButtons.at(page), &QPushButton::clicked, this,
                [this, page] { ui->settingPageStackedWidget->setCurrentIndex(page); });
    }
    // Whoever shows the hotkey page finds it built before it paints.
    connect(ui->settingPageStackedWidget, &QStackedWidget::currentChanged, this, [this](int page) {
        if (page == kHotkeyPageIndex)
            ensureHotkeyPage();
    });
    connect(ui->btnConfirmSetting, &QPushButton::clicked, this, &SettingPage::onConfirm);
    connect(ui->btnCancelSetting, &QPushButton::clicked, this, &SettingPage::onCancel);
    connect(ui->cbLanguageSetting, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SettingPage::onChangeLanguage);

    // Change tracking: a combo marks changed whenever its text changes (also when set in code);
    // buttons and boxes only when clicked, so values set in code mark nothing. The hotkey cells
    // are connected when their page is built.
    for (const SettingRow& row : settingRows()) {
        if (row.kind == SettingRowKind::Hotkey)
            continue;
        QWidget* widget = findChild<QWidget*>(QString::fromLatin1(row.widgetName));
        switch (row.kind) {
        case SettingRowKind::Combo: {
            auto* combo = qobject_cast<QComboBox*>(widget);
            connect(combo, &QComboBox::currentTextChanged, this, [this, combo](const QString& text) {
                combo->setToolTip(text);
                emit sglWidgetValueChanged();
            });
            break;
        }
        case SettingRowKind::ColourRow:
            for (QPushButton* swatch : colourRowButtons(widget))
                connect(swatch, &QPushButton::clicked, this, &SettingPage::sglWidgetValueChanged);
            break;
        case SettingRowKind::CheckBox:
            connect(qobject_cast<QAbstractButton*>(widget), &QAbstractButton::clicked, this,
                    &SettingPage::sglWidgetValueChanged);
            break;
        case SettingRowKind::Hotkey:
            break;
        }
    }

    connect(m_saveTipsBox, &CustomTipsBox::sglSelectConfirm, this, &SettingPage::onConfirm);
    connect(m_saveTipsBox, &CustomTipsBox::sglSelectCancel, this, &SettingPage::onCancel);
    connect(this, &SettingPage::sglConfirmFinished, this, &SettingPage::onConfirmFinished);
    initPreferenceConnections();
}

void SettingPage::loadSettings()
{
    ui->cbLanguageSetting->setCurrentIndex(getLanguageIndex(ConfigInfo::instance().getLanguage()));
    ui->cbLanguageSetting->setToolTip(ui->cbLanguageSetting->currentText());
    if (m_hotkeyUi)
        m_hotkeyUi->cbModuleNameHkey->setToolTip(m_hotkeyUi->cbModuleNameHkey->currentText());
    for (const SettingRow& row : settingRows()) {
        // An unbuilt hotkey page reads its keys when built.
        if (row.kind != SettingRowKind::Hotkey || isHotkeyPageBuilt())
            loadRow(row);
    }
    // Every stored shortcut, the fixed ones too: the base of the conflict checks.
    m_hotkeyRules.load(TableShortcutsSetting::getSettingList());
    m_areHotkeyKeysPending = false;
    m_refusedCaptures.clear();
    if (isHotkeyPageBuilt())
        showStartClashes();
}

void SettingPage::loadRow(const SettingRow& row)
{
    const QString name = QString::fromLatin1(row.settingName);
    QWidget* widget = findChild<QWidget*>(QString::fromLatin1(row.widgetName));
    const QVariant stored = m_settingTables.value(row.table, name);
    switch (row.kind) {
    case SettingRowKind::Combo: {
        auto* combo = qobject_cast<QComboBox*>(widget);
        std::optional<int> index = storedChoiceIndex(stored, combo->count());
        if (!index) {
            // An index the list lacks would leave the box without a choice and be saved as -1.
            qWarning().noquote() << "setting" << name << "holds" << stored.toString()
                                 << "which is not one of its choices; showing its built-in value";
            index = storedChoiceIndex(m_settingTables.defaultValue(row.table, name), combo->count()).value_or(0);
        }
        combo->setCurrentIndex(*index);
        combo->setToolTip(combo->currentText());
        break;
    }
    case SettingRowKind::ColourRow: {
        const QList<QPushButton*> swatches = colourRowButtons(widget);
        const int position = storedInteger(stored);
        // Auto-exclusive: checking one unchecks the rest of its row.
        swatches.value(position >= 0 && position < swatches.size() ? position : 0)->setChecked(true);
        break;
    }
    case SettingRowKind::CheckBox:
        qobject_cast<QAbstractButton*>(widget)->setChecked(storedInteger(stored) != 0);
        break;
    case SettingRowKind::Hotkey:
        // The warning icons stay as they are.
        qobject_cast<HotKeyLineEdit*>(widget)->setHotKey(hotkeytext::portableFromStored(stored.toString()), name);
        break;
    }
}

SettingsSnapshot SettingPage::takeSnapshot() const
{
    SettingsSnapshot snapshot;
    const int edition = ConfigInfo::getVersionType();
    for (const SettingRow& row : settingRows()) {
        if (!isSavedInEdition(row, edition))
            continue;
        const QString name = QString::fromLatin1(row.settingName);
        // An unbuilt hotkey page leaves the stored keys alone unless a reset or an import changed them.
        if (row.kind == SettingRowKind::Hotkey && !isHotkeyPageBuilt()) {
            if (m_areHotkeyKeysPending)
                snapshot.setValue(row.table, name, m_hotkeyRules.key(name));
            continue;
        }
        snapshot.setValue(row.table, name, widgetValue(row));
    }
    snapshot.setHotkeysEnabled(!isHotkeyPageBuilt() || !m_hotkeyUi->checkBDeactiveHkey->isChecked());
    return snapshot;
}

QVariant SettingPage::widgetValue(const SettingRow& row) const
{
    const QWidget* widget = findChild<QWidget*>(QString::fromLatin1(row.widgetName));
    switch (row.kind) {
    case SettingRowKind::Combo:
        return qobject_cast<const QComboBox*>(widget)->currentIndex();
    case SettingRowKind::ColourRow: {
        const QList<QPushButton*> swatches = colourRowButtons(widget);
        for (int position = 0; position < swatches.size(); ++position) {
            if (swatches.at(position)->isChecked())
                return position;
        }
        return 0;
    }
    case SettingRowKind::CheckBox:
        return qobject_cast<const QAbstractButton*>(widget)->isChecked() ? 1 : 0;
    case SettingRowKind::Hotkey: {
        // A key in conflict is never saved: the function keeps its accepted key.
        const auto* cell = qobject_cast<const HotKeyLineEdit*>(widget);
        return cell->isWarningVisible() ? m_hotkeyRules.key(QString::fromLatin1(row.settingName)) : cell->getHotKey();
    }
    }
    return QVariant();
}

void SettingPage::retranslateTexts()
{
    applyTexts(this);
    // The window title is what the window list and task bar show, not the form's "Dialog".
    setWindowTitle(translateKey("MENU_WINDOW_APP_SETTING"));
    setAccessibleName(translateKey("MENU_WINDOW_APP_SETTING"));
}

void SettingPage::applyTexts(const QWidget* scope)
{
    for (const SettingTextRow& row : settingTextRows()) {
        if (row.isElided)
            continue;
        QWidget* widget = scope->findChild<QWidget*>(QString::fromLatin1(row.objectName));
        if (!widget)
            continue;
        const QString text = translateKey(row.key);
        setWidgetText(widget, text);
        if (row.hasToolTip)
            widget->setToolTip(text);
    }
    // By index, so every selection stays; the first run finds the lists still empty.
    for (const SettingChoiceList& list : settingChoiceLists(ConfigInfo::getVersionType())) {
        if (!list.isTranslated)
            continue;
        auto* combo = scope->findChild<QComboBox*>(QString::fromLatin1(list.comboName));
        if (!combo)
            continue;
        for (int index = 0; index < qMin(list.items.size(), combo->count()); ++index)
            combo->setItemText(index, translateKey(list.items.at(index)));
        fitComboToItems(combo);
    }
    applyElidedTexts(scope);
    applyAccessibleNames(scope);
}

void SettingPage::applyElidedTexts(const QWidget* scope)
{
    for (const SettingTextRow& row : settingTextRows()) {
        if (!row.isElided && !row.fittedInBox)
            continue;
        QWidget* widget = scope->findChild<QWidget*>(QString::fromLatin1(row.objectName));
        if (!widget)
            continue;
        // The style sheet sets the font when the widget is polished: cut with the font shown.
        widget->ensurePolished();
        const QString text = translateKey(row.key);
        if (row.fittedInBox) {
            fitTextInBox(widget, text, row.fittedInBox);
            continue;
        }
        applyElidedText(widget, text, row);
    }
}

void SettingPage::applyAccessibleNames(const QWidget* scope)
{
    for (const SettingTextRow& row : settingTextRows()) {
        if (QWidget* widget = scope->findChild<QWidget*>(QString::fromLatin1(row.objectName)))
            widget->setAccessibleName(translateKey(row.key));
    }
    for (const SettingAccessibleName& name : settingAccessibleNames()) {
        QWidget* widget = scope->findChild<QWidget*>(QString::fromLatin1(name.objectName));
        if (!widget)
            continue;
        const QString text = translateKey(name.key);
        const QList<QPushButton*> swatches = colourRowButtons(widget);
        if (swatches.isEmpty()) {
            widget->setAccessibleName(text);
            continue;
        }
        for (int position = 0; position < swatches.size(); ++position)
            swatches.at(position)->setAccessibleName(QStringLiteral("%1 %2").arg(text).arg(position + 1));
    }
    // A key cell is named by the function beside it.
    for (const SettingRow& row : settingRows()) {
        if (row.kind != SettingRowKind::Hotkey)
            continue;
        auto* cell = scope->findChild<HotKeyLineEdit*>(QString::fromLatin1(row.widgetName));
        if (cell)
            cell->setFieldAccessibleName(scope->findChild<QLabel*>(hotkeyLabelName(row))->accessibleName());
    }
}

void SettingPage::onConfirmButtonEnable()
{
    ui->btnConfirmSetting->setEnabled(true);
}

void SettingPage::onConfirm()
{
    // The busy box is modal, so a second Confirm cannot come from the user while a save runs.
    if (m_saveJob || !confirmRefusedCaptures())
        return;
    QWidget* mainWindow = GlobalAttribute::instance()->getMainWindow();
    m_loadBox = new CustomLoadBox(mainWindow ? mainWindow : this);
    m_loadBox->startLoading();
    {
        std::lock_guard<std::mutex> lock(saveJobMutex());
        m_saveJob = std::make_unique<SaveJob>();
        m_saveJob->snapshot = takeSnapshot();
    }
    // Finished queued behind every hub signal the save sent.
    m_saveWorkers->run([job = m_saveJob.get(), workers = m_saveWorkers] { runSave(job, workers); },
                       [this] { emit sglConfirmFinished(); });
}

void SettingPage::runSave(SaveJob* job, ImageAnalyseWorkers* workers)
{
    SettingsSnapshot snapshot;
    {
        std::lock_guard<std::mutex> lock(saveJobMutex());
        snapshot = std::move(job->snapshot);
    }
    // The announcements reach the hub on the GUI thread, each in turn, before the save's end.
    SettingsSaveResult result = saveSettings(snapshot, SettingTableAccess(), *GlobalAttribute::instance(),
                                             [workers](std::function<void()> call) { workers->post(std::move(call)); });
    std::lock_guard<std::mutex> lock(saveJobMutex());
    job->result = std::move(result);
}

void SettingPage::onConfirmFinished()
{
    SettingsSaveResult result;
    {
        std::lock_guard<std::mutex> lock(saveJobMutex());
        if (m_saveJob)
            result = std::move(m_saveJob->result);
        m_saveJob.reset();
    }

    // Only here is the language stored; the save leaves it alone.
    const int chosenLanguage = ui->cbLanguageSetting->currentIndex();
    if (chosenLanguage != getLanguageIndex(ConfigInfo::instance().getLanguage())) {
        const QMap<int, QString>& languages =
            ConfigInfo::getVersionType() == kShortLanguageEdition ? shortLanguageTable() : languageTable();
        const QString language = languages.value(chosenLanguage);
        if (!language.isEmpty()) {
            ConfigInfo::instance().setLanguage(language);
            Translator::instance().changeLanguage(language);
        }
    }
    m_currentHotkeyEdit = nullptr;
    if (m_loadBox) {
        m_loadBox->onCloseTimeOut();
        m_loadBox->deleteLater();
        m_loadBox = nullptr;
    }
    if (!result.failedSettings.isEmpty()) {
        // Stay with the edits, so the user can confirm again or cancel.
        ui->btnConfirmSetting->setEnabled(true);
        m_saveFailBox->exec();
        return;
    }
    emit sglDoHideSettingPage();
}

void SettingPage::onCancel()
{
    m_currentHotkeyEdit = nullptr;
    emit sglDoHideSettingPage();
}

void SettingPage::onClose()
{
    if (!ui->btnConfirmSetting->isEnabled()) {
        onCancel();
        return;
    }
    // Set anew each time: the box shows them in the language of the moment.
    m_saveTipsBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    m_saveTipsBox->setText(QStringLiteral("SETTING_PAGE_TIPS_INFO_SAVING"));
    m_saveTipsBox->setConfirmText(QStringLiteral("PUBLIC_MODULE_APP_CONFIRM"));
    m_saveTipsBox->setCancelText(QStringLiteral("PUBLIC_MODULE_APP_CANCEL"));
    // Its answers arrive through its signals; its own close button leaves the edits as they are.
    m_saveTipsBox->exec();
}

void SettingPage::onChangeLanguage(int index)
{
    if (ConfigInfo::getVersionType() == kShortLanguageEdition) {
        QComboBox* unit = ui->cbTempUnitSetting;
        const bool hideFahrenheit = index == kLanguageWithoutFahrenheit;
        if (hideFahrenheit && unit->currentIndex() == kFahrenheitRow)
            unit->setCurrentIndex(0);
        if (auto* list = qobject_cast<QListView*>(unit->view()))
            list->setRowHidden(kFahrenheitRow, hideFahrenheit);
        // Hidden rows can still be reached by the keyboard and the wheel; disabled ones cannot.
        if (auto* model = qobject_cast<QStandardItemModel*>(unit->model())) {
            if (QStandardItem* item = model->item(kFahrenheitRow))
                item->setEnabled(!hideFahrenheit);
        }
    }
    emit sglWidgetValueChanged();
    ui->cbLanguageSetting->setToolTip(ui->cbLanguageSetting->currentText());
}

void SettingPage::onPositionChanged(QPoint delta)
{
    move(pos() + delta);
}

void SettingPage::showEvent(QShowEvent* event)
{
    loadSettings();
    ui->btnConfirmSetting->setEnabled(false);
    QDialog::showEvent(event);
}

void SettingPage::closeEvent(QCloseEvent* event)
{
    // Closing from the window manager would drop the edits without the close button's question.
    event->ignore();
    onClose();
}
