/*
 * Edits a label position and a high and a low temperature limit, and hands them out by signals on
 * confirmation. The alarm box decides which field is enabled and read; readLimit turns a field's
 * text into Celsius and showLimit writes the kept value back in the user's unit. Both depend on
 * m_tempUnit, so the unit has to be set before a field is read or filled. A change of language or
 * unit rewrites the texts in place and leaves the kept limits alone.
 */
#include "UI/VideoAnalyse/VAnalyseObjectEdit.h"

#include "Common/GlobalAttribute.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "Common/UnitFormat.h"
#include "Database/TableCommonSetting.h"
#include "UI/Common/AnalyserParameterRows.h"
#include "UI/Common/DisplayHelpers.h"
#include "ui_VAnalyseObjectEdit.h"

namespace videoobjectedit {

// -40.0 .. 2000.0 degrees Celsius in tenths of each unit, and the placeholder that says so.
struct UnitRange {
    int lowestTenths;
    int highestTenths;
    const char* placeholder;
};

UnitRange unitRange(int unit)
{
    switch (unit) {
    case 1:
        return {2332, 22732, "233.15-2273.2"};
    case 2:
        return {-400, 36320, "-40.0-3632.0"};
    default:
        return {-400, 20000, "-40.0-2000.0"};
    }
}

// The unit numbers must match those of unitRange, or a value would be checked in one unit and
// converted from another. For example, unit 2 with 2120 tenths is 212.0 Fahrenheit and returns
// 100.0.
float tenthsToCelsius(int unit, int tenths)
{
    const float value = float(tenths) / 10.0f;
    switch (unit) {
    case 1:
        return kelvinToCelsius(value);
    case 2:
        return fahrenheitToCelsius(value);
    default:
        return value;
    }
}

void setElidedLabel(QLabel* label, const char* key)
{
    const QString text = translateKey(key);
    // Polishing applies the style's font first; otherwise the text could be measured, and cut,
    // with another font.
    label->ensurePolished();
    // Before the first layout a label has no width of its own yet.
    setElidedText(label, text, qMax(label->width(), label->minimumWidth()));
    label->setAccessibleName(text);
}

} // namespace videoobjectedit

VAnalyseObjectEdit::VAnalyseObjectEdit(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::VAnalyseObjectEdit>())
{
    // Before the widgets: a change of flags re-parents the dialog and restyles all it holds.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);
    // The boxes are filled before their signals are connected: the first item moves the index from
    // -1 to 0, which would call the slots.
    for (const char* key : kAnalyserPositionKeys)
        ui->boxAOEPos->addItem(translateKey(key));
    for (const char* key : kAnalyserAlarmKeys)
        ui->boxAOEAlarm->addItem(translateKey(key));
    updateLanguage();
    // The alarm box starts at 0, no alarm, and its slot is not connected yet, so the fields are
    // disabled by hand.
    ui->editAOEHTemper->setEnabled(false);
    ui->editAOELTemper->setEnabled(false);
    // Replaces the default unit that updateLanguage has just applied. A setting that is no number
    // reads as 0, which is Celsius.
    setTemperUnit(TableCommonSetting::getSettingValue(QStringLiteral("temperature_unit")).toInt());
    m_precision = TableCommonSetting::getSettingValue(QStringLiteral("precision_level")).toInt();

    connect(ui->aoeTitleWidget, &CustomMoveable::sglPositionChanged, this, &VAnalyseObjectEdit::onPositionChanged);
    // Closing and cancelling only hide: nothing is emitted, and the fields keep their text for the
    // next opening.
    connect(ui->btnAOEClose, &QPushButton::clicked, this, &QDialog::hide);
    connect(ui->btnAOECancel, &QPushButton::clicked, this, &QDialog::hide);
    connect(ui->btnAOEConfirm, &QPushButton::clicked, this, &VAnalyseObjectEdit::onClickConfirmButton);
    connect(ui->boxAOEPos, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &VAnalyseObjectEdit::onShowPositionChanged);
    connect(ui->boxAOEAlarm, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &VAnalyseObjectEdit::onAlarmMarkTypeChanged);
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdateTempUnit, this,
            &VAnalyseObjectEdit::onUpdateTemperUnit);
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdatePrecisionUnit, this,
            &VAnalyseObjectEdit::onUpdatePrecisionUnit);
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &VAnalyseObjectEdit::updateLanguage);
}

