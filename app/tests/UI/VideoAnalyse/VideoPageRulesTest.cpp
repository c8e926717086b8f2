// The video page's rules apart from its widgets: palette lists and icons, record types, playback
// times, file sizes, picture names, the fixed-frame start and the JPEG header walk with the splice.

#include "Common/UserFiles/RoomJob.h"
#include "Common/UserFiles/UserFileOperations.h"
#include "DeviceManage/CameraControl.h"
#include "UI/Common/DisplayHelpers.h"
#include "UI/VideoAnalyse/VideoCaptureRules.h"
#include "UI/VideoAnalyse/VideoPaletteList.h"
#include "UI/VideoAnalyse/VideoPlaybackRules.h"

#include "calorix/testsupport/TempDir.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace calorix::apptest {
namespace {

using testsupport::TempDir;

// Calls the page's rules as free functions with fixed inputs and compares the answers with literal
// values, so no page, camera or player is built. Most tests walk a table of cases and print the
// row's input or name when it fails. The naming test also needs a real folder, because the choice
// of a free name depends on which files exist. The JPEG tests build their input in memory: bytes()
// writes segments by hand, and jpegOf() encodes a real picture. No state passes from one test to
// another, so they can run in any order.
TEST(VideoPaletteListTest, FamiliesListTheirPalettesAndIcons)
{
    struct Case {
        int family;
        int count;
        const char* first;
        // A position in the family's own list, which may lie outside it: family 4 has 8 palettes,
        // and both 9 and -1 fall back to the icon of its first, black hot.
        int iconIndex;
        const char* icon;
    };
    const Case cases[] = {
        {0, 12, "IMAGE_ANALYSE_WHITE_HOT", 1, "tool_palette_03_Fulgurite.png"},
        {3, 6, "IMAGE_ANALYSE_WHITE_HOT", 5, "tool_palette_13_RainBow3.png"},
        {4, 8, "IMAGE_ANALYSE_BLACK_HOT", 9, "tool_palette_01_BlackHot.png"},
        {4, 8, "IMAGE_ANALYSE_BLACK_HOT", -1, "tool_palette_01_BlackHot.png"},
        {7, 1, "IMAGE_ANALYSE_RAINBOW_TWO", 5, "tool_palette_12_RainBow2.png"},
        {9, 10, "IMAGE_ANALYSE_WHITE_HOT", 9, "tool_palette_01_BlackHot.png"},
        {10, 12, "IMAGE_ANALYSE_WHITE_HOT", 11, "tool_palette_20_Sepia.png"},
        {11, 12, "IMAGE_ANALYSE_WHITE_HOT", 10, "tool_palette_22_BlueHot.png"},
        {12, 12, "IMAGE_ANALYSE_WHITE_HOT", 0, "tool_palette_00_WhiteHot.png"},
        {13, 12, "IMAGE_ANALYSE_WHITE_HOT", 0, "tool_palette_00_WhiteHot.png"},
        {14, 7, "IMAGE_ANALYSE_RED_HOT", 0, "tool_palette_16_Tint3.png"},
        {15, 12, "IMAGE_ANALYSE_WHITE_HOT", 0, "tool_palette_00_WhiteHot.png"},
    };
    for (const Case& item : cases) {
        const QVector<const char*> keys = videoPaletteNameKeys(item.family);
        EXPECT_EQ(keys.size(), item.count) << "family " << item.family;
        // value(0) gives a null pointer for an empty list, so a family without palettes fails the
        // comparison instead of reading out of range.
        EXPECT_STREQ(keys.value(0), item.first) << "family " << item.family;
        EXPECT_EQ(videoPaletteIconFile(item.family, item.iconIndex), QString::fromLatin1(item.icon))
            << "family " << item.family << " index " << item.iconIndex;
    }
    // The table checks names at index 0; this one pins a later name, since families 10 and 11 both
    // begin with white hot and have 12 entries.
    EXPECT_STREQ(videoPaletteNameKeys(10).value(10), "IMAGE_ANALYSE_BLUE_HOT");
}

TEST(VideoPlaybackRulesTest, RecordTypesStripOnlyTheEndOfThePath)
{
    const QString label = QStringLiteral("Record file");
    struct Case {
        const char* filter;
        const char* path;
        // The number behind the target's files value: 1 for MP4, 2 for irov and 3, their sum, for
        // both.
        int type;
        // The path without an ending that the chosen filter strips. Case does not matter, so .IROV
        // goes too, but walk.mp4 keeps its ending under the irov filter and under the combined
        // one.
        const char* base;
    };
    const Case cases[] = {
        {"Record file(*.mp4)", "/v/walk.mp4", 1, "/v/walk"},
        {"Record file(*.irov)", "/v/walk.mp4", 2, "/v/walk.mp4"},
        {"Record file(*.irov *.mp4)", "/v/walk.mp4", 3, "/v/walk.mp4"},
        {"Record file(*.irov *.mp4)", "/v/walk.IROV", 3, "/v/walk"},
        {"Record file(*.irov)", "/v/walk.irov", 2, "/v/walk"},
        {"Record file(*.mp4)", "/v/clips.mp4/walk", 1, "/v/clips.mp4/walk"},
        {"Record file(*.mp4)", "/v/clips.mp4/walk.MP4", 1, "/v/clips.mp4/walk"},
    };
    for (const Case& item : cases) {
        const CameraControl::RecordTarget target =
            CameraControl::recordTarget(QString::fromLatin1(item.filter), label, QString::fromLatin1(item.path));
        EXPECT_EQ(int(target.files), item.type) << item.filter << " " << item.path;
        EXPECT_EQ(target.basePath, QString::fromLatin1(item.base)) << item.filter << " " << item.path;
    }
    // The three entries are the very texts the rows above pass in as the chosen filter, so the
    // list and its reading must change together. Two semicolons separate entries in a Qt file
    // dialog.
    EXPECT_EQ(CameraControl::recordFilters(label),
              QStringLiteral("Record file(*.irov);;Record file(*.mp4);;Record file(*.irov *.mp4)"));
}

TEST(VideoPlaybackRulesTest, SpeedsTimesAndSizes)
{
    // Indexes 7 and -1 lie outside the four speeds and play at normal rate.
    const std::vector<std::pair<int, float>> speeds = {{0, 1.0f}, {1, 1.2f}, {2, 1.5f},
                                                       {3, 2.0f}, {7, 1.0f}, {-1, 1.0f}};
    for (const auto& [index, rate] : speeds)
        EXPECT_EQ(videoplayback::speedRate(index), rate) << index;

    // Durations are in microseconds: 90,000,000 is 1 min 30 s.
    const qint64 ninetySeconds = 90000000;
    EXPECT_EQ(videoplayback::playerTotalTime(ninetySeconds), QTime(0, 1, 30));
    // The position is in thousandths of the whole video, so 500 is half of 90 s and 1000 is its
    // end.
    EXPECT_EQ(videoplayback::playerPlayTime(ninetySeconds, 500), QTime(0, 0, 45));
    EXPECT_EQ(videoplayback::playerPlayTime(ninetySeconds, 1000), QTime(0, 1, 30));
    // A picture's own time: frame 25 at 25 fps is 1 s (thousandths of a 3 s video would give 0.999 s).
    const std::pair<qint64, QTime> pictureTimes[] = {
        {0, QTime(0, 0)},         {-40000, QTime(0, 0)},     {960000, QTime(0, 0, 0, 960)},
        {999600, QTime(0, 0, 1)}, {1000000, QTime(0, 0, 1)}, {61999000, QTime(0, 1, 1, 999)}};
    // Microseconds are rounded to the nearest millisecond, not cut: 999,600 is 999.6 ms and shows
    // as 1 s. A position before the start shows as zero.
    for (const auto& [positionUs, time] : pictureTimes)
        EXPECT_EQ(videoplayback::playerPositionTime(positionUs), time) << positionUs;
    // 99 / 25 is 3.96 s, and the fraction is dropped, unlike the rounding of a picture's own time
    // above.
    EXPECT_EQ(videoplayback::recordPlayTime(99, 25.0), QTime(0, 0, 3));
    EXPECT_EQ(videoplayback::recordPlayTime(10, 0.0), QTime(0, 0)) << "no rate, no time";
    // Past 2^31 s, the time goes round the clock face as shorter ones do.
    EXPECT_EQ(videoplayback::recordPlayTime(2147483647, 0.5), QTime(0, 0).addSecs(int(4294967294LL % 86400)));

    // A megabyte is 1024 x 1024 bytes here: 1,572,864 / 1,048,576 = 1.5.
    EXPECT_EQ(videoplayback::fileSizeText(1572864), QStringLiteral("1.5MB"));
    EXPECT_EQ(videoplayback::fileSizeText(1023), QStringLiteral("0.0MB"));
}

TEST(VideoPlaybackRulesTest, SmallFramesAreDoubledAndLargeOnesShrink)
{
    const struct {
        QSize frame;
        QSize canvas;
        // Growth goes by whole factors up to 2, shrinking by halves. For 1280x1024 in 600x400 the
        // ratios are 0.47 and 0.39; the smaller decides, 0.5 is too large and 0.25 fits. An empty
        // frame or canvas gives 1.
        float zoom;
    } cases[] = {
        {{160, 120}, {1000, 700}, 2.0f},                                  // 5 would fit: at most 2
        {{160, 64}, {300, 600}, 1.0f},                                    // the width limits
        {{384, 288}, {1000, 700}, 2.0f}, {{640, 512}, {1000, 700}, 1.0f}, // 1.37 is no whole factor
        {{640, 512}, {640, 512}, 1.0f},  {{1280, 1024}, {1000, 700}, 0.5f}, {{1280, 1024}, {600, 400}, 0.25f},
        {{0, 0}, {1000, 700}, 1.0f},     {{160, 120}, {0, 0}, 1.0f},
    };
    for (const auto& row : cases) {
        // Exact comparison is sound because 2, 1, 0.5 and 0.25 have exact float values.
        EXPECT_EQ(videoplayback::frameZoom(row.frame, row.canvas), row.zoom)
            << row.frame.width() << "x" << row.frame.height() << " in " << row.canvas.width() << "x"
            << row.canvas.height();
    }
}

TEST(VideoCaptureRulesTest, AutomaticNamesNeverReplaceAFile)
{
    TempDir dir;
    const QString folder = QString::fromStdString(dir.path());
    // The single-digit hour, minute and second show that the name pads each to two digits: 9, 5, 7
    // becomes 090507.
    const LocalDateTime time{2026, 12, 14, 9, 5, 7};
    const QString first = videocapture::automaticPicturePath(folder, time);
    EXPECT_EQ(first, folder + QStringLiteral("/IRI_20261214_090507.jpg"));
    // The count includes the plain name, so 3 gives that name and then _2 and _3; there is no _1.
    const QStringList candidates = videocapture::freePictureCandidates(first, 3);
    EXPECT_EQ(candidates, (QStringList{first, folder + QStringLiteral("/IRI_20261214_090507_2.jpg"),
                                       folder + QStringLiteral("/IRI_20261214_090507_3.jpg")}));
    // The free one is chosen in the room, as the page chooses it.
    const auto freeName = [&candidates] {
        // The job holds a share of the result and its own copy of the list, so neither depends on
        // how long this lambda's frame lives.
        auto chosen = std::make_shared<QString>();
        // An ASSERT_ macro cannot stand here, as it returns without a value and this lambda
        // returns a string.
        EXPECT_EQ(
            runInRoom([chosen, candidates](RoomCall& call) { *chosen = userfiles::firstFreePath(candidates, call); }),
            RoomOutcome::Done);
        return *chosen;
    };
    EXPECT_EQ(freeName(), first);
    // Opening for writing creates an empty file, and the temporary QFile closes it at the end of
    // the statement. Its existence is enough to take the name.
    QFile(first).open(QIODevice::WriteOnly);
    EXPECT_EQ(freeName(), candidates.at(1));
    QFile(candidates.at(1)).open(QIODevice::WriteOnly);
    EXPECT_EQ(freeName(), candidates.at(2));

    // A suffix only in a folder's name is none; a name without one takes the numbers at its end.
    EXPECT_EQ(videocapture::freePictureCandidates(QStringLiteral("/p.d/shot"), 2),
              (QStringList{QStringLiteral("/p.d/shot"), QStringLiteral("/p.d/shot_2")}));

    EXPECT_EQ(videocapture::withJpegSuffix(QStringLiteral("/p/a")), QStringLiteral("/p/a.jpg"));
    // An existing suffix is recognised in capitals and kept as written, so no second .jpg is
    // added.
    EXPECT_EQ(videocapture::withJpegSuffix(QStringLiteral("/p/a.JPG")), QStringLiteral("/p/a.JPG"));
}

TEST(VideoCaptureRulesTest, FoldersAndSuffixesComeFromThePathsText)
{
    const struct {
        const char* path;
        const char* folder;
        // The text after the last dot of the file name, without the dot and in its own case. A dot
        // in a folder's name does not count, while the leading dot of .hidden does.
        const char* suffix;
    } cases[] = {
        {"/home/u/curves.csv", "/home/u", "csv"},
        {"/home/u.v/curves", "/home/u.v", ""},
        {"/shot.JPG", "/", "JPG"},
        {"/home/u/.hidden", "/home/u", "hidden"},
        {"relative.png", "", "png"},
        {"/home/u/archive.tar.gz", "/home/u", "gz"},
    };
    for (const auto& c : cases) {
        // A file directly under the root keeps "/" as its folder, which differs from the empty
        // folder of a bare relative name.
        EXPECT_EQ(folderOf(QLatin1String(c.path)), QLatin1String(c.folder)) << c.path;
        EXPECT_EQ(videocapture::suffixOf(QLatin1String(c.path)), QLatin1String(c.suffix)) << c.path;
    }
}

TEST(VideoCaptureRulesTest, FixedFrameStartsWhenTheClockCrossesItsStart)
{
    const QTime start(0, 0, 10);
    struct Case {
        // The clock at the check before; an invalid time means there was none. Then a clock
        // standing exactly at the start counts as crossing, but one already at 12 s does not.
        QTime previous;
        QTime current;
        bool crossed;
    };
    const Case cases[] = {
        {QTime(0, 0, 9), QTime(0, 0, 10), true},
        {QTime(0, 0, 9, 500), QTime(0, 0, 11), true}, // 1.5 x: the exact second is skipped
        {QTime(0, 0, 8), QTime(0, 0, 9, 999), false},
        {QTime(0, 0, 10), QTime(0, 0, 11), false}, // crossed on an earlier check
        {QTime(), QTime(0, 0, 10), true},
        {QTime(), QTime(0, 0, 12), false},
    };
    for (const Case& item : cases)
        EXPECT_EQ(videocapture::hasCrossed(item.previous, item.current, start), item.crossed)
            << item.previous.toString().toStdString() << " -> " << item.current.toString().toStdString();
}

// Takes int values because 0xff in a list of signed char would be a narrowing error. Building byte
// by byte also keeps the zeros, at which a C string would end.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int value : values)
        out.append(char(value));
    return out;
}

