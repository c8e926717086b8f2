// The element model and builder: factory, type names, the codecs, the base JSON form, font
// inheritance, reading order and the default logos.

#include "ReportDocument/ReportBuilder.h"
#include "ReportDocument/OrvelReportDocument.h"
#include "ReportDocument/ReportElementArrow.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportElementTable.h"
#include "ReportDocument/ReportElementTableCell.h"
#include "ReportDocument/ReportElementText.h"
#include "ReportDocument/ReportPage.h"

#include "ReportTestSupport.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

using reporttest::ScopedEdition;

// Puts the factory's raw result into a unique_ptr at once, so the element is freed even when an
// ASSERT leaves the test early. A code without an element stays a null pointer, which callers can
// compare with nullptr.
std::unique_ptr<ReportElementBase> make(int type)
{
    return std::unique_ptr<ReportElementBase>(ReportBuilder::createElement(type));
}

} // namespace

// Codes 42, 43, 45 and 46 have names in the name table checked below, yet the factory has to
// answer null for them: a known name does not mean that an element can be made.
TEST(ReportBuilderTest, TheFactoryMakesEachFamilyAndNothingForOtherCodes)
{
    const struct {
        int type;
        const char* className; // empty: no element
    } cases[] = {
        {10, "ReportElementText"},
        {11, "ReportElementText"},
        {12, "ReportElementText"},
        {44, "ReportElementText"},
        {20, "ReportElementTable"},
        {21, "ReportElementTable"},
        {22, "ReportElementTable"},
        {23, "ReportElementTable"},
        {24, "ReportElementTable"},
        {30, "ReportElementImage"},
        {31, "ReportElementImage"},
        {32, "ReportElementImage"},
        {33, "ReportElementImage"},
        {34, "ReportElementImage"},
        {35, "ReportElementImage"},
        {41, "ReportElementArrow"},
        {0, ""},
        {42, ""},
        {43, ""},
        {45, ""},
        {46, ""},
        {13, ""},
        {-1, ""},
        {36, ""},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.type);
        const auto element = make(entry.type);
        // Rows with an empty class name expect no element. The continue keeps them away from the
        // lines below, which dereference the pointer.
        if (entry.className[0] == '\0') {
            EXPECT_EQ(element, nullptr);
            continue;
        }
        // This has to be an ASSERT: after a mere EXPECT the next lines would go through a null
        // pointer.
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->getElementType(), entry.type);
        EXPECT_TRUE(element->getElementId().isEmpty());
        EXPECT_EQ(element->getReportPage(), nullptr);
        // typeid on the dereferenced pointer gives the class of the object itself, not
        // ReportElementBase. The text of name() is up to the compiler (GCC writes
        // 17ReportElementText), so the class name is searched for in it rather than compared.
        const std::string name = typeid(*element).name();
        EXPECT_NE(name.find(entry.className), std::string::npos) << name;
        // Among the codes in the table only 31, the infrared picture, is a key element.
        EXPECT_EQ(element->isKeyElement(), entry.type == 31);
        // For texts, pictures and arrows the cast gives null and the table checks are skipped. A
        // new table starts with 4 rows and 5 columns for code 22, and with 6 rows and 2 columns
        // for codes 20, 21, 23 and 24.
        if (auto* table = dynamic_cast<ReportElementTable*>(element.get())) {
            EXPECT_EQ(table->getRowCount(), entry.type == 22 ? 4 : 6);
            EXPECT_EQ(table->getColumnCount(), entry.type == 22 ? 5 : 2);
            EXPECT_EQ(table->getCell(0, 0)->getCellType(), 0) << "cells are not laid out";
        }
    }
}

