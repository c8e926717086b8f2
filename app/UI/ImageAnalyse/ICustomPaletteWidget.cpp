/*
 * Edits one palette in either of two forms, and the combo box decides which: entry 0 is a gradient
 * of two to five key colours, the others are a base palette adjusted by three percentages. The
 * owner loads a palette with one of the two setters; the result leaves only through the save and
 * delete signals. The keys live in the bar for their count, and m_keys mainly tells which bar that
 * is. Choosing a combo entry resets the matching controls, so the setters change the combo before
 * they fill in values. While the colour panel is open, the other editing controls are locked.
 */
#include "UI/ImageAnalyse/ICustomPaletteWidget.h"

#include "Common/Palette/GradientBar.h"
#include "Common/Palette/LoadPaletteData.h"
#include "Common/TranslateKey.h"
#include "UI/ImageAnalyse/IColorDialog.h"
#include "ui_ICustomPaletteWidget.h"

#include <QPixmap>
#include <QTransform>

#include <memory>

namespace custompalettewidget {

// The combo entries: a new key-colour palette, then the 26 base palettes in family order.
const char* const kPaletteNames[] = {
    "IMAGE_ANALYSE_CUSTOM_NEW_PALETTE", "IMAGE_ANALYSE_WHITE_HOT",        "IMAGE_ANALYSE_BLACK_HOT",
    "IMAGE_ANALYSE_IRON_RED",           "IMAGE_ANALYSE_LAVA_TYPE",        "IMAGE_ANALYSE_HOT_IRON",
    "IMAGE_ANALYSE_MEDICAL_CARE",       "IMAGE_ANALYSE_MEDICAL_ZERO",     "IMAGE_ANALYSE_MEDICAL_ONE",
    "IMAGE_ANALYSE_MEDICAL_TWO",        "IMAGE_ANALYSE_ARCTIC_TYPE",      "IMAGE_ANALYSE_BODY_DRT",
    "IMAGE_ANALYSE_RAINBOW_ONE",        "IMAGE_ANALYSE_RAINBOW_TWO",      "IMAGE_ANALYSE_RAINBOW_THREE",
    "IMAGE_ANALYSE_TINT_TYPE",          "IMAGE_ANALYSE_TINT_TWO",         "IMAGE_ANALYSE_TINT_THREE",
    "IMAGE_ANALYSE_ICE_FIRE",           "IMAGE_ANALYSE_REVERSE_ICE_FIRE", "IMAGE_ANALYSE_STEPS_TYPE",
    "IMAGE_ANALYSE_SEPIA_TYPE",         "IMAGE_ANALYSE_GREEN_HOT",        "IMAGE_ANALYSE_BLUE_HOT",
    "IMAGE_ANALYSE_WINTER_TYPE",        "IMAGE_ANALYSE_HIGH_LIGHT",       "IMAGE_ANALYSE_AMBER_TYPE",
};
// The length of kPaletteNames without its first entry. Base palette i stands at combo entry i + 1,
// so 25 is entry 26, the last; a new name must raise this count too.
const int kBasePaletteCount = 26;
// The values index the label array in onPercentageChanged, so the two orders must match.
enum Slider { Hue, Saturation, Brightness };

QString percentText(int value)
{
    return QStringLiteral("%1%").arg(value);
}

} // namespace custompalettewidget