TEST(VideoCaptureRulesTest, HeaderLengthWalksTheSegmentsWithinTheData)
{
    // A segment's length is big-endian and counts its own two bytes but not the marker: 0x0010 is
    // 2 + 14, so this segment takes 18 bytes, and app2 below takes 10.
    const QByteArray app1 = bytes({0xff, 0xe1, 0x00, 0x10}) + QByteArray(14, 'a');
    const QByteArray app2 = bytes({0xff, 0xe2, 0x00, 0x08}) + QByteArray(6, 'b');
    // A quantisation table is no application or comment segment, so the walk stops in front of it
    // and leaves it to the picture.
    const QByteArray quantisation = bytes({0xff, 0xdb, 0x00, 0x04, 0, 0});
    const QByteArray start = bytes({0xff, 0xd8});
    struct Case {
        const char* name;
        QByteArray data;
        // Bytes from the start marker up to the first segment that belongs to the picture: 2 + 18
        // + 10 = 30 in the first row. Zero means the header could not be walked to such a segment.
        int length;
    };
    const Case cases[] = {
        {"two application segments", start + app1 + app2 + quantisation, 30},
        {"no application segment", start + quantisation, 2},
        {"comment first", start + bytes({0xff, 0xfe, 0x00, 0x05, 'h', 'i', '!'}) + quantisation, 9},
        {"marker 0xfff0", start + bytes({0xff, 0xf0, 0x00, 0x02}) + quantisation, 6},
        {"truncated inside a segment", start + app1.left(8), 0},
        {"ends after the segments", start + app1, 0},
        {"length past the end", start + bytes({0xff, 0xe1, 0x7f, 0xff, 1, 2}) + quantisation, 0},
        {"length below two", start + bytes({0xff, 0xe1, 0x00, 0x01}) + quantisation, 0},
        {"no start marker", bytes({0x00, 0x00}) + quantisation, 0},
    };
    // The size goes along with the pointer because the data contains zero bytes and has no other
    // end.
    for (const Case& item : cases)
        EXPECT_EQ(videocapture::getJpegHeaderLength(item.data.constData(), item.data.size()), item.length) << item.name;
    EXPECT_EQ(videocapture::getJpegHeaderLength(nullptr, 10), 0);
}

