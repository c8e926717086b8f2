/*
 * Turns three slider positions into an adjusted palette and makes it the current one. A moved
 * slider runs its handler, which calls applyLive; that refreshes the slider's label, reads all
 * three sliders and hands them to applyCurrent, which passes them to LoadPaletteData with the
 * palette chosen by setPaletteIndex. The confirmed fields hold the values to go back to: confirm
 * overwrites them from the sliders, cancel writes them back into the sliders.
 */
#include "UI/Common/CustomRibbonSet.h"

#include "Common/Palette/LoadPaletteData.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "ui_CustomRibbonSet.h"
#include "UI/Common/DisplayHelpers.h"

namespace customribbonset {

// Tells applyLive which percent label to refresh. Brightness is handled by the default branch
// there, so a value added here needs its own case.
enum Slider { Hue, Saturation, Brightness };

// Only %1 is a marker; the second percent sign stays as text, so 38 gives "38%".
QString percentText(int value)
{
    return QStringLiteral("%1%").arg(value);
}

} // namespace customribbonset

CustomRibbonSet::CustomRibbonSet(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::CustomRibbonSet>())
{
    // Before the widgets: a change of flags re-parents the dialog and restyles all it holds.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);
    updateTexts();
    ui->labelHueValue->setText(customribbonset::percentText(m_confirmedHue));
    ui->labelSaturationValue->setText(customribbonset::percentText(m_confirmedSaturation));
    ui->labelBrightnessValue->setText(customribbonset::percentText(m_confirmedBrightness));
    // The range comes before the values because a slider clamps setValue to its range.
    for (QSlider* slider : {ui->sliderHueValue, ui->sliderSaturationValue, ui->sliderBrightnessValue})
        slider->setRange(0, 100);
    // Set before the connections, so building the dialog applies nothing.
    ui->sliderHueValue->setValue(m_confirmedHue);
    ui->sliderSaturationValue->setValue(m_confirmedSaturation);
    ui->sliderBrightnessValue->setValue(m_confirmedBrightness);

    // Retranslates at once, so a dialog that is open during a language change follows it.
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &CustomRibbonSet::updateTexts);
    connect(ui->crsTitleWidget, &CustomMoveable::sglPositionChanged, this, &CustomRibbonSet::onPositionChanged);
    connect(ui->btnCRSConfirm, &QPushButton::clicked, this, &CustomRibbonSet::onClickConfirmButton);
    connect(ui->btnCRSCancel, &QPushButton::clicked, this, &CustomRibbonSet::onClickCancelButton);
    connect(ui->btnCRSClose, &QPushButton::clicked, this, &CustomRibbonSet::onClickCancelButton);
    connect(ui->sliderHueValue, &QSlider::valueChanged, this, &CustomRibbonSet::onHueValueChanged);
    connect(ui->sliderSaturationValue, &QSlider::valueChanged, this, &CustomRibbonSet::onSaturationChanged);
    connect(ui->sliderBrightnessValue, &QSlider::valueChanged, this, &CustomRibbonSet::onBrightnessChanged);
}

// Defined here, where the Ui class is complete, because unique_ptr needs the full type to delete
// it.
CustomRibbonSet::~CustomRibbonSet() = default;

void CustomRibbonSet::updateTexts()
{
    ui->labelCRSTitle->setText(translateKey("IMAGE_ANALYSE_DEFINE_TYPE"));
    setAccessibleName(ui->labelCRSTitle->text());
    ui->labelHueKey->setText(translateKey("VIDEO_ANALYSE_PALETTE_HUE"));
    ui->labelSaturationKey->setText(translateKey("VIDEO_ANALYSE_PALETTE_SATURATION"));
    ui->labelBrightnessKey->setText(translateKey("VIDEO_ANALYSE_PALETTE_LIGHT"));
    ui->btnCRSConfirm->setText(translateKey("PUBLIC_MODULE_APP_CONFIRM"));
    ui->btnCRSCancel->setText(translateKey("PUBLIC_MODULE_APP_CANCEL"));
    nameCloseButton(ui->btnCRSClose);
    ui->sliderHueValue->setAccessibleName(ui->labelHueKey->text());
    ui->sliderSaturationValue->setAccessibleName(ui->labelSaturationKey->text());
    ui->sliderBrightnessValue->setAccessibleName(ui->labelBrightnessKey->text());
}

