#include "UI/Common/CustomBarRuler.h"

#include "Common/GlobalAttribute.h"
#include "Common/TranslateKey.h"
#include "Common/UnitFormat.h"
#include "Database/TableCommonSetting.h"
#include "ui_CustomBarRuler.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>
#include <limits>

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

constexpr float kAbsoluteZeroCelsius = -273.15f;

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

// A value the scale can show: a number not below absolute zero. Anything else (the libraries'
// "no value" of -1000.0, NaN) leaves its field empty.
float asShownTemperature(float celsius)
{
    return std::isfinite(celsius) && celsius >= kAbsoluteZeroCelsius ? celsius
                                                                     : std::numeric_limits<float>::quiet_NaN();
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

CustomBarRuler::~CustomBarRuler()
{
    // QWidget's destructor hides the fields, and a field losing focus finishes its edit: that
    // must not reach a ruler already half gone.
    ui->editHighTemper->disconnect(this);
    ui->editLowTemper->disconnect(this);
}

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
    m_low = custombarruler::asShownTemperature(lowT);
    m_high = custombarruler::asShownTemperature(highT);
    m_lowTyped = {};
    m_highTyped = {};
    showMapping();
}

void CustomBarRuler::setTempRange(float minT, float maxT)
{
    m_rangeMinimum = minT;
    m_rangeMaximum = maxT;
}

void CustomBarRuler::clearMapping()
{
    m_low = std::numeric_limits<float>::quiet_NaN();
    m_high = std::numeric_limits<float>::quiet_NaN();
    m_lowTyped = {};
    m_highTyped = {};
    ui->editHighTemper->clear();
    ui->editLowTemper->clear();
    update();
}

bool CustomBarRuler::mappingRange(float* lowT, float* highT) const
{
    if (std::isnan(m_low) || std::isnan(m_high))
        return false;
    *lowT = m_low;
    *highT = m_high;
    return true;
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

QString CustomBarRuler::fieldText(bool isLow) const
{
    const float celsius = isLow ? m_low : m_high;
    if (std::isnan(celsius))
        return QString();
    const TypedEnd& typed = isLow ? m_lowTyped : m_highTyped;
    if (typed.unit != m_tempUnit)
        return formatTemperature(m_tempUnit, m_precision, celsius);
    if (m_precision != 0)
        return QString::number(typed.tenths / 10.0, 'f', 1);
    // Whole numbers, half away from zero.
    const int whole = typed.tenths >= 0 ? (typed.tenths + 5) / 10 : -((-typed.tenths + 5) / 10);
    return QString::number(whole);
}

int CustomBarRuler::endTenths(bool isLow) const
{
    const TypedEnd& typed = isLow ? m_lowTyped : m_highTyped;
    if (typed.unit == m_tempUnit)
        return typed.tenths;
    return temperatureToTenths(convertTemperature(m_tempUnit, -1, isLow ? m_low : m_high));
}

void CustomBarRuler::showMapping()
{
    // A video sets the range with every frame: a field keeps its text (and is not repainted) while
    // the text stays the same.
    const QString high = fieldText(false);
    const QString low = fieldText(true);
    if (ui->editHighTemper->text() != high)
        ui->editHighTemper->setText(high);
    if (ui->editLowTemper->text() != low)
        ui->editLowTemper->setText(low);
}

bool CustomBarRuler::takeTypedEnd(const QString& text, bool isLow)
{
    int tenths = 0;
    float celsius = 0.0f;
    if (!typedTenths(text, &tenths) || !custombarruler::acceptedCelsius(m_tempUnit, tenths, &celsius))
        return false;
    // Judged against the other end only when it holds a value: with none yet, the user types it next.
    if (!std::isnan(isLow ? m_high : m_low)) {
        const int otherTenths = endTenths(!isLow);
        if (isLow ? tenths >= otherTenths : tenths <= otherTenths)
            return false;
    }
    (isLow ? m_low : m_high) = celsius;
    (isLow ? m_lowTyped : m_highTyped) = {m_tempUnit, tenths};
    return true;
}

void CustomBarRuler::onLineEditValueChanged()
{
    if (m_autoMapping)
        return;
    // Only an end whose text the user changed is judged, each on its own; a refused one shows the
    // stored value again.
    const QString lowText = ui->editLowTemper->text();
    const QString highText = ui->editHighTemper->text();
    if (lowText != fieldText(true))
        takeTypedEnd(lowText, true);
    if (highText != fieldText(false))
        takeTypedEnd(highText, false);
    showMapping();
    float low = 0.0f;
    float high = 0.0f;
    if (mappingRange(&low, &high))
        emit sglUpdateManualMapping(low, high);
}

void CustomBarRuler::applyTemperatureUnit(int unit)
{
    m_tempUnit = unit;
    const QString text = temperatureUnitText(unit);
    ui->labelHighTemper->setText(text);
    ui->labelLowTemper->setText(text);
    ui->editHighTemper->setText(fieldText(false));
    ui->editLowTemper->setText(fieldText(true));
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
