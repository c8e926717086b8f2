/*
 * Shows the measuring parameters of a picture or video and lets the user edit them.
 * setMeasureParam and setMeasureParamWithOverride store a record in m_param, and showParam writes
 * it to the widgets while the signals of the two lists are disconnected. Edits go the other way: a
 * handler reads the input, stores an accepted value in the record's own unit and emits the whole
 * record. The record holds decimetres and tenths of a degree Celsius, so a change of unit or
 * precision rewrites texts but leaves the record alone.
 */
#include "UI/Common/InfraredParamBar.h"

#include "Common/AppResources.h"
#include "Common/Emission.h"
#include "Common/GlobalAttribute.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "Common/UnitFormat.h"
#include "Database/TableCommonSetting.h"
#include "UI/Common/DisplayHelpers.h"
#include "ui_InfraredParamBar.h"

#include <QIntValidator>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace infraredparambar {

// The list runs from 0.01 to 1.00 in steps of 0.01, so entry i stands for i + 1 percent.
const int kEmissivityValueCount = 100;
// Entry 97 is 98 percent, shown as 0.98.
const int kDefaultEmissivityIndex = 97;
// Room the radio buttons keep for their indicator.
const int kRadioIndicatorWidth = 15;

// Accepted typed ranges in tenths of the display unit.
const int kMaxDistanceTenths[] = {1000, 39370, 1094};
// Indexed by unitIndex: Celsius, Kelvin, Fahrenheit. The ends are the same temperatures in each
// unit, rounded to tenths: -40 degrees Celsius is 233.15 K, kept as 2332, and -40 degrees
// Fahrenheit, kept as -400.
const int kMinReflectedTenths[] = {-400, 2332, -400};
const int kMaxReflectedTenths[] = {20000, 22732, 36320};

// The selector carries the frame's object name, so the border and background apply to this frame
// and not to other frames or labels inside it.
QString rowStyle(const QString& frameName, bool framed)
{
    return framed
               ? QStringLiteral("QFrame#%1{background-color:rgba(51,51,51,1);border: 1px solid rgba(153,153,153,1);}")
                     .arg(frameName)
               : QStringLiteral("QFrame#%1{background-color: transparent;border: none;}").arg(frameName);
}

// Turns any number other than 1 and 2 into 0, so a strange stored setting, such as 7, cannot index
// past the three entries of the unit tables.
int unitIndex(int unit)
{
    return unit == 1 || unit == 2 ? unit : 0;
}

// The form's widths of an input and of its caption.
constexpr int kFormWidth = 76;
// Together with kFormWidth this makes 202 pixels, the sum that fitCaption keeps when the input
// grows.
constexpr int kCaptionWidth = 126;

// The form's 76 pixels hold the typed values; an empty field shows the whole range it accepts.
void showWholePlaceholder(QLineEdit* edit, const QString& placeholder)
{
    edit->setPlaceholderText(placeholder);
    // Applies the style sheet's font now; before that the metrics below could belong to a
    // different font.
    edit->ensurePolished();
    const QMargins margins = edit->textMargins();
    // A placeholder 90 pixels wide without text margins needs 98, and the field grows to that; one
    // of 60 needs 68, and the field keeps its 76.
    const int needed = edit->fontMetrics().horizontalAdvance(placeholder) + margins.left() + margins.right() + 8;
    // A fixed width also sets the minimum width, which fitCaption reads to learn how far the field
    // grew.
    edit->setFixedWidth(std::max(kFormWidth, needed));
}

// The form's height of a row.
constexpr int kRowHeight = 26;

// A caption too long for its width takes two lines, and its row (the frame around it) grows to hold
// them; elided only beyond two lines.
void showCaption(QLabel* caption, const QString& text, int width)
{
    const int lines = setWrappedText(caption, text, width);
    // With a line spacing of 16, two lines need 2 * 16 + 4 = 36 pixels. One line would need 20, so
    // the row keeps its 26.
    const int height = std::max(kRowHeight, lines * caption->fontMetrics().lineSpacing() + 4);
    // Both limits are set, so the row also shrinks back when a shorter text follows a long one.
    caption->parentWidget()->setMinimumHeight(height);
    caption->parentWidget()->setMaximumHeight(height);
}

