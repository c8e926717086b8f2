// The report picture frames: layout at every scale, the colour scale's texts and strip, the camera
// name by edition, the placeholder, hidden and shown grabs, the double click, and the export drawing
// its pictures through them.

#include "Common/CommonTables.h"
#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/TranslateKey.h"
#include "ReportDocument/OrvelReportDocument.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportExport.h"
#include "ReportDocument/ReportPage.h"
#include "ReportDocument/ReportRecords.h"
#include "UI/ReportEdit/ReportFrameRenderer.h"
#include "UI/ReportEdit/ReportImageSimpleWidgetBar.h"
#include "UI/ReportEdit/ReportImageWidgetBar.h"

#include "ReportTestSupport.h"

#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// One flat colour, so scaling a picture leaves its middle pixel unchanged. The default red is also
// far from the placeholder's pale ground (238, 242, 247).
QImage filledPicture(int width, int height, const QColor& colour = QColor(200, 40, 40))
{
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(colour);
    return picture;
}

// The name is the object name of a label at any depth below the frame. The callers use the result
// at once, so a label renamed in the frame has to be renamed here too.
QLabel* label(const QWidget& frame, const char* name)
{
    return frame.findChild<QLabel*>(QString::fromLatin1(name));
}

// The same lookup for the containers (rows, palette column), which are not labels and which
// label() would not find.
QWidget* part(const QWidget& frame, const char* name)
{
    return frame.findChild<QWidget*>(QString::fromLatin1(name));
}

// Its position inside the frame (the picture label sits in the centre row).
QRect inFrame(const QWidget& frame, const QWidget* child)
{
    // geometry() would be relative to the direct parent, and the labels sit in different
    // containers; mapped to the frame, their edges can be compared. The child must be a descendant
    // of the frame.
    return QRect(child->mapTo(&frame, QPoint(0, 0)), child->size());
}

// Sized, scaled and filled in the callers' order.
template <typename Frame>
void fillFrame(Frame& frame, const ReportElementImage* element, float scale = 1.0f, QSize size = QSize(400, 300))
{
    // The size comes before the fill, because the picture is fitted to the size the frame has at
    // that moment. A template, since both frame classes offer these same four calls.
    frame.setFixedSize(size);
    frame.setScale(scale);
    frame.setReportElement(element);
    frame.updateContents();
}

} // namespace

// The base fixture supplies the picture files, their registration and the folder. The page is new
// for each test and hands out the elements as plain pointers, so nothing here deletes them.
class ReportPictureFramesTest : public reporttest::ReportPictureTest {
protected:
    ReportElementImage* addElement(int type, const QImage& picture)
    {
        // The cast is unchecked: type must be one for which the page creates a ReportElementImage,
        // such as IrImage or Image.
        auto* element = static_cast<ReportElementImage*>(m_page.addReportElement(type));
        element->setImage(picture);
        return element;
    }

    // The defaults give one value above and one below zero, for the two ends of the colour scale.
    // The capture time is fixed because the layout test compares the text shown with it.
    ReportElementImage* addInfrared(const QImage& picture, float high = 36.6f, float low = -0.5f,
                                    const QString& camera = QString())
    {
        ReportElementImage* element = addElement(ReportElementType::IrImage, picture);
        ReportIrImageInfo info;
        info.cameraName = camera;
        info.captureTime = QStringLiteral("2024-01-01 12:00:00");
        info.paletteIndex = 0;
        info.mappingHigh = high;
        info.mappingLow = low;
        element->setIrImageInfo(info);
        return element;
    }

    ReportPage m_page;
};

