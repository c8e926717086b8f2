/*
 * Checks Word files by writing them to a temporary folder and reading them back, without comparing
 * whole files. Most tests build a small ExportDocument, pass it to writeFile with writeDocx, and
 * then look at the result in one of three ways: as XML parts taken from the archive, as the JSON
 * summary from readDocx, or through the unzip tool. The XML view pins exact units, element order
 * and attributes, while the JSON view shows what a reader of the document gets. Each test has its
 * own folder, so the tests share no files.
 */
#include "WriterTestSupport.h"

#include "calorix/testsupport/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>

using calorix::testsupport::TempDir;
using namespace calorix::wordexport;
using namespace calorix::wordexport::test;

namespace {

// The body of a document written from these pages (and the rest of the sample's settings).
XmlNode writtenBody(const ExportDocument& document, const TempDir& folder)
{
    const std::string path = folder.filePath("body.docx");
    writeFile(writeDocx, document, path);
    const XmlNode root = parseXml(zipEntry(path, QStringLiteral("word/document.xml")));
    const XmlNode* body = root.find(QStringLiteral("w:body"));
    // This is an EXPECT because ASSERT macros need a function returning void. A missing body is
    // reported here, and the caller then gets an empty node.
    EXPECT_NE(body, nullptr);
    // Returns a copy, since the pointer leads into the local root, which is gone once the function
    // ends.
    return body ? *body : XmlNode{};
}

// Only the pages are set, so margins, header, footer and logo stay at the defaults of
// ExportDocument.
ExportDocument onePage(const QVector<ExportElement>& elements, const QVector<ExportArrow>& arrows = {})
{
    ExportDocument document;
    document.pages.append(ExportPage{elements, arrows});
    return document;
}

// Lists a table's borders as side=style: a w:top element whose w:val is single becomes
// "top=single". The list keeps the order of the XML, so comparing it with a full list checks the
// order too. A table without w:tblBorders gives an empty list.
QStringList borderValues(const XmlNode& table)
{
    QStringList values;
    const XmlNode* borders = table.find(QStringLiteral("w:tblBorders"));
    if (!borders)
        return values;
    for (const XmlNode& border : borders->children)
        values << border.name.mid(2) + QLatin1Char('=') + border.attribute(QStringLiteral("w:val"));
    return values;
}

} // namespace