ICustomPaletteWidget::ICustomPaletteWidget(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ICustomPaletteWidget>())
{
    ui->setupUi(this);
    ui->labelColor->setText(translateKey("IMAGE_ANALYSE_COLOR"));
    ui->btnReset->setText(translateKey("IMAGE_ANALYSE_RESET"));
    ui->btnSave->setText(translateKey("PUBLIC_MODULE_APP_SAVE"));
    ui->btnDelete->setText(translateKey("REPORT_TEMPLATE_DELETE_PAGE"));
    ui->labelHueKey->setText(translateKey("VIDEO_ANALYSE_PALETTE_HUE"));
    ui->labelSaturationKey->setText(translateKey("VIDEO_ANALYSE_PALETTE_SATURATION"));
    ui->labelBrightnessKey->setText(translateKey("VIDEO_ANALYSE_PALETTE_LIGHT"));
    resetKeyColors();
    m_colorDialog = new IColorDialog(this);
    m_colorDialog->move(137, 60);
    m_colorDialog->hide();
    ui->comboBoxPalette->clear();
    for (const char* name : custompalettewidget::kPaletteNames)
        ui->comboBoxPalette->addItem(translateKey(name));
    ui->comboBoxPalette->setCurrentIndex(0);
    for (QSlider* slider : {ui->sliderHValue, ui->sliderSValue, ui->sliderVValue})
        slider->setRange(0, 100);
    ui->btnDeleteColor->setEnabled(false);
    ui->btnDelete->hide();
    ui->comboBoxPalette->setAccessibleName(translateKey("IMAGE_ANALYSE_CUSTOM_PALETTE_TITLE"));
    ui->btnAddColor->setAccessibleName(translateKey("IMAGE_ANALYSE_ADD_KEY_COLOR"));
    ui->btnDeleteColor->setAccessibleName(translateKey("IMAGE_ANALYSE_DELETE_KEY_COLOR"));
    ui->btnColor->setAccessibleName(ui->labelColor->text());
    ui->sliderHValue->setAccessibleName(ui->labelHueKey->text());
    ui->sliderSValue->setAccessibleName(ui->labelSaturationKey->text());
    ui->sliderVValue->setAccessibleName(ui->labelBrightnessKey->text());
    for (QWidget* bar : {static_cast<QWidget*>(ui->twoColorSlider), static_cast<QWidget*>(ui->threeColorSlider),
                         static_cast<QWidget*>(ui->fourColorSlider), static_cast<QWidget*>(ui->fiveColorSlider)})
        bar->setAccessibleName(translateKey("IMAGE_ANALYSE_KEY_COLORS"));
    for (QPushButton* button : {ui->btnAddColor, ui->btnDeleteColor})
        button->setToolTip(button->accessibleName());
    // Connected last, so that filling the combo and setting the slider ranges above does not run
    // the slots on a half-prepared editor. It also needs m_colorDialog to exist.
    connectSignals();
}

ICustomPaletteWidget::~ICustomPaletteWidget() = default;

void ICustomPaletteWidget::connectSignals()
{
    connect(ui->comboBoxPalette, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ICustomPaletteWidget::slotPaletteChange);
    connect(ui->btnColor, &QPushButton::clicked, this, &ICustomPaletteWidget::slotColorDialogShow);
    connect(m_colorDialog, &IColorDialog::sigSelectedColor, this, &ICustomPaletteWidget::slotSelectedColor);
    connect(ui->btnAddColor, &QPushButton::clicked, this, &ICustomPaletteWidget::slotAddColor);
    connect(ui->btnDeleteColor, &QPushButton::clicked, this, &ICustomPaletteWidget::slotDeleteColor);
    for (KeyColorSlider* bar : {barForKeyCount(2), barForKeyCount(3), barForKeyCount(4), barForKeyCount(5)})
        connect(bar, &KeyColorSlider::sigSelectedColor, this, &ICustomPaletteWidget::slotSliderColorChange);
    connect(ui->sliderHValue, &QSlider::valueChanged, this, &ICustomPaletteWidget::onHueValueChanged);
    connect(ui->sliderSValue, &QSlider::valueChanged, this, &ICustomPaletteWidget::onSaturationChanged);
    connect(ui->sliderVValue, &QSlider::valueChanged, this, &ICustomPaletteWidget::onBrightnessChanged);
    connect(ui->btnReset, &QPushButton::clicked, this, &ICustomPaletteWidget::slotReset);
    connect(ui->btnSave, &QPushButton::clicked, this, &ICustomPaletteWidget::slotSave);
    connect(ui->btnDelete, &QPushButton::clicked, this, &ICustomPaletteWidget::slotDelete);
}

// Maps a key count to its bar, which sits on page count - 2 of the stack. Any other count gives
// null, so callers must check the result or keep the count within 2 to 5.
KeyColorSlider* ICustomPaletteWidget::barForKeyCount(int count) const
{
    switch (count) {
    case 2:
        return ui->twoColorSlider;
    case 3:
        return ui->threeColorSlider;
    case 4:
        return ui->fourColorSlider;
    case 5:
        return ui->fiveColorSlider;
    default:
        return nullptr;
    }
}

