// The video page's display of what the sources report, the colour ruler's mapping, the palettes, the
// enable states of the tools by the current source's features and the language refresh.

#include "UI/VideoAnalyse/VideoAnalysePage.h"

#include "ui_VideoAnalysePage.h"

#include "Common/AppResources.h"
#include "Common/Palette/LoadPaletteData.h"
#include "Common/TranslateKey.h"
#include "DeviceManage/CameraControl.h"
#include "DeviceManage/VideoSource.h"
#include "UI/Common/Canvas/GraphicsView.h"
#include "UI/Common/CustomRibbonSet.h"
#include "UI/Common/DisplayHelpers.h"
#include "UI/VideoAnalyse/VAnalyseObjectCurve.h"
#include "UI/VideoAnalyse/VideoPaletteList.h"
#include "UI/VideoAnalyse/VideoPlaybackRules.h"

#include <QPixmap>

#include <limits>

// Frames and measurements.

bool VideoAnalysePage::isCurveFeedOn() const
{
    // The pointer is read once into a local, so the null test and the call see the same source
    // even if another one is picked in between.
    const VideoSource* source = m_source.load();
    return source != nullptr && source->isRunning();
}

// Shows one frame and, when its size differs from the last, fits it to the canvas.
void VideoAnalysePage::onUpdateVideoFrame(QImage image)
{
    // An empty image is skipped, which leaves the last picture standing.
    if (image.isNull())
        return;
    GraphicsView* view = ui->graphicsView;
    // Compared before showFrame, which may give the scene the new size. A view without a scene
    // counts as new; going from 384x288 to 640x512 does too, while a second 640x512 frame does
    // not.
    const bool isNewSize = view->scene() == nullptr || view->scene()->sceneRect().size() != QSizeF(image.size());
    view->showFrame(image);
    // A new frame size starts fitted to the canvas, small videos enlarged; the user's own zoom then
    // holds until the size changes.
    if (isNewSize && view->isVisible()) {
        // The old zoom is cleared first because frameZoom works from the plain image and viewport
        // sizes. A result of 1 needs no further scaling.
        view->resetTransform();
        const float zoom = videoplayback::frameZoom(image.size(), view->viewport()->size());
        if (zoom != 1.0f)
            view->scaleView(zoom);
    }
    view->setMeasureEnabled(hasTemperatures());
}

// Two ranges are at work here: the view gets the measuring range kept in the members, while the
// ruler, the panel and the curve get this frame's own extremes. Mind the argument order: some
// calls take the maximum first, others the minimum.
void VideoAnalysePage::onUpdateFrameMeasure(float maxT, QPointF maxP, float minT, QPointF minP, float avgT, float cenT)
{
    ui->graphicsView->setMeasureRange(m_frameMaxTemper, m_frameMinTemper);
    ui->graphicsView->setMaxMinTempPos(maxP, minP);
    ui->customBarRuler->setTempRange(minT, maxT);
    ui->videoAttribute->setFrameMeasure(maxT, minT, avgT, cenT);
    // The curve may not exist yet, and it is fed just while the source runs.
    if (m_objectCurve && isCurveFeedOn())
        m_objectCurve->updateTemperRange(minT, maxT);
}

// Removes the values of earlier frames from the panel, the ruler, the drawn objects and the mouse,
// so that old temperatures do not stand on a picture that has none.
void VideoAnalysePage::onFrameWithoutValues()
{
    ui->videoAttribute->clearFrameMeasure();
    // The bar shows no range for such a frame; a range the user typed stays his.
    if (!ui->btnCustomRuler->isChecked())
        ui->customBarRuler->clearMapping();
    GraphicsView* view = ui->graphicsView;
    view->clearGraphicsItemTemperatures();
    // NaN stands for "no value"; a number such as 0 would read as a real temperature.
    view->setMouseTemperature(std::numeric_limits<float>::quiet_NaN());
    // The next frame shown brings its markers back.
    view->setShowMaxMinCursor(false);
}