// A caption gives up what its input took beyond the form's width, so the row keeps the bar's width
// (the panel has no horizontal scroll bar).
void fitCaption(QLabel* caption, const QLineEdit* input, const char* key)
{
    // An input of 96 pixels is 20 wider than the form's, so the caption gets 106; an input of 76
    // leaves it the full 126.
    const int width = kCaptionWidth - std::max(0, input->minimumWidth() - kFormWidth);
    // This sets the maximum width too, from which retranslateTexts later takes the width for
    // wrapping the caption.
    caption->setFixedWidth(width);
    showCaption(caption, translateKey(key), width);
}

} // namespace infraredparambar

// The two lists are not connected here. connectLists does that once a record has been shown, so
// filling them and choosing the first entries reports no change.
InfraredParamBar::InfraredParamBar(QWidget* parent) : QFrame(parent), ui(std::make_unique<Ui::InfraredParamBar>())
{
    ui->setupUi(this);
    initWidgets();
    initConnections();
}

InfraredParamBar::~InfraredParamBar() = default;

void InfraredParamBar::initWidgets()
{
    // The rows' and the radio buttons' own style sheets first: set on a widget already styled, a
    // sheet styles it and every widget in it again.
    for (QFrame* row : {ui->irpb_FullImageDistanceFrame, ui->irpb_ReflectTemperFrame, ui->irpb_RelativeHumidityFrame,
                        ui->irpb_AtmosTransmissivityFrame, ui->irpb_LightTransmissivityFrame})
        setRowFramed(row, false);
    setRadioIndicatorEnabled(false);
    // The lists must have their entries before retranslateTexts renames them by index and before
    // an entry is chosen below.
    fillLists();
    retranslateTexts();
    ui->btnFold->setChecked(false);
    m_expanded = true;
    // Nothing can be edited until setParamEditable allows it.
    for (QWidget* input : std::initializer_list<QWidget*>{
             ui->radio_norm, ui->radio_custom, ui->irpb_comboBoxEmissivityType, ui->irpb_comboBoxEmissivity,
             ui->irpb_editFullImageDistance, ui->irpb_editReflectTemper, ui->irpb_editRelativeHumidity,
             ui->irpb_editAtmosTransmissivity, ui->irpb_editLightTransmissivity})
        input->setEnabled(false);
    ui->irpb_AtmosTransmissivityFrame->hide();
    ui->irpb_LightTransmissivityFrame->hide();
    ui->radio_custom->setChecked(true);
    ui->irpb_comboBoxEmissivityType->hide();
    ui->irpb_comboBoxEmissivity->setCurrentIndex(infraredparambar::kDefaultEmissivityIndex);
    // The unit setters follow retranslateTexts because they may widen the inputs and then narrow
    // and wrap the two captions again.
    setTempUnit(TableCommonSetting::getSettingValue(QStringLiteral("temperature_unit")).toInt());
    setDistanceUnit(TableCommonSetting::getSettingValue(QStringLiteral("distance_unit")).toInt());
    m_precision = TableCommonSetting::getSettingValue(QStringLiteral("precision_level")).toInt();
    // The field holds back editingFinished while its text does not satisfy the validator, so an
    // empty or half-typed humidity is not reported. The field owns the validator.
    ui->irpb_editRelativeHumidity->setValidator(new QIntValidator(0, 100, ui->irpb_editRelativeHumidity));
    ui->irpb_editRelativeHumidity->setPlaceholderText(QStringLiteral("0-100"));
    ui->irpb_editLightTransmissivity->setPlaceholderText(QStringLiteral("0-100"));
}

