// Picture elements: binding an infrared picture, the followers (visible picture, histogram,
// profile), logos, type changes and the JSON forms; and the report font. Widgets: the off-screen
// canvas and chart panels.

#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "ReportDocument/OrvelReportDocument.h"
#include "ReportDocument/ReportBuilder.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportPage.h"
#include "Startup/FontsAndStyle.h"

#include "ReportTestSupport.h"

#include <QFontInfo>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// How many pixels of area differ between two pictures of one size.
int differingPixels(const QImage& first, const QImage& second, const QRect& area)
{
    // QRect's right() and bottom() are the last column and row inside the rectangle, so the loops
    // include them. The area must lie within both pictures, since pixel() is not valid outside.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += first.pixel(x, y) != second.pixel(x, y) ? 1 : 0;
    return count;
}

} // namespace

class ReportImageElementTest : public reporttest::ReportPictureTest {
protected:
    // The key element exists before each test body, still without a picture. Followers name it by
    // its id and take their content from the picture it is bound to.
    ReportImageElementTest() { m_key = reporttest::addKeyElement(m_page); }

    // Adds an element that depends on the key: 32 is a visible picture, 33 a histogram and 34 a
    // profile. The type must be one of the picture types, because the cast to ReportElementImage
    // is not checked.
    ReportElementImage* addFollower(int type, const QRectF& geometry = QRectF(100, 400, 300, 200))
    {
        auto* element = static_cast<ReportElementImage*>(m_page.addReportElement(type));
        element->setGeometry(geometry);
        element->setRelatedKeyElementId(m_key->getElementId());
        return element;
    }

    ReportPage m_page;
    ReportElementImage* m_key = nullptr;
};

