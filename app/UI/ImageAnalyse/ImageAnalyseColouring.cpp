/*
 * Applies palette, temperature mapping and isotherm to the open picture and tells the page what
 * changed. The order matters: mapping first, then palette, then isotherm, and only then are the
 * averages and the rendered image read back. A custom palette is remembered here as a flag and an
 * index into the stored list, not as a copy, so currentCustomPalette() looks it up each time and
 * callers fall back to the built-in palette when it is gone. User changes end by marking the
 * session modified; the shared helpers leave that to their callers.
 */
#include "UI/ImageAnalyse/ImageAnalyseColouring.h"

#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureModel/InfraredImage.h"
#include "UI/Common/Canvas/GraphicsView.h"
#include "UI/Common/PaletteFamilies.h"
#include "UI/ImageAnalyse/ICustomPaletteDialog.h"
#include "UI/ImageAnalyse/ImageAnalyseOpening.h"
#include "UI/ImageAnalyse/ImageAnalyseSession.h"
#include "UI/ImageAnalyse/IsoThermEdit.h"
#include "UI/ImageAnalyse/PictureSurface.h"

namespace imageanalysecolouring {

bool isFixedColouring(const InfraredImage& picture)
{
    return picture.showsFusedPicture();
}

PaletteType paletteTypeOf(const InfraredImage& picture)
{
    return static_cast<PaletteType>(picture.getPaletteType());
}

} // namespace imageanalysecolouring

ImageAnalyseColouring::ImageAnalyseColouring(PictureSurface& surface, ImageAnalyseSession& session)
    : m_surface(surface), m_session(session)
{
}

// Widens the range by a tenth of the span on each side: 20 to 40 degrees gives a margin of 2 and a
// slider from 18 to 42.
QPair<float, float> ImageAnalyseColouring::isothermSliderRange(const IMAGE_MEASURE_TEMP_PARAM& temperatures)
{
    const float margin = (temperatures.maxTemperature - temperatures.minTemperature) * 0.1f;
    return {temperatures.minTemperature - margin, temperatures.maxTemperature + margin};
}

// On false the output is left untouched, so callers must use it only after true.
bool ImageAnalyseColouring::currentCustomPalette(PaletteInfo* palette) const
{
    if (!m_isCustomPalette)
        return false;
    // Read afresh on each call, because the custom palette dialog can shorten the list while the
    // index is still held here.
    const QList<PaletteInfo> stored = LoadPaletteData::instance()->getCustomPalettes();
    if (m_customPaletteIndex < 0 || m_customPaletteIndex >= stored.size())
        return false;
    *palette = stored.at(m_customPaletteIndex);
    return true;
}

void ImageAnalyseColouring::reapplyPalette()
{
    InfraredImage* picture = m_session.picture();
    PaletteInfo custom;
    if (currentCustomPalette(&custom)) {
        picture->setCustomPalette(custom);
        return;
    }
    // Without a usable custom palette, the picture's own built-in index is set again.
    picture->setPaletteIndex(picture->getPaletteIndex());
    // The flag was set but its palette is gone. Clearing it here means the page is told of the
    // fallback once, not on each later call.
    if (m_isCustomPalette) {
        m_isCustomPalette = false;
        emit m_surface.sglUpdatePaletteColor(imageanalysecolouring::paletteTypeOf(*picture),
                                             picture->getPaletteIndex());
    }
}

// A new mapping or palette renders without the isotherm bands, so callers run this after those
// steps to bring them back.
void ImageAnalyseColouring::reapplyIsotherm()
{
    InfraredImage* picture = m_session.picture();
    picture->setIsoParam(picture->getIsoParam());
}

void ImageAnalyseColouring::sendIsothermSlider()
{
    InfraredImage* picture = m_session.picture();
    const QVariant iso = QVariant::fromValue(picture->getIsoParam());
    const QPair<float, float> range = isothermSliderRange(picture->getMeasureTempParam());
    // The slider is coloured like the picture, so a custom palette travels as a whole record,
    // while a built-in one needs only its type and index.
    PaletteInfo custom;
    if (currentCustomPalette(&custom)) {
        emit m_surface.sglSetIsoDoubleSliderWithPaletteInfo(iso, range.first, range.second, custom);
    } else {
        emit m_surface.sglSetIsoDoubleSlider(
            iso, range.first, range.second, imageanalysecolouring::paletteTypeOf(*picture), picture->getPaletteIndex());
    }
}

