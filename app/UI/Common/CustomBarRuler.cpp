#include "UI/Common/CustomBarRuler.h"

#include "Common/GlobalAttribute.h"
#include "Common/TranslateKey.h"
#include "Common/UnitFormat.h"
#include "Database/TableCommonSetting.h"
#include "ui_CustomBarRuler.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace custombarruler {

const int kColumn = 70;
const int kWidth = 20;
const int kTopSquareY = 20;
const int kBarY = 60;
// The bar leaves this much below it: 40 above the bottom square, which ends 20 above the edge.
const int kBarMargin = 120;

// Accepted typed ranges in tenths of the display unit (Celsius, Kelvin, Fahrenheit).
const int kLowestTenths[] = {-400, 2332, -400};
const int kHighestTenths[] = {20000, 22732, 36320};

// The field's number; false for text that is no finite number.
bool readNumber(const QString& text, float* value)
{
    bool ok = false;
    const float number = text.toFloat(&ok);
    if (!ok || !std::isfinite(number))
        return false;
    *value = number;
    return true;
}

// A typed value in tenths of the unit as degrees Celsius; false outside the unit's range.
bool acceptedCelsius(int unit, int tenths, float* celsius)
{
    if (unit != TemperatureUnitCelsius && unit != TemperatureUnitKelvin && unit != TemperatureUnitFahrenheit)
        return false;
    if (tenths < kLowestTenths[unit] || tenths > kHighestTenths[unit])
        return false;
    const float value = tenths / 10.0f;
    if (unit == TemperatureUnitKelvin)
        *celsius = kelvinToCelsius(value);
    else if (unit == TemperatureUnitFahrenheit)
        *celsius = fahrenheitToCelsius(value);
    else
        *celsius = value;
    return true;
}

} // namespace custombarruler

CustomBarRuler::CustomBarRuler(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::CustomBarRuler>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    m_defaultColors = {QColor(255, 254, 199), QColor(255, 255, 0), QColor(255, 0, 0), QColor(118, 1, 134),
                       QColor(5, 0, 35)};
    ui->editHighTemper->setText(QStringLiteral("100"));
    ui->editLowTemper->setText(QStringLiteral("0"));
    ui->editHighTemper->setReadOnly(true);
    ui->editLowTemper->setReadOnly(true);
    ui->editHighTemper->setAccessibleName(translateKey("VIDEO_ANALYSE_HIGH_TEMPER"));
    ui->editLowTemper->setAccessibleName(translateKey("VIDEO_ANALYSE_LOW_TEMPER"));
    m_precision = TableCommonSetting::getSettingValue(QStringLiteral("precision_level")).toInt();
    applyTemperatureUnit(TableCommonSetting::getSettingValue(QStringLiteral("temperature_unit")).toInt());
    connect(ui->editHighTemper, &QLineEdit::editingFinished, this, &CustomBarRuler::onLineEditValueChanged);
    connect(ui->editLowTemper, &QLineEdit::editingFinished, this, &CustomBarRuler::onLineEditValueChanged);
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdateTempUnit, this,
            &CustomBarRuler::onUpdateTemperUnit);
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdatePrecisionUnit, this,
            &CustomBarRuler::onUpdatePrecisionUnit);
}

CustomBarRuler::~CustomBarRuler() = default;

void CustomBarRuler::setPaletteImage(const QImage& barImage, const QColor& bottomColor, const QColor& topColor)
{
    m_bottomColor = bottomColor;
    m_topColor = topColor;
    m_barImage = barImage;
    update();
}

void CustomBarRuler::setMappingValue(float lowT, float highT)
{
    if (!m_autoMapping)
        return;
    m_low = lowT;
    m_high = highT;
    showMapping();
}

void CustomBarRuler::setTempRange(float minT, float maxT)
{
    m_rangeMinimum = minT;
    m_rangeMaximum = maxT;
}

void CustomBarRuler::clearMapping()
{
    ui->editHighTemper->clear();
    ui->editLowTemper->clear();
    update();
}