VAnalyseObjectEdit::~VAnalyseObjectEdit() = default;

void VAnalyseObjectEdit::setShowPosition(int index)
{
    ui->boxAOEPos->setCurrentIndex(index);
    // Needed here too, since choosing the index that is already current emits no change.
    ui->boxAOEPos->setToolTip(ui->boxAOEPos->itemText(index));
}

// Typed text is not converted here; onUpdateTemperUnit refills the fields afterwards.
void VAnalyseObjectEdit::setTemperUnit(int unit)
{
    m_tempUnit = unit;
    const QString unitText = temperatureUnitText(unit);
    ui->labelUnit1->setText(unitText);
    ui->labelUnit2->setText(unitText);
    const QString placeholder = QString::fromLatin1(videoobjectedit::unitRange(unit).placeholder);
    ui->editAOEHTemper->setPlaceholderText(placeholder);
    ui->editAOELTemper->setPlaceholderText(placeholder);
}

void VAnalyseObjectEdit::updateLanguage()
{
    ui->labelAOETitle->setText(translateKey("IMAGE_ANALYSE_ANALYSE_OBJECT"));
    setAccessibleName(ui->labelAOETitle->text());
    ui->btnAOEConfirm->setText(translateKey("PUBLIC_MODULE_APP_CONFIRM"));
    ui->btnAOECancel->setText(translateKey("PUBLIC_MODULE_APP_CANCEL"));
    nameCloseButton(ui->btnAOEClose);
    videoobjectedit::setElidedLabel(ui->labelAOEPos, "VIDEO_ANALYSE_SHOW_POSITION");
    videoobjectedit::setElidedLabel(ui->labelAOEAlarm, "VIDEO_ANALYSE_TEMPER_ALARM");
    videoobjectedit::setElidedLabel(ui->labelAOEHTemper, "VIDEO_ANALYSE_HIGH_TEMPER");
    videoobjectedit::setElidedLabel(ui->labelAOELTemper, "VIDEO_ANALYSE_LOW_TEMPER");
    // Renaming the items in place keeps the selection; clearing and refilling the box would reset
    // it and emit index changes.
    for (int i = 0; i < int(kAnalyserPositionKeys.size()) && i < ui->boxAOEPos->count(); ++i)
        ui->boxAOEPos->setItemText(i, translateKey(kAnalyserPositionKeys[size_t(i)]));
    for (int i = 0; i < int(kAnalyserAlarmKeys.size()) && i < ui->boxAOEAlarm->count(); ++i)
        ui->boxAOEAlarm->setItemText(i, translateKey(kAnalyserAlarmKeys[size_t(i)]));
    ui->boxAOEPos->setToolTip(ui->boxAOEPos->currentText());
    ui->boxAOEAlarm->setToolTip(ui->boxAOEAlarm->currentText());
    // The names come from the labels' tooltips, as the visible text may be cut, so the labels have
    // to be set first.
    ui->boxAOEPos->setAccessibleName(ui->labelAOEPos->toolTip());
    ui->boxAOEAlarm->setAccessibleName(ui->labelAOEAlarm->toolTip());
    ui->editAOEHTemper->setAccessibleName(ui->labelAOEHTemper->toolTip());
    ui->editAOELTemper->setAccessibleName(ui->labelAOELTemper->toolTip());
    setTemperUnit(m_tempUnit);
}

void VAnalyseObjectEdit::onPositionChanged(QPoint delta)
{
    move(pos() + delta);
}