// Covers the way from stored JSON to an element: the type name is turned into a code,
// reportContentType also looks at the kind of object, and createElementFromJson makes the element
// or returns null.
TEST(ReportBuilderTest, TypeNamesAreExactAndListed)
{
    const struct {
        const char* name;
        int type;
    } names[] = {
        {"Text", 10},       {"SmartAnalyze", 11}, {"Title", 12},         {"Table", 20},      {"ImageArguments", 21},
        {"ObjectData", 22}, {"Notes", 23},        {"ObjectCompare", 24}, {"Image", 30},      {"IrImage", 31},
        {"VlImage", 32},    {"Histogram", 33},    {"Diagram", 34},       {"Logo", 35},       {"Arrow", 41},
        {"TableCell", 42},  {"PageLogo", 43},     {"TextSegment", 44},   {"PageHeader", 45}, {"PageFooter", 46},
    };
    // Each pair is checked in both directions, so two names sharing one code, or a code written
    // under another name, would fail here.
    for (const auto& entry : names) {
        EXPECT_EQ(ReportBuilder::elementTypeFromName(entry.name), entry.type) << entry.name;
        EXPECT_EQ(ReportBuilder::elementTypeName(entry.type), entry.name);
    }
    // The lookup neither folds case nor trims blanks; 0 is its answer for an unknown name.
    EXPECT_EQ(ReportBuilder::elementTypeFromName("text"), 0) << "names are case-sensitive";
    EXPECT_EQ(ReportBuilder::elementTypeFromName(" Text"), 0);
    EXPECT_EQ(ReportBuilder::elementTypeName(0), QString());
    // 47 is the first code after the last listed one, 46. Qt treats a null and an empty string as
    // equal in this comparison, so either answer passes.
    EXPECT_EQ(ReportBuilder::elementTypeName(47), QString());

    const struct {
        const char* json;
        int type;
    } objects[] = {
        {R"({"ObjectType":"ReportElement","element_type":"TextSegment"})", 44},
        {R"({"ObjectType":"ReportElement","element_type":"text"})", 0},
        {R"({"ObjectType":"ReportElement"})", 0},
        {R"({"ObjectType":"ReportPage","element_type":"Text"})", 0},
        {R"({"element_type":"Text"})", 0},
    };
    // A code other than 0 needs both keys: ObjectType must be ReportElement and element_type must
    // be a listed name. The page object has a valid element_type and still gives 0, as does the
    // object without an ObjectType.
    for (const auto& entry : objects)
        EXPECT_EQ(ReportBuilder::reportContentType(reporttest::parseJson(entry.json)), entry.type) << entry.json;
    // Uses the first object of the table above, the only one there that names a type which can be
    // made.
    std::unique_ptr<ReportElementBase> segment(
        ReportBuilder::createElementFromJson(reporttest::parseJson(objects[0].json)));
    ASSERT_NE(dynamic_cast<ReportElementText*>(segment.get()), nullptr);
    EXPECT_EQ(segment->getElementType(), 44);
    // These four names do resolve to codes (42, 43, 45 and 46), but the factory has no element for
    // them, so the JSON way must end in null as well.
    for (const char* made : {"TableCell", "PageLogo", "PageHeader", "PageFooter"}) {
        QJsonObject json{{"ObjectType", "ReportElement"}, {"element_type", made}};
        EXPECT_EQ(ReportBuilder::createElementFromJson(json), nullptr) << made;
    }
}