// Stores the pair only. The sliders and the confirmed values stay as they are, so values confirmed
// for one palette carry over to the next.
void CustomRibbonSet::setPaletteIndex(int paletteType, int index)
{
    m_paletteType = paletteType;
    m_paletteIndex = index;
}

void CustomRibbonSet::onPositionChanged(QPoint delta)
{
    move(pos() + delta);
}

// Returns whether the palette was made current; callers send sglShowCustomPalette(true) only then.
bool CustomRibbonSet::applyCurrent(int hue, int saturation, int brightness)
{
    return LoadPaletteData::instance()->setCurrentPalette(PaletteType(m_paletteType), m_paletteIndex, hue, saturation,
                                                          brightness);
}

// Refreshes one label but applies all three values, since the adjusted palette depends on the
// whole set.
void CustomRibbonSet::applyLive(int slider)
{
    const int hue = ui->sliderHueValue->value();
    const int saturation = ui->sliderSaturationValue->value();
    const int brightness = ui->sliderBrightnessValue->value();
    switch (slider) {
    case customribbonset::Hue:
        ui->labelHueValue->setText(customribbonset::percentText(hue));
        break;
    case customribbonset::Saturation:
        ui->labelSaturationValue->setText(customribbonset::percentText(saturation));
        break;
    default:
        ui->labelBrightnessValue->setText(customribbonset::percentText(brightness));
        break;
    }
    // No palette named yet: only the label follows.
    if (applyCurrent(hue, saturation, brightness))
        emit sglShowCustomPalette(true);
}

void CustomRibbonSet::onHueValueChanged()
{
    applyLive(customribbonset::Hue);
}

void CustomRibbonSet::onSaturationChanged()
{
    applyLive(customribbonset::Saturation);
}

void CustomRibbonSet::onBrightnessChanged()
{
    applyLive(customribbonset::Brightness);
}

void CustomRibbonSet::onClickConfirmButton()
{
    m_confirmedHue = ui->sliderHueValue->value();
    m_confirmedSaturation = ui->sliderSaturationValue->value();
    m_confirmedBrightness = ui->sliderBrightnessValue->value();
    // Applied even though moving a slider did so already: a user who confirms without touching a
    // slider has had nothing applied yet.
    if (applyCurrent(m_confirmedHue, m_confirmedSaturation, m_confirmedBrightness))
        emit sglShowCustomPalette(true);
    hide();
}

// The sliders go back one at a time, and each one that moves runs applyLive with whatever the
// others hold. With 20/38/80 confirmed and 50/60/80 set, the hue slider applies 20/60/80, the
// saturation slider then applies 20/38/80, and the brightness slider stays silent.
void CustomRibbonSet::onClickCancelButton()
{
    // Each slider that really moves back applies the confirmed values again.
    ui->sliderHueValue->setValue(m_confirmedHue);
    ui->sliderSaturationValue->setValue(m_confirmedSaturation);
    ui->sliderBrightnessValue->setValue(m_confirmedBrightness);
    ui->labelHueValue->setText(customribbonset::percentText(m_confirmedHue));
    ui->labelSaturationValue->setText(customribbonset::percentText(m_confirmedSaturation));
    ui->labelBrightnessValue->setText(customribbonset::percentText(m_confirmedBrightness));
    // Comes last, because the sliders moving back may have sent true; receivers must end on false.
    emit sglShowCustomPalette(false);
    hide();
}
