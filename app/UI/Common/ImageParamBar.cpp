/*
 * Shows the facts of one picture, or of a video in video mode, as rows of a title and a value. The
 * setters write most rows at once, but a picture's file size and modification time arrive later
 * from a room job; m_factsAsked numbers these questions, so a late answer cannot overwrite newer
 * rows. The measuring range is kept in Celsius and turned into text by applyTemperatureUnit, both
 * for a new range and for a changed unit. A title may use the width its value leaves, so fitTitles
 * has to run after the values are written.
 */
#include "UI/Common/ImageParamBar.h"

#include "Common/AppResources.h"
#include "Common/CommonTables.h"
#include "Common/ConfigInfo.h"
#include "Common/GlobalAttribute.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "Common/UnitFormat.h"
#include "Database/TableCommonSetting.h"
#include "UI/Common/DisplayHelpers.h"
#include "UI/Common/RoomWait.h"
#include "ui_ImageParamBar.h"

#include <QDateTime>
#include <QLayout>
#include <QResizeEvent>

#include <algorithm>
#include <initializer_list>
#include <memory>

namespace imageparambar {

const char* const kTimeFormat = "yyyy-MM-dd hh:mm:ss";
// In pixels; the device type's value is elided to the same width.
const int kSerialNumberWidth = 119;
const int kEditionWithOwnTableOnlyForPictures = 16;
// Ranges reaching beyond these (degrees Celsius) are not shown.
const float kLowestShownRange = -40.0f;
const float kHighestShownRange = 2000.0f;

} // namespace imageparambar

// The texts come after setupUi, which creates the labels they are written to. Later language
// changes rewrite titles only; the values stay as they are.
ImageParamBar::ImageParamBar(QWidget* parent) : QFrame(parent), ui(std::make_unique<Ui::ImageParamBar>())
{
    ui->setupUi(this);
    retranslateTexts();
    ui->btnFold->setChecked(false);
    m_expanded = true;
    setImportantLevel(false);
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &ImageParamBar::retranslateTexts);
    connect(ui->btnFold, &QPushButton::clicked, this,
            [this] { toggleFoldedFrame(&m_expanded, ui->ipb_FunctionFrame, ui->btnFold); });
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdateTempUnit, this, &ImageParamBar::onUpdateTemperUnit);
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdatePrecisionUnit, this,
            &ImageParamBar::onUpdatePrecisionUnit);
}

ImageParamBar::~ImageParamBar() = default;

// The two titles set whole here, mark and lens, are the ones that fitTitles leaves out; the other
// row titles depend on the width left and are written there.
void ImageParamBar::retranslateTexts()
{
    const QString title = translateKey(m_videoMode ? "VIDEO_ANALYSE_VIDEO_PARAM" : "IMAGE_PARAM_BAR_TITLE");
    ui->ipb_labelTitle->setText(title);
    ui->ipb_labelTitle->setToolTip(title);
    ui->btnFold->setAccessibleName(title);
    for (QLabel* whole : {ui->ipb_labelMark, ui->ipb_labelLens}) {
        const QString text = translateKey(whole == ui->ipb_labelMark ? "IMAGE_PARAM_BAR_MARK" : "IMAGE_PARAM_BAR_LENS");
        whole->setText(text);
        whole->setToolTip(text);
    }
    // The button shows only a picture, so its accessible name is taken from the label, which must
    // already hold the new language's text.
    ui->ipb_btnMark->setAccessibleName(ui->ipb_labelMark->text());
    fitTitles();
}

