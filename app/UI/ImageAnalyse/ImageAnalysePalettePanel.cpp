/*
 * Shows the palette in use on the picture page's controls and turns clicks on palette tiles into
 * reports. Bars arrive from the palette store as raw bytes, pass through barColours, which makes
 * them images, and go on to the mapping slider and ruler or to the isotherm slider. The family of
 * the last applied built-in palette is the one piece of changing state: tile clicks and
 * retranslation are read against it, so a built-in palette has to be applied before they can refer
 * to its family. A bar that cannot be had leaves the sliders with the palette they already show.
 */
#include "UI/ImageAnalyse/ImageAnalysePalettePanel.h"

#include "Common/AppResources.h"
#include "Common/Palette/GradientBar.h"
#include "Common/TranslateKey.h"
#include "UI/Common/CustomBarRuler.h"
#include "UI/Common/DisplayHelpers.h"
#include "UI/Common/PaletteFamilies.h"
#include "UI/ImageAnalyse/ImageDoubleSlider.h"
#include "UI/ImageAnalyse/IsoDoubleSlider.h"
#include "UI/ImageAnalyse/PaletteWidgetInfo.h"

#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QTransform>

#include <memory>
#include <utility>

namespace imageanalysepalettepanel {

// The palette button keeps this much of its width free of text.
constexpr int kButtonTextInset = 14;

// A bar the store made for us, released with delete[] as the store allocates it.
struct OwnedBar {
    // The default deleter of unique_ptr<uchar> would call plain delete, which does not match an
    // array. A null bar never reaches this call.
    void operator()(uchar* bar) const { delete[] bar; }
};
using OwnedBarPointer = std::unique_ptr<uchar, OwnedBar>;

QColor transparent()
{
    return QColor(0, 0, 0, 0);
}

} // namespace imageanalysepalettepanel

// The control pointers are copied, not owned, and used without null checks, so each has to be set
// and outlive the panel. Both reports need a target too, since calling an empty std::function
// throws.
ImageAnalysePalettePanel::ImageAnalysePalettePanel(const Controls& controls, Reports reports)
    : m_controls(controls), m_reports(std::move(reports))
{
}

PaletteBarColours ImageAnalysePalettePanel::barColours(const uchar* bar, int width, int height)
{
    PaletteBarColours colours;
    if (bar == nullptr || width <= 0 || height <= 0)
        return colours;
    // Index of the last byte, the red of the last pixel. A 2 x 2 bar has 12 bytes, so last is 11
    // and the cold colour takes red, green and blue from bytes 11, 10 and 9. The product is
    // widened before multiplying so that a large bar does not overflow int.
    const qsizetype last = qsizetype(3) * width * height - 1;
    colours.hot = QColor(bar[2], bar[1], bar[0], 255);
    colours.cold = QColor(bar[last], bar[last - 1], bar[last - 2], 255);
    // The rows are packed, so the stride has to be given: at width 5 a row is 15 bytes, where
    // QImage would otherwise assume rows aligned to 16. The constructor only wraps the bar; the
    // swap puts red first and leaves an image with its own pixels.
    colours.image = QImage(bar, width, height, 3 * width, QImage::Format_RGB888).rgbSwapped();
    return colours;
}

IMAGE_ISO_PARAM ImageAnalysePalettePanel::isothermRecord(const QVariant& isoparam)
{
    // Only the exact type is accepted, so QVariant never attempts a conversion from something
    // else.
    if (isoparam.userType() != qMetaTypeId<IMAGE_ISO_PARAM>())
        return IMAGE_ISO_PARAM();
    return isoparam.value<IMAGE_ISO_PARAM>();
}

// --- The tile list ---

void ImageAnalysePalettePanel::createPaletteWidget(PaletteType paletteType, const QList<QImage>& images, int index)
{
    QList<PaletteWidgetInfo> tiles;
    const QVector<const char*> names = paletteFamilyNameKeys(paletteType);
    for (int i = 0; i < names.size(); ++i) {
        PaletteWidgetInfo tile;
        tile.index = i;
        // value() gives a null image when there are fewer previews than names, where at() would
        // assert.
        tile.image = images.value(i);
        tile.nameKey = names.at(i);
        // A family of one palette has nothing else to choose: its tile is always the one in use.
        tile.checked = names.size() == 1 || i == index;
        tiles.append(tile);
    }
    const int builtIn = tiles.size();
    const int customCount = qMin(LoadPaletteData::instance()->getCustomPalettes().size(), kCustomPaletteLimit);
    for (int position = 0; position < customCount; ++position) {
        PaletteWidgetInfo tile;
        tile.customState = true;
        // Custom tiles continue the numbering of the built-in ones, and their previews follow in
        // the same order in images. paletteChosen undoes this offset.
        tile.index = builtIn + position;
        tile.image = images.value(tile.index);
        tile.nameKey = customPaletteNameKey(position);
        tile.checked = tile.index == index;
        tiles.append(tile);
    }
    const bool known = index >= 0 && index < tiles.size();
    if (known)
        showPaletteName(translateKey(tiles.at(index).nameKey));
    m_reports.tilesMade(tiles, known ? index : -1);
}