void InfraredParamBar::fillLists()
{
    for (int i = 0; i < infraredparambar::kEmissivityValueCount; ++i)
        ui->irpb_comboBoxEmissivity->addItem(QString::number((i + 1) / 100.0, 'f', 2));
    // The entries follow Emission's own order; emissivityType is this index plus 1, since 0 means
    // a custom value.
    for (int i = 0; i < Emission::kMaterialCount; ++i)
        ui->irpb_comboBoxEmissivityType->addItem(translateKey(Emission::getMaterialKey(i)));
}

void InfraredParamBar::initConnections()
{
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &InfraredParamBar::retranslateTexts);
    connect(ui->btnFold, &QPushButton::clicked, this,
            [this] { toggleFoldedFrame(&m_expanded, ui->irpb_FunctionFrame, ui->btnFold); });
    // clicked comes from the user and not from setChecked, just as editingFinished does not come
    // from setText. These connections can therefore stay while showParam writes the widgets,
    // unlike those of the lists.
    connect(ui->radio_norm, &QRadioButton::clicked, this, &InfraredParamBar::onEmissNormalChecked);
    connect(ui->radio_custom, &QRadioButton::clicked, this, &InfraredParamBar::onEmissDefineChecked);
    connect(ui->irpb_editFullImageDistance, &QLineEdit::editingFinished, this, &InfraredParamBar::onDistanceChange);
    connect(ui->irpb_editReflectTemper, &QLineEdit::editingFinished, this, &InfraredParamBar::onReflectTempChange);
    connect(ui->irpb_editRelativeHumidity, &QLineEdit::editingFinished, this, &InfraredParamBar::onHumidityChange);
    connect(ui->irpb_editAtmosTransmissivity, &QLineEdit::editingFinished, this,
            &InfraredParamBar::onAtmosTransmissivityChange);
    connect(ui->irpb_editLightTransmissivity, &QLineEdit::editingFinished, this,
            &InfraredParamBar::onLightTransmissivityChange);
    GlobalAttribute* hub = GlobalAttribute::instance();
    connect(hub, &GlobalAttribute::sglUpdateTempUnit, this, &InfraredParamBar::onUpdateTemperUnit);
    connect(hub, &GlobalAttribute::sglUpdateDistanceUnit, this, &InfraredParamBar::onUpdateDistanceUnit);
    connect(hub, &GlobalAttribute::sglUpdatePrecisionUnit, this, &InfraredParamBar::onUpdatePrecisionUnit);
}

// currentIndexChanged is also emitted when code changes the index, so the lists are connected only
// after a record has been written. UniqueConnection keeps a repeated call from making a handler
// run twice for one change.
void InfraredParamBar::connectLists()
{
    connect(ui->irpb_comboBoxEmissivity, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &InfraredParamBar::onEmissChange, Qt::UniqueConnection);
    connect(ui->irpb_comboBoxEmissivityType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &InfraredParamBar::onEmissTypeChange, Qt::UniqueConnection);
}

// Does nothing when the lists are not connected, as before the first record.
void InfraredParamBar::disconnectLists()
{
    disconnect(ui->irpb_comboBoxEmissivity, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &InfraredParamBar::onEmissChange);
    disconnect(ui->irpb_comboBoxEmissivityType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &InfraredParamBar::onEmissTypeChange);
}

