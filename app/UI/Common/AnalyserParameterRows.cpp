/*
 * Moves an analyser's measuring parameters between a record and a dialog's widgets. showRecord
 * copies a record and displays it in the chosen units; the take methods read one widget each into
 * that copy and flag the field as changed. Typed temperatures and distances go through
 * temperatureEntry or distanceEntry, which check the range in the display unit and return tenths
 * of a degree Celsius or of a metre. withChangedFields and withUntouchedParameters merge an edited
 * record into an object's own. The lists must be filled before setTexts or showRecord, and the
 * units set before showRecord.
 */
#include "UI/Common/AnalyserParameterRows.h"

#include "Common/Emission.h"
#include "Common/TranslateKey.h"
#include "Common/UnitFormat.h"
#include "Database/TableCommonSetting.h"
#include "UI/Common/DisplayHelpers.h"

#include <QIcon>
#include <QLayout>

#include <array>
#include <cmath>
#include <utility>

// The position in this list is the number stored in labelPosition, because takePosition stores the
// box's entry, so the order must not change.
const std::array<const char*, 5> kAnalyserPositionKeys = {"VIDEO_ANALYSE_OBJ_POS_CENTER", "VIDEO_ANALYSE_OBJ_POS_TOP",
                                                          "VIDEO_ANALYSE_OBJ_POS_BOTTOM", "VIDEO_ANALYSE_OBJ_POS_LEFT",
                                                          "VIDEO_ANALYSE_OBJ_POS_RIGHT"};
// Likewise the stored alarmType: 0 none, 1 high, 2 low, 3 both, as enableLimitEdits reads it.
const std::array<const char*, 4> kAnalyserAlarmKeys = {"VIDEO_ANALYSE_NO_ALARM", "VIDEO_ANALYSE_HIGH_ALARM",
                                                       "VIDEO_ANALYSE_LOW_ALARM", "VIDEO_ANALYSE_HIGH_LOW_ALARM"};

namespace {

// 0.01 to 1.00 in hundredths; there is no entry for 0, so entry and percentage differ by one.
constexpr int kEmissivityEntries = 100;
constexpr int kHumidityEntries = 101;
// Radio buttons elide their text short of their width by the room of the indicator.
constexpr int kRadioIndicatorRoom = 15;

EntryResult accepted(int storedTenths)
{
    return {EntryResult::Outcome::Accepted, storedTenths};
}

// Tenths of the display unit back in the record's unit: the product with 10 in single precision,
// truncated.
int tenthsConverted(int displayTenths, float (*toRecordUnit)(float))
{
    // Truncation goes toward zero: 100.0 °F is 37.78 °C, which gives 377, and 300.0 K is 26.85 °C,
    // which gives 268.
    return static_cast<int>(toRecordUnit(float(displayTenths) / 10.0f) * 10.0f);
}

void setElided(QWidget* widget, const QString& text, int width)
{
    widget->setToolTip(text);
    widget->setAccessibleName(text);
    const QString elided = getElidedText(widget->font(), text, width);
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(elided);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(elided);
}

void setPlain(QLabel* label, const char* key)
{
    label->setText(translateKey(key));
}

} // namespace

// The range is checked in tenths of the unit on display, before converting, and both ends are
// allowed. A text that typedTenths rejects or a value out of range gives the default result; an
// unknown unit gives Ignored.
EntryResult temperatureEntry(const QString& text, int tempUnit)
{
    int tenths = 0;
    if (!typedTenths(text, &tenths))
        return {};
    switch (tempUnit) {
    case TemperatureUnitCelsius:
        return tenths >= -400 && tenths <= 20000 ? accepted(tenths) : EntryResult{};
    case TemperatureUnitFahrenheit:
        return tenths >= -400 && tenths <= 36320 ? accepted(tenthsConverted(tenths, fahrenheitToCelsius))
                                                 : EntryResult{};
    case TemperatureUnitKelvin:
        // -40 °C is 233.15 K, which tenths cannot hold, so the lowest entry is 233.2 K.
        return tenths >= 2332 && tenths <= 22732 ? accepted(tenthsConverted(tenths, kelvinToCelsius)) : EntryResult{};
    default:
        return {EntryResult::Outcome::Ignored, 0};
    }
}