// The id ties the result to the object drawn in the view and to its line in the curve. The view is
// updated even if the curve is missing or its feed is off.
void VideoAnalysePage::onUpdateAnalyseMeasure(qlonglong id, float maxT, QPointF maxP, float minT, QPointF minP,
                                              float avgT, QDateTime time)
{
    ui->graphicsView->setGraphicsItemTemperature(id, maxT, maxP, minT, minP, avgT);
    if (m_objectCurve && isCurveFeedOn())
        m_objectCurve->addAnalyseMeasure(id, maxT, minT, avgT, time);
}

void VideoAnalysePage::onUpdateMouseMeasure(float temper)
{
    ui->graphicsView->setMouseTemperature(temper);
}

void VideoAnalysePage::onVideoInfraredParam(int distance, int emiss, int humidity, int reflectT, int atmospheric,
                                            int optical)
{
    ui->videoAttribute->setVideoInfraredParam(distance, emiss, humidity, reflectT, atmospheric, optical);
}

// Fills the attribute panel by the kind of source: a camera is tested first, then a file with its
// own settings. For any other source the panel stays as it is. withRange decides whether the kept
// measuring range is written too.
void VideoAnalysePage::showVideoAttributes(const QString& name, const QString& time, const QString& pixel,
                                           bool withRange)
{
    VideoAttribute* panel = ui->videoAttribute;
    // A report can arrive after its source was dropped; then there is nothing to describe.
    VideoSource* source = m_source.load();
    if (source == nullptr)
        return;
    const VideoSource::Features features = source->features();
    if (features.isCamera) {
        CameraControl* camera = source->camera();
        panel->setMeasureRangeVisible(camera != nullptr && camera->tellsMeasureRange());
        // For a camera the passed name and time are not used: the name comes from the connection,
        // and size, time and modification date stay empty.
        if (withRange)
            panel->setVideoAttributeParam(m_deviceName, QString(), QString(), QString(), pixel, m_frameMinTemper,
                                          m_frameMaxTemper);
        else
            panel->setVideoAttributeParamWithoutRange(m_deviceName, QString(), QString(), QString(), pixel);
    } else if (features.hasFileSettings) {
        // As the room found them before the open: the window does not ask the file's disk.
        const QString size = videoplayback::fileSizeText(m_openedFileBytes);
        const QString modified = m_openedFileModified.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        if (withRange)
            panel->setVideoAttributeParam(name, size, time, modified, pixel, m_frameMinTemper, m_frameMaxTemper);
        else
            panel->setVideoAttributeParamWithoutRange(name, size, time, modified, pixel);
    }
}

// The range arrives in tenths: 1500 becomes 150.0 and -200 becomes -20.0. Dividing by 10.0 keeps
// the fraction, so 365 gives 36.5, not 36. The members are set first because showVideoAttributes
// reads them.
void VideoAnalysePage::onVideoAttributeParam(QString name, QString time, QString pixel, int maxT, int minT)
{
    m_frameMaxTemper = float(maxT / 10.0);
    m_frameMinTemper = float(minT / 10.0);
    ui->videoAttribute->setMeasureRange(m_frameMaxTemper, m_frameMinTemper);
    showVideoAttributes(name, time, pixel, true);
}

// No range came with this report, so the panel gets the one kept from before and the members stay
// unchanged.
void VideoAnalysePage::onVideoAttributeParamWithoutRange(QString name, QString time, QString pixel)
{
    ui->videoAttribute->setMeasureRange(m_frameMaxTemper, m_frameMinTemper);
    showVideoAttributes(name, time, pixel, false);
}

// Same tenths as in onVideoAttributeParam, but just the range is renewed. The two panel calls take
// their arguments in opposite order: maximum first, then minimum first.
void VideoAnalysePage::onVideoTempRange(int maxT, int minT)
{
    m_frameMaxTemper = float(maxT / 10.0);
    m_frameMinTemper = float(minT / 10.0);
    ui->videoAttribute->setMeasureRange(m_frameMaxTemper, m_frameMinTemper);
    ui->videoAttribute->setVideoTempRange(m_frameMinTemper, m_frameMaxTemper);
}

