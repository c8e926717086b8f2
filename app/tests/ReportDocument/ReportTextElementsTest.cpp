// Text, text segment and arrow elements.

#include "Common/PictureModel/InfraredImage.h"
#include "ReportDocument/ReportBuilder.h"
#include "ReportDocument/ReportElementArrow.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportElementText.h"
#include "ReportDocument/ReportElementTextSegment.h"
#include "ReportDocument/ReportPage.h"

#include "ReportTestSupport.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

// Compares whole JSON objects, so a key written without need fails the test just as a missing one
// does.
TEST(ReportTextElementsTest, SegmentsWriteABareObjectWithOnlyWhatIsSet)
{
    ReportElementTextSegment segment;
    EXPECT_EQ(segment.getElementType(), 44);
    EXPECT_EQ(segment.serialize(1), QJsonObject());
    EXPECT_EQ(segment.serialize(2), QJsonObject());
    segment.setText("abc");
    EXPECT_EQ(segment.serialize(2), reporttest::parseJson(R"({"text":"abc"})"));
    EXPECT_EQ(segment.serialize(0), QJsonObject()) << "flag 0 writes no text";

    // Bold is the one field that differs from a default set-up, so it is the one key expected
    // inside font_setup.
    ReportFontSetup bold;
    bold.bold = true;
    segment.setFontSetup(bold);
    // Alignment 0 is the default and was left out above; 2 has to appear.
    segment.setAlignment(2);
    EXPECT_EQ(segment.serialize(1),
              reporttest::parseJson(R"({"text":"abc","alignment":2,"font_setup":{"bold":true}})"));

    // Reading a form without a set-up drops the segment's own: it falls back to the defaults.
    segment.deserialize(reporttest::parseJson(R"({"text":"header"})"));
    EXPECT_FALSE(segment.hasOwnFontSetup());
    EXPECT_EQ(segment.getFontSetup(), ReportFontSetup());
    EXPECT_EQ(segment.getAlignment(), 0);
    EXPECT_EQ(segment.getText(), "header");
    EXPECT_TRUE(segment.getElementId().isEmpty());
    // Reading replaces the earlier state: a missing text key clears "header" instead of keeping
    // it.
    segment.deserialize(QJsonObject());
    EXPECT_TRUE(segment.getText().isEmpty());
}

TEST(ReportTextElementsTest, TextsAlwaysWriteTheirTextAndTakeOnlyTextTypes)
{
    ReportElementText text;
    // Unlike a segment, which leaves an empty text out, a text element writes the key with an
    // empty string.
    for (int flag : {1, 2})
        EXPECT_EQ(text.serialize(flag).value("text"), QJsonValue("")) << flag;
    // A refused type returns false and leaves the element at 10, the type it was created with.
    EXPECT_FALSE(text.setTextType(20));
    EXPECT_EQ(text.getElementType(), 10);
    EXPECT_TRUE(text.setTextType(44));
    EXPECT_EQ(text.getElementType(), 44);
    EXPECT_EQ(text.serialize(1).value("element_type"), "TextSegment");
    // The number 5 is not converted to "5".
    text.deserialize(reporttest::parseJson(R"({"ObjectType":"ReportElement","element_type":"Text","text":5})"));
    EXPECT_TRUE(text.getText().isEmpty()) << "a non-text value reads as empty";
}