TEST_F(ReportPictureFramesTest, InfraredFrameFitsAndCentresThePictureAtEveryScale)
{
    struct Case {
        const char* name;
        QSize picture;
        float scale;
        int fontPixels;
        int rowHeight;
    };
    // Font and row height are 12 and 16 pixels times the scale, so 24 and 32 at 2.0, 6 and 8 at
    // 0.5. The 4:1 picture is limited by the room's width (400 wide would be only 100 high), the
    // 1:4 one by its height (300 high would be only 75 wide).
    for (const Case& c :
         {Case{"wide", {320, 80}, 1.0f, 12, 16}, Case{"tall", {60, 240}, 1.0f, 12, 16},
          Case{"small wide, enlarged", {32, 8}, 2.0f, 24, 32}, Case{"tall at half size", {60, 240}, 0.5f, 6, 8}}) {
        SCOPED_TRACE(c.name);
        ReportImageWidgetBar frame;
        fillFrame(frame, addInfrared(filledPicture(c.picture.width(), c.picture.height())), c.scale);

        EXPECT_EQ(label(frame, "lbGenerateTime")->font().pixelSize(), c.fontPixels);
        EXPECT_EQ(label(frame, "lbMaxT")->height(), c.rowHeight);
        EXPECT_EQ(part(frame, "topWidget")->height(), c.rowHeight);
        EXPECT_EQ(label(frame, "lbGenerateTime")->text(), QStringLiteral("2024-01-01 12:00:00"));

        const QRect picture = inFrame(frame, label(frame, "labelImage"));
        const QRect top = inFrame(frame, part(frame, "topWidget"));
        const QRect bottom = inFrame(frame, part(frame, "bottomWidget"));
        const int column = part(frame, "paletteWidget")->width();
        // The room is what the palette column and the two text rows leave of the 400 x 300 frame.
        // They are measured on the live widgets, so the expectations follow the scale.
        const int roomWidth = 400 - column;
        const int roomHeight = 300 - top.height() - bottom.height();
        // The picture keeps its shape (to the pixel cut off) and fills the room in one direction.
        EXPECT_NEAR(double(picture.width()) / picture.height(), double(c.picture.width()) / c.picture.height(),
                    0.02 * c.picture.width() / c.picture.height());
        // One direction must match exactly, and the two limits below keep the other from
        // overflowing. The 32 x 8 picture therefore has to be enlarged, not just centred at its
        // own size.
        EXPECT_TRUE(picture.width() == roomWidth || picture.height() == roomHeight);
        EXPECT_LE(picture.width(), roomWidth);
        EXPECT_LE(picture.height(), roomHeight);
        // The three rows are stacked and the block is centred.
        EXPECT_EQ(picture.top(), top.bottom() + 1);
        // QRect's bottom() and right() name the last pixel inside, so a neighbour without a gap
        // starts one further on.
        EXPECT_EQ(bottom.top(), picture.bottom() + 1);
        EXPECT_EQ(top.width(), picture.width() + column);
        // The palette column counts as part of the centred block, so the picture alone sits left
        // of the middle. Whole-number division drops half a pixel: 25 spare pixels put 12 on the
        // left.
        EXPECT_EQ(top.left(), (400 - top.width()) / 2);
        EXPECT_EQ(top.top(), (300 - top.height() - picture.height() - bottom.height()) / 2);
        EXPECT_EQ(inFrame(frame, part(frame, "paletteWidget")).left(), picture.right() + 1);
        EXPECT_FALSE(label(frame, "labelImage")->pixmap(Qt::ReturnByValue).isNull());
    }
}

TEST_F(ReportPictureFramesTest, PictureOfTheRoomsShapeFillsTheRoom)
{
    ReportImageWidgetBar frame;
    // This first picture only serves to fill the frame, so that the column and the rows have their
    // sizes when they are measured below.
    ReportElementImage* element = addInfrared(filledPicture(40, 30));
    fillFrame(frame, element);
    const int column = part(frame, "paletteWidget")->width();
    const int rows = part(frame, "topWidget")->height() + part(frame, "bottomWidget")->height();
    // A picture of exactly the room's shape, then a frame filled before it had its size.
    element->setImage(filledPicture(400 - column, 300 - rows));
    frame.updateContents();
    EXPECT_EQ(label(frame, "labelImage")->size(), QSize(400 - column, 300 - rows));

    ReportImageWidgetBar early;
    early.setScale(1.0f);
    early.setReportElement(element);
    early.updateContents();
    early.setFixedSize(800, 600);
    early.updateContents();
    // Only the height is checked. The column and rows do not double with the frame, so the new
    // room has a slightly different shape from the picture; the height is the limit as long as the
    // rows together are at most three quarters as high as the column is wide.
    const int earlyRows = part(early, "topWidget")->height() + part(early, "bottomWidget")->height();
    EXPECT_EQ(label(early, "labelImage")->height(), 600 - earlyRows) << "filling again after sizing corrects it";
}

