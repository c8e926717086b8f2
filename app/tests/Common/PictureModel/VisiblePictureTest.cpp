/*
 * Checks how the visible-light companion of an infrared file is found by name, decoded, turned
 * upright and recorded in the image's parameters. Picture bytes are built in memory, written to a
 * temporary folder under the companion's name and then loaded by giving the infrared path, so no
 * infrared file is created. The test of formats and bounds also hands the same bytes straight to
 * decodeEmbeddedPicture, as both ways in must agree. The last test runs several loads on one
 * InfraredImage, so each step builds on the fields left by the one before.
 */
#include "Common/PictureModel/VisiblePicture.h"
#include "Common/PictureModel/InfraredImage.h"

#include "AppTestSupport.h"
#include "InfraredImageTestAccess.h"
#include "PictureBytes.h"

#include "calorix/testsupport/TempDir.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>

#include <gtest/gtest.h>

namespace {

using calorix::apptest::encodePicture;
using calorix::apptest::jpegWithOrientation;
using calorix::apptest::pngHeader;
using calorix::apptest::writeFile;

// A 4 x 2 picture whose corners can be told apart after a turn: top left red, top right green,
// bottom left blue, bottom right white.
QImage cornerPicture()
{
    QImage picture(4, 2, QImage::Format_RGB32);
    picture.fill(Qt::black);
    picture.setPixelColor(0, 0, Qt::red);
    picture.setPixelColor(3, 0, Qt::green);
    picture.setPixelColor(0, 1, Qt::blue);
    picture.setPixelColor(3, 1, Qt::white);
    return picture;
}

// The smallest GIF: one black pixel.
QByteArray gifPixel()
{
    // The length is given because the data holds zero bytes: measured as a C string it would end
    // after seven bytes, at the first zero.
    return QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff"
                      "\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3b",
                      35);
}

// Each channel may be off by up to 39, since JPEG does not give colours back exactly; the corner
// colours differ by 255 in at least one channel, so they still cannot be confused.
bool isColour(const QImage& picture, int x, int y, Qt::GlobalColor colour)
{
    const QColor pixel = picture.pixelColor(x, y);
    const QColor expected(colour);
    return qAbs(pixel.red() - expected.red()) < 40 && qAbs(pixel.green() - expected.green()) < 40 &&
           qAbs(pixel.blue() - expected.blue()) < 40;
}