// Mapping.

void VideoAnalysePage::setMappingButtonText(bool manual)
{
    const QString text = translateKey(manual ? "PUBLIC_MODULE_APP_MANUAL" : "PUBLIC_MODULE_APP_AUTO");
    // The text is cut to the button's present width; the tooltip and the accessible name carry it
    // whole.
    ui->btnCustomRuler->setText(getElidedText(ui->btnCustomRuler->font(), text, ui->btnCustomRuler->width()));
    ui->btnCustomRuler->setToolTip(text);
    ui->btnCustomRuler->setAccessibleName(text);
}

void VideoAnalysePage::onUpdateAutoMapping(float lowT, float highT)
{
    ui->customBarRuler->setMappingValue(lowT, highT);
}

// The flag is true for automatic mapping, while a checked button means manual, hence the
// negations. This follows a report, so the source is not called here.
void VideoAnalysePage::onUpdateMappingType(bool type)
{
    ui->btnCustomRuler->setChecked(!type);
    ui->customBarRuler->setAutoMapping(type);
    setMappingButtonText(!type);
}

// The button's way to the source: the mode is sent first and then, for manual mapping, the range
// to hold. The ruler and the button text follow even if there is no source.
void VideoAnalysePage::onMappingStateChanged()
{
    const bool manual = ui->btnCustomRuler->isChecked();
    VideoSource* source = m_source.load();
    if (source != nullptr)
        source->setAutoMapping(!manual);
    ui->customBarRuler->setAutoMapping(!manual);
    setMappingButtonText(manual);
    if (!manual || source == nullptr)
        return;
    // The range the scale shows, in degrees Celsius whatever unit it is shown in. With none shown
    // (no picture had one) the range the user types next is the first.
    float low = 0.0f;
    float high = 0.0f;
    // The zeros above are just placeholders: if the scale has no range to give, nothing is sent.
    if (ui->customBarRuler->mappingRange(&low, &high))
        source->setManualMapping(low, high);
}

// Emissivity and distance reach only a radiometric video.

void VideoAnalysePage::onVideoEmissChanged(int emiss)
{
    VideoSource* source = m_source.load();
    if (source != nullptr && source->features().hasFileSettings)
        source->setEmissivity(emiss);
}

void VideoAnalysePage::onVideoDistanceChanged(int distance)
{
    VideoSource* source = m_source.load();
    if (source != nullptr && source->features().hasFileSettings)
        source->setDistance(distance);
}

// Palettes.

void VideoAnalysePage::fillPaletteBox()
{
    // Emptying the box and adding the first item both change the current index, and the box
    // signals that. A caller that does not want onFakeColorChanged to run has to disconnect it
    // first, as onVideoPaletteInfo does.
    ui->boxFakeColor->clear();
    for (const char* key : videoPaletteNameKeys(m_paletteType))
        ui->boxFakeColor->addItem(translateKey(key));
}

// Renames the items in place instead of refilling, so the selection stays and no index change is
// signalled. Both bounds are needed because the box may hold fewer items than the list has keys.
void VideoAnalysePage::retranslatePaletteBox()
{
    const QVector<const char*> keys = videoPaletteNameKeys(m_paletteType);
    for (int index = 0; index < keys.size() && index < ui->boxFakeColor->count(); ++index)
        ui->boxFakeColor->setItemText(index, translateKey(keys.at(index)));
}