TEST_F(ReportPictureFramesTest, ScaleTextsFollowTheSettingsAtEveryFill)
{
    struct Case {
        int unit;
        int precision;
        float high;
        float low;
        const char* unitKey;
        const char* top;
        const char* bottom;
    };
    // 36.6 degrees is 36.6 * 1.8 + 32 = 97.88, shown as 97.9 with one decimal. Without decimals,
    // halves go away from zero: 2.5 gives 3 and -0.5 gives -1. Kelvin adds 273.15. Unit 5 names no
    // unit, so the values stay unconverted and the unit text is empty.
    for (const Case& c : {Case{2, 1, 36.6f, -0.5f, "PUBLIC_TEMP_UNIT_FAHRENHEIT", "97.9", "31.1"},
                          Case{0, 0, 2.5f, -0.5f, "PUBLIC_TEMP_UNIT_CELSIUS", "3", "-1"},
                          Case{1, 1, 0.0f, -10.0f, "PUBLIC_TEMP_UNIT_KELVIN", "273.2", "263.2"},
                          Case{5, 1, 36.6f, 20.0f, nullptr, "36.6", "20.0"}}) {
        SCOPED_TRACE(c.unit);
        // Named variables, so that both settings hold until the end of the pass; a temporary would
        // be gone before the fill reads them.
        reporttest::ScopedCommonSetting unit("temperature_unit", c.unit);
        reporttest::ScopedCommonSetting precision("precision_level", c.precision);
        ReportImageWidgetBar frame;
        fillFrame(frame, addInfrared(filledPicture(160, 120), c.high, c.low), 1.0f);
        EXPECT_EQ(label(frame, "lbTempUnit")->text(), c.unitKey ? translateKey(c.unitKey) : QString());
        EXPECT_EQ(label(frame, "lbMaxT")->text(), QString::fromLatin1(c.top));
        EXPECT_EQ(label(frame, "lbMinT")->text(), QString::fromLatin1(c.bottom));
    }
    // The unit is read again at the next fill, whatever the slot's argument says.
    ReportImageWidgetBar frame;
    frame.setFixedSize(400, 300);
    frame.setReportElement(addInfrared(filledPicture(160, 120)));
    reporttest::ScopedCommonSetting celsius("temperature_unit", 0);
    frame.updateContents();
    reporttest::ScopedCommonSetting fahrenheit("temperature_unit", 2);
    // The argument 0 stands for Celsius while the setting now says 2, so a slot that used its
    // argument would leave the Celsius text in place.
    frame.onChangeTempUnit(0);
    EXPECT_EQ(label(frame, "lbTempUnit")->text(), translateKey("PUBLIC_TEMP_UNIT_FAHRENHEIT"));
}