void ICustomPaletteWidget::showColour(const QColor& color)
{
    ui->btnColor->setStyleSheet(
        QStringLiteral("QPushButton#btnColor{background-color:rgba(%1, %2, %3, 1);border:2px solid rgba(0, 0, 0, 1);}")
            .arg(color.red())
            .arg(color.green())
            .arg(color.blue()));
}

bool ICustomPaletteWidget::setPaletteInfoByMode0(const QList<sRGB>& colorList)
{
    if (!isValidGradientKeySet(colorList))
        return false;
    // Must come before the keys are set: if another entry was chosen, this change runs
    // slotPaletteChange, whose reset would put the two-key defaults over the loaded ones.
    ui->comboBoxPalette->setCurrentIndex(0);
    m_keys = colorList;
    const int count = colorList.size();
    ui->stackedWidgetPaletteType->setCurrentIndex(0);
    ui->stackedWidgetPalete->setCurrentIndex(count - 2);
    // Used without a null check, so this relies on the validation above to let only two to five
    // keys through.
    barForKeyCount(count)->setKeyColors(colorList);
    const sRGB& first = colorList.first();
    // Called directly so that the colour button and the colour panel start from the first key.
    slotSliderColorChange(QColor(first.r, first.g, first.b));
    ui->btnAddColor->setEnabled(count < 5);
    ui->btnDeleteColor->setEnabled(count > 2);
    ui->btnDelete->show();
    return true;
}

bool ICustomPaletteWidget::setPaletteInfoByMode1(int index, int h, int s, int v)
{
    const auto isPercentage = [](int value) { return value >= 0 && value <= 100; };
    if (index < 0 || index >= custompalettewidget::kBasePaletteCount || !isPercentage(h) || !isPercentage(s) ||
        !isPercentage(v))
        return false;
    ui->btnDelete->show();
    // Comes before the percentages because a changed entry runs slotPaletteChange, which sets all
    // three sliders to 100. For example, index 2 selects entry 3, the sliders go to 100, and the
    // stored values are then put on them below.
    ui->comboBoxPalette->setCurrentIndex(index + 1);
    ui->stackedWidgetPaletteType->setCurrentIndex(1);
    // The labels are set here as well because a slider that already has the value emits no
    // valueChanged, and then no slot would update its label.
    ui->labelHueValue->setText(custompalettewidget::percentText(h));
    ui->labelSaturationValue->setText(custompalettewidget::percentText(s));
    ui->labelBrightnessValue->setText(custompalettewidget::percentText(v));
    ui->sliderHValue->setValue(h);
    ui->sliderSValue->setValue(s);
    ui->sliderVValue->setValue(v);
    // Each slider change above may already have redrawn the preview with a mix of old and new
    // values; this last call shows the full set, also when no slider moved.
    return showAdjustedPreview(index, h, s, v);
}

void ICustomPaletteWidget::setDeleteEnabled(bool enabled)
{
    // Kept apart from the button's state, so that setEditingLocked can restore it after the colour
    // panel closes.
    m_deleteEnabled = enabled;
    ui->btnDelete->setEnabled(enabled);
}

void ICustomPaletteWidget::showBarPreview(const uchar* bar, int width, int height)
{
    if (!bar || width <= 0 || height <= 0)
        return;
    // The bar stands upright with entry 255 on top; a quarter turn clockwise puts entry 0 left.
    const QImage upright(bar, width, height, width * 3, QImage::Format_RGB888);
    // The swap gives a copy of its own, so the caller's bar need only last for this call. The fast
    // transformation moves pixels without blending neighbouring entries.
    const QImage preview = upright.rgbSwapped().transformed(QTransform().rotate(90), Qt::FastTransformation);
    ui->imagePalette->setPixmap(QPixmap::fromImage(preview));
}

void ICustomPaletteWidget::showBasePalettePreview(int index)
{
    int width = 0;
    int height = 0;
    // This pointer is only read and not freed here, unlike the bar in showAdjustedPreview, which
    // is owned by the caller.
    const uchar* bar = LoadPaletteData::instance()->getPaletteBar(PaletteTypeFull, index, &width, &height);
    showBarPreview(bar, width, height);
}