void ImageAnalysePalettePanel::paletteChosen(bool customState, int index)
{
    // With a family of 10 built-in palettes, custom tile 12 is reported as stored position 2. This
    // holds while the family in use is the one the tiles were made for.
    if (customState)
        m_reports.paletteChosen(true, index - paletteFamilySize(m_currentPaletteType));
    else
        m_reports.paletteChosen(false, index);
}

// --- The palette in use ---

void ImageAnalysePalettePanel::showMappingBar(const PaletteBarColours& colours)
{
    if (colours.image.isNull())
        return;
    // The cold end goes before the hot one, the reverse of their order in PaletteBarColours. Both
    // are QColor, so a swap would compile unnoticed.
    m_controls.mappingSlider->setPaletteImage(colours.image, colours.cold, colours.hot);
    m_controls.ruler->setPaletteImage(colours.image, colours.cold, colours.hot);
}

void ImageAnalysePalettePanel::builtInPaletteApplied(PaletteType paletteType, int index)
{
    m_currentPaletteType = paletteType;
    updatePaletteIcon(paletteType, index);
    updatePaletteButtonName(paletteType, index);
    int width = 0;
    int height = 0;
    // This bar is not freed here, unlike the one made for a custom palette.
    const uchar* bar = LoadPaletteData::instance()->getPaletteBar(paletteType, index, &width, &height);
    showMappingBar(barColours(bar, width, height));
}

// Leaves the button's name and the current family alone: the name is set through
// showCustomPaletteName, and the family stays that of the last built-in palette.
void ImageAnalysePalettePanel::customPaletteApplied(const PaletteInfo& info)
{
    updateCustomPaletteIcon(info);
    int width = 0;
    int height = 0;
    const imageanalysepalettepanel::OwnedBarPointer bar(
        LoadPaletteData::instance()->getCustomPaletteBar(&width, &height, info));
    showMappingBar(barColours(bar.get(), width, height));
}