TEST_F(ReportPictureFramesTest, PaletteStripShowsTheBarWithRedAndBlueSwapped)
{
    ReportImageWidgetBar frame;
    ReportElementImage* element = addInfrared(filledPicture(160, 120));
    fillFrame(frame, element);
    // A palette and a row of its bar whose first and third bytes differ clearly, so a missing swap
    // shows.
    int width = 0;
    int height = 0;
    const auto type = PaletteType(LoadPaletteData::getPaletteType(QString()));
    const uchar* bar = nullptr;
    int row = -1;
    // The search ends at the first suitable row, before another bar is fetched, so bar, width and
    // height still belong to the palette found when the colours are compared below.
    for (int index = 0; index < 26 && row < 0; ++index) {
        bar = LoadPaletteData::instance()->getPaletteBar(type, index, &width, &height);
        // Leaving out 8 rows at both ends keeps the look-ahead to y + 4 inside the bar. An index
        // without a bar is passed over.
        for (int y = 8; bar && y < height - 8 && row < 0; ++y) {
            // Three bytes per pixel and no padding between rows. With a width of 10, the middle
            // pixel of row 8 starts at byte 8 * 30 + 15 = 255.
            const uchar* pixel = bar + y * width * 3 + width / 2 * 3;
            // More than 80 between the outer bytes is twice the tolerance of 40 used below, so an
            // unswapped strip cannot pass. Less than 12 of change over four rows means that
            // scaling to a neighbouring row hardly alters the colour.
            if (std::abs(pixel[0] - pixel[2]) > 80 &&
                std::abs(pixel[0] - bar[(y + 4) * width * 3 + width / 2 * 3]) < 12)
                row = y;
        }
        if (row >= 0) {
            // A changed copy is set back, so the temperatures and the other values stay as they
            // were.
            ReportIrImageInfo info = element->getIrImageInfo();
            info.paletteIndex = index;
            element->setIrImageInfo(info);
            frame.updateContents();
        }
    }
    // Without a row found, the offsets below would be negative, so the test has to stop here.
    ASSERT_GE(row, 0);
    const QImage shown = label(frame, "lbPalette")->pixmap(Qt::ReturnByValue).toImage();
    ASSERT_EQ(shown.size(), label(frame, "lbPalette")->size());
    const uchar* source = bar + row * width * 3 + width / 2 * 3;
    // The bar's row is carried over to the strip's height, multiplying first so that the division
    // does not give 0: row 100 of 400 is row 50 in a strip 200 high. Green is not compared, as a
    // swap leaves it alone.
    const QColor colour = shown.pixelColor(shown.width() / 2, row * shown.height() / height);
    EXPECT_NEAR(colour.red(), source[2], 40);
    EXPECT_NEAR(colour.blue(), source[0], 40);

    // A palette index that names no palette keeps the strip.
    ReportIrImageInfo info = element->getIrImageInfo();
    info.paletteIndex = 999;
    element->setIrImageInfo(info);
    frame.updateContents();
    EXPECT_EQ(label(frame, "lbPalette")->pixmap(Qt::ReturnByValue).toImage(), shown);
}

TEST_F(ReportPictureFramesTest, CameraNameFollowsTheEdition)
{
    const QString known = QStringLiteral("no such camera");
    struct Case {
        int edition;
        QString model;
        bool generic;
    };
    QString generalModel;
    // A model whose display name is itself "Camera" would not tell a found name from the generic
    // one, so the first with another name is taken.
    for (auto it = deviceModelDisplayNames().constBegin(); generalModel.isEmpty(); ++it) {
        if (it.value() != QLatin1String("Camera"))
            generalModel = it.key();
    }
    const QString edition15Model = editionDeviceModelNames().value(15).firstKey();
    // Edition 0 uses the general table and 15 its own, while 5 shows "Camera" even for a model the
    // general table names. The last two cases use a model expected in neither table.
    for (const Case& c : {Case{0, generalModel, false}, Case{5, generalModel, true}, Case{15, edition15Model, false},
                          Case{0, known, true}, Case{15, known, true}}) {
        SCOPED_TRACE(c.edition);
        reporttest::ScopedEdition edition(c.edition);
        ReportImageWidgetBar frame;
        fillFrame(frame, addInfrared(filledPicture(160, 120), 30.0f, 20.0f, c.model));
        const QString expected = c.generic         ? QStringLiteral("Camera")
                                 : c.edition == 15 ? editionDeviceModelNames().value(15).value(c.model)
                                                   : deviceModelDisplayNames().value(c.model);
        EXPECT_EQ(label(frame, "lbDevName")->text(), expected);
    }
}