bool ICustomPaletteWidget::showAdjustedPreview(int index, int h, int s, int v)
{
    PaletteInfo info;
    info.palette_mode = 1;
    info.palette_index = index;
    info.h_value = h;
    info.s_value = s;
    info.v_value = v;
    int width = 0;
    int height = 0;
    const std::unique_ptr<uchar[]> bar(LoadPaletteData::instance()->getCustomPaletteBar(&width, &height, info));
    // On failure the last preview stays on screen; the setter passes the false on to its caller,
    // while the slider path ignores it.
    if (!bar || width <= 0 || height <= 0)
        return false;
    showBarPreview(bar.get(), width, height);
    return true;
}

void ICustomPaletteWidget::slotPaletteChange(int index)
{
    if (index == 0) {
        resetKeyColors();
        ui->stackedWidgetPaletteType->setCurrentIndex(0);
        return;
    }
    showBasePalettePreview(index - 1);
    resetPercentages();
    ui->stackedWidgetPaletteType->setCurrentIndex(1);
}

void ICustomPaletteWidget::resetKeyColors()
{
    ui->stackedWidgetPalete->setCurrentIndex(0);
    m_keys.clear();
    ui->twoColorSlider->resetKeyColors();
    // Read back from the bar, so that m_keys has the bar's two keys and its size again drives the
    // add and delete buttons.
    m_keys = ui->twoColorSlider->getKeyColors();
    showColour(QColor(0, 0, 0));
    m_currentColor = QColor(0, 0, 0);
    ui->btnDeleteColor->setEnabled(false);
    ui->btnAddColor->setEnabled(true);
}

void ICustomPaletteWidget::resetPercentages()
{
    // Labels are written directly because a slider already at 100 stays silent. The others each
    // redraw the preview as they change: from 40, 60 and 100 it is drawn for 100, 60, 100 and then
    // for 100, 100, 100.
    for (QLabel* label : {ui->labelHueValue, ui->labelSaturationValue, ui->labelBrightnessValue})
        label->setText(custompalettewidget::percentText(100));
    for (QSlider* slider : {ui->sliderHValue, ui->sliderSValue, ui->sliderVValue})
        slider->setValue(100);
}

void ICustomPaletteWidget::onPercentageChanged(int slider)
{
    // All three are read whichever slider moved, since the preview is made from the full set.
    const int h = ui->sliderHValue->value();
    const int s = ui->sliderSValue->value();
    const int v = ui->sliderVValue->value();
    QLabel* const labels[] = {ui->labelHueValue, ui->labelSaturationValue, ui->labelBrightnessValue};
    labels[slider]->setText(custompalettewidget::percentText(slider == custompalettewidget::Hue          ? h
                                                             : slider == custompalettewidget::Saturation ? s
                                                                                                         : v));
    // Entry 0 names no base palette, so no bar is made and the preview stays.
    showAdjustedPreview(ui->comboBoxPalette->currentIndex() - 1, h, s, v);
}

void ICustomPaletteWidget::onHueValueChanged()
{
    onPercentageChanged(custompalettewidget::Hue);
}

void ICustomPaletteWidget::onSaturationChanged()
{
    onPercentageChanged(custompalettewidget::Saturation);
}

void ICustomPaletteWidget::onBrightnessChanged()
{
    onPercentageChanged(custompalettewidget::Brightness);
}

void ICustomPaletteWidget::switchToBar(int count)
{
    // A new key count starts from that bar's own defaults; the keys being edited are not kept.
    KeyColorSlider* bar = barForKeyCount(count);
    // No null check is needed: adding asks for 3 to 5 and deleting for 2 to 4.
    bar->resetKeyColors();
    m_keys = bar->getKeyColors();
    ui->stackedWidgetPalete->setCurrentIndex(count - 2);
    showColour(QColor(0, 0, 0));
    m_currentColor = QColor(0, 0, 0);
}

void ICustomPaletteWidget::slotAddColor()
{
    // The count is taken before the switch, which replaces m_keys. The tests below therefore speak
    // of the old count: going from 2 to 3 makes deleting possible, and going from 4 to 5 reaches
    // the limit.
    const int count = m_keys.size();
    if (count < 2 || count >= 5)
        return;
    switchToBar(count + 1);
    if (count == 2)
        ui->btnDeleteColor->setEnabled(true);
    if (count == 4)
        ui->btnAddColor->setEnabled(false);
}