// Tenths of a metre are the decimetres the record stores, so metres need no conversion. A negative
// entry is turned down before the unit is looked at.
EntryResult distanceEntry(const QString& text, int distanceUnit)
{
    int tenths = 0;
    if (!typedTenths(text, &tenths))
        return {};
    if (tenths < 0)
        return {};
    switch (distanceUnit) {
    case DistanceUnitMetre:
        return tenths <= 1000 ? accepted(tenths) : EntryResult{};
    case DistanceUnitInch:
        return tenths <= 39370 ? accepted(tenthsConverted(tenths, inchToMetre)) : EntryResult{};
    case DistanceUnitYard:
        // 109.4 yd is about 100.04 m and truncates to 1000 decimetres, the same top value as for
        // metres.
        return tenths <= 1094 ? accepted(tenthsConverted(tenths, yardToMetre)) : EntryResult{};
    default:
        return {EntryResult::Outcome::Ignored, 0};
    }
}

// Starts from the object's own record and copies over the flagged fields only, so one edit can go
// to several objects without levelling their other values.
Analyser_T withChangedFields(Analyser_T object, const Analyser_T& common, AnalyserFields fields)
{
    if (fields & AnalyserField::LabelPosition)
        object.labelPosition = common.labelPosition;
    // Percentage and type travel together: type 0 stands for a custom percentage and another type
    // for a material, so copying one alone could leave a mismatched pair.
    if (fields & AnalyserField::Emissivity) {
        object.emissivityPercent = common.emissivityPercent;
        object.emissivityType = common.emissivityType;
    }
    if (fields & AnalyserField::Distance)
        object.distanceDecimetres = common.distanceDecimetres;
    if (fields & AnalyserField::Humidity) {
        object.humidityPercent = common.humidityPercent;
        object.humiditySetByUser = true;
    }
    if (fields & AnalyserField::Reflected) {
        object.reflectedTenths = common.reflectedTenths;
        object.reflectedSetByUser = true;
    }
    if (fields & AnalyserField::AlarmType)
        object.alarmType = common.alarmType;
    if (fields & AnalyserField::AlarmUpper)
        object.alarmUpperTenths = common.alarmUpperTenths;
    if (fields & AnalyserField::AlarmLower)
        object.alarmLowerTenths = common.alarmLowerTenths;
    return object;
}

// Compares the edited record with what was shown. An equal value counts as untouched and gives way
// to the object's own: with humidity 50 shown for an object that holds 0, an edited 50 goes back
// to 0, while 60 stays and is marked as the user's. Label position and alarm fields are returned
// as edited.
Analyser_T withUntouchedParameters(Analyser_T edited, const Analyser_T& shown, const Analyser_T& object)
{
    if (edited.emissivityPercent == shown.emissivityPercent && edited.emissivityType == shown.emissivityType) {
        edited.emissivityPercent = object.emissivityPercent;
        edited.emissivityType = object.emissivityType;
    }
    if (edited.distanceDecimetres == shown.distanceDecimetres)
        edited.distanceDecimetres = object.distanceDecimetres;
    // A changed value is the user's, even 0 (which would otherwise mean the picture's).
    if (edited.humidityPercent == shown.humidityPercent) {
        edited.humidityPercent = object.humidityPercent;
        edited.humiditySetByUser = object.humiditySetByUser;
    } else {
        edited.humiditySetByUser = true;
    }
    if (edited.reflectedTenths == shown.reflectedTenths) {
        edited.reflectedTenths = object.reflectedTenths;
        edited.reflectedSetByUser = object.reflectedSetByUser;
    } else {
        edited.reflectedSetByUser = true;
    }
    return edited;
}