// An absent key stands for the default value. The writer and the reader therefore have to agree on
// the defaults: changing one changes how font setups stored without that key are read.
TEST(ReportBuilderTest, FontSetupsWriteOnlyWhatDiffersFromTheDefaults)
{
    const ReportFontSetup defaults;
    EXPECT_EQ(defaults.fontFamily, QStringLiteral("宋体"));
    EXPECT_EQ(ReportBuilder::fontSetupToJson(defaults), QJsonObject());
    EXPECT_EQ(ReportBuilder::fontSetupFromJson(QJsonObject()), defaults);

    // The highlight differs from the default here and the JSON is still empty, so a highlight is
    // lost on saving by design of the form.
    ReportFontSetup highlighted;
    highlighted.highlightColor = Qt::yellow;
    EXPECT_EQ(ReportBuilder::fontSetupToJson(highlighted), QJsonObject()) << "the highlight is never stored";

    ReportFontSetup changed;
    changed.fontFamily = "Noto Sans";
    changed.fontSize = 14;
    // The alpha of 100 is there to be lost: the colour is written as #12abef, without alpha, and
    // reads back with the full 255.
    changed.fontColor = QColor(0x12, 0xab, 0xef, 100);
    changed.alignment = 2;
    changed.bold = true;
    changed.strike = true;
    const QJsonObject json = ReportBuilder::fontSetupToJson(changed);
    // The whole object is compared, so this also proves that italic and underline, which keep
    // their defaults, are left out.
    EXPECT_EQ(json,
              reporttest::parseJson(R"({"font_family":"Noto Sans","font_size":14,"font_color":"#12abef","alignment":2,
                              "bold":true,"strike":true})"));
    const ReportFontSetup back = ReportBuilder::fontSetupFromJson(json);
    EXPECT_EQ(back.fontColor, QColor(0x12, 0xab, 0xef)) << "read back opaque";
    EXPECT_EQ(back.highlightColor, QColor(Qt::transparent));
    EXPECT_EQ(back.fontSize, 14);
    EXPECT_TRUE(back.bold && back.strike && !back.italic && !back.underline);

    // A value of the wrong type falls back to its own default and does not spoil its neighbours:
    // the string "12" gives size 10, the number 1 is not taken as true for bold, and the valid
    // italic is still read.
    const ReportFontSetup odd = ReportBuilder::fontSetupFromJson(
        reporttest::parseJson(R"({"font_color":"not a colour","font_size":"12","bold":1,"italic":true})"));
    EXPECT_EQ(odd.fontColor, QColor(Qt::black));
    EXPECT_EQ(odd.fontSize, 10);
    EXPECT_FALSE(odd.bold);
    EXPECT_TRUE(odd.italic);

    const QFont font = ReportBuilder::fontFromSetup(changed);
    EXPECT_EQ(font.family(), "Noto Sans");
    // 75 and 50 are bold and normal on the 0 to 99 weight scale of QFont. On the scale that runs
    // from 1 to 1000 the same weights would be 700 and 400, and these two checks would have to
    // change.
    EXPECT_EQ(font.weight(), 75);
    EXPECT_TRUE(font.strikeOut());
    EXPECT_EQ(ReportBuilder::fontFromSetup(defaults).weight(), 50);
}

// Each row is read into a setup, checked field by field and written again. The last column is what
// the writer must produce, which differs from the input where a default was spelled out or a
// margin was out of range.
TEST(ReportBuilderTest, PageSetupsKeepDefaultsOutAndTheLogoSwitchIn)
{
    const struct {
        const char* json;
        int horizontal;
        int vertical;
        int logoAlignment;
        int pageNumber;
        bool logo;
        const char* written;
    } cases[] = {
        {"{}", 90, 72, 0, 0, true, "{}"},
        {R"({"horizon_margin":90,"vertical_margin":72,"header_logo_alignment":0,"show_page_number":0})", 90, 72, 0, 0,
         true, "{}"},
        {R"({"horizon_margin":60,"show_page_number":1,"header_logo_alignment":2})", 60, 72, 2, 1, true,
         R"({"horizon_margin":60,"show_page_number":1,"header_logo_alignment":2})"},
        {R"({"logo_enabled":false})", 90, 72, 0, 0, false, R"({"logo_enabled":false})"},
        {R"({"logo_enabled":true})", 90, 72, 0, 0, true, "{}"},
        // Margins a file may hold beyond half the sheet are kept within reach.
        {R"({"horizon_margin":421,"vertical_margin":421})", 250, 380, 0, 0, true,
         R"({"horizon_margin":250,"vertical_margin":380})"},
        {R"({"horizon_margin":-5,"vertical_margin":-5})", 0, 0, 0, 0, true,
         R"({"horizon_margin":0,"vertical_margin":0})"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.json);
        // Margins are limited while reading, to 0 to 250 across and 0 to 380 down, so 421 becomes
        // 250 and 380, and -5 becomes 0.
        const ReportPageSetup setup = ReportBuilder::pageSetupFromJson(reporttest::parseJson(entry.json));
        EXPECT_EQ(setup.horizonMargin, entry.horizontal);
        EXPECT_EQ(setup.verticalMargin, entry.vertical);
        EXPECT_EQ(setup.headerLogoAlignment, entry.logoAlignment);
        EXPECT_EQ(setup.showPageNumber, entry.pageNumber);
        EXPECT_EQ(setup.logoEnabled, entry.logo);
        // Writing starts from the limited values, so a margin of 421 comes out as 250. The 0 made
        // from -5 is written too, because it differs from the defaults 90 and 72. The logo switch
        // appears only when it is false.
        EXPECT_EQ(ReportBuilder::pageSetupToJson(setup), reporttest::parseJson(entry.written));
    }
}