void InfraredParamBar::retranslateTexts()
{
    const QString title = translateKey("INFRARED_PARAM_BAR_TITLE");
    ui->irpb_labelTitle->setText(title);
    ui->irpb_labelTitle->setToolTip(title);
    ui->btnFold->setAccessibleName(title);
    setElidedText(ui->radio_norm, translateKey("VIDEO_ANALYSE_TYPE_STANDARD"),
                  ui->radio_norm->maximumWidth() - infraredparambar::kRadioIndicatorWidth);
    setElidedText(ui->radio_custom, translateKey("VIDEO_ANALYSE_TYPE_CUSTOM"),
                  ui->radio_custom->maximumWidth() - infraredparambar::kRadioIndicatorWidth);
    // Named whole, whatever the elided text shows.
    ui->radio_norm->setAccessibleName(translateKey("VIDEO_ANALYSE_TYPE_STANDARD"));
    ui->radio_custom->setAccessibleName(translateKey("VIDEO_ANALYSE_TYPE_CUSTOM"));
    const struct {
        QLabel* caption;
        QWidget* input;
        const char* key;
    } rows[] = {
        {ui->irpb_labelFullImageDistance, ui->irpb_editFullImageDistance, "INFRARED_PARAM_FULL_DISTANCE"},
        {ui->irpb_labelEmissivity, ui->irpb_comboBoxEmissivity, "INFRARED_PARAM_BAR_EMISSIVITY"},
        {ui->irpb_labelReflectTemper, ui->irpb_editReflectTemper, "INFRARED_PARAM_REFLECT_TEMPER"},
        {ui->irpb_labelRelativeHumidity, ui->irpb_editRelativeHumidity, "INFRARED_PARAM_RELATIVE_HUMIDITY"},
        {ui->irpb_labelAtmosTransmissivity, ui->irpb_editAtmosTransmissivity, "INFRARED_PARAM_ATMOS_TRANSMISSIVITY"},
        {ui->irpb_labelLightTransmissivity, ui->irpb_editLightTransmissivity, "INFRARED_PARAM_LIGHT_TRANSMISSIVITY"},
        {ui->irpb_labelEmissivityType, nullptr, "IMAGE_PARAM_EMISS_TYPE"},
    };
    for (const auto& row : rows) {
        const QString text = translateKey(row.key);
        // The caption's maximum width is used because fitCaption may have made it narrower than in
        // the form.
        infraredparambar::showCaption(row.caption, text, row.caption->maximumWidth());
        if (row.input)
            row.input->setAccessibleName(text);
    }
    // The material list takes the place of the value list in showParam, so it goes by the same
    // name.
    ui->irpb_comboBoxEmissivityType->setAccessibleName(translateKey("INFRARED_PARAM_BAR_EMISSIVITY"));
    // The texts are replaced in place: removing and adding the entries would lose the chosen one.
    for (int i = 0; i < Emission::kMaterialCount; ++i)
        ui->irpb_comboBoxEmissivityType->setItemText(i, translateKey(Emission::getMaterialKey(i)));
    ui->irpb_comboBoxEmissivityType->setToolTip(ui->irpb_comboBoxEmissivityType->currentText());
}

void InfraredParamBar::setRowFramed(QFrame* row, bool framed)
{
    row->setStyleSheet(infraredparambar::rowStyle(row->objectName(), framed));
}

// Either button can be the checked one, so both get the same sheet.
void InfraredParamBar::setRadioIndicatorEnabled(bool enabled)
{
    const QString picture = editionPicturePath(enabled ? QStringLiteral("public/radio-button_s.png")
                                                       : QStringLiteral("public/radio-button_d.png"));
    const QString style = QStringLiteral("QRadioButton::indicator:checked{border-image: url(%1);}").arg(picture);
    ui->radio_norm->setStyleSheet(style);
    ui->radio_custom->setStyleSheet(style);
}

// The record's decimetres become metres before formatting: 25 is passed on as 2.5.
QString InfraredParamBar::distanceText() const
{
    return formatDistance(m_distanceUnit, m_precision, m_param.distanceDecimetres / 10.0f);
}

// The record's tenths become degrees Celsius before formatting: 235 is passed on as 23.5.
QString InfraredParamBar::reflectedText() const
{
    return formatTemperature(m_tempUnit, m_precision, m_param.reflectedTenths / 10.0f);
}

QString InfraredParamBar::atmosphericText() const
{
    // A transmissivity in whole percent, like the optical one: the camera's 95 reads "95".
    return QString::number(m_param.atmosphericTransmittance);
}

// The whole record is sent whichever value was edited, so a receiver need not merge single
// changes.
void InfraredParamBar::emitParamChange()
{
    emit sglMeasureParamChange(QVariant::fromValue(m_param));
}