void ImageAnalysePalettePanel::updatePaletteIcon(PaletteType type, int index)
{
    QLabel* label = m_controls.paletteIcon;
    const QPixmap icon(editionPicturePath(QStringLiteral("analyse/") + paletteIconFileAt(type, index)));
    // A picture that cannot be loaded clears the label, whereas a custom palette without an icon
    // keeps the previous one.
    label->setPixmap(icon.isNull() ? icon : icon.scaled(label->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void ImageAnalysePalettePanel::updateCustomPaletteIcon(const PaletteInfo& info)
{
    QImage icon;
    if (info.palette_mode == 0) {
        const QImage gradient = createGradientBarImage(info.info_list);
        // Three quarters of a turn clockwise stands the bar upright: its left end comes to the
        // bottom and its right end to the top.
        if (!gradient.isNull())
            icon = gradient.transformed(QTransform().rotate(270));
    } else {
        int width = 0;
        int height = 0;
        const imageanalysepalettepanel::OwnedBarPointer bar(
            LoadPaletteData::instance()->getCustomPaletteBar(&width, &height, info));
        icon = barColours(bar.get(), width, height).image;
    }
    if (icon.isNull())
        return;
    QLabel* label = m_controls.paletteIcon;
    label->setPixmap(QPixmap::fromImage(icon.scaled(label->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

// --- The palette button's name ---

void ImageAnalysePalettePanel::setPaletteButtonText(const QString& name)
{
    QToolButton* button = m_controls.paletteButton;
    button->setText(getElidedText(button->font(), name, button->width() - imageanalysepalettepanel::kButtonTextInset));
    // The tooltip and the accessible name keep the whole name, as the button's text may be
    // shortened.
    button->setToolTip(name);
    button->setAccessibleName(name);
}

void ImageAnalysePalettePanel::updatePaletteButtonName(PaletteType type, int index)
{
    const bool single = paletteFamilySize(type) == 1;
    // A family of one palette uses its only name whatever index is passed. A null key leaves the
    // text as it was.
    const char* key = paletteNameKey(type, single ? 0 : index);
    if (key != nullptr)
        setPaletteButtonText(translateKey(key));
}

void ImageAnalysePalettePanel::showPaletteName(const QString& name)
{
    setPaletteButtonText(name);
}

void ImageAnalysePalettePanel::showCustomPaletteName(int position)
{
    if (const char* key = customPaletteNameKey(position))
        setPaletteButtonText(translateKey(key));
}

// --- The hidden palette list ---

void ImageAnalysePalettePanel::fillPaletteComboBox(PaletteType type)
{
    QComboBox* box = m_controls.paletteList;
    if (box->count() > 0)
        box->clear();
    const QVector<const char*> names = paletteFamilyNameKeys(type);
    for (const char* key : names)
        box->addItem(translateKey(key));
}

// Changes the texts in place, so the selection survives, which clearing and refilling would lose.
// The double bound covers a list filled for a family of another size.
void ImageAnalysePalettePanel::retranslatePaletteComboBox()
{
    QComboBox* box = m_controls.paletteList;
    const QVector<const char*> names = paletteFamilyNameKeys(m_currentPaletteType);
    for (int i = 0; i < names.size() && i < box->count(); ++i)
        box->setItemText(i, translateKey(names.at(i)));
}

// --- The isotherm slider ---

bool ImageAnalysePalettePanel::passIsotherm(const IMAGE_ISO_PARAM& iso, float minT, float maxT)
{
    // Type 0 brings back the mapping slider, and the false return makes the callers skip the
    // isotherm palette and page. These two settings mirror showIsothermSlider, so change them
    // together.
    if (iso.isoType == 0) {
        m_controls.rulerButton->setEnabled(true);
        m_controls.sliderStack->setCurrentIndex(0);
        return false;
    }
    const QColor first(iso.red, iso.green, iso.blue, 255);
    const QColor second(iso.secondRed, iso.secondGreen, iso.secondBlue, 255);
    const QColor none = imageanalysepalettepanel::transparent();
    const float low = iso.lowerTemperature;
    const float high = iso.upperTemperature;
    // A bound the type does not use is passed as 0. With 20 and 30 in the record, type 1 passes 0
    // and 30, type 2 passes 20 and 0, and types 3 and 4 pass both.
    switch (iso.isoType) {
    case 1:
        m_controls.isoSlider->setIsoParam(1, minT, maxT, 0.0f, high, none, first);
        break;
    case 2:
        m_controls.isoSlider->setIsoParam(2, minT, maxT, low, 0.0f, first, none);
        break;
    case 3:
        m_controls.isoSlider->setIsoParam(3, minT, maxT, low, high, first, none);
        break;
    case 4:
        // Type 4 alone uses both of the record's colours, and hands over the second one first.
        m_controls.isoSlider->setIsoParam(4, minT, maxT, low, high, second, first);
        break;
    default:
        break;
    }
    return true;
}

void ImageAnalysePalettePanel::showIsothermSlider()
{
    m_controls.rulerButton->setEnabled(false);
    m_controls.sliderStack->setCurrentIndex(1);
}

void ImageAnalysePalettePanel::setIsothermSlider(const QVariant& isoparam, float minT, float maxT,
                                                 PaletteType paletteType, int index)
{
    // The order matters: range and colours first, then the palette, and the page is turned last,
    // so the isotherm slider is not brought up without its bar.
    if (passIsotherm(isothermRecord(isoparam), minT, maxT) && setIsoSliderPalette(paletteType, index))
        showIsothermSlider();
}

void ImageAnalysePalettePanel::setIsothermSliderWithCustomPalette(const QVariant& isoparam, float minT, float maxT,
                                                                  const PaletteInfo& info)
{
    if (passIsotherm(isothermRecord(isoparam), minT, maxT) && setIsoSliderCustomPalette(info))
        showIsothermSlider();
}

bool ImageAnalysePalettePanel::setIsoSliderPalette(PaletteType type, int index)
{
    int width = 0;
    int height = 0;
    const uchar* bar = LoadPaletteData::instance()->getPaletteBar(type, index, &width, &height);
    const PaletteBarColours colours = barColours(bar, width, height);
    if (colours.image.isNull())
        return false;
    m_controls.isoSlider->setPaletteImage(colours.image);
    return true;
}

bool ImageAnalysePalettePanel::setIsoSliderCustomPalette(const PaletteInfo& info)
{
    int width = 0;
    int height = 0;
    // The bar is freed when the method returns; the slider is given the converted image, which no
    // longer refers to it.
    const imageanalysepalettepanel::OwnedBarPointer bar(
        LoadPaletteData::instance()->getCustomPaletteBar(&width, &height, info));
    const PaletteBarColours colours = barColours(bar.get(), width, height);
    if (colours.image.isNull())
        return false;
    m_controls.isoSlider->setPaletteImage(colours.image);
    return true;
}
