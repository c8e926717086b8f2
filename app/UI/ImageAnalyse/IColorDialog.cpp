/*
 * Picks a colour through presets, a colour square, a hue strip or a typed code, and reports it on
 * confirm. m_color is the single current value; each way of choosing updates it and then refreshes
 * the other controls that have to follow. Nothing is sent out before onConfirm.
 */
#include "UI/ImageAnalyse/IColorDialog.h"

#include "Common/TranslateKey.h"
#include "ui_IColorDialog.h"

namespace colordialog {

// "#rrggbb" in lower case.
QString colourText(const QColor& color)
{
    return color.name(QColor::HexRgb);
}

// One channel from up to two characters of hexadecimal digits; false when none or not hex.
bool readChannel(const QString& digits, int* channel)
{
    if (digits.isEmpty())
        return false;
    // Checked by hand because toInt alone would also accept a sign, as in "+5". A single digit is
    // taken as it is, so "a" gives 10, not 170.
    static const QString hexDigits = QStringLiteral("0123456789abcdefABCDEF");
    for (const QChar character : digits) {
        if (!hexDigits.contains(character))
            return false;
    }
    *channel = digits.toInt(nullptr, 16);
    return true;
}

} // namespace colordialog

IColorDialog::IColorDialog(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::IColorDialog>())
{
    ui->setupUi(this);
    ui->btnConfirm->setText(translateKey("PUBLIC_MODULE_APP_CONFIRM"));
    // Pairs each preset button with its name and slot, so a new preset needs one row here and one
    // slot.
    const struct {
        QPushButton* button;
        const char* nameKey;
        void (IColorDialog::*slot)();
    } presets[] = {
        {ui->btnRed, "IMAGE_ANALYSE_COLOR_RED", &IColorDialog::onSelectRed},
        {ui->btnOrange, "IMAGE_ANALYSE_COLOR_ORANGE", &IColorDialog::onSelectOrange},
        {ui->btnYellow, "IMAGE_ANALYSE_COLOR_YELLOW", &IColorDialog::onSelectYellow},
        {ui->btnGreen, "IMAGE_ANALYSE_COLOR_GREEN", &IColorDialog::onSelectGreen},
        {ui->btnCyanBlue, "IMAGE_ANALYSE_COLOR_CYAN", &IColorDialog::onSelectCyanBlue},
        {ui->btnBlue, "IMAGE_ANALYSE_COLOR_BLUE", &IColorDialog::onSelectBlue},
        {ui->btnPurple, "IMAGE_ANALYSE_COLOR_MAGENTA", &IColorDialog::onSelectPurple},
    };
    for (const auto& preset : presets) {
        preset.button->setAccessibleName(translateKey(preset.nameKey));
        preset.button->setToolTip(preset.button->accessibleName());
        connect(preset.button, &QPushButton::clicked, this, preset.slot);
    }
    ui->colorSquare->setAccessibleName(translateKey("IMAGE_ANALYSE_COLOR_SQUARE"));
    ui->gradientSlider->setAccessibleName(translateKey("VIDEO_ANALYSE_PALETTE_HUE"));
    ui->editColor->setAccessibleName(translateKey("IMAGE_ANALYSE_COLOR_CODE"));
    // Shown before the connections below, so nothing the controls send while being filled reaches
    // a slot.
    setColor(m_color);
    connect(ui->colorSquare, &IColorSquare::sigColorSelected, this, &IColorDialog::onSelectColor);
    connect(ui->gradientSlider, &IGradientSlider::sigHValueChange, this, &IColorDialog::onHValueChange);
    connect(ui->editColor, &QLineEdit::editingFinished, this, &IColorDialog::onEditChange);
    connect(ui->btnConfirm, &QPushButton::clicked, this, &IColorDialog::onConfirm);
}

IColorDialog::~IColorDialog() = default;

// Brings strip, square and text to the same colour; the preset slots go through it for that
// reason.
void IColorDialog::setColor(const QColor& color)
{
    m_color = color;
    // A colour without hue reports -1, which the strip ignores.
    ui->gradientSlider->setHue(color.hsvHue());
    ui->colorSquare->setColor(color);
    ui->editColor->setText(colordialog::colourText(color));
}

void IColorDialog::onSelectColor(QColor color)
{
    m_color = color;
    // setText does not emit editingFinished, so this does not come back through onEditChange.
    ui->editColor->setText(colordialog::colourText(color));
}

void IColorDialog::onHValueChange(int value)
{
    // An HSV colour keeps its hue even without saturation, so the square follows the strip also
    // for greys.
    m_color = QColor::fromHsv(value, m_color.hsvSaturation(), m_color.value());
    // The square needs the colour itself, not its text: grey 128, 128, 128 moved to hue 200 still
    // reads "#808080", but the QColor carries the new hue.
    ui->colorSquare->setColor(m_color);
    ui->editColor->setText(colordialog::colourText(m_color));
}

void IColorDialog::onSelectRed()
{
    setColor(QColor(255, 0, 0));
}

void IColorDialog::onSelectOrange()
{
    setColor(QColor(255, 128, 0));
}

void IColorDialog::onSelectYellow()
{
    setColor(QColor(255, 255, 0));
}

void IColorDialog::onSelectGreen()
{
    setColor(QColor(0, 255, 0));
}

void IColorDialog::onSelectCyanBlue()
{
    setColor(QColor(0, 255, 255));
}

void IColorDialog::onSelectBlue()
{
    setColor(QColor(0, 0, 255));
}

void IColorDialog::onSelectPurple()
{
    setColor(QColor(255, 0, 255));
}

void IColorDialog::onEditChange()
{
    const QString text = ui->editColor->text();
    // Without the leading "#" the entry is dropped and the current colour's code is put back.
    if (!text.startsWith(QLatin1Char('#'))) {
        ui->editColor->setText(colordialog::colourText(m_color));
        return;
    }
    // Characters after the sixth digit are ignored.
    const QString digits = text.mid(1, 6);
    int red = 0;
    int green = 0;
    int blue = 0;
    // The channels go into locals first, so a bad entry leaves m_color untouched. "#ff80a" is
    // accepted as 255, 128, 10, while "#fff" is rejected because nothing is left for blue.
    if (!colordialog::readChannel(digits.mid(0, 2), &red) || !colordialog::readChannel(digits.mid(2, 2), &green) ||
        !colordialog::readChannel(digits.mid(4, 2), &blue)) {
        ui->editColor->setText(colordialog::colourText(m_color));
        return;
    }
    // The text stays as typed.
    m_color = QColor(red, green, blue);
    // Strip and square are set directly instead of through setColor, which would rewrite the typed
    // text.
    ui->gradientSlider->setHue(m_color.hsvHue());
    ui->colorSquare->setColor(m_color);
}

void IColorDialog::onConfirm()
{
    // Sent before hiding, so directly connected slots run while the widget is still shown. It is
    // only hidden, not closed or deleted, and keeps its colour for the next use.
    emit sigSelectedColor(m_color);
    hide();
}
