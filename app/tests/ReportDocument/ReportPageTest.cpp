// The report page and the document core it relies on.

#include "ReportDocument/ReportPage.h"
#include "ReportDocument/OrvelReportDocument.h"
#include "ReportDocument/ReportBuilder.h"
#include "ReportDocument/ReportElementArrow.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportElementTable.h"
#include "ReportDocument/ReportElementTableCell.h"
#include "ReportDocument/ReportElementText.h"
#include "ReportDocument/ReportElementTextSegment.h"

#include "ReportTestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds the smallest stored text element. The fixed id "t" is enough because a page read here
// gets just one of them, and the rectangle goes through ReportBuilder::rectToJson so that the
// tests need not spell out its stored form.
QJsonObject textElement(const QRectF& geometry)
{
    return QJsonObject{{"ObjectType", "ReportElement"},
                       {"element_type", "Text"},
                       {"element_id", "t"},
                       {"geometry", ReportBuilder::rectToJson(geometry)}};
}

} // namespace

// The type number picks the element class: 10 gives a text, 20 a table, 31 an image and 41 an
// arrow. Numbers without a class, here 42 and 0, give null and leave the page empty.
TEST(ReportPageTest, NewElementsGetFreshIdsAndTheirPage)
{
    ReportPage page;
    EXPECT_EQ(page.addReportElement(42), nullptr);
    EXPECT_EQ(page.addReportElement(0), nullptr);
    EXPECT_TRUE(page.getElements().isEmpty());
    // The two anchors matter: without them an id in braces or with extra characters would match as
    // well. Upper case digits do not match either.
    const QRegularExpression uuid("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$");
    QStringList ids;
    for (int type : {10, 20, 31, 41}) {
        ReportElementBase* element = page.addReportElement(type);
        ASSERT_NE(element, nullptr);
        EXPECT_TRUE(uuid.match(element->getElementId()).hasMatch()) << element->getElementId().toStdString();
        EXPECT_EQ(element->getReportPage(), &page);
        EXPECT_EQ(page.findElement(element->getElementId()), element);
        ids << element->getElementId();
    }
    // One id per type went in, so a size of 4 once duplicates are dropped means that no two were
    // equal.
    ids.removeDuplicates();
    EXPECT_EQ(ids.size(), 4);
    EXPECT_EQ(page.findElement("none"), nullptr);
    EXPECT_EQ(page.getArrowElements().size(), 1);
    // -1 asks for images of every type and finds the one of type 31, while 30 filters by that type
    // and finds none.
    EXPECT_EQ(page.getImageElements(-1).size(), 1);
    EXPECT_EQ(page.getImageElements(30).size(), 0);
}