// Call it only with the lists disconnected: its setCurrentIndex calls would otherwise run the
// change handlers, which write to m_param and report an edit the user did not make.
void InfraredParamBar::showParam()
{
    if (m_param.emissivityType != 0) {
        ui->radio_norm->setChecked(true);
        ui->irpb_comboBoxEmissivity->hide();
        ui->irpb_comboBoxEmissivityType->show();
        const int index = m_param.emissivityType - 1;
        // Type 1 selects entry 0. A type beyond the known materials selects no entry rather than a
        // wrong one.
        ui->irpb_comboBoxEmissivityType->setCurrentIndex(index < Emission::kMaterialCount ? index : -1);
        ui->irpb_comboBoxEmissivityType->setToolTip(ui->irpb_comboBoxEmissivityType->currentText());
    } else {
        ui->radio_custom->setChecked(true);
        ui->irpb_comboBoxEmissivity->show();
        ui->irpb_comboBoxEmissivityType->hide();
        const int index = m_param.emissivityPercent - 1;
        // 98 percent selects entry 97; 0 gives -1 and 150 is beyond the list, and both leave no
        // entry selected.
        ui->irpb_comboBoxEmissivity->setCurrentIndex(index < infraredparambar::kEmissivityValueCount ? index : -1);
    }
    ui->irpb_editFullImageDistance->setText(distanceText());
    ui->irpb_editReflectTemper->setText(reflectedText());
    ui->irpb_editRelativeHumidity->setText(QString::number(m_param.humidityPercent));
    // -1 marks a transmissivity the record does not have. One such value is enough to hide both
    // rows.
    const bool transmittances = m_param.atmosphericTransmittance != -1 && m_param.opticalTransmittance != -1;
    ui->irpb_AtmosTransmissivityFrame->setVisible(transmittances);
    ui->irpb_LightTransmissivityFrame->setVisible(transmittances);
    if (transmittances) {
        ui->irpb_editAtmosTransmissivity->setText(atmosphericText());
        ui->irpb_editLightTransmissivity->setText(QString::number(m_param.opticalTransmittance));
    }
}

// The order matters: the lists are silent while the record is stored and shown, and are connected
// again only afterwards, so loading a record emits nothing.
void InfraredParamBar::setMeasureParam(const IMAGE_MEASURE_PARAM& param)
{
    disconnectLists();
    m_param = param;
    showParam();
    connectLists();
}

// Emissivity, its type, distance, humidity and reflected temperature come from secondary;
// everything else, the transmissivities included, stays as in param. Later edits report this mixed
// record.
void InfraredParamBar::setMeasureParamWithOverride(const IMAGE_MEASURE_PARAM& param,
                                                   const SECONDARY_MEASURE_PARAM& secondary)
{
    disconnectLists();
    m_param = param;
    m_param.emissivityPercent = secondary.emissivityPercent;
    m_param.emissivityType = secondary.emissivityType;
    m_param.distanceDecimetres = secondary.distanceDecimetres;
    m_param.humidityPercent = secondary.humidityPercent;
    m_param.reflectedTenths = secondary.reflectedTenths;
    showParam();
    connectLists();
}

// Only the widgets are reset; m_param keeps its last record. The lists stay disconnected until the
// next record is set.
void InfraredParamBar::clearParam()
{
    // Otherwise choosing the default entry below would store 98 percent in m_param and report it
    // as an edit.
    disconnectLists();
    ui->irpb_comboBoxEmissivity->show();
    ui->irpb_comboBoxEmissivityType->hide();
    ui->irpb_comboBoxEmissivity->setCurrentIndex(infraredparambar::kDefaultEmissivityIndex);
    ui->irpb_editFullImageDistance->clear();
    ui->irpb_editReflectTemper->clear();
    ui->irpb_editRelativeHumidity->clear();
    ui->radio_custom->setChecked(true);
    for (QWidget* input : std::initializer_list<QWidget*>{
             ui->radio_norm, ui->radio_custom, ui->irpb_comboBoxEmissivityType, ui->irpb_comboBoxEmissivity,
             ui->irpb_editFullImageDistance, ui->irpb_editReflectTemper, ui->irpb_editRelativeHumidity,
             ui->irpb_editAtmosTransmissivity, ui->irpb_editLightTransmissivity})
        input->setEnabled(false);
    setRadioIndicatorEnabled(false);
    ui->irpb_AtmosTransmissivityFrame->hide();
    ui->irpb_LightTransmissivityFrame->hide();
}