// Covers the whole sample report at once: the archive, the page setup, the tables in reading
// order, and the header and footer. The later tests take up single features with smaller
// documents.
TEST(DocxWriter, SampleReportReadsBackWithSectionsTablesPicturesHeaderAndFooter)
{
    TempDir folder;
    const std::string path = folder.filePath("report.docx");
    const ExportDocument document = sampleDocument();
    writeFile(writeDocx, document, path);

    // With -t unzip extracts each entry in memory and checks its CRC, so a damaged archive shows
    // up here before its content is looked at.
    const ToolRun test = runTool(QStringLiteral("unzip"), {QStringLiteral("-tq"), QString::fromStdString(path)});
    EXPECT_EQ(test.exitCode, 0) << test.output.toStdString() << test.errors.toStdString();
    // Unpacked, every part is a file its owner may write and everyone may read.
    const QString unpacked = QString::fromStdString(folder.filePath("unpacked"));
    const ToolRun unpack = runTool(
        QStringLiteral("unzip"), {QStringLiteral("-q"), QString::fromStdString(path), QStringLiteral("-d"), unpacked});
    ASSERT_EQ(unpack.exitCode, 0) << unpack.errors.toStdString();
    int parts = 0;
    // The iterator moves forward in entry.next(), and filePath() in the failure message then names
    // that same file.
    for (QDirIterator entry(unpacked, QDir::Files, QDirIterator::Subdirectories); entry.hasNext(); ++parts) {
        const QFile::Permissions permissions = QFileInfo(entry.next()).permissions();
        // The mask also holds ExeOwner and WriteOther, which the expected value lacks. The check
        // thus demands that these two bits are off, besides demanding the four that must be on.
        EXPECT_EQ(permissions & (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther |
                                 QFile::ExeOwner | QFile::WriteOther),
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther)
            << entry.filePath().toStdString();
    }
    // Without this, an empty folder would pass, as the loop above would have checked nothing.
    EXPECT_GT(parts, 0);

    const QJsonObject docx = readDocx(path);
    const QJsonArray sections = docx[QStringLiteral("sections")].toArray();
    // The cover and the pages share one section, so the page setup and the header and footer below
    // are looked up once.
    ASSERT_EQ(sections.size(), 1);
    const QJsonObject section = sections.at(0).toObject();
    EXPECT_EQ(section[QStringLiteral("page_width_pt")].toDouble(), 595.0);
    EXPECT_EQ(section[QStringLiteral("page_height_pt")].toDouble(), 842.0);
    EXPECT_EQ(section[QStringLiteral("left_margin_pt")].toDouble(), 90.0);
    EXPECT_EQ(section[QStringLiteral("right_margin_pt")].toDouble(), 90.0);
    EXPECT_EQ(section[QStringLiteral("top_margin_pt")].toDouble(), 72.0);
    EXPECT_EQ(section[QStringLiteral("bottom_margin_pt")].toDouble(), 72.0);
    // 72 - 22 - 15 for a header text above a logo of 200 x 50 fitted to 90 x 22.
    EXPECT_EQ(section[QStringLiteral("header_distance_pt")].toDouble(), 35.0);
    EXPECT_EQ(section[QStringLiteral("footer_distance_pt")].toDouble(), 36.0);

    // A cover and two pages: two breaks; one table per element, in reading order.
    EXPECT_EQ(docx[QStringLiteral("page_breaks")].toInt(), 2);
    const QJsonArray tables = docx[QStringLiteral("tables")].toArray();
    ASSERT_EQ(tables.size(), 8);
    // Addresses a cell by table, row and position in the row. A merged cell takes one position, as
    // with the title of table 3 at (3, 0, 0), which stands above the data rows.
    const auto cellText = [&](int table, int row, int cell) {
        return tables.at(table)[QStringLiteral("cells")][row][QStringLiteral("cells")][cell][QStringLiteral("text")]
            .toString();
    };
    EXPECT_EQ(cellText(0, 0, 0), QStringLiteral("Inspection report"));
    EXPECT_EQ(cellText(1, 0, 0), QStringLiteral("\u6e29\u5ea6\u62a5\u544a"));
    EXPECT_EQ(cellText(3, 0, 0), QStringLiteral("Analysis objects"));
    // Row 3 is the third data row, because row 0 holds the title. The degree sign also shows that
    // text outside ASCII survives.
    EXPECT_EQ(cellText(3, 3, 1), QStringLiteral("41.5 \u00b0C"));
    EXPECT_EQ(cellText(7, 0, 0), QStringLiteral("Signed: inspector"));
    // Table 2 has a single cell, which holds the picture and not text, so its pictures are read
    // instead of cellText.
    const QJsonArray picture = tables.at(2)[QStringLiteral("cells")][0][QStringLiteral("cells")][0]
                                   .toObject()[QStringLiteral("pictures")]
                                   .toArray();
    ASSERT_EQ(picture.size(), 1);
    // 415 points is the full width between the side margins: 595 - 90 - 90.
    EXPECT_EQ(picture.at(0)[QStringLiteral("width_pt")].toDouble(), 415.0);
    EXPECT_EQ(picture.at(0)[QStringLiteral("height_pt")].toDouble(), 300.0);

    const QJsonArray header = section[QStringLiteral("header")][QStringLiteral("paragraphs")].toArray();
    ASSERT_EQ(header.size(), 2);
    EXPECT_EQ(header.at(0)[QStringLiteral("text")].toString(), QStringLiteral("Calorix test header"));
    EXPECT_EQ(header.at(0)[QStringLiteral("alignment")].toInt(), 1);
    const QJsonArray logo = header.at(1)[QStringLiteral("pictures")].toArray();
    ASSERT_EQ(logo.size(), 1);
    // The 200 x 50 logo is scaled by 90 / 200 = 0.45. Its height would be 22.5 and is expected as
    // the whole number 22, the same 22 that enters the header distance above.
    EXPECT_EQ(logo.at(0)[QStringLiteral("width_pt")].toDouble(), 90.0);
    EXPECT_EQ(logo.at(0)[QStringLiteral("height_pt")].toDouble(), 22.0);
    EXPECT_EQ(header.at(1)[QStringLiteral("alignment")].toInt(), 2);

    const QJsonArray footer = section[QStringLiteral("footer")][QStringLiteral("paragraphs")].toArray();
    ASSERT_EQ(footer.size(), 2);
    // The page number has a paragraph of its own ahead of the footer text, so the text is looked
    // for at index 1.
    EXPECT_EQ(footer.at(0)[QStringLiteral("fields")].toArray(), QJsonArray{QStringLiteral("PAGE")});
    EXPECT_EQ(footer.at(1)[QStringLiteral("text")].toString(), QStringLiteral("Calorix test footer"));
    EXPECT_EQ(footer.at(1)[QStringLiteral("alignment")].toInt(), 1);

    // The page number sits in a frame at the right margin.
    const XmlNode footerXml = parseXml(zipEntry(path, QStringLiteral("word/footer1.xml")));
    // The frame is checked in the raw footer XML, where both its alignment and what it is aligned
    // to can be seen.
    const XmlNode* frame = footerXml.find(QStringLiteral("w:framePr"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->attribute(QStringLiteral("w:xAlign")), QStringLiteral("right"));
    EXPECT_EQ(frame->attribute(QStringLiteral("w:hAnchor")), QStringLiteral("margin"));
}

TEST(DocxWriter, PageSizeAndMarginsAreWrittenInTwips)
{
    TempDir folder;
    // A page without elements is enough, since the values under test belong to the section and not
    // to the content.
    ExportDocument document = onePage({});
    // A twip is a twentieth of a point, so 56.7 points become 56.7 * 20 = 1134. The fraction must
    // survive until after the multiplication: 56 or 57 points would give 1120 or 1140.
    document.horizontalMarginPoints = 56.7;
    document.verticalMarginPoints = 30;
    // Zero is a real distance and must be written as "0", not left out or replaced by a default.
    document.headerDistancePoints = 0;
    const std::string path = folder.filePath("margins.docx");
    writeFile(writeDocx, document, path);
    const XmlNode root = parseXml(zipEntry(path, QStringLiteral("word/document.xml")));

    const XmlNode* size = root.find(QStringLiteral("w:pgSz"));
    ASSERT_NE(size, nullptr);
    // The page size is not set here: 595 x 842 points give 11900 x 16840 twips.
    EXPECT_EQ(size->attribute(QStringLiteral("w:w")), QStringLiteral("11900"));
    EXPECT_EQ(size->attribute(QStringLiteral("w:h")), QStringLiteral("16840"));
    const XmlNode* margins = root.find(QStringLiteral("w:pgMar"));
    ASSERT_NE(margins, nullptr);
    EXPECT_EQ(margins->attribute(QStringLiteral("w:left")), QStringLiteral("1134"));
    EXPECT_EQ(margins->attribute(QStringLiteral("w:right")), QStringLiteral("1134"));
    EXPECT_EQ(margins->attribute(QStringLiteral("w:top")), QStringLiteral("600"));
    EXPECT_EQ(margins->attribute(QStringLiteral("w:bottom")), QStringLiteral("600"));
    EXPECT_EQ(margins->attribute(QStringLiteral("w:header")), QStringLiteral("0"));
    // The footer distance is left at its default of 36 points, which is 720 twips, and does not
    // follow the changed vertical margin of 30.
    EXPECT_EQ(margins->attribute(QStringLiteral("w:footer")), QStringLiteral("720"));
    // A second w:sectPr would start another section with its own page setup.
    EXPECT_EQ(root.findAll(QStringLiteral("w:sectPr")).size(), 1);
}

// Uses one element of each kind, so that placement, the paragraph after the table and the borders
// are compared across all four. The fractional coordinates of the text box test the conversion to
// twips: 90.5 becomes 1810 and 100.25 becomes 2005.
TEST(DocxWriter, EveryElementIsAPlacedFixedTableFollowedByAnEmptyParagraph)
{
    TempDir folder;
    const XmlNode body = writtenBody(
        onePage({ExportElement::textBox(QRectF(90.5, 100.25, 200, 50), QStringLiteral("a"), ExportFont{},
                                        ExportAlignment::Left),
                 ExportElement::dataTable(QRectF(90, 200, 300, 90), QStringLiteral("t"), 2, 3, {}, ExportFont{}),
                 ExportElement::pictureBox(QRectF(90, 300, 100, 75), solidPicture(133, 100, Qt::red)),
                 ExportElement::emptyBox(QRectF(300, 300, 100, 75))}),
        folder);
    ASSERT_EQ(body.children.size(), 9u); // four tables, each with its paragraph, then the section
    // Repeats the rectangles given above in the same order, as the loop pairs them with the tables
    // by index.
    const QVector<QRectF> rects{QRectF(90.5, 100.25, 200, 50), QRectF(90, 200, 300, 90), QRectF(90, 300, 100, 75),
                                QRectF(300, 300, 100, 75)};
    for (int index = 0; index < rects.size(); ++index) {
        SCOPED_TRACE(index);
        // Tables stand at the even positions and their paragraphs at the odd ones: element 1 has
        // its table at 2 and its paragraph at 3.
        const XmlNode& table = body.children.at(2 * index);
        ASSERT_EQ(table.name, QStringLiteral("w:tbl"));
        const XmlNode* placement = table.find(QStringLiteral("w:tblpPr"));
        ASSERT_NE(placement, nullptr);
        // Both anchors must be the page, because the rectangles are measured from the page corner.
        // Anchored to the margin, each table would be shifted by the margin width.
        EXPECT_EQ(placement->attribute(QStringLiteral("w:horzAnchor")), QStringLiteral("page"));
        EXPECT_EQ(placement->attribute(QStringLiteral("w:vertAnchor")), QStringLiteral("page"));
        EXPECT_EQ(placement->attribute(QStringLiteral("w:tblpX")), QString::number(qRound(rects[index].x() * 20)));
        EXPECT_EQ(placement->attribute(QStringLiteral("w:tblpY")), QString::number(qRound(rects[index].y() * 20)));
        // A fixed layout keeps Word from resizing the columns to suit their content, which would
        // break the widths checked next.
        EXPECT_EQ(table.find(QStringLiteral("w:tblLayout"))->attribute(QStringLiteral("w:type")),
                  QStringLiteral("fixed"));
        EXPECT_EQ(table.find(QStringLiteral("w:tblW"))->attribute(QStringLiteral("w:w")),
                  QString::number(qRound(rects[index].width() * 20)));

        const XmlNode& after = body.children.at(2 * index + 1);
        // Word joins tables that follow each other directly, so a paragraph has to keep them
        // apart.
        ASSERT_EQ(after.name, QStringLiteral("w:p"));
        EXPECT_TRUE(after.findAll(QStringLiteral("w:t")).isEmpty());
        // w:sz counts half points, so 2 is a font size of one point, which keeps the separating
        // paragraph from taking up visible height.
        EXPECT_EQ(after.find(QStringLiteral("w:sz"))->attribute(QStringLiteral("w:val")), QStringLiteral("2"));
    }
    // Borders by kind: text single outside; table single outside and inside; picture none; empty box outside.
    const QStringList outside{QStringLiteral("top=single"),    QStringLiteral("left=single"),
                              QStringLiteral("bottom=single"), QStringLiteral("right=single"),
                              QStringLiteral("insideH=nil"),   QStringLiteral("insideV=nil")};
    EXPECT_EQ(borderValues(body.children.at(0)), outside);
    // Six counts the four outer sides plus insideH and insideV, so the data table has every line
    // drawn and the picture has none.
    EXPECT_EQ(borderValues(body.children.at(2)).filter(QStringLiteral("=single")).size(), 6);
    EXPECT_EQ(borderValues(body.children.at(4)).filter(QStringLiteral("=nil")).size(), 6);
    EXPECT_EQ(borderValues(body.children.at(6)), outside);
    // Border widths are given in eighths of a point, so 4 is a line of half a point.
    EXPECT_EQ(body.children.at(0).find(QStringLiteral("w:top"))->attribute(QStringLiteral("w:sz")),
              QStringLiteral("4"));
    // The empty box is a bordered table only, with no drawing standing in for a picture.
    EXPECT_TRUE(body.children.at(6).findAll(QStringLiteral("w:drawing")).isEmpty());
}

TEST(DocxWriter, DataTableHasAMergedTitleRowOverEqualRowsAndColumns)
{
    TempDir folder;
    const QStringList cells{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                            QStringLiteral("e")}; // one short: the last cell stays empty
    const std::string path = folder.filePath("table.docx");
    writeFile(writeDocx,
              onePage({ExportElement::dataTable(QRectF(90, 100, 415, 120), QStringLiteral("Title"), 3, 2, cells,
                                                ExportFont{})}),
              path);

    const QJsonObject table = readDocx(path).value(QStringLiteral("tables"))[0].toObject();
    EXPECT_EQ(table[QStringLiteral("rows")].toInt(), 4);
    EXPECT_EQ(table[QStringLiteral("columns")].toInt(), 2);
    EXPECT_EQ(table[QStringLiteral("column_widths_pt")].toArray(), (QJsonArray{207.5, 207.5}));
    const QJsonArray rows = table[QStringLiteral("cells")].toArray();
    const QJsonObject title = rows.at(0)[QStringLiteral("cells")][0].toObject();
    // The merged title counts as one cell with a span of two, not as two cells of which one is
    // blank.
    EXPECT_EQ(rows.at(0)[QStringLiteral("cells")].toArray().size(), 1);
    EXPECT_EQ(title[QStringLiteral("span")].toInt(), 2);
    EXPECT_EQ(title[QStringLiteral("text")].toString(), QStringLiteral("Title"));
    QStringList texts;
    for (const QJsonValue row : rows) {
        EXPECT_EQ(row[QStringLiteral("height_pt")].toDouble(), 30.0);
        // A minimum height lets a row grow when its text needs more room, where an exact height
        // would cut the text off.
        EXPECT_EQ(row[QStringLiteral("height_rule")].toString(), QStringLiteral("AT_LEAST"));
        for (const QJsonValue cell : row[QStringLiteral("cells")].toArray())
            texts << cell[QStringLiteral("text")].toString();
    }
    // Seven texts are expected: the title and 3 * 2 cells. The null QString at the end stands for
    // the sixth cell, which must exist even though only five texts were given.
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Title"), QStringLiteral("a"), QStringLiteral("b"),
                                  QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("e"), QString()}));

    const XmlNode root = parseXml(zipEntry(path, QStringLiteral("word/document.xml")));
    EXPECT_EQ(root.find(QStringLiteral("w:gridSpan"))->attribute(QStringLiteral("w:val")), QStringLiteral("2"));
    // No paragraph alignment anywhere in a data table.
    EXPECT_TRUE(root.findAll(QStringLiteral("w:jc")).isEmpty());
}