// Setting a margin scales the elements from the old content rectangle to the new one, along that
// margin's axis. The rectangle starts one unit inside the margin: on a page 595 wide, margin 90
// gives x 91 and width 595 - 2 * 91 = 413, margin 60 gives x 61 and width 473.
TEST(ReportPageTest, MarginChangesRescaleEveryElementToTheContentArea)
{
    ReportPage page;
    // The content area of the default margins: 91 .. 504 across, 73 .. 769 down.
    ReportElementBase* full = page.addReportElement(10);
    // Fills the content area exactly, so after a rescale it must equal contentRect() again, which
    // checks position and size in one go.
    full->setGeometry(QRectF(91, 73, 413, 696));
    // The cast is unchecked and holds only because type 20 creates a table; another number here
    // would need another class.
    auto* table = static_cast<ReportElementTable*>(page.addReportElement(20));
    table->setGeometry(QRectF(297.5, 100, 100, 60));
    ReportElementBase* arrow = page.addReportElement(41);
    arrow->setGeometry(QRectF(91, 73, 10, 10));

    page.setHorizonMargin(90);
    EXPECT_EQ(full->getGeometry(), QRectF(91, 73, 413, 696)) << "an equal margin changes nothing";
    page.setHorizonMargin(60);
    EXPECT_EQ(full->getGeometry(), QRectF(61, 73, 473, 696)) << "content onto content";
    EXPECT_EQ(full->getGeometry(), page.contentRect());
    // The offset from the old left edge is scaled and added to the new edge: 206.5 * 473 / 413 =
    // 236.5, and 61 + 236.5 is 297.5 again, because the table starts at the middle of the page,
    // which stays put. The width grows from 100 to about 114.5.
    EXPECT_DOUBLE_EQ(table->getGeometry().x(), 61 + (297.5 - 91) * 473 / 413);
    EXPECT_DOUBLE_EQ(table->getGeometry().width(), 100 * 473.0 / 413);
    // Dividing by 2 rests on a new table of type 20 having two columns of equal width.
    EXPECT_DOUBLE_EQ(table->getCell(0, 0)->getGeometry().width(), table->getGeometry().width() / 2)
        << "a table spreads its columns again";
    EXPECT_EQ(arrow->getGeometry().x(), 61) << "arrows too";
    page.setVerticalMargin(42);
    // Only the vertical axis moves: y is 42 + 1 = 43 and the height 842 - 2 * 43 = 756, while x
    // and width keep the values of margin 60.
    EXPECT_EQ(full->getGeometry(), QRectF(61, 43, 473, 756));
    EXPECT_EQ(full->getGeometry(), page.contentRect());
    EXPECT_EQ(page.getHorizonMargin(), 60);
    EXPECT_EQ(page.getVerticalMargin(), 42);

    // A margin leaving no content area is stored, but nothing is rescaled by a factor of 0 or less.
    page.setHorizonMargin(300);
    EXPECT_EQ(full->getGeometry(), QRectF(61, 43, 473, 756));
    // Margin 300 left a width of 595 - 2 * 301 = -7, which is now the old size to scale from. No
    // usable factor comes out of that, so the element stays at x 61 instead of going back to 91.
    page.setHorizonMargin(90);
    EXPECT_EQ(full->getGeometry(), QRectF(61, 43, 473, 756));
}

TEST(ReportPageTest, ReadingKeepsElementsInTheContentRectangleAndArrowsAsTheyAre)
{
    // With the default margins, a rectangle that overlaps the content area is cut to the common
    // part. Starting at 50 with width 250 it ends at 300, and 300 - 91 leaves 209; starting at 400
    // with width 200 it is cut at 504, which leaves 104.
    const struct {
        QRectF stored;
        QRectF read;
    } cases[] = {
        {QRectF(100, 100, 200, 50), QRectF(100, 100, 200, 50)},
        {QRectF(50, 100, 250, 50), QRectF(91, 100, 209, 50)},
        {QRectF(400, 700, 200, 200), QRectF(400, 700, 104, 69)},
        // Wholly outside: to the top-left corner, no larger than the content.
        {QRectF(600, 900, 40, 30), QRectF(91, 73, 40, 30)},
        {QRectF(-900, 10, 1000, 1000), QRectF(91, 73, 9, 696)},
        {QRectF(), QRectF(91, 73, 0, 0)},
        // A negative size from a file is read the right way round.
        {QRectF(300, 300, -100, -50), QRectF(200, 250, 100, 50)},
    };
    for (const auto& entry : cases) {
        // Both ends lie outside the content rectangle, so an arrow fitted to it like the text
        // could not keep its end at 590, 840.
        QJsonObject arrow =
            reporttest::parseJson(R"({"ObjectType":"ReportElement","element_type":"Arrow","start_pos":[0,0],
                                      "end_pos":[590,840]})");
        const QJsonObject json{{"ObjectType", "ReportPage"},
                               {"report_elements", QJsonArray{textElement(entry.stored), arrow}}};
        ReportPage page;
        page.deserialize(json);
        ASSERT_EQ(page.getElements().size(), 2);
        EXPECT_EQ(page.getElements().at(0)->getGeometry(), entry.read)
            << entry.stored.x() << "," << entry.stored.y() << " " << entry.stored.width() << "x"
            << entry.stored.height();
        EXPECT_EQ(page.getArrowElements().at(0)->getEndPos(), QPointF(590, 840));
        EXPECT_EQ(page.getElements().at(0)->getReportPage(), &page);
    }

    // The content rectangle follows the margins read with the page; margins beyond reach are kept
    // within it, so the rectangle never turns negative.
    ReportPage page;
    // 421 is brought down to 250 and -5 up to 0. That gives x 251 with width 595 - 2 * 251 = 93,
    // and y 1 with height 842 - 2 = 840. The text as large as the page is cut to just this, so
    // elements are fitted to the margins of the same JSON and not to the defaults.
    page.deserialize(
        QJsonObject{{"ObjectType", "ReportPage"},
                    {"page_setup", reporttest::parseJson(R"({"horizon_margin":421,"vertical_margin":-5})")},
                    {"report_elements", QJsonArray{textElement(QRectF(0, 0, 595, 842))}}});
    EXPECT_EQ(page.getHorizonMargin(), 250);
    EXPECT_EQ(page.getVerticalMargin(), 0);
    EXPECT_EQ(page.getElements().at(0)->getGeometry(), QRectF(251, 1, 93, 840));
}

