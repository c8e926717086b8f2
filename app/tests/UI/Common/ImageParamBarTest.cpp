/*
 * Drives the parameter bar through its setters and reads the result back from its labels, found by
 * object name. Picture facts appear as soon as they are set, while file size and modification time
 * arrive later, so tests on real files wait for the size before reading either. Temperature unit,
 * precision and edition are settings outside the bar and must be set before the call that fills
 * the rows. Later unit changes reach the bar through signals of GlobalAttribute.
 */
#include "UI/Common/ImageParamBar.h"

#include "AppTestSupport.h"
#include "Common/CommonTables.h"
#include "Common/ConfigInfo.h"
#include "Common/GlobalAttribute.h"
#include "PanelsTestSupport.h"

#include "calorix/testsupport/TempDir.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using panelstest::PanelTest;
using panelstest::pictureParameters;

namespace {

class ImageParamBarTest : public PanelTest {
protected:
    // The name must match a child's object name exactly: findChild returns null for an unknown
    // one, and the result is used unchecked.
    QString value(const char* name) const { return bar.findChild<QLabel*>(QLatin1String(name))->text(); }
    // The file's facts, which the room answers a moment after they were asked for.
    QString factsOnceAnswered(const char* name) const
    {
        // A non-empty size row is taken as the sign that the answer came. This works for repeated
        // calls because the bar empties the row on a new request; otherwise an old 2KB would end
        // the wait at once. A missing file must also give some text, which is 0KB.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !value("ipb_labelFileSizeValue").isEmpty(); }, 20000));
        return value(name);
    }
    // isHidden reports whether the row itself was hidden, even while the bar is not on screen;
    // isVisible would be false for rows of a bar that was never shown.
    bool rowHidden(const char* name) const { return bar.findChild<QWidget*>(QLatin1String(name))->isHidden(); }
    QString filled(const std::string& name, int bytes)
    {
        const QString path = QString::fromStdString(folder.filePath(name));
        calorix::apptest::writeFile(path, QByteArray(bytes, 'x'));
        return path;
    }