AnalyserParameterRows::AnalyserParameterRows(const AnalyserParameterWidgets& widgets) : m_widgets(widgets)
{
    // Enter finishes the entry being typed; it must not also confirm or close the dialog.
    for (QPushButton* button : {m_widgets.btnConfirm, m_widgets.btnCancel, m_widgets.btnClose})
        button->setAutoDefault(false);
}

// Call once, before setTexts and showRecord: the entries are appended, so a second call would
// double them. Adding to an empty box makes its first entry current, which emits a change signal.
void AnalyserParameterRows::fillLists()
{
    for (const char* key : kAnalyserPositionKeys)
        m_widgets.boxPos->addItem(QIcon(), translateKey(key), QVariant());
    for (int entry = 0; entry < kEmissivityEntries; ++entry)
        m_widgets.boxEmissivity->addItem(QIcon(), QString::number(double(entry + 1) / 100.0, 'f', 2), QVariant());
    for (int material = 0; material < Emission::kMaterialCount; ++material)
        m_widgets.boxEmissivityType->addItem(QIcon(), translateKey(Emission::getMaterialKey(material)), QVariant());
    for (int entry = 0; entry < kHumidityEntries; ++entry)
        m_widgets.boxHumidity->addItem(QIcon(), QStringLiteral("%1%").arg(entry), QVariant());
    for (const char* key : kAnalyserAlarmKeys)
        m_widgets.boxAlarm->addItem(QIcon(), translateKey(key), QVariant());
}

// Changes labels, placeholders and the units used from now on, but not the values on show;
// showRecord must follow to write them anew. A setting that is no number reads as 0.
void AnalyserParameterRows::readUnitSettings()
{
    setTempUnit(TableCommonSetting::getSettingValue(QStringLiteral("temperature_unit")).toInt());
    setDistanceUnit(TableCommonSetting::getSettingValue(QStringLiteral("distance_unit")).toInt());
    m_precision = TableCommonSetting::getSettingValue(QStringLiteral("precision_level")).toInt();
}