TEST(ReportPageTest, RowsHoldOneElementEachInReadingOrderWithoutArrows)
{
    ReportPage empty;
    EXPECT_TRUE(empty.getElementRows().isEmpty());
    // An empty page still writes the key with an empty array; a key left out would read as
    // undefined and fail here.
    EXPECT_EQ(empty.serialize(1).value("report_elements"), QJsonArray());

    ReportPage page;
    ReportElementBase* lower = page.addReportElement(10);
    lower->setGeometry(QRectF(100, 400, 100, 50));
    page.addReportElement(41);
    ReportElementBase* right = page.addReportElement(20);
    right->setGeometry(QRectF(300, 100, 100, 100));
    ReportElementBase* left = page.addReportElement(30);
    left->setGeometry(QRectF(100, 120, 100, 100));

    const QList<ReportElementBase*> sorted = page.getSortedElements();
    ASSERT_EQ(sorted.size(), 4);
    // This is not a plain sort by y: left starts at 120 and right at 100, yet left comes first.
    // The two share most of their height, and left has the smaller x. lower follows them although
    // it was added first.
    EXPECT_EQ(sorted.mid(0, 3), (QList<ReportElementBase*>{left, right, lower}));
    EXPECT_EQ(sorted.at(3)->getElementType(), 41) << "arrows last";
    const QList<ReportElementRow> rows = page.getElementRows();
    ASSERT_EQ(rows.size(), 3);
    // The first three sorted elements are all but the arrow. Each row holds one of them and has
    // the same rectangle.
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(rows.at(index).elements, QList<ReportElementBase*>{sorted.at(index)});
        EXPECT_EQ(rows.at(index).rect, sorted.at(index)->getGeometry());
    }
    // The element passed in is left out, so two of the three rows remain.
    EXPECT_EQ(page.getElementRows(right).size(), 2);
}