// The frames follow the inputs, so a field looks editable exactly when it is. Custom and standard
// emissivity are switched together, whichever of their lists is visible.
void InfraredParamBar::setParamEditable(bool editable, bool transmissivityEditable)
{
    ui->radio_norm->setEnabled(editable);
    ui->radio_custom->setEnabled(editable);
    setRadioIndicatorEnabled(editable);
    for (QWidget* input : std::initializer_list<QWidget*>{ui->irpb_comboBoxEmissivityType, ui->irpb_comboBoxEmissivity,
                                                          ui->irpb_editFullImageDistance, ui->irpb_editReflectTemper,
                                                          ui->irpb_editRelativeHumidity})
        input->setEnabled(editable);
    for (QFrame* row : {ui->irpb_FullImageDistanceFrame, ui->irpb_ReflectTemperFrame, ui->irpb_RelativeHumidityFrame})
        setRowFramed(row, editable);
    // transmissivityEditable only narrows the first flag: with editable false these two fields are
    // disabled whatever it says.
    const bool transmissivity = editable && transmissivityEditable;
    ui->irpb_editAtmosTransmissivity->setEnabled(transmissivity);
    ui->irpb_editLightTransmissivity->setEnabled(transmissivity);
    setRowFramed(ui->irpb_AtmosTransmissivityFrame, transmissivity);
    setRowFramed(ui->irpb_LightTransmissivityFrame, transmissivity);
}

void InfraredParamBar::hideEmissivityType()
{
    ui->irpb_labelEmissivityType->hide();
    ui->radio_norm->hide();
    ui->radio_custom->hide();
    // Nothing else lives in that row: leave no empty line behind.
    ui->irpb_EmissivityTypeFrame->hide();
}

// Touches only the value list and the distance. setParamEditable sets the same two inputs, so the
// later of the two calls decides.
void InfraredParamBar::setEmissDistanceEnabled(bool enabled)
{
    ui->irpb_comboBoxEmissivity->setEnabled(enabled);
    ui->irpb_editFullImageDistance->setEnabled(enabled);
    setRowFramed(ui->irpb_FullImageDistanceFrame, enabled);
}

void InfraredParamBar::onEmissChange()
{
    const int index = ui->irpb_comboBoxEmissivity->currentIndex();
    // No entry is selected, so there is no value to take over.
    if (index < 0)
        return;
    // A value picked from this list is a custom one, which type 0 stands for. Entry 94 then stores
    // 95 percent.
    m_param.emissivityType = 0;
    m_param.emissivityPercent = index + 1;
    emit sglVideoEmissChanged(m_param.emissivityPercent);
    emitParamChange();
}

void InfraredParamBar::onEmissTypeChange()
{
    const int index = ui->irpb_comboBoxEmissivityType->currentIndex();
    if (index < 0)
        return;
    ui->irpb_comboBoxEmissivityType->setToolTip(ui->irpb_comboBoxEmissivityType->currentText());
    // The inverse of showParam, which subtracts 1 again to find the entry.
    m_param.emissivityType = index + 1;
    // In single precision the table's hundredths come out whole (0.96 x 100 in double truncates to 95).
    const float hundredths = Emission::instance()->getEmission(index) * 100.0f;
    m_param.emissivityPercent = int(hundredths);
    emit sglVideoEmissChanged(m_param.emissivityPercent);
    emitParamChange();
}