void CustomBarRuler::setAutoMapping(bool on)
{
    m_autoMapping = on;
    ui->editHighTemper->setReadOnly(on);
    ui->editLowTemper->setReadOnly(on);
}

void CustomBarRuler::setEditEnabled(bool enabled)
{
    if (enabled)
        return;
    ui->editHighTemper->setEnabled(false);
    ui->editLowTemper->setEnabled(false);
}

float CustomBarRuler::getHighTemperValue() const
{
    float value = 0.0f;
    return custombarruler::readNumber(ui->editHighTemper->text(), &value) ? value : 0.0f;
}

float CustomBarRuler::getLowTemperValue() const
{
    float value = 0.0f;
    return custombarruler::readNumber(ui->editLowTemper->text(), &value) ? value : 0.0f;
}

void CustomBarRuler::showMapping()
{
    // A video sets the range with every frame: a field keeps its text (and is not repainted) while
    // the text stays the same.
    const QString high = formatTemperature(m_tempUnit, m_precision, m_high);
    const QString low = formatTemperature(m_tempUnit, m_precision, m_low);
    if (ui->editHighTemper->text() != high)
        ui->editHighTemper->setText(high);
    if (ui->editLowTemper->text() != low)
        ui->editLowTemper->setText(low);
}

void CustomBarRuler::onLineEditValueChanged()
{
    if (m_autoMapping)
        return;
    float low = 0.0f;
    float high = 0.0f;
    float lowCelsius = 0.0f;
    float highCelsius = 0.0f;
    if (custombarruler::readNumber(ui->editLowTemper->text(), &low) &&
        custombarruler::readNumber(ui->editHighTemper->text(), &high)) {
        const int lowTenths = temperatureToTenths(low);
        const int highTenths = temperatureToTenths(high);
        if (custombarruler::acceptedCelsius(m_tempUnit, lowTenths, &lowCelsius) &&
            custombarruler::acceptedCelsius(m_tempUnit, highTenths, &highCelsius) && lowTenths < highTenths) {
            m_low = lowCelsius;
            m_high = highCelsius;
        }
    }
    showMapping();
    emit sglUpdateManualMapping(m_low, m_high);
}

void CustomBarRuler::applyTemperatureUnit(int unit)
{
    m_tempUnit = unit;
    const QString text = temperatureUnitText(unit);
    ui->labelHighTemper->setText(text);
    ui->labelLowTemper->setText(text);
    if (!ui->editHighTemper->text().isEmpty())
        ui->editHighTemper->setText(formatTemperature(m_tempUnit, m_precision, m_high));
    if (!ui->editLowTemper->text().isEmpty())
        ui->editLowTemper->setText(formatTemperature(m_tempUnit, m_precision, m_low));
}

void CustomBarRuler::onUpdateTemperUnit(int index)
{
    applyTemperatureUnit(index);
    update();
}

void CustomBarRuler::onUpdatePrecisionUnit(int index)
{
    m_precision = index;
    update();
}

void CustomBarRuler::paintEvent(QPaintEvent* event)
{
    using namespace custombarruler;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(Qt::NoPen);
    const int h = height();
    const QRect top(kColumn, kTopSquareY, kWidth, kWidth);
    const QRect bar(kColumn, kBarY, kWidth, h - kBarMargin);
    const QRect bottom(kColumn, h - 40, kWidth, kWidth);
    if (!m_barImage.isNull()) {
        painter.fillRect(top, m_topColor);
        painter.drawImage(bar, m_barImage);
        painter.fillRect(bottom, m_bottomColor);
    } else {
        painter.fillRect(top, m_defaultColors.first());
        QLinearGradient gradient(kColumn, kBarY, kColumn, h - kBarY);
        const int count = m_defaultColors.size();
        for (int i = 0; i < count; ++i)
            gradient.setColorAt(count > 1 ? double(i) / (count - 1) : 0.0, m_defaultColors[i]);
        if (count == 1)
            gradient.setColorAt(1.0, m_defaultColors.first());
        painter.fillRect(bar, gradient);
        painter.fillRect(bottom, m_defaultColors.last());
    }
    painter.end();
    QWidget::paintEvent(event);
}