// The argument of serialize picks the form: 1 is the document form, 2 the template form, which
// adds the page setup and, for a page inside a document, the header, footer and logo.
TEST(ReportPageTest, JsonFormsCarryTheTemplateKeysOnlyInTheTemplateForm)
{
    ReportPage page;
    page.setPageType(1);
    auto* text = static_cast<ReportElementText*>(page.addReportElement(10));
    text->setGeometry(QRectF(100, 100, 100, 20));
    text->setText("hello");
    QJsonObject document = page.serialize(1);
    // Comparing the whole sorted key list makes the test fail on an extra key as well as on a
    // missing one.
    EXPECT_EQ(document.keys(), (QStringList{"ObjectType", "page_type", "report_elements"}));
    EXPECT_EQ(document.value("page_type"), "FrontCover");
    EXPECT_EQ(document.value("report_elements").toArray().at(0).toObject().value("text"), "hello");

    QJsonObject loose = page.serialize(2);
    EXPECT_EQ(loose.value("page_setup"), QJsonObject()) << "the page's own margins, 90 and 72";
    EXPECT_FALSE(loose.contains("page_header") || loose.contains("page_footer") || loose.contains("logo_image"));

    OrvelReportDocument owner;
    // Nothing is set on this page directly, so what its template form shows below comes from the
    // document that owns it.
    ReportPage* attached = owner.addEmptyReportPage();
    ReportPageSetup setup;
    setup.horizonMargin = 70;
    setup.showPageNumber = 1;
    owner.setPageSetup(setup);
    auto* header = new ReportElementTextSegment();
    header->setText("Inspection");
    owner.setPageHeader(header);
    auto* footer = new ReportElementTextSegment();
    footer->setText("Page footer");
    owner.setPageFooter(footer);
    QImage logo(8, 4, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    owner.setLogoImage(logo);
    const QJsonObject withDocument = attached->serialize(2);
    // Only values that differ from the defaults are written: 70 and 1 appear, the untouched fields
    // do not.
    EXPECT_EQ(withDocument.value("page_setup"), reporttest::parseJson(R"({"horizon_margin":70,"show_page_number":1})"));
    EXPECT_EQ(withDocument.value("page_header"), reporttest::parseJson(R"({"text":"Inspection"})"));
    EXPECT_EQ(withDocument.value("page_footer"), reporttest::parseJson(R"({"text":"Page footer"})"));
    EXPECT_EQ(ReportBuilder::imageFromBase64(withDocument.value("logo_image").toString().toLatin1()).size(),
              QSize(8, 4));
    setup.logoEnabled = false;
    owner.setPageSetup(setup);
    EXPECT_FALSE(attached->serialize(2).contains("logo_image")) << "a disabled logo is not the page's";
    EXPECT_TRUE(attached->getLogoImage().isNull());

    // Read back: type, own font, elements; an unknown type name reads as a content page.
    ReportFontSetup font;
    font.italic = true;
    page.setFontSetup(font);
    ReportPage read;
    // One page writes and another reads, so type, font and id can only have come through the JSON.
    read.deserialize(page.serialize(1));
    EXPECT_EQ(read.getPageType(), 1);
    EXPECT_TRUE(read.hasOwnFontSetup());
    EXPECT_TRUE(read.getFontSetup().italic);
    ASSERT_EQ(read.getElements().size(), 1);
    EXPECT_EQ(read.getElements().at(0)->getElementId(), text->getElementId()) << "stored ids are kept";
    // Reading into a page that is already filled replaces its content: the earlier type, font
    // setup and element are gone. The object of unknown type and the bare number 3 are skipped and
    // add no element.
    read.deserialize(reporttest::parseJson(R"({"page_type":"Appendix","report_elements":[{"ObjectType":"Nope"}, 3]})"));
    EXPECT_EQ(read.getPageType(), 0);
    EXPECT_FALSE(read.hasOwnFontSetup());
    EXPECT_TRUE(read.getElements().isEmpty());
}

// Followers name their infrared element by id. Deleting it empties the table values and the
// picture that carry its id, while other, with a different id, shows that the rest of the page is
// left alone.
TEST(ReportPageTest, DeletingAnInfraredElementEmptiesItsFollowersAndKeepsThem)
{
    reporttest::prepareReportEnvironment();
    ReportPage page;
    ReportElementImage* key = reporttest::addKeyElement(page);
    auto* table = static_cast<ReportElementTable*>(page.addReportElement(21));
    // Puts in the labels that the later check on cell (0, 0) relies on; the value beside them is
    // then written by hand.
    ReportBuilder::setupTableCells(table);
    table->setRelatedKeyElementId(key->getElementId());
    table->setCellText(0, 1, "value");
    auto* visible = static_cast<ReportElementImage*>(page.addReportElement(32));
    visible->setRelatedKeyElementId(key->getElementId());
    visible->setImage(QImage(4, 4, QImage::Format_RGB32));
    visible->setImageTitle("VIS_1.jpg");
    auto* other = static_cast<ReportElementImage*>(page.addReportElement(32));
    other->setRelatedKeyElementId("another key");
    other->setImage(QImage(4, 4, QImage::Format_RGB32));

    page.deleteElement(key);
    // deleteElement takes the element off the page but does not free it, so the test owns it from
    // here on. That is also why key can still be asked for its id below.
    std::unique_ptr<ReportElementBase> owned(key);
    EXPECT_EQ(key->getReportPage(), nullptr);
    EXPECT_EQ(page.findElement(key->getElementId()), nullptr);
    EXPECT_EQ(page.getElements().size(), 3) << "the followers stay";
    EXPECT_TRUE(table->getCell(0, 1)->getCellText().isEmpty());
    EXPECT_FALSE(table->getCell(0, 0)->getCellText().isEmpty()) << "labels stay";
    EXPECT_TRUE(visible->getImage().isNull());
    EXPECT_TRUE(visible->getImageTitle().isEmpty());
    EXPECT_FALSE(other->getImage().isNull());

    // A key id that names no infrared element refreshes nothing.
    page.updateRelatedElement(other->getElementId());
    page.updateRelatedElement("another key");
    EXPECT_FALSE(other->getImage().isNull());
}

TEST(ReportPageTest, TheDocumentOrdersPagesAndPassesItsSetupOn)
{
    OrvelReportDocument document;
    ReportPage* first = document.addEmptyReportPage();
    ReportPage* second = document.addEmptyReportPage();
    EXPECT_EQ(first->getReportDocument(), &document);
    EXPECT_EQ(first->getPageIndex(), 0);
    EXPECT_EQ(second->getPageIndex(), 1);
    ReportPage loose;
    EXPECT_EQ(loose.getPageIndex(), -1);
    EXPECT_EQ(document.getPageIndex(nullptr), -1);
    EXPECT_EQ(document.getPageIndex(&loose), -1);

    ReportElementBase* text = second->addReportElement(10);
    text->setGeometry(QRectF(91, 73, 413, 100));
    ReportPageSetup setup;
    setup.horizonMargin = 60;
    // 72 equals the default vertical margin, so only the horizontal axis is rescaled: 91 becomes
    // 61 and 413 becomes 473, while y and height stay.
    setup.verticalMargin = 72;
    document.setPageSetup(setup);
    EXPECT_EQ(text->getGeometry(), QRectF(61, 73, 473, 100)) << "across the content area";
    EXPECT_EQ(second->getPageSetup(), setup);

    // A page joining the document takes its margins.
    ReportPage* third = document.addEmptyReportPage();
    EXPECT_EQ(third->getHorizonMargin(), 60);

    document.removePage(second);
    // removePage hands the page back without deleting it, so it must be freed here.
    std::unique_ptr<ReportPage> removed(second);
    EXPECT_EQ(document.getPages(), (QList<ReportPage*>{first, third}));
    document.removePage(&loose);
    EXPECT_EQ(document.getPages().size(), 2) << "a page not in the document changes nothing";

    // Header and footer: owned, replaced with deletion, kept when handed back.
    auto* header = new ReportElementTextSegment();
    document.setPageHeader(header);
    // Setting the same pointer again must not delete it first, or the document would be left
    // holding freed memory.
    document.setPageHeader(header);
    EXPECT_EQ(document.getPageHeader(), header);
    // The new segment is created before the call deletes the old one, so their addresses cannot be
    // equal. From here on header may only be compared, not dereferenced.
    document.setPageHeader(new ReportElementTextSegment());
    EXPECT_NE(document.getPageHeader(), header);
    document.setPageFooter(nullptr);
    EXPECT_EQ(document.getPageFooter(), nullptr);

    document.clearPages();
    EXPECT_TRUE(document.getPages().isEmpty());
    EXPECT_EQ(document.getCoverPage(), nullptr);
}