// Switches to the material whose emissivity matches the current percentage, or to the first
// material when the table has none.
void InfraredParamBar::onEmissNormalChecked()
{
    const int material = Emission::instance()->getEmissionIndex(m_param.emissivityPercent / 100.0f);
    if (material < 0) {
        // If this changes the index while the lists are connected, onEmissTypeChange runs inside
        // the call and stores and emits its own result first; the assignments that follow have the
        // last word.
        ui->irpb_comboBoxEmissivityType->setCurrentIndex(0);
        m_param.emissivityPercent = 96;
    } else {
        ui->irpb_comboBoxEmissivityType->setCurrentIndex(material);
    }
    // Set here in any case, because choosing the entry that is already current emits no signal and
    // would leave the type at 0.
    m_param.emissivityType = ui->irpb_comboBoxEmissivityType->currentIndex() + 1;
    ui->irpb_comboBoxEmissivity->hide();
    ui->irpb_comboBoxEmissivityType->show();
    emit sglVideoEmissChanged(m_param.emissivityPercent);
    emitParamChange();
}

// Goes from a material to its plain percentage, so the value list opens at the emissivity that was
// in use.
void InfraredParamBar::onEmissDefineChecked()
{
    // Type 0 has no table entry and a type above the count would read past the materials; both
    // keep the percentage they have.
    if (m_param.emissivityType >= 1 && m_param.emissivityType <= Emission::kMaterialCount) {
        const double material = Emission::instance()->getEmission(m_param.emissivityType - 1);
        // The small addition makes up for a value held slightly too low before int() cuts off the
        // rest: 0.96 stored as 0.95999 gives 96.449 and so 96, not 95.
        m_param.emissivityPercent = int((material + 0.0045) * 100.0);
        ui->irpb_comboBoxEmissivity->setCurrentIndex(m_param.emissivityPercent - 1);
    }
    ui->irpb_comboBoxEmissivity->show();
    ui->irpb_comboBoxEmissivityType->hide();
    // Must come after the table lookup above, which needs the old type.
    m_param.emissivityType = 0;
    emit sglVideoEmissChanged(m_param.emissivityPercent);
    emitParamChange();
}

void InfraredParamBar::onDistanceChange()
{
    int tenths = 0;
    // A text that cannot be read is replaced by the stored distance, and nothing is emitted.
    if (!typedTenths(ui->irpb_editFullImageDistance->text(), &tenths)) {
        ui->irpb_editFullImageDistance->setText(distanceText());
        return;
    }
    const int unit = infraredparambar::unitIndex(m_distanceUnit);
    if (tenths >= 0 && tenths <= infraredparambar::kMaxDistanceTenths[unit]) {
        // The typed number is in the display unit and is stored in whole decimetres, the rest cut
        // off: 10.0 yards are 9.144 metres, stored as 91. Metres need no conversion, since their
        // tenths are decimetres already.
        const float typed = tenths / 10.0f;
        if (unit == DistanceUnitInch)
            m_param.distanceDecimetres = int(inchToMetre(typed) * 10.0f);
        else if (unit == DistanceUnitYard)
            m_param.distanceDecimetres = int(yardToMetre(typed) * 10.0f);
        else
            m_param.distanceDecimetres = tenths;
    } else {
        // Out of range, for example 101.0 metres with 1010 above the limit of 1000: the record
        // keeps its distance and the field shows it again.
        ui->irpb_editFullImageDistance->setText(distanceText());
    }
    emitParamChange();
    emit sglVideoDistanceChanged(m_param.distanceDecimetres);
}

void InfraredParamBar::onReflectTempChange()
{
    int tenths = 0;
    // As with the distance, an unreadable text brings the stored value back without a signal.
    if (!typedTenths(ui->irpb_editReflectTemper->text(), &tenths)) {
        ui->irpb_editReflectTemper->setText(reflectedText());
        return;
    }
    const int unit = infraredparambar::unitIndex(m_tempUnit);
    if (tenths >= infraredparambar::kMinReflectedTenths[unit] &&
        tenths <= infraredparambar::kMaxReflectedTenths[unit]) {
        // Converted to tenths of a degree Celsius, the rest cut off: 70.0 degrees Fahrenheit are
        // 21.11 degrees Celsius, stored as 211, and 300.0 K are 26.85, stored as 268.
        const float typed = tenths / 10.0f;
        if (unit == TemperatureUnitKelvin)
            m_param.reflectedTenths = int(kelvinToCelsius(typed) * 10.0f);
        else if (unit == TemperatureUnitFahrenheit)
            m_param.reflectedTenths = int(fahrenheitToCelsius(typed) * 10.0f);
        else
            m_param.reflectedTenths = tenths;
    } else {
        ui->irpb_editReflectTemper->setText(reflectedText());
    }
    emitParamChange();
}