void AnalyserParameterRows::setTexts()
{
    const AnalyserParameterWidgets& w = m_widgets;
    setPlain(w.labelType, "VIDEO_ANALYSE_OBJECT_TYPE");
    setPlain(w.labelDistance, "VIDEO_ANALYSE_OBJ_DISTANCE");
    setPlain(w.labelHumidity, "VIDEO_ANALYSE_OBJ_HUMIDITY");
    setPlain(w.labelAlarm, "VIDEO_ANALYSE_TEMPER_ALARM");

    // Long texts are cut to the width their widget gets with the whole text, so only texts beyond
    // a widget's limit lose their end; the tool tip keeps them whole.
    const std::array<std::pair<QWidget*, const char*>, 7> elided = {{
        {w.labelPos, "VIDEO_ANALYSE_SHOW_POSITION"},
        {w.btnNormal, "VIDEO_ANALYSE_TYPE_STANDARD"},
        {w.btnDefine, "VIDEO_ANALYSE_TYPE_CUSTOM"},
        {w.labelEmissivity, "VIDEO_ANALYSE_OBJ_EMISSIVITY"},
        {w.labelReflex, "VIDEO_ANALYSE_REFLECT_TEMPER"},
        {w.labelHTemper, "VIDEO_ANALYSE_HIGH_TEMPER"},
        {w.labelLTemper, "VIDEO_ANALYSE_LOW_TEMPER"},
    }};
    // First pass: the whole texts go in, so that the layout can give each widget the room it asks
    // for.
    for (const auto& [widget, key] : elided)
        setElided(widget, translateKey(key), QWIDGETSIZE_MAX);
    // Runs the layout now instead of at a later event; otherwise the second pass would measure the
    // old widths.
    if (QLayout* layout = w.labelPos->window()->layout())
        layout->activate();
    for (const auto& [widget, key] : elided) {
        const bool isRadio = qobject_cast<QRadioButton*>(widget) != nullptr;
        setElided(widget, translateKey(key), widget->width() - (isRadio ? kRadioIndicatorRoom : 0));
    }

    w.btnConfirm->setText(translateKey("PUBLIC_MODULE_APP_CONFIRM"));
    w.btnCancel->setText(translateKey("PUBLIC_MODULE_APP_CANCEL"));
    w.btnClose->setToolTip(translateKey("PUBLIC_MODULE_APP_CLOSE"));
    w.btnClose->setAccessibleName(translateKey("PUBLIC_MODULE_APP_CLOSE"));

    // Entries are renamed in place, since clearing and refilling the boxes would lose the
    // selection.
    for (int entry = 0; entry < int(kAnalyserPositionKeys.size()); ++entry)
        w.boxPos->setItemText(entry, translateKey(kAnalyserPositionKeys[size_t(entry)]));
    for (int entry = 0; entry < int(kAnalyserAlarmKeys.size()); ++entry)
        w.boxAlarm->setItemText(entry, translateKey(kAnalyserAlarmKeys[size_t(entry)]));
    for (int material = 0; material < Emission::kMaterialCount; ++material)
        w.boxEmissivityType->setItemText(material, translateKey(Emission::getMaterialKey(material)));
    w.boxPos->setToolTip(w.boxPos->currentText());

    // What a screen reader says for each control: the text of its row.
    w.boxPos->setAccessibleName(translateKey("VIDEO_ANALYSE_SHOW_POSITION"));
    w.boxEmissivity->setAccessibleName(translateKey("VIDEO_ANALYSE_OBJ_EMISSIVITY"));
    w.boxEmissivityType->setAccessibleName(translateKey("VIDEO_ANALYSE_OBJ_EMISSIVITY"));
    w.editDistance->setAccessibleName(translateKey("VIDEO_ANALYSE_OBJ_DISTANCE"));
    w.boxHumidity->setAccessibleName(translateKey("VIDEO_ANALYSE_OBJ_HUMIDITY"));
    w.editReflex->setAccessibleName(translateKey("VIDEO_ANALYSE_REFLECT_TEMPER"));
    w.boxAlarm->setAccessibleName(translateKey("VIDEO_ANALYSE_TEMPER_ALARM"));
    w.editHTemper->setAccessibleName(translateKey("VIDEO_ANALYSE_HIGH_TEMPER"));
    w.editLTemper->setAccessibleName(translateKey("VIDEO_ANALYSE_LOW_TEMPER"));
}

void AnalyserParameterRows::setTempUnit(int unit)
{
    m_tempUnit = unit;
    m_unitText = temperatureUnitText(unit);
    for (QLabel* label : {m_widgets.labelUnit1, m_widgets.labelUnit2, m_widgets.labelUnit3})
        label->setText(m_unitText);
    QString placeholder = QStringLiteral("-40.0-2000.0");
    if (unit == TemperatureUnitFahrenheit)
        placeholder = QStringLiteral("-40.0-3632.0");
    else if (unit == TemperatureUnitKelvin)
        placeholder = QStringLiteral("233.15-2273.2");
    for (QLineEdit* edit : {m_widgets.editReflex, m_widgets.editHTemper, m_widgets.editLTemper})
        edit->setPlaceholderText(placeholder);
}

// A distance already in the edit keeps its old unit until showDistance writes it again.
void AnalyserParameterRows::setDistanceUnit(int unit)
{
    m_distanceUnit = unit;
    if (unit == DistanceUnitInch) {
        m_widgets.editDistance->setPlaceholderText(QStringLiteral("0.0-3937.1"));
        m_widgets.labelMeter->setText(QStringLiteral("in"));
    } else if (unit == DistanceUnitYard) {
        m_widgets.editDistance->setPlaceholderText(QStringLiteral("0.0-109.4"));
        m_widgets.labelMeter->setText(QStringLiteral("yd"));
    } else {
        m_widgets.editDistance->setPlaceholderText(QStringLiteral("0.0-100.0"));
        m_widgets.labelMeter->setText(QStringLiteral("m"));
    }
}