TEST(VisiblePicture, CompanionNames)
{
    // An empty companion means the name has none. Only the start of the file name counts, in
    // capitals, and only the prefix is exchanged: IRIS becomes VISS, while a folder called IRI_dir
    // changes nothing.
    const struct {
        const char* infrared;
        const char* companion;
    } cases[] = {
        {"/a/IRI_0001.jpg", "/a/VIS_0001.jpg"},
        {"/a/SRIR_20240101.jpg", "/a/SRVI_20240101.jpg"},
        {"/a/PIR_7.jpg", "/a/PVI_7.jpg"},
        {"/a/IRIS.jpg", "/a/VISS.jpg"},
        {"/a/xIRI_0001.jpg", ""},
        {"/a/iri_0001.jpg", ""},
        {"/a/VIS_0001.jpg", ""},
        {"/IRI_dir/photo.jpg", ""},
        {"IRI_0002.jpg", "VIS_0002.jpg"},
        {"/a/SPIR_1.jpg", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(visibleCompanionPath(QString::fromUtf8(c.infrared)), QString::fromUtf8(c.companion)) << c.infrared;
}

TEST(VisiblePicture, CompanionOrientationIsApplied)
{
    // EXIF orientations: 6 (rotate-90) turns clockwise, red to the top right; 8 (rotate-270)
    // counter-clockwise, red to the bottom left; 3 half way. Mirrored ones (2, 5, 7) stay as stored.
    const struct {
        int orientation;
        // Size and place of red are in pixels of the 4 x 2 picture; the checks multiply them by
        // the scale of 10.
        QSize size;
        QPoint red;
    } cases[] = {
        {1, QSize(4, 2), QPoint(0, 0)}, {6, QSize(2, 4), QPoint(1, 0)}, {8, QSize(2, 4), QPoint(0, 3)},
        {3, QSize(4, 2), QPoint(3, 1)}, {2, QSize(4, 2), QPoint(0, 0)}, {5, QSize(4, 2), QPoint(0, 0)},
        {7, QSize(4, 2), QPoint(0, 0)},
    };
    calorix::testsupport::TempDir folder;
    const QString infrared = QString::fromStdString(folder.filePath("IRI_0001.jpg"));
    const QImage original = cornerPicture().scaled(40, 20); // large enough for JPEG blocks
    for (const auto& c : cases) {
        // Each round overwrites the same companion, so the loader must read the file afresh every
        // time.
        writeFile(QString::fromStdString(folder.filePath("VIS_0001.jpg")),
                  jpegWithOrientation(original, c.orientation));
        QImage picture;
        ASSERT_EQ(loadCompanionPicture(infrared, &picture), CompanionPictureResult::Loaded) << c.orientation;
        EXPECT_EQ(picture.size(), c.size * 10) << c.orientation;
        // Looks at the middle of the 10 x 10 square that one source pixel became, away from edges
        // where JPEG mixes neighbours. For orientation 6, red at (1, 0) is read at (15, 5) of a 20
        // x 40 picture.
        EXPECT_TRUE(isColour(picture, c.red.x() * 10 + 5, c.red.y() * 10 + 5, Qt::red)) << c.orientation;
    }
}

TEST(VisiblePicture, OnlyBoundedJpegAndPngAreDecoded)
{
    const QImage picture = cornerPicture();
    // The bound is 8192 pixels a side and includes 8192 itself; 8193 is refused in either
    // direction, however few pixels the picture has in all. One bit per pixel keeps these cases
    // small.
    const struct {
        const char* name;
        QByteArray bytes;
        bool decoded;
    } cases[] = {
        {"png", encodePicture(picture, "png"), true},
        {"jpeg", encodePicture(picture, "jpeg"), true},
        {"bmp", encodePicture(picture, "bmp"), false},
        {"gif", gifPixel(), false},
        {"widest png", encodePicture(QImage(8192, 1, QImage::Format_Mono), "png"), true},
        {"too wide png", encodePicture(QImage(8193, 1, QImage::Format_Mono), "png"), false},
        {"too tall png", encodePicture(QImage(1, 8193, QImage::Format_Mono), "png"), false},
        // Decoding this would need 120 GB; the header alone refuses it.
        {"huge png header", pngHeader(200000, 200000), false},
        {"garbage", QByteArray(100, '\x42'), false},
        {"empty", QByteArray(), false},
    };
    QBuffer hugeHeader;
    hugeHeader.setData(pngHeader(200000, 200000));
    // Shows that the header parses. Otherwise the huge case could be refused as mere garbage and
    // would prove nothing about the bound.
    ASSERT_EQ(QImageReader(&hugeHeader).size(), QSize(200000, 200000)) << "the decoder sees the claimed size";

    calorix::testsupport::TempDir folder;
    const QString infrared = QString::fromStdString(folder.filePath("PIR_1.jpg"));
    for (const auto& c : cases) {
        EXPECT_EQ(decodeEmbeddedPicture(c.bytes).isNull(), !c.decoded) << c.name;
        // A companion file is judged by its content, whatever its extension.
        writeFile(QString::fromStdString(folder.filePath("PVI_1.jpg")), c.bytes);
        QImage loaded;
        // The file exists in every round, so a refusal has to be reported as Unreadable.
        EXPECT_EQ(loadCompanionPicture(infrared, &loaded),
                  c.decoded ? CompanionPictureResult::Loaded : CompanionPictureResult::Unreadable)
            << c.name;
        EXPECT_EQ(loaded.isNull(), !c.decoded) << c.name;
    }
}

TEST(VisiblePicture, PictureFieldsFollowTheCompanion)
{
    calorix::testsupport::TempDir folder;
    InfraredImage image;
    // A reference into the image's own parameters, so the checks below see what each load has just
    // written.
    IMAGE_BASE_PARAM& base = InfraredImageTestAccess::parameters(image).base;
    // The result tells whether a companion file was there, not whether it could be decoded: the
    // GIF further down also gives true.
    const auto load = [&image](const std::string& path) {
        return InfraredImageTestAccess::loadVisibleCompanion(image, QString::fromStdString(path));
    };
    // No companion: the fields stay as they were.
    base.visibleWidth = 77;
    base.visiblePresent = 1;
    // Two ways to have no companion: the first name has one but the file is missing, the second
    // name has none because of its small letters.
    EXPECT_FALSE(load(folder.filePath("IRI_0001.jpg")));
    EXPECT_FALSE(load(folder.filePath("iri_0001.jpg")));
    EXPECT_EQ(base.visibleWidth, 77);

    writeFile(QString::fromStdString(folder.filePath("VIS_0001.jpg")), encodePicture(cornerPicture(), "png"));
    EXPECT_TRUE(load(folder.filePath("IRI_0001.jpg")));
    EXPECT_EQ(base.visibleWidth, 4);
    EXPECT_EQ(base.visibleHeight, 2);
    EXPECT_EQ(base.visiblePresent, 1);
    InfraredImageTestAccess::open(image, 1, 2, 2);
    const QImage visible = image.getVisibleImage();
    EXPECT_EQ(visible.size(), QSize(4, 2));
    // The byte count is that of the decoded picture in memory, not of the PNG file.
    EXPECT_EQ(base.visibleByteCount, int(visible.sizeInBytes()));
    EXPECT_EQ(image.getVisibleImageSize(), base.visibleByteCount);

    // An unreadable companion clears them.
    writeFile(QString::fromStdString(folder.filePath("VIS_0001.jpg")), gifPixel());
    // The 4 x 2 picture of the earlier load must not survive this one, neither in the fields nor
    // in what getVisibleImage returns.
    EXPECT_TRUE(load(folder.filePath("IRI_0001.jpg")));
    EXPECT_EQ(base.visibleWidth, 0);
    EXPECT_EQ(base.visibleHeight, 0);
    EXPECT_EQ(base.visibleByteCount, 0);
    EXPECT_EQ(base.visiblePresent, 0);
    EXPECT_TRUE(image.getVisibleImage().isNull());
    EXPECT_EQ(image.getVisibleImageSize(), 0);
}

} // namespace