// Reads values the picture holds for its current isotherm, so it belongs after the isotherm has
// been set.
void ImageAnalyseColouring::sendIsothermAverages()
{
    InfraredImage* picture = m_session.picture();
    emit m_surface.sglSetIsoAvgValue(picture->getIsoAvgValue1(), picture->getIsoAvgValue2());
}

void ImageAnalyseColouring::showRecoloured()
{
    InfraredImage* picture = m_session.picture();
    const QImage rendered = picture->getIrImage();
    m_session.infraredView()->setImage(rendered);
    // With the visible image on the main view, the infrared one is the thumbnail and has to be
    // renewed too.
    if (picture->getVisibleImageSize() > 0 && m_session.isVisibleOnMain())
        emit m_surface.sglSetThumbnailIrImage(rendered);
}

void ImageAnalyseColouring::paletteChanged(bool custom, int index)
{
    if (!m_session.isPictureOpen())
        return;
    InfraredImage* picture = m_session.picture();
    const PaletteType type = imageanalysecolouring::paletteTypeOf(*picture);
    PaletteInfo palette;
    bool isCustom = false;
    if (custom) {
        m_isCustomPalette = true;
        m_customPaletteIndex = index;
        // Stays false when the index is outside the stored list; the built-in branch below then
        // handles the request.
        isCustom = currentCustomPalette(&palette);
    }
    if (isCustom) {
        picture->setCustomPalette(palette);
        emit m_surface.sglUpdateCustomPaletteColor(palette);
        emit m_surface.sglUpdateCustomPaletteControl(index);
    } else {
        // A custom index the stored list no longer has keeps the picture's built-in palette.
        m_isCustomPalette = false;
        picture->setPaletteIndex(custom ? picture->getPaletteIndex() : index);
        emit m_surface.sglUpdatePaletteColor(type, picture->getPaletteIndex());
    }
    reapplyIsotherm();
    sendIsothermSlider();
    sendIsothermAverages();
    showRecoloured();
    m_session.setModified(true);
}

// Does not mark the session modified and does not send the slider values; manualMapping() and
// autoMapping() do both afterwards.
void ImageAnalyseColouring::applyMapping(const IMAGE_MAPPING_PARAM& mapping)
{
    if (!m_session.isPictureOpen())
        return;
    m_session.picture()->setMappingParam(mapping);
    reapplyPalette();
    reapplyIsotherm();
    sendIsothermAverages();
    showRecoloured();
}

void ImageAnalyseColouring::manualMapping(float low, float high)
{
    if (!m_session.isPictureOpen())
        return;
    IMAGE_MAPPING_PARAM mapping;
    mapping.manual = true;
    mapping.upperTemperature = high;
    mapping.lowerTemperature = low;
    applyMapping(mapping);
    // Read back from the picture, so the slider shows the limits it holds, not those asked for.
    const IMAGE_MAPPING_PARAM applied = m_session.picture()->getMappingParam();
    emit m_surface.sglUpdateMappingSliderValue(applied.lowerTemperature, applied.upperTemperature);
    m_session.setModified(true);
}

void ImageAnalyseColouring::autoMapping()
{
    if (!m_session.isPictureOpen())
        return;
    applyMapping(IMAGE_MAPPING_PARAM());
    // The limits the picture computed, not the zeros asked with.
    const IMAGE_MAPPING_PARAM applied = m_session.picture()->getMappingParam();
    emit m_surface.sglUpdateMappingSliderValue(applied.lowerTemperature, applied.upperTemperature);
    m_session.setModified(true);
}

// Changes only the two limits and sends no slider update, unlike applyIsotherm(), which replaces
// the whole isotherm record and sends the slider anew.
void ImageAnalyseColouring::isothermLimitsChanged(float low, float high)
{
    if (!m_session.isPictureOpen())
        return;
    InfraredImage* picture = m_session.picture();
    // Starting from the picture's own record keeps its other isotherm settings.
    IMAGE_ISO_PARAM iso = picture->getIsoParam();
    iso.upperTemperature = high;
    iso.lowerTemperature = low;
    // Mapping and palette render afresh, without the old bands.
    picture->setMappingParam(picture->getMappingParam());
    reapplyPalette();
    picture->setIsoParam(iso);
    sendIsothermAverages();
    showRecoloured();
    m_session.setModified(true);
}