    // Declared before the bar, so the bar is destroyed first and the folder outlives it.
    calorix::testsupport::TempDir folder;
    ImageParamBar bar;
};

// A model of the general table, one of edition 12's table and one of edition 16's table.
QString generalModel()
{
    // firstKey needs a table that isn't empty; the test using it asserts that beforehand.
    return deviceModelDisplayNames().firstKey();
}

TEST_F(ImageParamBarTest, ThePictureFactsFillTheRows)
{
    IMAGE_PARAMETERS params = pictureParameters();
    // At 42 characters the number is too long for its row, and it carries tags. It must appear
    // shortened with an ellipsis, with the tags as literal text and the full number in the
    // tooltip.
    params.base.serialNumber = QStringLiteral("<b>SN</b>-0123456789-0123456789-0123456789");
    params.mark.importantLevel = 5;
    const QString path = filled("picture.jpg", 2048);
    bar.setImageInfo(params, path);
    EXPECT_EQ(value("ipb_labelIRResolutionValue"), "640*512");
    EXPECT_EQ(value("ipb_labelVLResolutionValue"), "1920*1080");
    // Sizes are whole kilobytes rounded down: 2048 bytes give 2KB, and 1023 give 0KB further
    // below.
    EXPECT_EQ(factsOnceAnswered("ipb_labelFileSizeValue"), "2KB");
    EXPECT_EQ(value("ipb_labelShootTimeValue"), "2024-03-05 06:07:08");
    // Read after the wait for the size, since both come with the same answer.
    EXPECT_EQ(value("ipb_labelModifyTimeValue"),
              QFileInfo(path).lastModified().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    EXPECT_EQ(value("ipb_labelMeasureTemperRangeValue"), "-20.0~150.0PUBLIC_TEMP_UNIT_CELSIUS");
    EXPECT_TRUE(value("ipb_labelLensType").isEmpty());
    EXPECT_TRUE(value("ipb_labelMeasureAreaValue").isEmpty());
    auto* serial = bar.findChild<QLabel*>("ipb_labelDeviceSNNumber");
    EXPECT_EQ(serial->textFormat(), Qt::PlainText) << "texts from files are no markup";
    EXPECT_TRUE(serial->text().endsWith(QChar(0x2026))) << serial->text().toStdString();
    EXPECT_EQ(serial->toolTip(), params.base.serialNumber);
    EXPECT_TRUE(bar.findChild<QPushButton*>("ipb_btnMark")->styleSheet().contains("sidebar_collect_s.png"));

    bar.setImageInfo(pictureParameters(), filled("small.jpg", 1023));
    EXPECT_EQ(factsOnceAnswered("ipb_labelFileSizeValue"), "0KB");
    EXPECT_TRUE(bar.findChild<QPushButton*>("ipb_btnMark")->styleSheet().contains("sidebar_collect_n.png"));
    bar.setImageInfo(pictureParameters(), QString::fromStdString(folder.filePath("missing.jpg")));
    EXPECT_EQ(factsOnceAnswered("ipb_labelFileSizeValue"), "0KB");
    // A missing file has no time to show, so this row stays empty while the size reads 0KB.
    EXPECT_TRUE(value("ipb_labelModifyTimeValue").isEmpty());

    IMAGE_PARAMETERS withoutVisible = pictureParameters();
    withoutVisible.base.visibleWidth = 0;
    withoutVisible.base.visibleHeight = 0;
    bar.setImageInfo(withoutVisible, path);
    EXPECT_TRUE(value("ipb_labelVLResolutionValue").isEmpty()) << "absent, not 0*0";
}

TEST_F(ImageParamBarTest, FileFactsFollowTheFileAsItIsNow)
{
    const QString path = filled("picture.jpg", 2048);
    bar.setImageInfo(pictureParameters(), path);
    // The content is replaced before the time is set, because writing would renew it. An hour in
    // the past can't be mistaken for the moment of writing.
    calorix::apptest::writeFile(path, QByteArray(5 * 1024, 'y'));
    const QDateTime modified = QDateTime::currentDateTime().addSecs(-3600);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    file.close();
    // The first request may still be unanswered at this point; the rows must end up with the new
    // size either way.
    bar.setFileFacts(path);
    EXPECT_EQ(factsOnceAnswered("ipb_labelFileSizeValue"), "5KB");
    EXPECT_EQ(value("ipb_labelModifyTimeValue"), modified.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    EXPECT_EQ(value("ipb_labelIRResolutionValue"), "640*512") << "the other facts stay";
}

TEST_F(ImageParamBarTest, TheMeasuringRangeShowsWithinItsLimitsInTheDisplayUnit)
{
    // The limits are -40 and 2000 degrees Celsius, both included, and they apply before
    // conversion: 2000 shows as 2000 * 1.8 + 32 = 3632 Fahrenheit, although that number is above
    // 2000. An empty text is expected for values just outside, for a range of 0 to 0 and for a
    // reversed one.
    const struct {
        float low;
        float high;
        int unit;
        int precision;
        const char* shown;
    } cases[] = {
        {-40.0f, 2000.0f, 0, 1, "-40.0~2000.0PUBLIC_TEMP_UNIT_CELSIUS"},
        {-40.1f, 2000.0f, 0, 1, ""},
        {-40.0f, 2000.1f, 0, 1, ""},
        {0.0f, 0.0f, 0, 1, ""},
        {150.0f, -20.0f, 0, 1, ""},
        {-40.0f, 2000.0f, 2, 1, "-40.0~3632.0PUBLIC_TEMP_UNIT_FAHRENHEIT"},
        {-40.0f, 2000.0f, 2, 0, "-40~3632PUBLIC_TEMP_UNIT_FAHRENHEIT"},
    };
    for (const auto& c : cases) {
        // Unit and precision are set first because the row's text is composed inside setImageInfo.
        setCommonSetting("temperature_unit", c.unit);
        setCommonSetting("precision_level", c.precision);
        IMAGE_PARAMETERS params = pictureParameters();
        params.base.rangeMinimum = c.low;
        params.base.rangeMaximum = c.high;
        bar.setImageInfo(params, QString());
        EXPECT_EQ(value("ipb_labelMeasureTemperRangeValue"), QString::fromLatin1(c.shown)) << c.low << " " << c.high;
    }

    // A precision signal only stores; a unit signal rewrites the row with it.
    emit GlobalAttribute::instance()->sglUpdatePrecisionUnit(1);
    // The last case left Fahrenheit without decimals, and the text must still read that way after
    // the precision signal.
    EXPECT_EQ(value("ipb_labelMeasureTemperRangeValue"), "-40~3632PUBLIC_TEMP_UNIT_FAHRENHEIT");
    // Unit 1 is Kelvin: -40 + 273.15 = 233.15 shows as 233.2, and 2000 becomes 2273.2. The single
    // decimal comes from the precision stored just before.
    emit GlobalAttribute::instance()->sglUpdateTempUnit(1);
    EXPECT_EQ(value("ipb_labelMeasureTemperRangeValue"), "233.2~2273.2PUBLIC_TEMP_UNIT_KELVIN");

    // Clearing forgets the range: a later unit change shows none.
    bar.clearImageInfo();
    emit GlobalAttribute::instance()->sglUpdateTempUnit(0);
    EXPECT_TRUE(value("ipb_labelMeasureTemperRangeValue").isEmpty());
    EXPECT_TRUE(value("ipb_labelIRResolutionValue").isEmpty());
}

TEST_F(ImageParamBarTest, TheDeviceTypeFollowsTheEditionsTables)
{
    const QMap<QString, QString>& general = deviceModelDisplayNames();
    // value returns a copy of the inner table; binding it to a const reference keeps that copy
    // alive to the end of the test.
    const QMap<QString, QString>& twelve = editionDeviceModelNames().value(12);
    const QMap<QString, QString>& sixteen = editionDeviceModelNames().value(16);
    // An edition without a table would give an empty map, on which firstKey and first must not be
    // called.
    ASSERT_FALSE(general.isEmpty());
    ASSERT_FALSE(twelve.isEmpty());
    ASSERT_FALSE(sixteen.isEmpty());
    QString unknownToTwelve;
    for (const QString& model : general.keys()) {
        if (!twelve.contains(model))
            unknownToTwelve = model;
    }
    ASSERT_FALSE(unknownToTwelve.isEmpty());
    const QString sixteenModel = sixteen.firstKey();
    // Edition 0 uses the general table and 9 shows Camera even for a model listed there. Editions
    // 12, 15 and 16 use tables of their own. A model that the table in use doesn't know becomes
    // Camera.
    const struct {
        int edition;
        QString model;
        QString shown;
    } cases[] = {
        {0, generalModel(), general.value(generalModel())},
        {0, QStringLiteral("no such model"), QStringLiteral("Camera")},
        {9, generalModel(), QStringLiteral("Camera")},
        {12, twelve.firstKey(), twelve.first()},
        {12, unknownToTwelve, QStringLiteral("Camera")},
        {15, editionDeviceModelNames().value(15).firstKey(), editionDeviceModelNames().value(15).first()},
        {16, sixteenModel, sixteen.first()},
    };
    for (const auto& c : cases) {
        ConfigInfo::setVersionTypeForTesting(c.edition);
        IMAGE_PARAMETERS params = pictureParameters();
        params.base.deviceTypeName = c.model;
        bar.setImageInfo(params, QString());
        // Compares the tooltip, not the label's text: as the serial number row shows, a long text
        // may be cut while its tooltip stays whole.
        EXPECT_EQ(bar.findChild<QLabel*>("ipb_labelDeviceTypeValue")->toolTip(), c.shown)
            << c.edition << " " << c.model.toStdString();
    }

    // Edition 16: the video rows with a range use its table, without one the general table.
    ConfigInfo::setVersionTypeForTesting(16);
    bar.setVideoInfoWithRange(sixteenModel, "1KB", "t0", "t1", "640*512", 0.0f, 100.0f);
    EXPECT_EQ(bar.findChild<QLabel*>("ipb_labelDeviceTypeValue")->toolTip(), sixteen.first());
    // The expected name falls back to Camera, so the check holds whether or not the general table
    // knows this model.
    bar.setVideoInfo(sixteenModel, "1KB", "t0", "t1", "640*512");
    EXPECT_EQ(bar.findChild<QLabel*>("ipb_labelDeviceTypeValue")->toolTip(),
              general.value(sixteenModel, QStringLiteral("Camera")));
}

TEST_F(ImageParamBarTest, VideoModeShowsFewerRowsAndAnotherTitle)
{
    bar.show();
    // Has no effect yet, since the range row can be hidden in video mode only; the same call is
    // repeated below once that mode is on.
    bar.setMeasureRangeVisible(false);
    EXPECT_FALSE(rowHidden("frame_MeasureTemperRange")) << "outside video mode the range row stays";
    bar.setVideoMode(true);
    EXPECT_EQ(value("ipb_labelTitle"), "VIDEO_ANALYSE_VIDEO_PARAM");
    for (const char* row : {"ipb_MarkFrame", "frame_DeviceSN", "frame_Lens", "frame_MeasureArea", "frame_VLResolution"})
        EXPECT_TRUE(rowHidden(row)) << row;
    EXPECT_FALSE(rowHidden("frame_IRResolution"));
    bar.setMeasureRangeVisible(false);
    EXPECT_TRUE(rowHidden("frame_MeasureTemperRange"));
    bar.setFileInfoVisible(false);
    for (const char* row : {"frame_FileSize", "frame_ShootTime", "frame_ModifyTime"})
        EXPECT_TRUE(rowHidden(row)) << row;

    bar.setVideoInfoWithRange("QXa-05", "12KB", "2024-01-01 00:00:00", "2024-01-02 00:00:00", "640*512", -20.0f,
                              120.0f);
    // Video facts come as finished texts and not from a file, so they can be read without waiting.
    EXPECT_EQ(value("ipb_labelFileSizeValue"), "12KB");
    EXPECT_EQ(value("ipb_labelMeasureTemperRangeValue"), "-20.0~120.0PUBLIC_TEMP_UNIT_CELSIUS");
    bar.setVideoInfo("QXa-05", "13KB", "a", "b", "320*240");
    EXPECT_EQ(value("ipb_labelIRResolutionValue"), "320*240");
    // setVideoInfo takes no range, and the one from the call before stays on show.
    EXPECT_EQ(value("ipb_labelMeasureTemperRangeValue"), "-20.0~120.0PUBLIC_TEMP_UNIT_CELSIUS");

    bar.setVideoMode(false);
    EXPECT_EQ(value("ipb_labelTitle"), "IMAGE_PARAM_BAR_TITLE");
    EXPECT_TRUE(rowHidden("frame_DeviceSN")) << "leaving video mode restores only the title";
}

} // namespace