void ICustomPaletteWidget::slotDeleteColor()
{
    // Mirrors slotAddColor, again with the old count: from 3 to 2 ends deleting, from 5 to 4
    // allows adding again.
    const int count = m_keys.size();
    if (count <= 2 || count > 5)
        return;
    switchToBar(count - 1);
    if (count == 3)
        ui->btnDeleteColor->setEnabled(false);
    if (count == 5)
        ui->btnAddColor->setEnabled(true);
}

void ICustomPaletteWidget::slotSliderColorChange(QColor color)
{
    showColour(color);
    m_currentColor = color;
}

void ICustomPaletteWidget::setEditingLocked(bool locked)
{
    // The colour button is left out on purpose of the lock: a second click on it must still be
    // able to close the panel.
    for (QWidget* widget : {static_cast<QWidget*>(ui->comboBoxPalette), static_cast<QWidget*>(ui->btnReset),
                            static_cast<QWidget*>(ui->btnSave), static_cast<QWidget*>(ui->twoColorSlider),
                            static_cast<QWidget*>(ui->threeColorSlider), static_cast<QWidget*>(ui->fourColorSlider),
                            static_cast<QWidget*>(ui->fiveColorSlider)})
        widget->setEnabled(!locked);
    // Unlocking restores what the key count and the container allow, not a blanket enable: the
    // palette in use must stay undeletable.
    const int count = m_keys.size();
    ui->btnAddColor->setEnabled(!locked && count < 5);
    ui->btnDeleteColor->setEnabled(!locked && count > 2);
    ui->btnDelete->setEnabled(!locked && m_deleteEnabled);
}

void ICustomPaletteWidget::slotColorDialogShow()
{
    if (m_colorDialog->isHidden()) {
        m_colorDialog->show();
        // The panel is a child widget, so it has to be raised to lie above its siblings in the
        // editor.
        m_colorDialog->raise();
        m_colorDialog->setColor(m_currentColor);
        setEditingLocked(true);
        emit sigDisableControl();
        return;
    }
    // The second click closes the panel without taking its colour. The lock here and the owner's
    // have to be lifted together, or the palette buttons would stay disabled.
    m_colorDialog->hide();
    setEditingLocked(false);
    emit sigEnableControl();
}

// Takes the colour confirmed in the panel, which hides itself, so only the locks remain to be
// lifted. The colour goes to the bar's selected key and not into m_keys, which is why slotSave
// reads the bar.
void ICustomPaletteWidget::slotSelectedColor(QColor color)
{
    setEditingLocked(false);
    emit sigEnableControl();
    showColour(color);
    m_currentColor = color;
    if (KeyColorSlider* bar = barForKeyCount(m_keys.size()))
        bar->setSelectedColor(color);
}

void ICustomPaletteWidget::slotReset()
{
    // Resets only the form in use: the keys return to the two-key default, or the chosen base
    // palette stays and its percentages return to 100.
    const int entry = ui->comboBoxPalette->currentIndex();
    if (entry == 0) {
        resetKeyColors();
        return;
    }
    showBasePalettePreview(entry - 1);
    resetPercentages();
}

void ICustomPaletteWidget::slotSave()
{
    hide();
    const int entry = ui->comboBoxPalette->currentIndex();
    if (entry != 0) {
        // The entry is turned back into a base palette index, the reverse of the + 1 in
        // setPaletteInfoByMode1.
        emit sigPaletteInfoByMode1(entry - 1, ui->sliderHValue->value(), ui->sliderSValue->value(),
                                   ui->sliderVValue->value());
        return;
    }
    // Read back from the bar, so moved and recoloured keys are saved.
    if (KeyColorSlider* bar = barForKeyCount(m_keys.size()))
        emit sigPaletteInfoByMode0(bar->getKeyColors());
}

void ICustomPaletteWidget::slotDelete()
{
    hide();
    // Carries no position; the owner removes the palette it loaded last.
    emit sigDeletePalette();
}
