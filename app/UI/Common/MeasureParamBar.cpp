/*
 * Keeps the last temperatures, range, unit and precision in Celsius-based members and turns them
 * into label text on demand. New temperatures, and a unit change from GlobalAttribute, both go
 * through showTemperatures, which formats each value with valueText. An empty value label doubles
 * as the mark that nothing is shown, so no separate flag exists. The range has to be set before
 * the temperatures it belongs to, since storing it redraws nothing.
 */
#include "UI/Common/MeasureParamBar.h"

#include "Common/ConfigInfo.h"
#include "Common/GlobalAttribute.h"
#include "Common/Measure/ChartSeriesHelpers.h"
#include "Common/TemperatureText.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "Common/UnitFormat.h"
#include "Database/TableCommonSetting.h"
#include "UI/Common/DisplayHelpers.h"
#include "ui_MeasureParamBar.h"

#include <limits>

MeasureParamBar::MeasureParamBar(QWidget* parent)
    : QFrame(parent), ui(std::make_unique<Ui::MeasureParamBar>()),
      // No range yet: nothing counts as beyond it.
      m_upperLimit(std::numeric_limits<float>::infinity()), m_lowerLimit(-std::numeric_limits<float>::infinity())
{
    ui->setupUi(this);
    initWidgets();
    initConnections();
}

// Defined here, where ui_MeasureParamBar.h makes the Ui class complete; the unique_ptr cannot
// delete the type that the header only forward-declares.
MeasureParamBar::~MeasureParamBar() = default;

void MeasureParamBar::initWidgets()
{
    retranslateTexts();
    ui->btnFold->setChecked(false);
    m_expanded = true;
    // Goes through the setter because the unit labels need their text too; precision has no label,
    // so a plain store is enough. A setting that does not convert to a number gives 0 for either.
    setTempUnit(TableCommonSetting::getSettingValue(QStringLiteral("temperature_unit")).toInt());
    m_precision = TableCommonSetting::getSettingValue(QStringLiteral("precision_level")).toInt();
}

void MeasureParamBar::initConnections()
{
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &MeasureParamBar::retranslateTexts);
    connect(ui->btnFold, &QPushButton::clicked, this,
            [this] { toggleFoldedFrame(&m_expanded, ui->mpb_FunctionFrame, ui->btnFold); });
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdateTempUnit, this,
            &MeasureParamBar::onUpdateTemperUnit);
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdatePrecisionUnit, this,
            &MeasureParamBar::onUpdatePrecisionUnit);
}

void MeasureParamBar::retranslateTexts()
{
    const QString title = translateKey("MEASURE_PARAM_BAR_TITLE");
    setElidedText(ui->mpb_labelTitle, title, ui->mpb_labelTitle->maximumWidth());
    ui->btnFold->setAccessibleName(title);
    const struct {
        QLabel* label;
        const char* key;
    } captions[] = {{ui->mpb_labelMaxTemper, "MEASURE_PARAM_MAX_TEMPER"},
                    {ui->mpb_labelMinTemper, "MEASURE_PARAM_MIN_TEMPER"},
                    {ui->mpb_labelAvgTemper, "MEASURE_PARAM_AVG_TEMPER"},
                    {ui->mpb_labelCenterTemper, "MEASURE_PARAM_CENTER_TEMPER"}};
    for (const auto& caption : captions)
        setElidedText(caption.label, translateKey(caption.key), caption.label->maximumWidth());
}

// The order must match the values array in showTemperatures, which pairs the two by index.
QList<QLabel*> MeasureParamBar::valueLabels() const
{
    return {ui->mpb_labelMaxTemperValue, ui->mpb_labelMinTemperValue, ui->mpb_labelAvgTemperValue,
            ui->mpb_labelCenterTemperValue};
}

QString MeasureParamBar::valueText(float celsius) const
{
    return formatTemperatureNumberInRange(celsius, m_upperLimit, m_lowerLimit, m_tempUnit, m_precision,
                                          ConfigInfo::getVersionType());
}

void MeasureParamBar::showTemperatures(bool onlyShown)
{
    const float values[] = {m_temperatures.maxTemperature, m_temperatures.minTemperature, m_temperatures.avgTemperature,
                            m_temperatures.centerTemperature};
    const QList<QLabel*> labels = valueLabels();
    for (int i = 0; i < labels.size(); ++i) {
        // With onlyShown, a label emptied by clearTemperature stays empty, so a unit change after
        // clearing does not bring back the old picture's stored values.
        if (!onlyShown || !labels[i]->text().isEmpty())
            labels[i]->setText(valueText(values[i]));
    }
}

void MeasureParamBar::setTemperature(const IMAGE_MEASURE_TEMP_PARAM& temperatures)
{
    m_temperatures = temperatures;
    showTemperatures(false);
}

// A unit change arriving before the next setTemperature formats the old temperatures against these
// new limits.
void MeasureParamBar::setMeasureRange(float high, float low)
{
    m_upperLimit = expandUpperBound(high);
    m_lowerLimit = expandLowerBound(low);
}

void MeasureParamBar::clearTemperature()
{
    for (QLabel* label : valueLabels())
        label->clear();
}

void MeasureParamBar::hideCenterTemperature()
{
    ui->mpb_centerTemperWidget->hide();
}

// Leaves the value labels alone, so while values are shown a caller needs onUpdateTemperUnit, or
// the old numbers would stand beside the new unit.
void MeasureParamBar::setTempUnit(int unit)
{
    m_tempUnit = unit;
    const QString text = temperatureUnitText(unit);
    for (QLabel* label :
         {ui->mpb_labelCentigrade, ui->mpb_labelCentigrade2, ui->mpb_labelCentigrade3, ui->mpb_labelCentigrade4})
        label->setText(text);
}

void MeasureParamBar::onUpdateTemperUnit(int index)
{
    setTempUnit(index);
    showTemperatures(true);
}

void MeasureParamBar::onUpdatePrecisionUnit(int index)
{
    m_precision = index;
}