void AnalyserParameterRows::showRecord(const Analyser_T& record)
{
    const AnalyserParameterWidgets& w = m_widgets;
    m_record = record;
    w.boxPos->setCurrentIndex(record.labelPosition);
    // The description says what the box shows, not what it showed before.
    w.boxPos->setToolTip(w.boxPos->currentText());
    if (record.emissivityType != 0) {
        w.btnNormal->setChecked(true);
        w.boxEmissivity->hide();
        w.boxEmissivityType->show();
        // Types count from 1 and entries from 0: type 3 selects entry 2.
        w.boxEmissivityType->setCurrentIndex(record.emissivityType - 1);
    } else {
        w.btnDefine->setChecked(true);
        w.boxEmissivity->show();
        w.boxEmissivityType->hide();
        // 95 percent selects entry 94. A percentage of 0 gives -1, which leaves nothing selected,
        // and takeEmissivity then leaves the record alone.
        w.boxEmissivity->setCurrentIndex(record.emissivityPercent - 1);
    }
    w.boxEmissivityType->setToolTip(w.boxEmissivityType->currentText());
    showDistance(m_record.distanceDecimetres);
    w.boxHumidity->setCurrentIndex(record.humidityPercent);
    showTemperature(w.editReflex, m_record.reflectedTenths);
    showTemperature(w.editHTemper, m_record.alarmUpperTenths);
    showTemperature(w.editLTemper, m_record.alarmLowerTenths);
    w.boxAlarm->setCurrentIndex(record.alarmType);
    w.boxAlarm->setToolTip(w.boxAlarm->currentText());
    enableLimitEdits(record.alarmType);
    // Cleared last, because setting the boxes emits their change signals, and a take method called
    // from one would flag its field as changed by the user.
    m_changedFields = {};
}

void AnalyserParameterRows::takePosition()
{
    m_widgets.boxPos->setToolTip(m_widgets.boxPos->currentText());
    const int entry = m_widgets.boxPos->currentIndex();
    if (entry < 0)
        return;
    m_record.labelPosition = entry;
    m_changedFields |= AnalyserField::LabelPosition;
}

// Looks up a material for the recorded percentage, 95 becoming 0.95, and falls back on the first
// one when the index is negative. Only the display changes here; takeEmissivityType writes the
// choice to the record.
void AnalyserParameterRows::onEmissNormalChecked()
{
    const int material = Emission::instance()->getEmissionIndex(float(m_record.emissivityPercent) / 100.0f);
    m_widgets.boxEmissivityType->setCurrentIndex(material < 0 ? 0 : material);
    m_widgets.boxEmissivity->hide();
    m_widgets.boxEmissivityType->show();
    m_widgets.boxEmissivityType->setToolTip(m_widgets.boxEmissivityType->currentText());
}

// Starts the custom list at the recorded percentage, which takeEmissivityType also fills in for a
// material, so the switch carries the emissivity over.
void AnalyserParameterRows::onEmissDefineChecked()
{
    m_widgets.boxEmissivity->setCurrentIndex(m_record.emissivityPercent - 1);
    m_widgets.boxEmissivity->show();
    m_widgets.boxEmissivityType->hide();
}

void AnalyserParameterRows::takeEmissivity()
{
    const int entry = m_widgets.boxEmissivity->currentIndex();
    if (entry < 0)
        return;
    m_record.emissivityType = 0;
    m_record.emissivityPercent = entry + 1;
    m_changedFields |= AnalyserField::Emissivity;
}

void AnalyserParameterRows::takeEmissivityType()
{
    m_widgets.boxEmissivityType->setToolTip(m_widgets.boxEmissivityType->currentText());
    const int material = m_widgets.boxEmissivityType->currentIndex();
    if (material < 0)
        return;
    m_record.emissivityType = material + 1;
    m_record.emissivityPercent = static_cast<int>(Emission::instance()->getEmission(material) * 100.0f);
    m_changedFields |= AnalyserField::Emissivity;
}