QByteArray jpegOf(const QImage& image)
{
    QByteArray encoded;
    QBuffer buffer(&encoded);
    // The buffer writes straight into encoded, and having no file name to tell the format, save()
    // must be given it.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return encoded;
}

TEST(VideoCaptureRulesTest, TheRepaintedPictureGetsTheCameraHeaderBack)
{
    QImage picture(16, 8, QImage::Format_RGB888);
    picture.fill(Qt::red);
    const QByteArray repainted = jpegOf(picture);
    // The camera's file: its own application segment after the start marker, then a picture.
    const QByteArray cameraSegment = bytes({0xff, 0xe5, 0x00, 0x06, 'C', 'A', 'M', '!'});
    // The inserted segment is 8 bytes, a marker and a length of 6 that covers itself and four
    // letters. It goes behind the two-byte start marker, so the camera's header is 8 bytes longer
    // than the repainted picture's.
    const QByteArray camera = repainted.left(2) + cameraSegment + repainted.mid(2);

    const QByteArray spliced = videocapture::withCameraHeader(repainted, camera);
    const int cameraHeader = videocapture::getJpegHeaderLength(camera.constData(), camera.size());
    EXPECT_EQ(spliced.left(cameraHeader), camera.left(cameraHeader)) << "the camera's segments, byte for byte";
    // Matching header bytes alone would not show that the picture behind them survived, so the
    // result is decoded too.
    EXPECT_FALSE(QImage::fromData(spliced).isNull());
    EXPECT_EQ(videocapture::withCameraHeader(spliced, camera), spliced) << "carries it already";

    // A camera file without a readable header, or a repainted one without a picture behind its
    // header, leaves the picture as it is.
    EXPECT_EQ(videocapture::withCameraHeader(repainted, bytes({0xff, 0xd8, 0xff, 0xe1, 0x7f})), repainted);
    // The two bytes past the header keep the next segment's marker and cut off everything behind
    // it.
    const QByteArray headerOnly =
        repainted.left(videocapture::getJpegHeaderLength(repainted.constData(), repainted.size()) + 2);
    EXPECT_EQ(videocapture::withCameraHeader(headerOnly, camera), headerOnly);
}

} // namespace
} // namespace calorix::apptest