// Each title is translated afresh from its key rather than read back from the label, which may
// hold a shortened text. With a frame 240 wide, margins of 10 on both sides and a value 90 wide,
// the title may take 240 - 10 - 10 - 90 - 6 = 124 pixels. With a value 130 wide only 84 would be
// left, and the limit stays at 100.
void ImageParamBar::fitTitles()
{
    // The form's title width; a title takes what its row's value leaves, elided only beyond that.
    constexpr int kTitleWidth = 100;
    constexpr int kValueGap = 6;
    const struct {
        QLabel* label;
        const char* key;
        QLabel* value;
    } titles[] = {{ui->ipb_labelDeviceType, "IMAGE_PARAM_DEVICE_TYPE", ui->ipb_labelDeviceTypeValue},
                  {ui->ipb_labelDeviceSN, "IMAGE_PARAM_DEVICE_SN", ui->ipb_labelDeviceSNNumber},
                  {ui->ipb_labelMeasureTemperRange, "IMAGE_PARAM_MEASURE_RANGE", ui->ipb_labelMeasureTemperRangeValue},
                  {ui->ipb_labelMeasureArea, "IMAGE_PARAM_MEASURE_AREA", ui->ipb_labelMeasureAreaValue},
                  {ui->ipb_labelIRResolution, "IMAGE_PARAM_IR_RESOLUTION", ui->ipb_labelIRResolutionValue},
                  {ui->ipb_labelVLResolution, "IMAGE_PARAM_VL_RESOLUTION", ui->ipb_labelVLResolutionValue},
                  {ui->ipb_labelFileSize, "IMAGE_PARAM_FILE_SIZE", ui->ipb_labelFileSizeValue},
                  {ui->ipb_labelShootTime, "IMAGE_PARAM_SHOOT_TIME", ui->ipb_labelShootTimeValue},
                  {ui->ipb_labelModifyTime, "IMAGE_PARAM_MODIFY_TIME", ui->ipb_labelModifyTimeValue}};
    for (const auto& row : titles) {
        const QWidget* frame = row.label->parentWidget();
        const QLayout* layout = frame->layout();
        const QMargins margins = layout ? layout->contentsMargins() : QMargins();
        const int value = row.value->text().isEmpty() ? 0 : row.value->sizeHint().width();
        const int room = frame->width() - margins.left() - margins.right() - value - kValueGap;
        fitText(row.label, translateKey(row.key), kTitleWidth, std::max(kTitleWidth, room));
    }
}

void ImageParamBar::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // Only the width decides how much room a title has, so a change of height alone needs no new
    // measuring.
    if (event->size().width() != event->oldSize().width())
        fitTitles();
}

// Only edition 16 treats the two DeviceTable values differently: WithoutEditionSixteen then looks
// the model up in the general names. In other editions both lead to deviceModelDisplayName.
void ImageParamBar::showDeviceType(const QString& modelString, DeviceTable table)
{
    const bool generalTableOnly = table == DeviceTable::WithoutEditionSixteen &&
                                  ConfigInfo::getVersionType() == imageparambar::kEditionWithOwnTableOnlyForPictures;
    const QString name = generalTableOnly ? stringMapValue(deviceModelDisplayNames(), modelString, genericModelName())
                                          : deviceModelDisplayName(modelString);
    setElidedText(ui->ipb_labelDeviceTypeValue, name, imageparambar::kSerialNumberWidth);
}

void ImageParamBar::setImageInfo(const IMAGE_PARAMETERS& params, const QString& path)
{
    const IMAGE_BASE_PARAM& base = params.base;
    showDeviceType(base.deviceTypeName, DeviceTable::WithEditionSixteen);
    setElidedText(ui->ipb_labelDeviceSNNumber, base.serialNumber, imageparambar::kSerialNumberWidth);
    ui->ipb_labelIRResolutionValue->setText(QStringLiteral("%1*%2").arg(base.width).arg(base.height));
    // Both sides must be positive: a record with 640 and 0 counts as having no visible-light
    // picture.
    const bool hasVisible = base.visibleWidth > 0 && base.visibleHeight > 0;
    ui->ipb_labelVLResolutionValue->setText(
        hasVisible ? QStringLiteral("%1*%2").arg(base.visibleWidth).arg(base.visibleHeight) : QString());
    setFileFacts(path);
    // An impossible date makes the QDateTime invalid, and its text is then empty. An impossible
    // time on a valid date counts as midnight.
    const QDateTime shot(
        QDate(getLeadingDigits(base.year, 4), getLeadingDigits(base.month, 2), getLeadingDigits(base.day, 2)),
        QTime(getLeadingDigits(base.hour, 2), getLeadingDigits(base.minute, 2), getLeadingDigits(base.second, 2)));
    ui->ipb_labelShootTimeValue->setText(shot.toString(QLatin1String(imageparambar::kTimeFormat)));
    setImportantLevel(params.mark.importantLevel != 0);
    // The range must be stored and m_hasRange set before readUnitSettings, which writes the row
    // from these members.
    m_rangeLow = base.rangeMinimum;
    m_rangeHigh = base.rangeMaximum;
    m_hasRange = true;
    readUnitSettings();
    // Needed although the calls above also fit the titles: applyTemperatureUnit returns before its
    // own fitTitles when it has no range to show.
    fitTitles();
}