void InfraredParamBar::onHumidityChange()
{
    bool ok = false;
    const int humidity = ui->irpb_editRelativeHumidity->text().toInt(&ok);
    if (!ok) {
        ui->irpb_editRelativeHumidity->setText(QString::number(m_param.humidityPercent));
        return;
    }
    // editingFinished also comes when the field merely loses the focus, so an unchanged value is
    // not reported.
    if (humidity == m_param.humidityPercent)
        return;
    m_param.humidityPercent = humidity;
    emitParamChange();
}

void InfraredParamBar::onAtmosTransmissivityChange()
{
    emitParamChange();
}

void InfraredParamBar::onLightTransmissivityChange()
{
    emitParamChange();
}

void InfraredParamBar::setDistanceUnit(int unit)
{
    // The number is kept as given for formatDistance; only the table lookups here go through
    // unitIndex.
    m_distanceUnit = unit;
    static const char* const units[] = {"m", "in", "yd"};
    static const char* const hints[] = {"0.0-100.0", "0.0-3937.1", "0.0-109.4"};
    ui->irpb_labelMeter->setText(QLatin1String(units[infraredparambar::unitIndex(unit)]));
    // Has to come before fitCaption, which measures the width this call gives the field.
    infraredparambar::showWholePlaceholder(ui->irpb_editFullImageDistance,
                                           QLatin1String(hints[infraredparambar::unitIndex(unit)]));
    infraredparambar::fitCaption(ui->irpb_labelFullImageDistance, ui->irpb_editFullImageDistance,
                                 "INFRARED_PARAM_FULL_DISTANCE");
}

void InfraredParamBar::setTempUnit(int unit)
{
    m_tempUnit = unit;
    static const char* const hints[] = {"-40.0-2000.0", "233.15-2273.2", "-40.0-3632.0"};
    infraredparambar::showWholePlaceholder(ui->irpb_editReflectTemper,
                                           QLatin1String(hints[infraredparambar::unitIndex(unit)]));
    // Again after the placeholder, because the caption gives up exactly what the field has just
    // gained.
    infraredparambar::fitCaption(ui->irpb_labelReflectTemper, ui->irpb_editReflectTemper,
                                 "INFRARED_PARAM_REFLECT_TEMPER");
    const QString text = temperatureUnitText(unit);
    ui->irpb_labelCentigrade2->setText(text);
}

void InfraredParamBar::onUpdateDistanceUnit(int index)
{
    setDistanceUnit(index);
    // An empty field means that no record is shown, and it must stay empty so that its placeholder
    // can be seen. Otherwise the text is made anew from the record: 25 decimetres change from 2.5
    // metres to about 98.4 inches, while m_param stays the same and nothing is emitted.
    if (!ui->irpb_editFullImageDistance->text().isEmpty())
        ui->irpb_editFullImageDistance->setText(distanceText());
}

void InfraredParamBar::onUpdateTemperUnit(int index)
{
    setTempUnit(index);
    // The same rule as for the distance: no record shown, no text written.
    if (!ui->irpb_editReflectTemper->text().isEmpty())
        ui->irpb_editReflectTemper->setText(reflectedText());
}

void InfraredParamBar::onUpdatePrecisionUnit(int index)
{
    // Distance and reflected temperature are the only fields formatted with the precision;
    // humidity and the transmissivities are whole numbers.
    m_precision = index;
    if (!ui->irpb_editFullImageDistance->text().isEmpty())
        ui->irpb_editFullImageDistance->setText(distanceText());
    if (!ui->irpb_editReflectTemper->text().isEmpty())
        ui->irpb_editReflectTemper->setText(reflectedText());
}