void ImageAnalyseColouring::applyIsotherm(const IMAGE_ISO_PARAM& iso)
{
    if (!m_session.isPictureOpen())
        return;
    InfraredImage* picture = m_session.picture();
    picture->setMappingParam(picture->getMappingParam());
    reapplyPalette();
    // Set last, since the mapping and palette steps above would otherwise render over the new
    // bands.
    picture->setIsoParam(iso);
    showRecoloured();
    sendIsothermSlider();
    sendIsothermAverages();
    m_session.setModified(true);
}

void ImageAnalyseColouring::runIsothermDialog()
{
    if (!m_session.isPictureOpen())
        return;
    // Copied before the dialog runs, so the limits offered are those of the picture open at that
    // moment.
    const IMAGE_MEASURE_TEMP_PARAM whole = m_session.picture()->getMeasureTempParam();
    IsoThermEdit dialog(&m_surface);
    dialog.setIsoParam(m_session.picture()->getIsoParam(), whole.minTemperature, whole.maxTemperature);
    // The picture may be closed while the dialog runs (another widget, the page leaving).
    if (dialog.exec() == QDialog::Accepted && m_session.isPictureOpen())
        applyIsotherm(dialog.getIsoParam());
}

void ImageAnalyseColouring::runCustomPaletteDialog()
{
    if (!m_session.isPictureOpen())
        return;
    ICustomPaletteDialog dialog(&m_surface);
    // -1 tells the dialog that no custom palette is in use.
    dialog.setSelectedIndex(m_isCustomPalette ? m_customPaletteIndex : -1);
    if (dialog.exec() == QDialog::Accepted && m_session.isPictureOpen())
        applyCustomPaletteChoice(dialog.getSelectedIndex());
}

// The choice takes effect only if a custom palette was already in use; a picture with a built-in
// palette keeps it, and only the chooser's list is renewed. A negative index keeps the current
// custom index.
void ImageAnalyseColouring::applyCustomPaletteChoice(int index)
{
    if (!m_session.isPictureOpen())
        return;
    InfraredImage* picture = m_session.picture();
    // Read after the dialog, which may have added or deleted palettes.
    const QList<PaletteInfo> stored = LoadPaletteData::instance()->getCustomPalettes();
    // Custom palettes follow the built-in ones in the chooser, so this size is their offset: with
    // 26 built-in palettes, custom index 2 is selected as 28.
    const int builtIn = paletteFamilySize(picture->getPaletteType());
    if (m_isCustomPalette) {
        if (stored.isEmpty())
            m_isCustomPalette = false;
        else if (index >= 0)
            m_customPaletteIndex = index;
    }
    if (m_isCustomPalette)
        paletteChanged(true, m_customPaletteIndex);
    else
        paletteChanged(false, picture->getPaletteIndex());
    // paletteChanged clears the flag when the index has no stored palette.
    const int selected = m_isCustomPalette ? builtIn + m_customPaletteIndex : picture->getPaletteIndex();
    // The chooser asks for the previews of the new list when it opens.
    emit m_surface.sglCreatePaletteWidget(imageanalysecolouring::paletteTypeOf(*picture), QList<QImage>(), selected);
}

void ImageAnalyseColouring::measureParamChanged(const QVariant& param)
{
    if (!m_session.isPictureOpen())
        return;
    InfraredImage* picture = m_session.picture();
    // A variant of another type gives the record's defaults.
    picture->setMeasureParam(param.value<IMAGE_MEASURE_PARAM>());
    // Fetched after the new parameters are set, because they change the temperatures of the whole
    // picture.
    const IMAGE_MEASURE_TEMP_PARAM temperatures = picture->getMeasureTempParam();
    // The range goes out before the values, so that the values sent next fall inside it.
    emit m_surface.sglUpdateMappingSliderRange(temperatures.minTemperature, temperatures.maxTemperature);
    // A fused picture gets the full range on the slider and its mapping is left alone; otherwise
    // the mapping is computed anew and the picture redrawn.
    if (imageanalysecolouring::isFixedColouring(*picture))
        emit m_surface.sglUpdateMappingSliderValue(temperatures.minTemperature, temperatures.maxTemperature);
    else
        autoMapping();
    emit m_surface.sglUpdateAttribute(QVariant::fromValue(picture->getMeasureTempParam()));
    m_session.setModified(true);
}