void ImageParamBar::setFileFacts(const QString& path)
{
    // Counted before the path is looked at, so an empty path also makes the answers still on their
    // way outdated.
    const quint64 asked = ++m_factsAsked;
    // Emptied at once, so the previous file's facts do not stand beside the new picture while the
    // disk is asked.
    ui->ipb_labelFileSizeValue->clear();
    ui->ipb_labelModifyTimeValue->clear();
    if (path.isEmpty()) {
        showFileFacts(0, QDateTime());
        return;
    }
    // The window never waits on the file's disk: the rows fill when it answers.
    auto facts = std::make_shared<userfiles::FileFacts>();
    // The job and the handler below share the ownership of facts, so the job can still write to it
    // after the handler, or this bar, has gone.
    const RoomJob job = RoomJob::start([facts, path](RoomCall& call) { *facts = userfiles::factsOf(path, call); },
                                       RoomJobKind::Read, QStringLiteral("the file facts of %1").arg(path));
    whenRoomJobEnds(this, job, [this, facts, asked](RoomOutcome outcome) {
        // If file A was question 1 and file B is question 2, A's answer finds m_factsAsked at 2
        // and is dropped. A job that did not end as Done leaves the rows empty.
        if (asked != m_factsAsked || outcome != RoomOutcome::Done)
            return;
        showFileFacts(facts->exists ? facts->size : 0, facts->exists ? facts->lastModified : QDateTime());
    });
    // The two values are empty for now, which gives their titles more room; showFileFacts fits
    // them again when the answer comes.
    fitTitles();
}

void ImageParamBar::showFileFacts(qint64 size, const QDateTime& lastModified)
{
    // Whole kilobytes, rounded down: 1023 bytes read 0KB and 2047 read 1KB.
    ui->ipb_labelFileSizeValue->setText(QStringLiteral("%1KB").arg(size / 1024));
    ui->ipb_labelModifyTimeValue->setText(lastModified.toString(QLatin1String(imageparambar::kTimeFormat)));
    fitTitles();
}

void ImageParamBar::clearImageInfo()
{
    // Without this, an answer still on its way would fill the rows again after they were cleared.
    ++m_factsAsked;
    for (QLabel* value : {ui->ipb_labelDeviceTypeValue, ui->ipb_labelDeviceSNNumber, ui->ipb_labelLensType,
                          ui->ipb_labelMeasureTemperRangeValue, ui->ipb_labelMeasureAreaValue,
                          ui->ipb_labelIRResolutionValue, ui->ipb_labelVLResolutionValue, ui->ipb_labelFileSizeValue,
                          ui->ipb_labelShootTimeValue, ui->ipb_labelModifyTimeValue}) {
        value->clear();
        // Clearing a label's text leaves its tool tip, which would go on telling about the old
        // picture.
        value->setToolTip(QString());
    }
    setImportantLevel(false);
    // Forgotten, so a later unit change cannot show the cleared picture's range.
    m_hasRange = false;
    fitTitles();
}

// The mark is not stored in a member; the button's picture is its only trace here.
void ImageParamBar::setImportantLevel(bool marked)
{
    const QString picture = editionPicturePath(marked ? QStringLiteral("analyse/sidebar_collect_s.png")
                                                      : QStringLiteral("analyse/sidebar_collect_n.png"));
    ui->ipb_btnMark->setStyleSheet(QStringLiteral("QPushButton{border-image: url(%1);}").arg(picture));
}

void ImageParamBar::setVideoMode(bool on)
{
    // Kept as a member because retranslateTexts picks the title by it and setMeasureRangeVisible
    // acts only while it is set.
    m_videoMode = on;
    if (on) {
        for (QWidget* row : std::initializer_list<QWidget*>{ui->ipb_MarkFrame, ui->frame_DeviceSN, ui->frame_Lens,
                                                            ui->frame_MeasureArea, ui->frame_VLResolution})
            row->hide();
    }
    const QString title = translateKey(on ? "VIDEO_ANALYSE_VIDEO_PARAM" : "IMAGE_PARAM_BAR_TITLE");
    ui->ipb_labelTitle->setText(title);
    ui->ipb_labelTitle->setToolTip(title);
}