TEST_F(ReportImageElementTest, BindingRendersTheObjectsAndTakesThePicturesFigures)
{
    InfraredImage* picture = registered(m_objectPicture, true);
    // The picture, the figures and the mapping are copied while it is open. It is then closed, so
    // that the binding below has to open it by itself.
    const QImage plain = picture->getIrImage();
    const IMAGE_MEASURE_TEMP_PARAM whole = picture->getMeasureTempParam();
    const IMAGE_MAPPING_PARAM mapping = picture->getMappingParam();
    picture->closeImage();

    // A leftover frame with its key. Binding another picture must drop both, or the export could
    // reuse a frame that shows something else.
    m_key->setRenderedImage(QImage(2, 2, QImage::Format_RGB32), "old");
    m_key->setImageId(picture->getImageId());
    EXPECT_TRUE(m_key->getRenderedImage().isNull());
    EXPECT_TRUE(m_key->getRenderedImageKey().isEmpty());
    EXPECT_FALSE(picture->isOpened()) << "opened for the work, closed again";
    EXPECT_EQ(m_key->getImagePath(), m_objectPicture);
    EXPECT_EQ(m_key->getImageTitle(), "IRI_20240101_120000.jpg");
    // Drawn larger for its frame, a whole number of times here.
    const QImage rendered = m_key->getImage();
    // Integer division alone would hide a remainder. The size check two lines below makes sure
    // that the enlargement is exactly this factor in both directions.
    const int scale = rendered.width() / plain.width();
    ASSERT_GT(scale, 1);
    ASSERT_EQ(rendered.size(), plain.size() * scale);
    // The plain picture enlarged in the same way as the element does it, and in the same format.
    // Whatever still differs was drawn by the objects.
    const QImage enlarged = plain.scaled(rendered.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(rendered.format());
    // The rectangle's outline is drawn over the picture; far from every object and label nothing
    // changes.
    const QRect area = rectangleArea();
    // Looks at one row of pixels along the rectangle's top edge. More than half must differ, which
    // leaves room for places where the outline has nearly the picture's own colour.
    EXPECT_GT(
        differingPixels(rendered, enlarged, QRect(area.left() * scale, area.top() * scale, area.width() * scale, 1)),
        area.width() * scale / 2);
    EXPECT_EQ(differingPixels(rendered, enlarged, QRect(20 * scale, 48 * scale, 40 * scale, 18 * scale)), 0);

    const ReportIrImageInfo info = m_key->getIrImageInfo();
    EXPECT_EQ(info.cameraName, "QXa-05");
    // The time comes from the data in the picture. The file name says 2024-01-01 12:00:00, so a
    // time taken from the name would be noticed.
    EXPECT_EQ(info.captureTime, "2024-03-05 06:07:08");
    EXPECT_EQ(info.paletteIndex, 3);
    EXPECT_EQ(info.maxTemperature, whole.maxTemperature);
    EXPECT_EQ(info.minTemperature, whole.minTemperature);
    EXPECT_EQ(info.avgTemperature, whole.avgTemperature);
    EXPECT_EQ(info.measureRangeHigh, 150.0f);
    EXPECT_EQ(info.measureRangeLow, -20.0f);
    EXPECT_EQ(info.mappingHigh, mapping.upperTemperature);
    EXPECT_EQ(info.mappingLow, mapping.lowerTemperature);

    // By path: the same picture, already open this time, stays open.
    ReportElementImage* second = reporttest::addKeyElement(m_page);
    // The picture is opened before the second element is bound. Binding may close only what it
    // opened itself, because someone else may still be using a picture that was open already.
    registered(m_objectPicture, true);
    second->setImagePath(m_objectPicture);
    EXPECT_TRUE(picture->isOpened());
    EXPECT_EQ(second->getImageId(), picture->getImageId());
    EXPECT_EQ(second->getImage(), rendered);
    EXPECT_EQ(second->getIrImageInfo(), info);
}

TEST_F(ReportImageElementTest, AnUnknownIdOrUnreadablePathEmptiesTheElement)
{
    m_key->setImagePath(m_objectPicture);
    ASSERT_FALSE(m_key->getImage().isNull());
    // Setting the id the element already has must leave it as it is. The next id is unknown, and
    // that one empties everything, including the path and the title.
    const QString id = m_key->getImageId();
    m_key->setImageId(id);
    EXPECT_EQ(m_key->getImageId(), id) << "the same id does nothing";

    m_key->setImageId("{no-such-picture}");
    EXPECT_TRUE(m_key->getImageId().isEmpty());
    EXPECT_TRUE(m_key->getImagePath().isEmpty());
    EXPECT_TRUE(m_key->getImage().isNull());
    EXPECT_TRUE(m_key->getImageTitle().isEmpty());
    // -1 marks an element without figures, which differs from palette 0.
    EXPECT_EQ(m_key->getIrImageInfo().paletteIndex, -1);

    // Filled again first, so that the unreadable path has something to empty.
    m_key->setImagePath(m_objectPicture);
    m_key->setImagePath(QString::fromStdString(m_folder.filePath("IRI_missing.jpg")));
    EXPECT_TRUE(m_key->getImagePath().isEmpty());
    EXPECT_TRUE(m_key->getImage().isNull());

    // Other types ignore ids.
    auto* plainImage = static_cast<ReportElementImage*>(m_page.addReportElement(30));
    plainImage->setImageId(registered(m_objectPicture, false)->getImageId());
    EXPECT_TRUE(plainImage->getImageId().isEmpty());
}

TEST_F(ReportImageElementTest, VisiblePicturesTakeTheCompanionAndItsName)
{
    // The follower is there before the key has a picture, so its content can come only from the
    // later binding.
    ReportElementImage* visible = addFollower(32);
    m_key->setImagePath(m_objectPicture);
    EXPECT_EQ(visible->getImageTitle(), "VIS_20240101_120000.jpg");
    ASSERT_FALSE(visible->getImage().isNull());
    const QColor colour = visible->getImage().pixelColor(80, 60);
    // The tolerance of 8 allows for small colour shifts in the stored picture, while another
    // picture or an empty one would still fail.
    EXPECT_NEAR(colour.green(), visibleColour().green(), 8);
    EXPECT_NEAR(colour.red(), visibleColour().red(), 8);

    m_key->setImagePath(m_plainPicture);
    EXPECT_EQ(visible->getImageTitle(), "SRIR_20240101_120000.jpg") << "only names starting with IRI change";
    EXPECT_TRUE(visible->getImage().isNull()) << "no companion";
    // Looking for the companion must not leave the infrared picture open.
    EXPECT_FALSE(registered(m_plainPicture, false)->isOpened());

    // Leaving IrImage empties the followers first.
    m_key->setImagePath(m_objectPicture);
    ASSERT_FALSE(visible->getImage().isNull());
    // Type 30 is a plain picture, so the element stops being a key. Its follower would otherwise
    // go on showing a picture that no element on the page is bound to.
    m_key->setImageType(30);
    EXPECT_TRUE(visible->getImage().isNull());
    EXPECT_TRUE(visible->getImageTitle().isEmpty());
    EXPECT_FALSE(m_key->isKeyElement());
    EXPECT_TRUE(m_key->getImagePath().isEmpty());
}

TEST_F(ReportImageElementTest, ChartsTakeTheirObjectsByNameOrByPosition)
{
    // The fractions test the rounding. Both charts are of the same kind, so each needs an object
    // of its own.
    ReportElementImage* first = addFollower(33, QRectF(100, 400, 300.4, 199.6));
    ReportElementImage* second = addFollower(33, QRectF(100, 620, 250, 150));
    ReportElementImage* profile = addFollower(34);
    ReportElementImage* unrelated = static_cast<ReportElementImage*>(m_page.addReportElement(33));
    unrelated->setRelatedKeyElementId("another key");
    // Named before any picture is bound. The name exists in the picture but belongs to a
    // rectangle, which has no profile.
    profile->setRelatedAnalyzeObject("R1");
    m_key->setImagePath(m_objectPicture);

    // Objects P1 (point), R1 (rectangle), L1 (line): the point can show no histogram.
    EXPECT_EQ(first->getRelatedAnalyzeObject(), "R1");
    EXPECT_EQ(second->getRelatedAnalyzeObject(), "L1");
    // Drawn for the room their frames leave them at export size (the frame less its title row).
    EXPECT_EQ(first->getImage().size(), QSize(400, 249));
    EXPECT_EQ(second->getImage().size(), QSize(333, 183));
    EXPECT_EQ(first->getImageTitle(), "IRI_20240101_120000.jpg");
    // A rectangle is no line: the profile takes the line at its own position.
    EXPECT_EQ(profile->getRelatedAnalyzeObject(), "L1");
    EXPECT_EQ(profile->getImage().size(), QSize(368, 274)) << "the profile keeps its panel's size";
    EXPECT_TRUE(unrelated->getImage().isNull());

    // A name that exists is kept; a third histogram finds no object left.
    second->setRelatedAnalyzeObject("R1");
    EXPECT_EQ(second->getRelatedAnalyzeObject(), "R1");
    ReportElementImage* third = addFollower(33);
    EXPECT_TRUE(third->getImage().isNull());
    EXPECT_TRUE(third->getImageTitle().isEmpty());
    EXPECT_FALSE(registered(m_objectPicture, false)->isOpened());
}

TEST_F(ReportImageElementTest, JsonFormsCarryPicturesOnlyInTheDocumentForm)
{
    m_key->setImagePath(m_objectPicture);
    // 1 asks for the document form, with the picture and its figures. 2 asks for the template
    // form, which has to leave out whatever belongs to one particular picture.
    const QJsonObject document = m_key->serialize(1);
    for (const char* key : {"image_path", "ir_image_info", "image", "image_title"})
        EXPECT_TRUE(document.contains(key)) << key;
    const QJsonObject templateForm = m_key->serialize(2);
    for (const char* key : {"image_path", "ir_image_info", "image", "image_title"})
        EXPECT_FALSE(templateForm.contains(key)) << key;

    // The builder hands over a new element that belongs to no page, so the test takes ownership of
    // it.
    std::unique_ptr<ReportElementBase> read(ReportBuilder::createElementFromJson(document));
    auto* image = dynamic_cast<ReportElementImage*>(read.get());
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->isKeyElement());
    EXPECT_TRUE(image->getImageId().isEmpty()) << "an id is never stored";
    EXPECT_EQ(image->getImagePath(), m_objectPicture);
    EXPECT_EQ(image->getImage().size(), m_key->getImage().size());
    EXPECT_EQ(image->getImageTitle(), "IRI_20240101_120000.jpg");
    // The colour scale beside a reopened report's picture reads the mapping range: it comes back
    // with the picture it belongs to, not as 0 to 0.
    ReportIrImageInfo expected = m_key->getIrImageInfo();
    // Without this check an equal pair such as 0 and 0 would let the comparison pass even if the
    // mapping had been lost.
    ASSERT_LT(expected.mappingLow, expected.mappingHigh);
    // The measuring range is not part of the stored form and reads back as 0. All the other
    // figures must survive unchanged.
    expected.measureRangeHigh = expected.measureRangeLow = 0.0f;
    EXPECT_EQ(image->getIrImageInfo(), expected);

    // Objects taken from JSON are copies. Each change to info reaches the element only after it is
    // inserted into edited again.
    QJsonObject info = document.value("ir_image_info").toObject();
    info.remove("palette_index");
    QJsonObject edited = document;
    edited.insert("ir_image_info", info);
    edited.remove("image_title");
    // Not base64 of a picture, and a PNG header claiming 100000 x 100000 pixels: both null.
    const QByteArray huge = reporttest::pngHeaderClaiming(100000, 100000);
    for (const QString& text : {QStringLiteral("@@not base64@@"), QString::fromLatin1(huge.toBase64())}) {
        edited.insert("image", text);
        // The same element is read again each time, so its picture from the round before has to be
        // replaced by a null one.
        image->deserialize(edited);
        EXPECT_TRUE(image->getImage().isNull());
    }
    // The figures are there but lack this entry, so it reads as 0. When the whole object is
    // missing, at the end of the test, the index is -1 instead.
    EXPECT_EQ(image->getIrImageInfo().paletteIndex, 0);
    EXPECT_EQ(image->getIrImageInfo().mappingHigh, expected.mappingHigh);
    // Reports saved before the mapping was kept read it as 0.
    info.remove("mapping_high");
    info.remove("mapping_low");
    edited.insert("ir_image_info", info);
    image->deserialize(edited);
    EXPECT_EQ(image->getIrImageInfo().mappingHigh, 0.0f);
    EXPECT_EQ(image->getIrImageInfo().mappingLow, 0.0f);
    EXPECT_EQ(image->getTitleSegment(), nullptr);
    edited.remove("ir_image_info");
    image->deserialize(edited);
    EXPECT_EQ(image->getIrImageInfo().paletteIndex, -1);
}