TEST(ReportTextElementsTest, ArrowsWriteTheirPointsAndNeverAGeometry)
{
    ReportElementArrow arrow;
    arrow.setElementId("a1");
    arrow.setPositions(QPointF(100, 200.5), QPointF(300, 400));
    // Alignment and font are set only to show that an arrow leaves them out: neither key is in the
    // expected object.
    arrow.setAlignment(1);
    arrow.setFontSetup(ReportFontSetup());
    EXPECT_EQ(arrow.serialize(1),
              reporttest::parseJson(R"({"ObjectType":"ReportElement","element_id":"a1","element_type":"Arrow",
                                           "start_pos":[100,200.5],"end_pos":[300,400]})"));

    // The caller owns the element the builder creates, hence the unique_ptr. One bad coordinate
    // discards the whole point: [5,"6"] reads as (0, 0), not (5, 0).
    std::unique_ptr<ReportElementBase> read(ReportBuilder::createElementFromJson(reporttest::parseJson(
        R"({"ObjectType":"ReportElement","element_id":"a2","element_type":"Arrow","end_pos":[5,"6"],
                  "geometry":[1,2,3,4]})")));
    // The dynamic_cast checks that the builder chose the arrow class from element_type; the ASSERT
    // stops the test before a null pointer is used.
    auto* readArrow = dynamic_cast<ReportElementArrow*>(read.get());
    ASSERT_NE(readArrow, nullptr);
    EXPECT_EQ(readArrow->getElementId(), "a2");
    EXPECT_EQ(readArrow->getStartPos(), QPointF(0, 0)) << "missing";
    EXPECT_EQ(readArrow->getEndPos(), QPointF(0, 0)) << "malformed";
    EXPECT_TRUE(readArrow->getGeometry().isNull()) << "a geometry in the file is not read";
}

// Gives these tests a suite name of their own on top of the fixture's pictures and registry
// clean-up.
class SmartAnalyzeTest : public reporttest::ReportPictureTest {};

// Follows the advice text from the registered picture through the key element to the text of type
// 11, which takes it over when it is linked, when the page refreshes it, and loses it when the
// page clears it.
TEST_F(SmartAnalyzeTest, ShowsTheKeyPicturesFaultAnalysisResult)
{
    IMAGE_FAULT_ANALYSIS_PARAM fault;
    fault.deviceTypeIndex = 3;
    fault.faultText = "fault";
    fault.levelText = "level";
    // Of the fields filled in here, the advice alone is expected as the element's text.
    fault.adviceText = "Hot joint on the left clamp.\nTighten and check again.";
    // The result lives with the registered picture object (it is never written to the file).
    InfraredImage* picture = registered(m_objectPicture, false);
    picture->setFaultAnalysisParam(fault);

    ReportPage page;
    ReportElementImage* key = reporttest::addStoredKeyElement(page, m_objectPicture);
    auto* smart = static_cast<ReportElementText*>(page.addReportElement(11));
    // A text that differs from the advice shows that linking really replaces it.
    smart->setText("stale");
    smart->setRelatedKeyElementId(key->getElementId());
    EXPECT_EQ(smart->getText(), fault.adviceText);
    EXPECT_FALSE(picture->isOpened()) << "the parameters sufficed";

    // The same id again does not refresh.
    smart->setText("kept");
    smart->setRelatedKeyElementId(key->getElementId());
    EXPECT_EQ(smart->getText(), "kept");

    // A page refresh reaches it; a plain text following the same key is left alone.
    auto* plain = static_cast<ReportElementText*>(page.addReportElement(10));
    // Type 10 follows the same key, so the refresh and the clearing below have to tell the two
    // elements apart by type, not by the id they follow.
    plain->setText("typed");
    plain->setRelatedKeyElementId(key->getElementId());
    // The page refresh works although the related id is unchanged, which setting the same id again
    // did not do.
    page.updateRelatedElement(key->getElementId());
    EXPECT_EQ(smart->getText(), fault.adviceText);
    page.clearRelatedElement(key->getElementId());
    EXPECT_TRUE(smart->getText().isEmpty());
    EXPECT_EQ(plain->getText(), "typed");
}

TEST_F(SmartAnalyzeTest, IsEmptyWithoutAnInfraredKey)
{
    ReportPage page;
    auto* image = static_cast<ReportElementImage*>(page.addReportElement(30));
    // This path leads to a valid infrared picture, so the empty text comes from the element's type
    // and not from a missing file.
    image->setImagePath(m_objectPicture);
    auto* smart = static_cast<ReportElementText*>(page.addReportElement(11));
    smart->setText("stale");
    smart->setRelatedKeyElementId(image->getElementId());
    EXPECT_TRUE(smart->getText().isEmpty()) << "a key of type 30";

    ReportElementImage* key = reporttest::addKeyElement(page);
    // Nothing writes this file: the key now has the right type, but no picture behind it.
    key->setImagePath(QString::fromStdString(m_folder.filePath("missing.jpg")));
    // The text is already empty from the first half, so it is filled again; otherwise the last
    // check would pass even if linking did nothing.
    smart->setText("stale");
    smart->setRelatedKeyElementId(key->getElementId());
    EXPECT_TRUE(smart->getText().isEmpty()) << "a key without picture";
}