TEST(ReportBuilderTest, PointsAndRectanglesNeedExactlyTheirNumbers)
{
    // The array holds left, top, width and height in this order, not the right and bottom edges.
    EXPECT_EQ(ReportBuilder::rectToJson(QRectF(1.5, 2, 3, 4)), (QJsonArray{1.5, 2, 3, 4}));
    EXPECT_EQ(ReportBuilder::rectFromJson(QJsonArray{1.5, 2, 3, 4}), QRectF(1.5, 2, 3, 4));
    EXPECT_EQ(ReportBuilder::pointFromJson(QJsonArray{7, -8}), QPointF(7, -8));
    // Too few numbers, a string among them, too many, none and a JSON null. A bad entry voids the
    // whole rectangle; no part of it is used.
    const QJsonArray badRects[] = {QJsonArray{1, 2, 3}, QJsonArray{1, 2, 3, "4"}, QJsonArray{1, 2, 3, 4, 5},
                                   QJsonArray{}, QJsonArray{1, 2, QJsonValue(), 4}};
    for (const QJsonArray& array : badRects)
        EXPECT_TRUE(ReportBuilder::rectFromJson(array).isNull()) << QJsonDocument(array).toJson().constData();
    // The boolean true must not be read as the number 1.
    const QJsonArray badPoints[] = {QJsonArray{1}, QJsonArray{1, 2, 3}, QJsonArray{1, true}};
    for (const QJsonArray& array : badPoints)
        EXPECT_EQ(ReportBuilder::pointFromJson(array), QPointF());
}

TEST(ReportBuilderTest, PicturesTravelAsBase64OfPngAndAnythingElseReadsAsNull)
{
    // Width and height differ so that swapped sides would show, and the alpha of 200 shows whether
    // transparency survives.
    QImage picture(7, 5, QImage::Format_ARGB32);
    picture.fill(QColor(10, 20, 30, 200));
    const QByteArray base64 = ReportBuilder::imageToBase64(picture);
    // The hex escape ends before the P, which is no hex digit, so the literal is the byte 0x89
    // followed by the letters PNG, the start of every PNG file.
    EXPECT_TRUE(QByteArray::fromBase64(base64).startsWith("\x89PNG"));
    EXPECT_FALSE(base64.contains('\n'));
    const QImage back = ReportBuilder::imageFromBase64(base64);
    ASSERT_EQ(back.size(), picture.size());
    // PNG is lossless, so the pixel must match exactly, alpha included, with no tolerance.
    EXPECT_EQ(back.pixelColor(3, 2), QColor(10, 20, 30, 200));
    // A null picture gives an empty string, and an empty string reads as a null picture again in
    // the inputs below.
    EXPECT_TRUE(ReportBuilder::imageToBase64(QImage()).isEmpty());

    // A PNG header claiming 100000 x 100000 pixels: refused before anything is decoded.
    const QByteArray huge = reporttest::pngHeaderClaiming(100000, 100000);
    // The inputs fail at different stages: characters outside the alphabet, no data, good base64
    // that holds no picture, and a header whose pixels would need about 40 GB at four bytes each.
    // The last is a good picture followed by two stray characters, which shows that the decoder
    // refuses such characters instead of skipping them.
    const QByteArray inputs[] = {"not base64 at all!", "", QByteArray("plain text").toBase64(), huge.toBase64(),
                                 base64 + "%%"};
    for (const QByteArray& input : inputs)
        EXPECT_TRUE(ReportBuilder::imageFromBase64(input).isNull()) << input.left(40).constData();
}