// A refused entry is replaced by the recorded distance. An accepted one stays as typed, and an
// ignored one leaves both text and record as they are.
void AnalyserParameterRows::takeDistance()
{
    const EntryResult entry = distanceEntry(m_widgets.editDistance->text(), m_distanceUnit);
    if (entry.outcome == EntryResult::Outcome::Refused) {
        showDistance(m_record.distanceDecimetres);
    } else if (entry.outcome == EntryResult::Outcome::Accepted) {
        m_record.distanceDecimetres = entry.storedTenths;
        m_changedFields |= AnalyserField::Distance;
    }
}

void AnalyserParameterRows::takeHumidity()
{
    const int entry = m_widgets.boxHumidity->currentIndex();
    if (entry < 0)
        return;
    // humiditySetByUser is not set here; the two merging functions set it.
    m_record.humidityPercent = entry;
    m_changedFields |= AnalyserField::Humidity;
}

void AnalyserParameterRows::takeReflected()
{
    takeTemperature(m_widgets.editReflex, m_record.reflectedTenths, AnalyserField::Reflected);
}

void AnalyserParameterRows::takeAlarm()
{
    m_widgets.boxAlarm->setToolTip(m_widgets.boxAlarm->currentText());
    const int alarmType = m_widgets.boxAlarm->currentIndex();
    if (alarmType < 0)
        return;
    m_record.alarmType = alarmType;
    m_changedFields |= AnalyserField::AlarmType;
    // The limits themselves stay in the record when their edits are disabled, so they still apply
    // when the alarm type changes back.
    enableLimitEdits(alarmType);
}

void AnalyserParameterRows::takeAlarmUpper()
{
    takeTemperature(m_widgets.editHTemper, m_record.alarmUpperTenths, AnalyserField::AlarmUpper);
}

void AnalyserParameterRows::takeAlarmLower()
{
    takeTemperature(m_widgets.editLTemper, m_record.alarmLowerTenths, AnalyserField::AlarmLower);
}

// Takes entries typed but perhaps not yet finished. Only edits the user changed are read, because
// a shown text is rounded and may not convert back: 25.3 °C shows as 77.5 °F with one decimal, and
// that gives 25.2 °C.
void AnalyserParameterRows::finishModifiedEntries()
{
    if (m_widgets.editDistance->isModified())
        takeDistance();
    if (m_widgets.editReflex->isModified())
        takeReflected();
    if (m_widgets.editHTemper->isModified())
        takeAlarmUpper();
    if (m_widgets.editLTemper->isModified())
        takeAlarmLower();
}

// setText also clears the edit's modified mark, so finishModifiedEntries passes over a text put
// there by this method.
void AnalyserParameterRows::showTemperature(QLineEdit* edit, int tenths) const
{
    edit->setText(formatTemperature(m_tempUnit, m_precision, float(tenths) / 10.0f));
}

void AnalyserParameterRows::showDistance(int tenths) const
{
    m_widgets.editDistance->setText(formatDistance(m_distanceUnit, m_precision, float(tenths) / 10.0f));
}

// Type 1 opens the high limit, 2 the low, 3 both and 0 neither; a number outside 0 to 3 leaves
// both edits as they are.
void AnalyserParameterRows::enableLimitEdits(int alarmType) const
{
    if (alarmType < 0 || alarmType > 3)
        return;
    m_widgets.editHTemper->setEnabled(alarmType == 1 || alarmType == 3);
    m_widgets.editLTemper->setEnabled(alarmType == 2 || alarmType == 3);
}

// The callers pass a field of m_record, so an accepted entry goes straight into the record, and a
// refused one is replaced on show by the value the field still holds.
void AnalyserParameterRows::takeTemperature(QLineEdit* edit, qint32& field, AnalyserField flag)
{
    const EntryResult entry = temperatureEntry(edit->text(), m_tempUnit);
    if (entry.outcome == EntryResult::Outcome::Refused) {
        showTemperature(edit, field);
    } else if (entry.outcome == EntryResult::Outcome::Accepted) {
        field = entry.storedTenths;
        m_changedFields |= flag;
    }
}