TEST_F(ReportPictureFramesTest, EmptyPictureOrNoElementShowsThePlaceholder)
{
    ReportImageWidgetBar frame;
    frame.setFixedSize(400, 300);
    frame.setScale(1.0f);
    frame.updateContents();
    const QImage placeholder = label(frame, "labelImage")->pixmap(Qt::ReturnByValue).toImage();
    ASSERT_FALSE(placeholder.isNull()) << "no element: the placeholder";
    EXPECT_EQ(placeholder.pixelColor(1, 1), QColor(238, 242, 247));

    // Qt makes a null image of a zero width, so there is no shape to fit and the placeholder has
    // to step in, now with an element set.
    frame.setReportElement(addInfrared(QImage(0, 40, QImage::Format_ARGB32)));
    frame.updateContents();
    const QImage shown = label(frame, "labelImage")->pixmap(Qt::ReturnByValue).toImage();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.size(), label(frame, "labelImage")->size());
    EXPECT_EQ(shown.pixelColor(1, 1), QColor(238, 242, 247)) << "a zero-size picture is not fitted";
    EXPECT_FALSE(label(frame, "lbMaxT")->text().isEmpty()) << "the rest of the frame is filled";

    ReportImageSimpleWidgetBar simple;
    simple.setFixedSize(300, 200);
    simple.setScale(1.0f);
    simple.setReportElement(addElement(ReportElementType::Image, QImage()));
    simple.updateContents();
    EXPECT_EQ(label(simple, "labelImage")->pixmap(Qt::ReturnByValue).toImage().pixelColor(1, 1), QColor(238, 242, 247));
}

TEST_F(ReportPictureFramesTest, SimpleFrameCentresThePictureOverItsTitle)
{
    ReportElementImage* element = addElement(ReportElementType::Image, filledPicture(100, 100));
    element->setImageTitle(QStringLiteral("pump housing"));
    ReportImageSimpleWidgetBar frame;
    // This frame has neither a top row nor a palette column, so only the title row reduces the
    // room. If that row is 32 high, the picture is 268 x 268 and starts at (400 - 268) / 2 = 66.
    fillFrame(frame, element, 2.0f);
    const QRect picture = inFrame(frame, label(frame, "labelImage"));
    const QRect bottom = inFrame(frame, part(frame, "bottomWidget"));
    EXPECT_EQ(label(frame, "lbImageName")->text(), QStringLiteral("pump housing"));
    EXPECT_EQ(label(frame, "lbImageName")->font().pixelSize(), 24);
    EXPECT_EQ(picture.height(), 300 - bottom.height()) << "a square picture fills the height";
    EXPECT_EQ(picture.width(), picture.height());
    EXPECT_EQ(picture.left(), (400 - picture.width()) / 2);
    EXPECT_EQ(bottom.top(), picture.bottom() + 1);
    EXPECT_EQ(bottom.width(), picture.width());
}

TEST_F(ReportPictureFramesTest, HiddenGrabEqualsTheShownOne)
{
    ReportElementImage* element = addInfrared(filledPicture(320, 240, QColor(30, 90, 200)), 36.6f, 20.0f);
    element->setImageTitle(QStringLiteral("IRI_1.jpg"));
    ReportImageWidgetBar hidden;
    fillFrame(hidden, element, 1.0f, QSize(420, 300));
    // The widget has never been shown, so its children must already be placed by the fill itself.
    // The export relies on this, since it draws from frames nobody sees.
    const QImage offScreen = hidden.grab().toImage();

    ReportImageWidgetBar shown;
    fillFrame(shown, element, 1.0f, QSize(420, 300));
    shown.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
    EXPECT_EQ(shown.grab().toImage(), offScreen);
    // The picture really is drawn: its colour fills the middle of the picture label.
    const QRect picture = inFrame(hidden, label(hidden, "labelImage"));
    // The label's position in the frame is used directly as a position in the grabbed image, which
    // holds at a device pixel ratio of 1.
    EXPECT_EQ(offScreen.pixelColor(picture.center()), QColor(30, 90, 200));
}