void ImageParamBar::showVideoTexts(const QString& fileSize, const QString& shootTime, const QString& modifyTime,
                                   const QString& irResolution)
{
    // The texts are given by the caller, so a pending answer about a picture's file must not
    // replace them.
    ++m_factsAsked;
    ui->ipb_labelFileSizeValue->setText(fileSize);
    ui->ipb_labelShootTimeValue->setText(shootTime);
    ui->ipb_labelModifyTimeValue->setText(modifyTime);
    ui->ipb_labelIRResolutionValue->setText(irResolution);
    fitTitles();
}

// The range comes last; when it can be shown, applyTemperatureUnit fits the titles once more with
// the range text in place.
void ImageParamBar::setVideoInfoWithRange(const QString& deviceType, const QString& fileSize, const QString& shootTime,
                                          const QString& modifyTime, const QString& irResolution, float lowT,
                                          float highT)
{
    showDeviceType(deviceType, DeviceTable::WithEditionSixteen);
    showVideoTexts(fileSize, shootTime, modifyTime, irResolution);
    setMeasureTempRange(lowT, highT);
}

// The measuring range is not touched: the row and the stored range stay as they were before the
// call.
void ImageParamBar::setVideoInfo(const QString& deviceType, const QString& fileSize, const QString& shootTime,
                                 const QString& modifyTime, const QString& irResolution)
{
    showDeviceType(deviceType, DeviceTable::WithoutEditionSixteen);
    showVideoTexts(fileSize, shootTime, modifyTime, irResolution);
}

void ImageParamBar::setMeasureTempRange(float lowT, float highT)
{
    m_rangeLow = lowT;
    m_rangeHigh = highT;
    m_hasRange = true;
    readUnitSettings();
}

void ImageParamBar::setMeasureRangeVisible(bool visible)
{
    if (m_videoMode)
        ui->frame_MeasureTemperRange->setVisible(visible);
}

void ImageParamBar::setFileInfoVisible(bool visible)
{
    // Whole rows are hidden, title and value together; their labels are still written to while
    // hidden.
    for (QWidget* row : {ui->frame_FileSize, ui->frame_ShootTime, ui->frame_ModifyTime})
        row->setVisible(visible);
}

// The precision has to be read first, because applyTemperatureUnit formats both ends with it. A
// setting that is no number counts as 0.
void ImageParamBar::readUnitSettings()
{
    m_precision = TableCommonSetting::getSettingValue(QStringLiteral("precision_level")).toInt();
    applyTemperatureUnit(TableCommonSetting::getSettingValue(QStringLiteral("temperature_unit")).toInt());
}

// The unit is remembered even when no range can be shown. A range of -20 to 150 is shown, while 0
// to 0, -50 to 100 and 0 to 2500 empty the row; written as a negated comparison, the last test
// also turns away an end that is not a number.
void ImageParamBar::applyTemperatureUnit(int unit)
{
    m_tempUnit = unit;
    m_unitText = temperatureUnitText(unit);
    // A range whose ends meet is none: a camera that wrote no range leaves 0 at both.
    if (!m_hasRange || m_rangeLow < imageparambar::kLowestShownRange ||
        m_rangeHigh > imageparambar::kHighestShownRange || !(m_rangeLow < m_rangeHigh)) {
        ui->ipb_labelMeasureTemperRangeValue->clear();
        return;
    }
    // The three texts are put in by one arg call, so a percent sign in one of them is not taken
    // for a place marker.
    ui->ipb_labelMeasureTemperRangeValue->setText(
        QStringLiteral("%1~%2%3").arg(formatTemperature(unit, m_precision, m_rangeLow),
                                      formatTemperature(unit, m_precision, m_rangeHigh), m_unitText));
    fitTitles();
}

// Takes the unit from the signal instead of the settings. The text is made anew from the Celsius
// values, so repeated changes add no rounding error.
void ImageParamBar::onUpdateTemperUnit(int index)
{
    applyTemperatureUnit(index);
}

void ImageParamBar::onUpdatePrecisionUnit(int index)
{
    m_precision = index;
}