TEST_F(ReportImageElementTest, TypesFilesAndLogos)
{
    ReportElementImage* chart = addFollower(33);
    chart->setImageTitle("title");
    chart->setImageType(33);
    EXPECT_EQ(chart->getImageTitle(), "title") << "the current type changes nothing";
    // Becoming an infrared picture makes the follower a key itself. The link to its former key and
    // the title it had from before must both go.
    chart->setImageType(31);
    EXPECT_TRUE(chart->isKeyElement());
    EXPECT_TRUE(chart->getRelatedKeyElementId().isEmpty());
    EXPECT_TRUE(chart->getImageTitle().isEmpty());
    chart->setImageType(12);
    EXPECT_EQ(chart->getElementType(), 31) << "not a picture type";

    // Picture files, as the room read them, go through the bounded decoder; the title is the file
    // name either way. A path alone reads nothing.
    auto* file = static_cast<ReportElementImage*>(m_page.addReportElement(30));
    const QString png = QString::fromStdString(m_folder.filePath("photo.png"));
    QImage photo(40, 30, QImage::Format_RGB32);
    photo.fill(Qt::magenta);
    ASSERT_TRUE(photo.save(png));
    file->setGeometry(QRectF(100, 100, 50, 50));
    // Gives the element a rendered frame to lose. The frame was drawn for a width of 50, so it no
    // longer fits when the width becomes 60.
    file->setRenderedImage(photo, "k");
    file->setGeometry(QRectF(100, 100, 60, 50));
    EXPECT_TRUE(file->getRenderedImage().isNull()) << "a geometry change forgets the rendered picture";
    file->setImagePath(png);
    EXPECT_TRUE(file->getImage().isNull());
    file->setPictureFile(png, reporttest::fileBytes(png));
    EXPECT_EQ(file->getImage().size(), QSize(40, 30));
    EXPECT_EQ(file->getImageTitle(), "photo.png");
    EXPECT_TRUE(file->getImagePath().isEmpty()) << "plain pictures keep no path";
    // Bytes that can't be decoded remove the previous picture but leave the title, since that
    // comes from the file name.
    file->setPictureFile(png, QByteArray("not a picture"));
    EXPECT_TRUE(file->getImage().isNull());
    EXPECT_EQ(file->getImageTitle(), "photo.png");
    // The header claims 10,000,000,000 pixels, about 40 GB at four bytes each. The size must be
    // judged from the header, before memory is requested for the pixels.
    file->setPictureFile(png, reporttest::pngHeaderClaiming(100000, 100000));
    EXPECT_TRUE(file->getImage().isNull()) << "refused by its size before decoding";

    OrvelReportDocument document;
    ReportPage* page = document.addEmptyReportPage();
    auto* logo = static_cast<ReportElementImage*>(page->addReportElement(35));
    EXPECT_TRUE(logo->getImage().isNull());
    // Set after the logo element was added, so the element has to follow the document's logo
    // instead of a picture taken when it was made.
    document.setLogoImage(photo);
    EXPECT_EQ(logo->getImage(), photo);
    logo->setImagePath(png);
    EXPECT_TRUE(logo->getImageTitle().isEmpty());
    // Created without a page, so there is no document to ask for a logo, and the element must cope
    // with that. No page owns it either, which is why it is deleted by hand.
    auto* loose = static_cast<ReportElementImage*>(ReportBuilder::createElement(35));
    EXPECT_TRUE(loose->getImage().isNull());
    delete loose;
}

TEST(ReportFontTest, TheDefaultFamilyResolvesToAnInstalledCjkFace)
{
    // The fonts have to be loaded before the family is resolved, or the answer would depend on
    // what an earlier test left behind.
    loadFonts(QString());
    const QFont font(ReportFontSetup::defaultFamily());
    // QFont returns the family that was asked for, while QFontInfo returns the one really used.
    // Only the beginning is compared, because these families end in a region code.
    const QString family = QFontInfo(font).family();
    EXPECT_TRUE(family.startsWith("Noto Serif CJK")) << family.toStdString();
}