// Goes through one element in three steps: written bare, written with its optional keys set, and
// read back as another type of the same class.
TEST(ReportBuilderTest, TheBaseFormWritesOptionalKeysOnlyWhenSetAndReadsWithoutRefreshing)
{
    ReportElementText text;
    text.setElementId("0c3e6f2a-1111-4222-8333-944445555666");
    text.setGeometry(QRectF(91, 100, 200, 30.5));
    // Nothing optional is set yet, so alignment, font_setup and related_key_element must be
    // missing, while the text is written even though it is empty.
    const QJsonObject plain = text.serialize(1);
    EXPECT_EQ(plain, reporttest::parseJson(
                         R"({"ObjectType":"ReportElement","element_id":"0c3e6f2a-1111-4222-8333-944445555666",
                               "element_type":"Text","geometry":[91,100,200,30.5],"text":""})"));

    text.setAlignment(1);
    ReportFontSetup setup;
    setup.fontSize = 12;
    text.setFontSetup(setup);
    text.setRelatedKeyElementId("key");
    text.setText("abc");
    const QJsonObject full = text.serialize(2);
    EXPECT_EQ(full.value("alignment"), 1);
    // The nested setup follows the same rule as a setup on its own: only the size differs from the
    // defaults, so only the size is stored.
    EXPECT_EQ(full.value("font_setup"), QJsonObject({{"font_size", 12}}));
    EXPECT_EQ(full.value("related_key_element"), "key");

    // SmartAnalyze keeps the stored text when read: reading never refreshes.
    QJsonObject smart = full;
    // insert replaces the value of a key that is there already, so the object differs from the
    // saved form in its type alone.
    smart.insert("element_type", "SmartAnalyze");
    std::unique_ptr<ReportElementBase> read(ReportBuilder::createElementFromJson(smart));
    auto* readText = dynamic_cast<ReportElementText*>(read.get());
    ASSERT_NE(readText, nullptr);
    EXPECT_EQ(readText->getElementType(), 11);
    EXPECT_EQ(readText->getText(), "abc");
    EXPECT_EQ(readText->getGeometry(), QRectF(91, 100, 200, 30.5));
    EXPECT_EQ(readText->getRelatedKeyElementId(), "key");
    EXPECT_TRUE(readText->hasOwnFontSetup());
    // Writing the element again gives the very object it was read from, so the id, the geometry
    // and the optional keys all survived the trip.
    EXPECT_EQ(readText->serialize(2), smart);

    // Reading a form without the optional keys drops them again.
    readText->deserialize(
        reporttest::parseJson(R"({"ObjectType":"ReportElement","element_type":"Text","geometry":[1,2,3]})"));
    // deserialize replaces the state of the element instead of merging into it. Whatever the new
    // JSON lacks goes back to empty, and a geometry with three numbers becomes a null rectangle.
    EXPECT_FALSE(readText->hasOwnFontSetup());
    EXPECT_EQ(readText->getAlignment(), 0);
    EXPECT_TRUE(readText->getRelatedKeyElementId().isEmpty());
    EXPECT_TRUE(readText->getGeometry().isNull());
    EXPECT_TRUE(readText->getText().isEmpty());
    EXPECT_TRUE(readText->getElementId().isEmpty());
}

// The sizes 20, 16 and 12 and the default 10 are all different, so each answer tells which level
// it came from.
TEST(ReportBuilderTest, FontsComeFromTheElementThenThePageThenTheDocumentThenTheDefaults)
{
    ReportFontSetup documentFont;
    documentFont.fontSize = 20;
    ReportFontSetup pageFont;
    pageFont.fontSize = 16;
    ReportFontSetup ownFont;
    ownFont.fontSize = 12;

    OrvelReportDocument document;
    // The page, the table and the cell are only borrowed here; the test must not delete them.
    ReportPage* page = document.addEmptyReportPage();
    auto* table = static_cast<ReportElementTable*>(page->addReportElement(20));
    ReportElementTableCell* cell = table->getCell(1, 1);
    EXPECT_EQ(cell->getFontSetup(), ReportFontSetup()) << "defaults";
    document.setFontSetup(documentFont);
    EXPECT_EQ(cell->getFontSetup().fontSize, 20);
    page->setFontSetup(pageFont);
    EXPECT_EQ(table->getFontSetup().fontSize, 16);
    // Set on the table and asked of the cell: the cell goes through its table, so 12 hides the
    // page's 16.
    table->setFontSetup(ownFont);
    EXPECT_EQ(cell->getFontSetup().fontSize, 12) << "a cell answers its table's setup";
    cell->setFontSetup(documentFont);
    EXPECT_EQ(cell->getFontSetup().fontSize, 12) << "even when it has one of its own";
    // With the table's setup gone the answer falls through to the page's 16. The cell's own 20 is
    // still set and still ignored.
    table->clearFontSetup();
    EXPECT_EQ(cell->getFontSetup().fontSize, 16);

    ReportElementText loose;
    loose.setFontSetup(ownFont);
    loose.clearFontSetup();
    EXPECT_EQ(loose.getFontSetup(), ReportFontSetup()) << "no page: the defaults";
}