// The table is 100.05 * 20 = 2001 twips wide, or 667 for each of three equal columns. The sum is
// checked rather than the single widths, since the grid must neither fall short of the table nor
// stick out of it.
TEST(DocxWriter, ColumnWidthsAddUpToTheTableWidth)
{
    TempDir folder;
    const XmlNode body = writtenBody(
        onePage({ExportElement::dataTable(QRectF(0, 0, 100.05, 40), QString(), 1, 3, {}, ExportFont{})}), folder);
    qint64 total = 0;
    for (const XmlNode* column : body.findAll(QStringLiteral("w:gridCol")))
        total += column->attribute(QStringLiteral("w:w")).toLongLong();
    EXPECT_EQ(total, 2001);
}

// Codes 0 to 2 map to the three alignments. The codes 3 and -1 lie just outside that range on
// either side and must fall back to left.
TEST(DocxWriter, TextAlignmentCodesBecomeParagraphJustification)
{
    const struct {
        int code;
        const char* justification;
    } cases[] = {{0, "left"}, {1, "center"}, {2, "right"}, {3, "left"}, {-1, "left"}};
    TempDir folder;
    QVector<ExportElement> elements;
    // All boxes share one rectangle, as only their order matters: the n-th justification found in
    // the body belongs to the n-th case.
    for (const auto& entry : cases)
        elements.append(ExportElement::textBox(QRectF(90, 100, 100, 20), QStringLiteral("x"), ExportFont{},
                                               alignmentFromCode(entry.code)));
    const XmlNode body = writtenBody(onePage(elements), folder);
    const QVector<const XmlNode*> justifications = body.findAll(QStringLiteral("w:jc"));
    // Must stop the test on a mismatch, because the loop below uses the same index for both lists.
    ASSERT_EQ(justifications.size(), int(std::size(cases)));
    for (int index = 0; index < justifications.size(); ++index)
        EXPECT_EQ(justifications[index]->attribute(QStringLiteral("w:val")), QLatin1String(cases[index].justification))
            << "code " << cases[index].code;
}