// The frame asks no disk: whether the file is still there is asked in the room by whoever takes the
// click (the documents widget).
TEST_F(ReportPictureFramesTest, DoubleClickNeedsAnElementWithAPicture)
{
    ReportElementImage* key = reporttest::addKeyElement(m_page);
    key->setImageId(registered(m_objectPicture, false)->getImageId());
    // The path has to come from the registered picture, because this very file is removed further
    // down.
    ASSERT_EQ(key->getImagePath(), m_objectPicture);
    ReportImageWidgetBar frame;
    frame.setFixedSize(400, 300);
    // The clicks go to the picture label but the signal is the frame's own. The spy's count runs
    // on through the whole test: 0, 0, 1, then 2.
    QSignalSpy clicked(&frame, &ReportImageWidgetBar::sigIrImageDoubleClicked);
    QTest::mouseDClick(label(frame, "labelImage"), Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 0) << "no element";

    frame.setReportElement(key);
    frame.updateContents();
    QTest::mouseDClick(label(frame, "labelImage"), Qt::RightButton);
    EXPECT_EQ(clicked.count(), 0) << "right button";
    QTest::mouseDClick(label(frame, "labelImage"), Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);

    ASSERT_TRUE(QFile::remove(m_objectPicture));
    QTest::mouseDClick(label(frame, "labelImage"), Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 2) << "the file's absence is told where the click is taken";
}

TEST_F(ReportPictureFramesTest, ExportDrawsPicturesInTheFrames)
{
    OrvelReportDocument document;
    ReportPage* page = document.addEmptyReportPage();
    ReportElementImage* key = reporttest::addKeyElement(*page);
    key->setImageId(registered(m_objectPicture, false)->getImageId());
    // Page geometry is in points and the export draws 4/3 pixels per point: 300 x 225 becomes 400
    // x 300, and the photo's 150 x 90 becomes 200 x 120.
    key->setGeometry(QRectF(90, 100, 300, 225));
    auto* photo = static_cast<ReportElementImage*>(page->addReportElement(ReportElementType::Image));
    photo->setGeometry(QRectF(90, 450, 150, 90));
    photo->setImage(filledPicture(30, 20));
    photo->setImageTitle(QStringLiteral("valve"));

    registerReportFrameRenderer();
    const auto exported = reportexport::exportPage(*page);
    // The renderer is shared by the whole process. It is taken out before the first assertion, so
    // that a failure here does not leave it in place for other tests.
    ReportPictureFrameRenderer::setRenderer(nullptr);
    ASSERT_EQ(exported.elements.size(), 2);
    const QImage infrared = exported.elements[0].picture;
    ASSERT_EQ(infrared.size(), QSize(400, 300));
    // The frame's own: the white ground beside the picture and the colour scale at the right.
    ReportImageWidgetBar reference;
    // The default scale of 1.0 and size of 400 x 300 match the exported picture, so the two can be
    // compared pixel by pixel.
    fillFrame(reference, key);
    // Images in different formats never compare equal, hence the conversion.
    EXPECT_EQ(infrared, reference.grab().toImage().convertToFormat(infrared.format()));
    EXPECT_EQ(exported.elements[1].picture.size(), QSize(200, 120));
    // The 30 x 20 photo is at most 180 wide in a height of 120, which leaves at least 10 white
    // pixels on either side.
    EXPECT_EQ(exported.elements[1].picture.pixelColor(0, 0), QColor(Qt::white)) << "a wide frame, a small picture";

    // Registered again, since it was taken out above and saving should draw through the frames as
    // well.
    registerReportFrameRenderer();
    const QString target = QString::fromStdString(m_folder.path()) + QStringLiteral("/framed.pdf");
    EXPECT_EQ(reporttest::saveAsTheEditorDoes(document, target), 0);
    ReportPictureFrameRenderer::setRenderer(nullptr);
    EXPECT_TRUE(QFile::exists(target));
}