TEST(ReportBuilderTest, ReadingOrderKeepsTheThreeCasesOfThePairwiseTest)
{
    ReportElementText a;
    ReportElementText b;
    // The first ends at 0 + 50 = 50 and the second starts at 50. Touching edges do not count as
    // overlapping, so the upper one comes first. The lists go in reversed, so the sort has to move
    // something.
    a.setGeometry(QRectF(0, 0, 100, 50));
    b.setGeometry(QRectF(0, 50, 100, 50));
    EXPECT_TRUE(ReportBuilder::compareReadingOrder(&a, &b)) << "50 <= 50";
    EXPECT_EQ(ReportBuilder::sortInReadingOrder({&b, &a}), (QList<ReportElementBase*>{&a, &b}));

    // The vertical spans 0 to 50 and 10 to 60 overlap, so the left edges decide: 0 comes before
    // 200 although that element starts lower.
    a.setGeometry(QRectF(200, 0, 50, 50));
    b.setGeometry(QRectF(0, 10, 50, 50));
    EXPECT_TRUE(ReportBuilder::compareReadingOrder(&b, &a)) << "overlapping: the left one";
    EXPECT_FALSE(ReportBuilder::compareReadingOrder(&a, &b));
    EXPECT_EQ(ReportBuilder::sortInReadingOrder({&a, &b}), (QList<ReportElementBase*>{&b, &a}));

    // The spans overlap and the left edges are equal, so neither element is less than the other.
    // The sort has to be stable here: b, a stays b, a, although a starts higher.
    a.setGeometry(QRectF(10, 0, 50, 50));
    b.setGeometry(QRectF(10, 20, 50, 50));
    EXPECT_FALSE(ReportBuilder::compareReadingOrder(&a, &b));
    EXPECT_FALSE(ReportBuilder::compareReadingOrder(&b, &a));
    EXPECT_EQ(ReportBuilder::sortInReadingOrder({&b, &a}), (QList<ReportElementBase*>{&b, &a}))
        << "neither comes first: list order";
}

