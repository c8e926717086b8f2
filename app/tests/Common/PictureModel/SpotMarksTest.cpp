/*
 * Checks the marks drawn at a picture's hottest and coldest pixels by probing single pixels of
 * flat grey pictures. The first two tests call drawSpotMarks directly with a mode and two points.
 * The last one goes through InfraredImage, whose measured positions and the mode set by
 * setSpotMarkMode decide what getMarkedIrImage draws. That mode outlives the call that sets it, so
 * a test that changes it has to put it back.
 */
#include "Common/PictureModel/SpotMarks.h"
#include "Common/PictureFiles/PictureFileKind.h"
#include "Common/PictureModel/InfraredImage.h"

#include "InfraredImageTestAccess.h"

#include <QColor>

#include <gtest/gtest.h>

namespace {

using Access = InfraredImageTestAccess;

const QRgb kGrey = qRgb(128, 128, 128);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kBlack = qRgb(0, 0, 0);

QImage greyPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(kGrey);
    return picture;
}

QRgb pixelAt(const QImage& picture, int x, int y)
{
    // Forces the alpha byte to opaque, because the qRgb constants carry alpha 255 and the
    // comparison covers all four bytes.
    return picture.pixel(x, y) | 0xFF000000u;
}

// The mark's point, its four arms (5 pixels off), and black beside an arm (the wider outline).
void expectMark(const QImage& picture, const QPoint& at, QRgb colour, const char* name)
{
    const int x = at.x();
    const int y = at.y();
    EXPECT_EQ(pixelAt(picture, x, y), colour) << name << " point";
    const QPoint arms[] = {{x - 5, y}, {x + 5, y}, {x, y - 5}, {x, y + 5}};
    for (const QPoint& arm : arms) {
        if (!picture.rect().contains(arm))
            continue;
        EXPECT_EQ(pixelAt(picture, arm.x(), arm.y()), colour) << name << " arm " << arm.x() << "," << arm.y();
    }
    // The probes sit at x + 5 and x + 10, and one row above y, so a caller needs y of at least 1
    // and more than 10 columns right of the point. Black on one side of the arm is enough.
    const bool outlineAbove = pixelAt(picture, x + 5, y - 1) == kBlack;
    const bool outlineBelow = y + 1 < picture.height() && pixelAt(picture, x + 5, y + 1) == kBlack;
    EXPECT_TRUE(outlineAbove || outlineBelow) << name << " outline";
    EXPECT_EQ(pixelAt(picture, x + 10, y), kGrey) << name << " nothing beyond the arm";
}

TEST(SpotMarks, ModesDrawTheirMarks)
{
    const QPoint maximum(10, 10);
    const QPoint minimum(30, 30);
    QImage both = greyPicture(44, 44);
    drawSpotMarks(&both, SpotMarksBoth, maximum, minimum);
    expectMark(both, maximum, kRed, "both: maximum");
    expectMark(both, minimum, kBlue, "both: minimum");

    QImage onlyMaximum = greyPicture(44, 44);
    drawSpotMarks(&onlyMaximum, SpotMarksMaximum, maximum, minimum);
    expectMark(onlyMaximum, maximum, kRed, "maximum");
    EXPECT_EQ(pixelAt(onlyMaximum, 30, 30), kGrey);

    QImage onlyMinimum = greyPicture(44, 44);
    drawSpotMarks(&onlyMinimum, SpotMarksMinimum, maximum, minimum);
    expectMark(onlyMinimum, minimum, kBlue, "minimum");
    EXPECT_EQ(pixelAt(onlyMinimum, 10, 10), kGrey);

    // 7 and -1 must leave the picture untouched, just as SpotMarksHidden does.
    for (int mode : {int(SpotMarksHidden), 7, -1}) {
        QImage hidden = greyPicture(44, 44);
        drawSpotMarks(&hidden, mode, maximum, minimum);
        EXPECT_EQ(hidden, greyPicture(44, 44)) << "mode " << mode;
    }
}

TEST(SpotMarks, BlueEndsOnTopAndMarksClipAtTheEdge)
{
    QImage same = greyPicture(30, 30);
    // With both marks on one pixel, the one drawn last shows, so a blue result fixes the drawing
    // order.
    drawSpotMarks(&same, SpotMarksBoth, QPoint(15, 15), QPoint(15, 15));
    expectMark(same, QPoint(15, 15), kBlue, "same pixel");

    // At (0, 0) the left and upper arms fall outside the picture. expectMark would read row -1
    // here, so the remaining arms are probed directly.
    QImage corner = greyPicture(30, 30);
    drawSpotMarks(&corner, SpotMarksMaximum, QPoint(0, 0), QPoint(20, 20));
    EXPECT_EQ(pixelAt(corner, 0, 0), kRed);
    EXPECT_EQ(pixelAt(corner, 5, 0), kRed) << "right arm";
    EXPECT_EQ(pixelAt(corner, 0, 5), kRed) << "lower arm";
}

TEST(SpotMarks, MarkedPictureUsesTheInfraredPositionsOnAnyPicture)
{
    InfraredImage image;
    Access::open(image, PictureFileKindGrid, 40, 30);
    // Four bytes per pixel, all 128, give kGrey whatever the channel order; pixelAt evens out the
    // alpha.
    std::fill(Access::display(image).data(), Access::display(image).data() + 40 * 30 * 4, uchar(128));
    Access::measureTempParam(image).maxPosition = QPoint(10, 10);
    Access::measureTempParam(image).minPosition = QPoint(25, 20);
    const QImage before = image.getIrImage();

    // No mode handed in by the program: both marks.
    const QImage marked = image.getMarkedIrImage(QImage());
    EXPECT_EQ(marked.size(), QSize(40, 30));
    expectMark(marked, QPoint(10, 10), kRed, "maximum");
    expectMark(marked, QPoint(25, 20), kBlue, "minimum");
    EXPECT_EQ(image.getIrImage(), before) << "the display is left alone";

    // A fused picture of another size is marked at the same pixels, unscaled.
    const QImage fused = greyPicture(80, 60);
    const QImage markedFused = image.getMarkedIrImage(fused);
    EXPECT_EQ(markedFused.size(), QSize(80, 60));
    expectMark(markedFused, QPoint(10, 10), kRed, "fused maximum");
    EXPECT_EQ(fused, greyPicture(80, 60)) << "the given picture is left alone";

    // The mode the program hands in decides at the next call.
    setSpotMarkMode(SpotMarksMinimum);
    const QImage onlyMinimum = image.getMarkedIrImage(QImage());
    // The mode goes back to both before the checks, so that later tests find it as this one did.
    setSpotMarkMode(SpotMarksBoth);
    expectMark(onlyMinimum, QPoint(25, 20), kBlue, "minimum only");
    EXPECT_EQ(pixelAt(onlyMinimum, 10, 10), pixelAt(before, 10, 10)) << "no maximum mark";
}

} // namespace