void VAnalyseObjectEdit::onShowPositionChanged(int /*index*/)
{
    ui->boxAOEPos->setToolTip(ui->boxAOEPos->currentText());
}

// Index 3 enables both fields and index 0 neither. A disabled field keeps its text.
void VAnalyseObjectEdit::onAlarmMarkTypeChanged(int index)
{
    ui->boxAOEAlarm->setToolTip(ui->boxAOEAlarm->currentText());
    ui->editAOEHTemper->setEnabled(index == 1 || index == 3);
    ui->editAOELTemper->setEnabled(index == 2 || index == 3);
}

void VAnalyseObjectEdit::onClickConfirmButton()
{
    emit sglUpdateTemperScalePlace(ui->boxAOEPos->currentIndex());
    const int alarm = ui->boxAOEAlarm->currentIndex();
    float high = m_highLimit;
    float low = m_lowLimit;
    switch (alarm) {
    case 1:
        // The limit is shown again whether or not it was accepted, so a refused text never stays
        // in the field.
        if (readLimit(ui->editAOEHTemper, m_highLimit, &high))
            m_highLimit = high;
        showLimit(ui->editAOEHTemper, m_highLimit);
        break;
    case 2:
        if (readLimit(ui->editAOELTemper, m_lowLimit, &low))
            m_lowLimit = low;
        showLimit(ui->editAOELTemper, m_lowLimit);
        break;
    case 3:
        // Both or neither: one bad field keeps both limits.
        if (readLimit(ui->editAOEHTemper, m_highLimit, &high) && readLimit(ui->editAOELTemper, m_lowLimit, &low)) {
            m_highLimit = high;
            m_lowLimit = low;
        }
        showLimit(ui->editAOELTemper, m_lowLimit);
        showLimit(ui->editAOEHTemper, m_highLimit);
        break;
    default:
        break;
    }
    // Sent even when an entry was refused or the alarm is 0; the receiver then gets the kept
    // limits. With alarm 1 the low limit is still passed along.
    emit sglUpdateAnalyseAlarmState(alarm, m_highLimit, m_lowLimit);
    hide();
}

// The unit is switched first because showLimit formats with it. An empty field stays empty, so its
// placeholder remains visible.
void VAnalyseObjectEdit::onUpdateTemperUnit(int index)
{
    setTemperUnit(index);
    // Typed but unconfirmed text gives way to the kept limit in the new unit.
    if (!ui->editAOEHTemper->text().isEmpty())
        showLimit(ui->editAOEHTemper, m_highLimit);
    if (!ui->editAOELTemper->text().isEmpty())
        showLimit(ui->editAOELTemper, m_lowLimit);
}

// Takes effect when a field is next filled; text already there is left as it is.
void VAnalyseObjectEdit::onUpdatePrecisionUnit(int index)
{
    m_precision = index;
}

// Leaves *limit untouched when it refuses, so callers may pass a copy of the kept value. In
// Celsius, 805 tenths lies within -400 to 20000 and gives 80.5, while 20001 is refused.
bool VAnalyseObjectEdit::readLimit(const QLineEdit* edit, float keptLimit, float* limit) const
{
    if (!edit->isModified()) {
        *limit = keptLimit;
        // A field that was never filled or edited holds no limit to confirm, so it is refused.
        return !edit->text().isEmpty();
    }
    int tenths = 0;
    if (!typedTenths(edit->text(), &tenths))
        return false;
    const videoobjectedit::UnitRange range = videoobjectedit::unitRange(m_tempUnit);
    if (tenths < range.lowestTenths || tenths > range.highestTenths)
        return false;
    *limit = videoobjectedit::tenthsToCelsius(m_tempUnit, tenths);
    return true;
}

void VAnalyseObjectEdit::showLimit(QLineEdit* edit, float limit)
{
    // Filling the field clears its modified flag.
    edit->setText(formatTemperature(m_tempUnit, m_precision, limit));
}