TEST(ReportBuilderTest, ReadingOrderIsAConsistentOrderForAnyGeometry)
{
    // The pairwise test is no strict weak ordering for zero heights, null rectangles and chains of
    // overlaps; the band sort must still give one order that depends on the geometry alone (list
    // position only breaks exact ties). Sets with distinct tops and lefts have no ties, so every
    // shuffle of them sorts alike; sets full of ties must still sort to a permutation, every time
    // the same.
    QRandomGenerator random(20240307);
    // The seed is fixed, so a failing round comes back on every run. Adding or removing a random
    // call shifts all the sets that follow it.
    for (int round = 0; round < 300; ++round) {
        const bool distinct = round % 2 == 0;
        // owned keeps the elements alive for the round; the lists below only hold plain pointers
        // to them.
        std::vector<std::unique_ptr<ReportElementText>> owned;
        QList<ReportElementBase*> elements;
        const int count = 1 + random.bounded(40);
        for (int index = 0; index < count; ++index) {
            auto element = std::make_unique<ReportElementText>();
            const int shape = random.bounded(5);
            // Equal lefts at two indexes would need 7 times their distance to be 0, 100 or 200,
            // which only distance 0 allows; the tops work alike with 11 and multiples of 60 up to
            // 180. Index 5 gives 35 + 200 = 235 and 55 - 60 + 300 = 295. The other rounds draw
            // from 6 lefts and 8 tops, so ties are frequent.
            const double x = distinct ? index * 7.0 + (index % 3) * 100.0 : random.bounded(6) * 50.0;
            const double y = distinct ? index * 11.0 - (index % 4) * 60.0 + 300.0 : random.bounded(8) * 40.0;
            // Null rectangles would tie with one another, so a distinct round gives shape 0 a zero
            // height instead. Shapes 2 to 4 are ordinary boxes, 10 to 129 wide and 5 to 94 high.
            if (shape == 0 && !distinct)
                element->setGeometry(QRectF());
            else if (shape <= 1)
                element->setGeometry(QRectF(x, y, 60, 0));
            else
                element->setGeometry(QRectF(x, y, 10 + random.bounded(120), 5 + random.bounded(90)));
            // The plain pointer has to be taken before the move below, which leaves element empty.
            elements.append(element.get());
            owned.push_back(std::move(element));
        }
        const QList<ReportElementBase*> sorted = ReportBuilder::sortInReadingOrder(elements);
        QList<ReportElementBase*> check = sorted;
        QList<ReportElementBase*> original = elements;
        // Sorting both copies by address brings equal sets of pointers into the same sequence, so
        // a lost or doubled element shows as a difference.
        std::sort(check.begin(), check.end());
        std::sort(original.begin(), original.end());
        ASSERT_EQ(check, original) << "a permutation";
        EXPECT_EQ(ReportBuilder::sortInReadingOrder(elements), sorted) << "deterministic";
        // In sets with ties the list position decides between equal elements, so a shuffled list
        // may rightly sort differently.
        if (!distinct)
            continue;
        // Shuffles by swapping each place, from the last down, with a random place at or before
        // it. bounded(index + 1) leaves out its upper limit, so an element may also stay where it
        // is.
        QList<ReportElementBase*> shuffled = elements;
        for (int index = shuffled.size() - 1; index > 0; --index)
            std::swap(shuffled[index], shuffled[random.bounded(index + 1)]);
        EXPECT_EQ(ReportBuilder::sortInReadingOrder(shuffled), sorted) << "round " << round;
    }
}

// A null resource in the table means that the edition has no logo: both the picture and the
// resource name must then be empty, so that no caller is led to a missing file.
TEST(ReportBuilderTest, DefaultLogosFollowTheEdition)
{
    const struct {
        int edition;
        const char* resource;
    } cases[] = {
        {2, nullptr},
        {5, nullptr},
        {6, nullptr},
        {7, nullptr},
        {9, nullptr},
        {11, nullptr},
        {17, nullptr},
        {8, "logo_edition_8"},
        {10, "logo_edition_10"},
        {12, "logo_edition_12"},
        {13, "logo_edition_13"},
        {14, "logo_edition_14"},
        {15, "logo_edition_15"},
        {3, "logo_maker"},
        {1, "logo_maker"},
        {16, "logo_maker"},
    };
    QImage maker;
    QImage eight;
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.edition);
        // defaultLogoImage takes no argument, so the edition has to be set before the call. The
        // object lives for one turn of the loop, which keeps the editions of the table apart.
        const ScopedEdition edition(entry.edition);
        const QImage logo = ReportBuilder::defaultLogoImage();
        if (entry.resource == nullptr) {
            EXPECT_TRUE(logo.isNull());
            EXPECT_TRUE(ReportBuilder::defaultLogoResource(entry.edition).isEmpty());
            continue;
        }
        EXPECT_EQ(ReportBuilder::defaultLogoResource(entry.edition),
                  QStringLiteral(":/report/%1.png").arg(entry.resource));
        ASSERT_FALSE(logo.isNull());
        EXPECT_EQ(logo.size(), QSize(240, 72));
        // Edition 3 stands for the rows that share logo_maker. The two pictures are kept for the
        // comparison after the loop.
        if (entry.edition == 3)
            maker = logo;
        if (entry.edition == 8)
            eight = logo;
    }
    // QImage compares the contents, so two resource names that lead to the same picture would fail
    // here.
    EXPECT_NE(maker, eight) << "edition 8 has a logo of its own";
}