// Compares a font with no styles to one with every style switched on. The plain one shows that
// unused properties are left out, and the styled one shows the order in which they are written.
TEST(DocxWriter, RunPropertiesFollowTheFont)
{
    ExportFont plain;
    plain.family = QStringLiteral("\u5b8b\u4f53");
    plain.pointSize = 10.5;
    ExportFont styled;
    styled.family = QStringLiteral("DejaVu Sans");
    styled.pointSize = 14;
    styled.bold = styled.italic = styled.strikeOut = styled.underline = true;
    styled.colour = QColor(0x12, 0xAB, 0xEF);

    TempDir folder;
    const XmlNode body = writtenBody(onePage({ExportElement::textBox(QRectF(90, 100, 100, 20), QStringLiteral("plain"),
                                                                     plain, ExportAlignment::Left),
                                              ExportElement::textBox(QRectF(90, 200, 100, 20), QStringLiteral("styled"),
                                                                     styled, ExportAlignment::Left)}),
                                     folder);
    const QVector<const XmlNode*> runs = body.findAll(QStringLiteral("w:r"));
    // Two runs for two text boxes also means that the empty paragraphs after the tables contain no
    // run.
    ASSERT_EQ(runs.size(), 2);
    // Collects the property names in document order. The lists below are compared as a whole, so a
    // missing, extra or misplaced property fails the test; the schema for w:rPr prescribes the
    // sequence.
    const auto names = [](const XmlNode* run) {
        QStringList found;
        for (const XmlNode& property : run->child(QStringLiteral("w:rPr"))->children)
            found << property.name;
        return found;
    };
    const XmlNode* plainProperties = runs[0]->child(QStringLiteral("w:rPr"));
    // Word picks the font for Chinese characters from w:eastAsia, so a family set only for Latin
    // text would not be used for them.
    EXPECT_EQ(plainProperties->child(QStringLiteral("w:rFonts"))->attribute(QStringLiteral("w:eastAsia")),
              QStringLiteral("\u5b8b\u4f53"));
    // Sizes are in half points, which lets 10.5 points be written as the whole number 21. The 14
    // points of the styled font become 28 in the same way.
    EXPECT_EQ(plainProperties->child(QStringLiteral("w:sz"))->attribute(QStringLiteral("w:val")), QStringLiteral("21"));
    EXPECT_EQ(plainProperties->child(QStringLiteral("w:color"))->attribute(QStringLiteral("w:val")),
              QStringLiteral("000000"));
    EXPECT_EQ(names(runs[0]), (QStringList{QStringLiteral("w:rFonts"), QStringLiteral("w:color"),
                                           QStringLiteral("w:sz"), QStringLiteral("w:szCs")}));

    const XmlNode* styledProperties = runs[1]->child(QStringLiteral("w:rPr"));
    EXPECT_EQ(names(runs[1]), (QStringList{QStringLiteral("w:rFonts"), QStringLiteral("w:b"), QStringLiteral("w:i"),
                                           QStringLiteral("w:strike"), QStringLiteral("w:color"),
                                           QStringLiteral("w:sz"), QStringLiteral("w:szCs"), QStringLiteral("w:u")}));
    // The family must be named for all four script groups, or Word would use another font for
    // characters of a group left out.
    for (const char* script : {"w:ascii", "w:hAnsi", "w:eastAsia", "w:cs"})
        EXPECT_EQ(styledProperties->child(QStringLiteral("w:rFonts"))->attribute(QLatin1String(script)),
                  QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(styledProperties->child(QStringLiteral("w:sz"))->attribute(QStringLiteral("w:val")),
              QStringLiteral("28"));
    EXPECT_EQ(styledProperties->child(QStringLiteral("w:u"))->attribute(QStringLiteral("w:val")),
              QStringLiteral("single"));
    // The colour is six hexadecimal digits in upper case without a leading "#", here from 0x12,
    // 0xAB and 0xEF.
    EXPECT_EQ(styledProperties->child(QStringLiteral("w:color"))->attribute(QStringLiteral("w:val")),
              QStringLiteral("12ABEF"));
}

// Sends one text through every special case and reads it back both ways: the JSON shows which
// characters are left, and the XML shows that line breaks and tabs became elements of their own.
TEST(DocxWriter, TextIsEscapedWithBreaksAndTabsAndWithoutForbiddenCharacters)
{
    TempDir folder;
    const std::string path = folder.filePath("text.docx");
    // The control characters 0x01 and 0x1f, the noncharacter U+FFFE and the lone surrogate 0xD800
    // are not allowed in XML 1.0 and must vanish. The emoji at the end is a valid surrogate pair
    // and must stay, although it directly follows the lone half.
    const QString text = QStringLiteral("a<b>&\"c\"\x01\x1f\r\nline\ttab\rthird") + QChar(0xFFFE) + QChar(0xD800) +
                         QStringLiteral("\U0001F600");
    writeFile(writeDocx,
              onePage({ExportElement::textBox(QRectF(90, 100, 300, 80), text, ExportFont{}, ExportAlignment::Left)}),
              path);
    const QJsonObject docx = readDocx(path);
    EXPECT_EQ(docx[QStringLiteral("tables")][0][QStringLiteral("cells")][0][QStringLiteral("cells")][0]
                  [QStringLiteral("text")]
                      .toString(),
              QStringLiteral("a<b>&\"c\"\nline\ttab\nthird\U0001F600"));
    const XmlNode body = parseXml(zipEntry(path, QStringLiteral("word/document.xml")));
    // The pair \r\n makes one break and the single \r another, so two in all; treating each
    // character by itself would give three.
    EXPECT_EQ(body.findAll(QStringLiteral("w:br")).size(), 2);
    EXPECT_EQ(body.findAll(QStringLiteral("w:tab")).size(), 1);
}

TEST(DocxWriter, PicturesSitInBorderlessCellsWithoutSideMarginsAtThePointSize)
{
    TempDir folder;
    const std::string path = folder.filePath("pictures.docx");
    // At 553 x 400 pixels the picture differs from both boxes in points, so the sizes below can
    // only come from the rectangles.
    const QImage picture = solidPicture(553, 400, QColor(200, 30, 30));
    writeFile(writeDocx,
              onePage({ExportElement::pictureBox(QRectF(90, 100, 415, 300), picture),
                       ExportElement::pictureBox(QRectF(90, 420, 100.5, 50.25), picture),
                       ExportElement::pictureBox(QRectF(300, 420, 100, 50), QImage())}),
              path);
    const XmlNode body = parseXml(zipEntry(path, QStringLiteral("word/document.xml")));
    const QVector<const XmlNode*> extents = body.findAll(QStringLiteral("wp:extent"));
    // Three picture boxes give only two extents, because the null picture produces no drawing.
    ASSERT_EQ(extents.size(), 2);
    EXPECT_EQ(extents[0]->attribute(QStringLiteral("cx")), QStringLiteral("5270500")); // 415 x 12700
    EXPECT_EQ(extents[0]->attribute(QStringLiteral("cy")), QStringLiteral("3810000"));
    // Drawing sizes are in EMU, 12700 to a point: 100.5 * 12700 = 1276350 and 50.25 * 12700 =
    // 638175. Rounding to whole points first would miss both.
    EXPECT_EQ(extents[1]->attribute(QStringLiteral("cx")), QStringLiteral("1276350"));
    EXPECT_EQ(extents[1]->attribute(QStringLiteral("cy")), QStringLiteral("638175"));

    const QVector<const XmlNode*> tables = body.findAll(QStringLiteral("w:tbl"));
    ASSERT_EQ(tables.size(), 3);
    const XmlNode* margins = tables[0]->find(QStringLiteral("w:tcMar"));
    ASSERT_NE(margins, nullptr);
    // The picture is as wide as its cell, so side margins inside the cell would leave it too
    // little room.
    EXPECT_EQ(margins->child(QStringLiteral("w:left"))->attribute(QStringLiteral("w:w")), QStringLiteral("0"));
    EXPECT_EQ(margins->child(QStringLiteral("w:right"))->attribute(QStringLiteral("w:w")), QStringLiteral("0"));
    // A null picture is an empty framed box.
    EXPECT_EQ(borderValues(*tables[2]).first(), QStringLiteral("top=single"));

    // One picture file for the picture used twice, a PNG of its own pixels.
    const ToolRun listing = runTool(QStringLiteral("unzip"), {QStringLiteral("-Z1"), QString::fromStdString(path)});
    // The -Z1 listing has one name on each line, so the count is the number of entries below
    // word/media/.
    EXPECT_EQ(listing.output.count("word/media/"), 1);
    const QImage stored = QImage::fromData(zipEntry(path, QStringLiteral("word/media/image1.png")), "PNG");
    // The stored picture keeps its own 553 x 400 pixels; scaling to the box is left to the extent
    // in the document.
    EXPECT_EQ(stored.size(), picture.size());
    // PNG is lossless, so the colour can be compared exactly, with no tolerance.
    EXPECT_EQ(stored.pixelColor(10, 10), QColor(200, 30, 30));
}

// An arrow is stored as the rectangle around its two points plus two flip flags, since a drawing
// has no negative size. The two arrows cover both outcomes: one runs up and to the left, the other
// down and to the right.
TEST(DocxWriter, ArrowsAreRedTwoPointLinesWithAnOpenHeadAtTheEnd)
{
    TempDir folder;
    const XmlNode body = writtenBody(onePage({}, {ExportArrow{QPointF(400, 200), QPointF(300, 150)},
                                                  ExportArrow{QPointF(100, 100), QPointF(150.5, 300)}}),
                                     folder);
    const QVector<const XmlNode*> anchors = body.findAll(QStringLiteral("wp:anchor"));
    ASSERT_EQ(anchors.size(), 2);
    const struct {
        const char* x;
        const char* y;
        const char* cx;
        const char* cy;
        bool flipH;
        // From (400, 200) to (300, 150) the corner is the smaller of each coordinate, (300, 150),
        // which is 3810000 and 1905000 EMU. The size is 100 x 50 points, and both flips are set
        // because the end lies left of and above the start. The second arrow is 50.5 points wide,
        // so 641350.
        bool flipV;
    } expected[] = {{"3810000", "1905000", "1270000", "635000", true, true},
                    {"1270000", "1270000", "641350", "2540000", false, false}};
    for (int index = 0; index < 2; ++index) {
        SCOPED_TRACE(index);
        const XmlNode& anchor = *anchors[index];
        // Offsets count from the page, like the table positions, so arrows and elements share one
        // coordinate system.
        EXPECT_EQ(anchor.child(QStringLiteral("wp:positionH"))->attribute(QStringLiteral("relativeFrom")),
                  QStringLiteral("page"));
        EXPECT_EQ(anchor.child(QStringLiteral("wp:positionV"))->attribute(QStringLiteral("relativeFrom")),
                  QStringLiteral("page"));
        EXPECT_EQ(anchor.child(QStringLiteral("wp:positionH"))->child(QStringLiteral("wp:posOffset"))->text,
                  QLatin1String(expected[index].x));
        EXPECT_EQ(anchor.child(QStringLiteral("wp:positionV"))->child(QStringLiteral("wp:posOffset"))->text,
                  QLatin1String(expected[index].y));
        EXPECT_EQ(anchor.child(QStringLiteral("wp:extent"))->attribute(QStringLiteral("cx")),
                  QLatin1String(expected[index].cx));
        EXPECT_EQ(anchor.child(QStringLiteral("wp:extent"))->attribute(QStringLiteral("cy")),
                  QLatin1String(expected[index].cy));
        const XmlNode* transform = anchor.find(QStringLiteral("a:xfrm"));
        // A flip counts as set only when the attribute is "1", so an absent attribute and "0" both
        // mean unflipped.
        EXPECT_EQ(transform->attribute(QStringLiteral("flipH")) == QLatin1String("1"), expected[index].flipH);
        EXPECT_EQ(transform->attribute(QStringLiteral("flipV")) == QLatin1String("1"), expected[index].flipV);
        EXPECT_EQ(anchor.find(QStringLiteral("a:prstGeom"))->attribute(QStringLiteral("prst")), QStringLiteral("line"));
        const XmlNode* line = anchor.find(QStringLiteral("a:ln"));
        // 25400 EMU divided by 12700 is a line of two points.
        EXPECT_EQ(line->attribute(QStringLiteral("w")), QStringLiteral("25400"));
        EXPECT_EQ(line->find(QStringLiteral("a:srgbClr"))->attribute(QStringLiteral("val")), QStringLiteral("FF0000"));
        // In DrawingML the tail end is where the line finishes, so the head belongs in a:tailEnd.
        // An a:headEnd would put one at the start.
        EXPECT_EQ(line->child(QStringLiteral("a:tailEnd"))->attribute(QStringLiteral("type")), QStringLiteral("arrow"));
        EXPECT_EQ(line->child(QStringLiteral("a:headEnd")), nullptr);
        // Without wrapping, the arrow lies over the page and pushes no content aside.
        EXPECT_NE(anchor.child(QStringLiteral("wp:wrapNone")), nullptr);
    }
    // Every drawing has its own id.
    QStringList ids;
    for (const XmlNode* properties : body.findAll(QStringLiteral("wp:docPr")))
        ids << properties->attribute(QStringLiteral("id"));
    ids.removeDuplicates();
    // Duplicates are removed first, so two drawings sharing an id would leave fewer than two
    // entries.
    EXPECT_EQ(ids.size(), 2);
}

// A break after the last page would add a blank page to the document. One page is the edge case,
// where no break at all may appear.
TEST(DocxWriter, PageBreaksFollowEveryPageButTheLast)
{
    for (int pages : {1, 2, 5}) {
        SCOPED_TRACE(pages);
        ExportDocument document;
        // Each page gets one box, so the number of tables also shows that no page was lost or
        // written twice.
        for (int page = 0; page < pages; ++page)
            document.pages.append(ExportPage{{ExportElement::emptyBox(QRectF(90, 90, 50, 50))}, {}});
        TempDir folder;
        const std::string path = folder.filePath("breaks.docx");
        writeFile(writeDocx, document, path);
        const QJsonObject docx = readDocx(path);
        EXPECT_EQ(docx[QStringLiteral("page_breaks")].toInt(), pages - 1);
        EXPECT_EQ(docx[QStringLiteral("tables")].toArray().size(), pages);
    }
}

// Walks through combinations of header text, logo, footer text and page numbers, from all off to
// all on. Whatever is switched off must leave no text, picture or field behind.
TEST(DocxWriter, HeaderAndFooterShowOnlyWhatIsSwitchedOn)
{
    const struct {
        bool headerText;
        int logoAlignment; // -1: no logo
        const char* logoJustification;
        bool footerText;
        bool pageNumbers;
    } cases[] = {
        {false, -1, "", false, false},   {false, 0, "left", false, true}, {true, 1, "center", true, false},
        {true, 2, "right", false, true}, {true, 5, "left", true, true},
    };
    for (const auto& entry : cases) {
        // The logo code differs in every case, so it is enough to tell which one failed.
        SCOPED_TRACE(entry.logoAlignment);
        ExportDocument document;
        document.pages.append(ExportPage{});
        if (entry.headerText)
            document.header = ExportTextSegment{QStringLiteral("Head"), ExportFont{}, ExportAlignment::Centre};
        if (entry.logoAlignment >= 0) {
            document.logo = solidPicture(100, 100, Qt::blue);
            // The square logo of 100 x 100 pixels is fitted to 45 x 45 points, the size expected
            // below.
            document.logoSizePoints = QSizeF(fitLogoSize(document.logo.size()));
            document.logoAlignment = alignmentFromCode(entry.logoAlignment);
        }
        if (entry.footerText)
            document.footer = ExportTextSegment{QStringLiteral("Foot"), ExportFont{}, ExportAlignment::Centre};
        document.showPageNumbers = entry.pageNumbers;

        TempDir folder;
        const std::string path = folder.filePath("parts.docx");
        writeFile(writeDocx, document, path);
        const QJsonObject section = readDocx(path).value(QStringLiteral("sections"))[0].toObject();
        QStringList headerTexts;
        QJsonArray logos;
        QString logoJustification;
        for (const QJsonValue paragraph : section[QStringLiteral("header")][QStringLiteral("paragraphs")].toArray()) {
            // Blank paragraphs are passed over, so the test does not depend on whether an empty
            // header still contains one.
            if (!paragraph[QStringLiteral("text")].toString().isEmpty())
                headerTexts << paragraph[QStringLiteral("text")].toString();
            for (const QJsonValue picture : paragraph[QStringLiteral("pictures")].toArray())
                logos.append(picture);
        }
        EXPECT_EQ(headerTexts, entry.headerText ? QStringList{QStringLiteral("Head")} : QStringList{});
        // Stops here on a mismatch, as logos.at(0) below needs an entry.
        ASSERT_EQ(logos.size(), entry.logoAlignment >= 0 ? 1 : 0);
        if (entry.logoAlignment >= 0) {
            EXPECT_EQ(logos.at(0)[QStringLiteral("width_pt")].toDouble(), 45.0);
            EXPECT_EQ(logos.at(0)[QStringLiteral("height_pt")].toDouble(), 45.0);
            const XmlNode header = parseXml(zipEntry(path, QStringLiteral("word/header1.xml")));
            // The last w:jc is the logo's, because the header text comes before it and has a
            // centred justification of its own. Taking the first would compare the wrong paragraph
            // whenever there is header text.
            EXPECT_EQ(header.findAll(QStringLiteral("w:jc")).last()->attribute(QStringLiteral("w:val")),
                      QLatin1String(entry.logoJustification));
        }
        QStringList footerTexts;
        int pageFields = 0;
        for (const QJsonValue paragraph : section[QStringLiteral("footer")][QStringLiteral("paragraphs")].toArray()) {
            // The fields go through a QVariantList to use its count(value), which counts the
            // matching entries.
            pageFields += paragraph[QStringLiteral("fields")].toArray().toVariantList().count(QStringLiteral("PAGE"));
            // A paragraph with a field is the page number, and any text it shows must not be taken
            // for footer text.
            if (paragraph[QStringLiteral("fields")].toArray().isEmpty() &&
                !paragraph[QStringLiteral("text")].toString().isEmpty())
                footerTexts << paragraph[QStringLiteral("text")].toString();
        }
        EXPECT_EQ(footerTexts, entry.footerText ? QStringList{QStringLiteral("Foot")} : QStringList{});
        EXPECT_EQ(pageFields, entry.pageNumbers ? 1 : 0);
    }
}

TEST(DocxWriter, StylesHaveNoParagraphSpacingAndThePackageDeclaresItsParts)
{
    TempDir folder;
    const std::string path = folder.filePath("styles.docx");
    writeFile(writeDocx, sampleDocument(), path);
    const XmlNode styles = parseXml(zipEntry(path, QStringLiteral("word/styles.xml")));
    // Checked in the document defaults, which apply to every paragraph that sets no spacing of its
    // own. Extra space there would make text and table rows taller than their rectangles allow.
    const XmlNode* spacing = styles.find(QStringLiteral("w:pPrDefault"))->find(QStringLiteral("w:spacing"));
    ASSERT_NE(spacing, nullptr);
    EXPECT_EQ(spacing->attribute(QStringLiteral("w:before")), QStringLiteral("0"));
    EXPECT_EQ(spacing->attribute(QStringLiteral("w:after")), QStringLiteral("0"));

    // unzip reads "[" as the start of a pattern.
    const XmlNode types = parseXml(zipEntry(path, QStringLiteral("[[]Content_Types].xml")));
    QStringList parts;
    for (const XmlNode* entry : types.findAll(QStringLiteral("Override")))
        parts << entry->attribute(QStringLiteral("PartName"));
    // A superset is enough: further parts may be declared, but without these four Word could not
    // tell what the parts are.
    EXPECT_THAT(parts,
                testing::IsSupersetOf({QStringLiteral("/word/document.xml"), QStringLiteral("/word/header1.xml"),
                                       QStringLiteral("/word/footer1.xml"), QStringLiteral("/word/styles.xml")}));
    const ToolRun listing = runTool(QStringLiteral("unzip"), {QStringLiteral("-v"), QString::fromStdString(path)});
    for (const QByteArray& line : listing.output.split('\n')) {
        if (line.contains("word/")) {
            // The verbose listing names the method of each entry, and "Defl" marks the deflated
            // ones. Entries outside word/ are not looked at.
            EXPECT_TRUE(line.contains("Defl")) << line.toStdString();
        }
    }
    // The logo belongs to the header part.
    const XmlNode headerRelationships = parseXml(zipEntry(path, QStringLiteral("word/_rels/header1.xml.rels")));
    // Pictures are found through the relationships of the part that uses them, so a logo listed
    // only under the document would not show in the header. The sample header uses nothing else,
    // hence exactly one.
    EXPECT_EQ(headerRelationships.findAll(QStringLiteral("Relationship")).size(), 1);
}