void VideoAnalysePage::updatePaletteIcon(int index)
{
    // A picture that cannot be loaded gives a null pixmap. It is set unscaled, which empties the
    // label.
    const QPixmap icon(editionPicturePath(QStringLiteral("analyse/") + videoPaletteIconFile(m_paletteType, index)));
    ui->labelFakeColor->setPixmap(
        icon.isNull() ? icon : icon.scaled(ui->labelFakeColor->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

// Draws the ruler from the user's palette or from the listed one named by m_paletteType and
// m_paletteIndex, so those must be up to date before the call. Without usable data the ruler keeps
// its last picture.
void VideoAnalysePage::updateRulerPalette(bool custom)
{
    int width = 0;
    int height = 0;
    const uchar* bar = custom ? LoadPaletteData::instance()->getCurrentPaletteBar(&width, &height)
                              : LoadPaletteData::instance()->getPaletteBar(PaletteType(m_paletteType), m_paletteIndex,
                                                                           &width, &height);
    if (bar == nullptr || width <= 0 || height <= 0)
        return;
    // Start of the last pixel at three bytes each: a bar 2 wide and 256 high has 512 pixels, so
    // the last begins at byte 511 * 3 = 1533 of 1536. The cast widens the product before it is
    // formed.
    const uchar* last = bar + (qsizetype(width) * height - 1) * 3;
    // The bytes lie blue first, so red is read from offset 2.
    const QColor firstColour(bar[2], bar[1], bar[0]);
    const QColor lastColour(last[2], last[1], last[0]);
    // The inner image just points at the palette's bytes; rgbSwapped gives an image with its own
    // data in the right colour order. The line length is passed because QImage would otherwise
    // expect lines padded to four bytes.
    const QImage image = QImage(bar, width, height, width * 3, QImage::Format_RGB888).rgbSwapped();
    ui->customBarRuler->setPaletteImage(image, lastColour, firstColour);
}

// Takes over the palette the source reports. The ruler is drawn from the new members, and the box
// is refilled and then set to the reported index.
void VideoAnalysePage::onVideoPaletteInfo(int type, int index)
{
    m_paletteType = type;
    m_paletteIndex = index;
    // Without this, the refill would signal index 0 to onFakeColorChanged, which would send that
    // palette to the source in place of the reported one.
    disconnect(ui->boxFakeColor, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &VideoAnalysePage::onFakeColorChanged);
    fillPaletteBox();
    connect(ui->boxFakeColor, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &VideoAnalysePage::onFakeColorChanged, Qt::UniqueConnection);
    m_isPaletteBoxConnected = true;
    updateRulerPalette(false);
    // The slot is connected again by now. After a refill the current index is 0, so a report of 3
    // runs onFakeColorChanged, while a report of 0 signals nothing.
    ui->boxFakeColor->setCurrentIndex(index);
    // Selecting the item the refill left current sends nothing; its icon and tip still change.
    updatePaletteIcon(index);
    ui->boxFakeColor->setToolTip(ui->boxFakeColor->currentText());
}

void VideoAnalysePage::onFakeColorChanged(int index)
{
    // The box signals -1 when it has no current item; that is no choice of a palette.
    if (index < 0)
        return;
    ui->boxFakeColor->setToolTip(ui->boxFakeColor->currentText());
    updatePaletteIcon(index);
    if (VideoSource* source = m_source.load()) {
        source->setPaletteIndex(index);
        // Choosing from the list also switches the source away from the user's own palette.
        source->setUseCustomPalette(false);
    }
    // Set before the ruler is redrawn, since updateRulerPalette reads it.
    m_paletteIndex = index;
    updateRulerPalette(false);
}

void VideoAnalysePage::onDefineFakeColor()
{
    if (!m_ribbonSet->isHidden())
        return;
    m_ribbonSet->setPaletteIndex(m_paletteType, m_paletteIndex);
    m_ribbonSet->exec();
}

// m_paletteIndex is left alone, so passing false brings the ruler back to the palette last chosen
// from the list.
void VideoAnalysePage::onShowCustomPalette(bool bChanged)
{
    if (VideoSource* source = m_source.load())
        source->setUseCustomPalette(bChanged);
    updateRulerPalette(bChanged);
}

// Tool states and texts.

void VideoAnalysePage::updateToolStates()
{
    const VideoSource* source = m_source.load();
    // With no source the default feature values decide the states, so the code below needs no null
    // case.
    const VideoSource::Features features = source != nullptr ? source->features() : VideoSource::Features{};
    const bool isRadiometric = features.hasFileSettings;
    const bool hasTemperatures = features.hasTemperatures;
    ui->boxFakeColor->setEnabled(isRadiometric);
    ui->btnFakeColor->setEnabled(isRadiometric);
    // The controls are of different classes; the casts give the list the one element type that the
    // loop needs.
    for (QWidget* control : {static_cast<QWidget*>(ui->btnPhotoScreenshot), static_cast<QWidget*>(ui->btnScreenshotSet),
                             static_cast<QWidget*>(ui->btnDiagram), static_cast<QWidget*>(ui->boxShowScale),
                             static_cast<QWidget*>(ui->btnAnalyseObject), static_cast<QWidget*>(ui->boxAutoCapture)})
        control->setEnabled(hasTemperatures);
    // File settings and temperatures are separate features: a source with temperatures but no file
    // settings gets the capture and analysis tools, but no palette, emissivity or distance
    // controls.
    ui->videoAttribute->setFileInfoVisible(isRadiometric);
    ui->videoAttribute->setEmissDistanceEnabled(isRadiometric);
}

// Sets the page's texts anew from the translation keys. Items of the boxes are renamed in place,
// so what the user has selected stays selected.
void VideoAnalysePage::updateLanguage()
{
    ui->btnConnectDevice->setText(translateKey("VIDEO_ANALYSE_CONNECT_DEVICE"));
    ui->btnOpenRecord->setText(translateKey("VIDEO_ANALYSE_OPEN_RECORD"));
    setMappingButtonText(ui->btnCustomRuler->isChecked());
    retranslatePaletteBox();
    const QVector<const char*> labelKeys = videoLabelContentKeys();
    for (int index = 0; index < labelKeys.size() && index < ui->boxShowScale->count(); ++index)
        ui->boxShowScale->setItemText(index, translateKey(labelKeys.at(index)));
    const std::pair<QAbstractButton*, const char*> tips[] = {
        {ui->btnConnectDevice, "VIDEO_ANALYSE_CONNECT_DEVICE"},  {ui->btnOpenRecord, "VIDEO_ANALYSE_OPEN_RECORD"},
        {ui->btnFakeColor, "IMAGE_ANALYSE_DEFINE_TYPE"},         {ui->btnPhotoScreenshot, "VIDEO_ANALYSE_TAKE_PICTURE"},
        {ui->btnScreenshotSet, "VIDEO_ANALYSE_AUTO_SCREENSHOT"}, {ui->btnDiagram, "IMAGE_ANALYSE_DATA_DIAGRAM"},
        {ui->btnAnalyseObject, "IMAGE_ANALYSE_ANALYSE_OBJECT"},  {ui->boxAutoCapture, "VIDEO_ANALYSE_AUTO_SCREENSHOT"},
    };
    // One table serves both the tooltip and the accessible name, so the two cannot drift apart for
    // these buttons.
    for (const auto& [button, key] : tips) {
        button->setToolTip(translateKey(key));
        button->setAccessibleName(translateKey(key));
    }
    ui->boxAutoCapture->setText(translateKey("VIDEO_ANALYSE_AUTO_SCREENSHOT"));
    // Has to follow the renaming of the items, because the tooltips copy the current item's text.
    ui->boxShowScale->setToolTip(ui->boxShowScale->currentText());
    ui->boxFakeColor->setToolTip(ui->boxFakeColor->currentText());
    ui->boxShowScale->setAccessibleName(translateKey("IMAGE_ANALYSE_SHOW_NAME"));
    ui->boxFakeColor->setAccessibleName(translateKey("IMAGE_ANALYSE_DEFINE_TYPE"));
    ui->btnLeftShow->setAccessibleName(translateKey("PUBLIC_MODULE_APP_SHOW"));
    ui->btnRightShow->setAccessibleName(translateKey("PUBLIC_MODULE_APP_SHOW"));
}
