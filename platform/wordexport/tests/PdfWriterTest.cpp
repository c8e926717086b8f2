/*
 * Writes documents with writePdf to a temporary folder and judges the result from outside, by
 * running pdfinfo, pdftotext, pdfimages, pdffonts, pdftoppm and qpdf on the saved PDF. Small
 * helpers turn tool output into something a test can compare: plain text, a rendered image of page
 * 1, or words with their boxes. Every test builds its document first, writes it, then inspects it,
 * so nothing is shared between tests but constants. Expected positions are page points from the
 * top left, the unit in which the elements are placed, so numbers can be compared directly.
 */
#include "WriterTestSupport.h"

#include "calorix/testsupport/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>

using calorix::testsupport::TempDir;
using namespace calorix::wordexport;
using namespace calorix::wordexport::test;

namespace {

// Page numbers count from 1; 0 leaves out the range and reads the whole document. The -layout
// option keeps text on the line where it stands on the page, which the header and footer checks
// rely on.
QString pdfText(const std::string& path, int page = 0)
{
    QStringList arguments{QStringLiteral("-layout")};
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    // The final "-" sends the text to standard output, where run.output picks it up.
    arguments << QString::fromStdString(path) << QStringLiteral("-");
    const ToolRun run = runTool(QStringLiteral("pdftotext"), arguments);
    // A non-fatal check, since ASSERT_EQ can only be used in functions that return void; the
    // caller still gets whatever text came out.
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    return QString::fromUtf8(run.output);
}

// Page 1 rendered at 72 dots per inch, so a pixel is a point.
QImage renderFirstPage(const std::string& path, const TempDir& folder)
{
    // This is only the start of the file name: pdftoppm adds the page number and ".png" itself.
    const QString prefix = QString::fromStdString(folder.filePath("render"));
    const ToolRun run =
        runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"),
                                             QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                             QStringLiteral("-png"), QString::fromStdString(path), prefix});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // Looking the file up by pattern avoids depending on how many digits the tool gives the page
    // number. The folder must hold no other render*.png, or the count below is wrong.
    const QStringList pages =
        QDir(QString::fromStdString(folder.path())).entryList({QStringLiteral("render*.png")}, QDir::Files, QDir::Name);
    EXPECT_EQ(pages.size(), 1);
    // A failed rendering gives a null image, so a caller that reads pixels should check the size
    // first.
    return pages.isEmpty() ? QImage()
                           : QImage(QString::fromStdString(folder.path()) + QLatin1Char('/') + pages.first());
}

// Equal but for the rounding of the renderer.
bool isNear(const QColor& actual, const QColor& expected)
{
    // Each channel may differ by 2 of 255, so red 253 still passes for 255 while 252 does not.
    return std::abs(actual.red() - expected.red()) <= 2 && std::abs(actual.green() - expected.green()) <= 2 &&
           std::abs(actual.blue() - expected.blue()) <= 2;
}

// Lightness lies halfway between the strongest and the weakest channel, so pale grey from smoothed
// glyph edges does not count as dark.
bool isDark(const QColor& colour)
{
    return colour.lightness() < 128;
}

int countDarkPixels(const QImage& image, const QRect& area)
{
    // QRect's bottom() and right() are the last row and column inside it, hence the <= in both
    // loops. A QRect(355, 105, 90, 90) covers x 355 to 444, which makes 8100 pixels in all.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += isDark(image.pixelColor(x, y)) ? 1 : 0;
    }
    return count;
}

} // namespace

TEST(PdfWriter, SampleReportHasItsPagesTextsPicturesAndEmbeddedFonts)
{
    TempDir folder;
    const std::string path = folder.filePath("report.pdf");
    const ExportDocument document = sampleDocument();
    writeFile(writePdf, document, path);

    const ToolRun info = runTool(QStringLiteral("pdfinfo"), {QString::fromStdString(path)});
    ASSERT_EQ(info.exitCode, 0) << info.errors.toStdString();
    // The newline in the pattern ends the number, so 30 pages would not pass as 3.
    EXPECT_THAT(info.output.toStdString(), testing::ContainsRegex("Pages: +3\n"));
    EXPECT_THAT(info.output.toStdString(), testing::ContainsRegex("Page size: +595 x 842 pts \\(A4\\)"));

    const QString all = pdfText(path);
    for (const QString& expected : {QStringLiteral("Inspection report"), QStringLiteral("Analysis objects"),
                                    QStringLiteral("41.5 \u00b0C"), QStringLiteral("Remarks: the left joint runs hot."),
                                    QStringLiteral("Signed: inspector"), QStringLiteral("\u6e29\u5ea6")})
        EXPECT_TRUE(all.contains(expected)) << expected.toStdString();
    // Starts at 1 because pdfText takes 0 as the whole document.
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        // Dropping empty lines makes first() the topmost printed line, which has to be the header.
        const QStringList lines = pdfText(path, page).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_TRUE(lines.first().contains(QStringLiteral("Calorix test header")));
        // The footer line ends in the page number at the right.
        const QString footer = lines.filter(QStringLiteral("Calorix test footer")).value(0);
        // If no line holds the footer text, value(0) yields an empty string and this check fails,
        // where at(0) would read past the end of the list.
        EXPECT_TRUE(footer.trimmed().endsWith(QString::number(page))) << footer.toStdString();
    }

    // Pictures per page: the logo, plus the one element picture on pages 2 and 3.
    const ToolRun images =
        runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), QString::fromStdString(path)});
    ASSERT_EQ(images.exitCode, 0);
    QMap<int, int> perPage;
    // The first two lines are the column titles and a rule.
    for (const QByteArray& line : images.output.split('\n').mid(2)) {
        const QStringList fields = QString::fromLatin1(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Field 0 is the page and field 2 the type. Transparency masks are listed as "smask" and
        // are left out, so a picture with a mask counts once. The size test also skips the empty
        // piece after the last newline.
        if (fields.size() > 3 && fields.at(2) == QLatin1String("image"))
            ++perPage[fields.at(0).toInt()];
    }
    // Comparing whole maps also catches a page with no picture, which would have no entry, and
    // pictures on an unexpected page.
    EXPECT_EQ(perPage, (QMap<int, int>{{1, 1}, {2, 2}, {3, 2}}));

    const ToolRun fonts = runTool(QStringLiteral("pdffonts"), {QString::fromStdString(path)});
    ASSERT_EQ(fonts.exitCode, 0);
    const QStringList fontLines = QString::fromLatin1(fonts.output).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    // Without this the loop below would pass on a file with no fonts at all.
    EXPECT_FALSE(fontLines.isEmpty());
    for (const QString& line : fontLines) {
        // name, type..., encoding, then emb sub uni
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_GE(fields.size(), 5);
        // Counted from the end, because a type such as "CID TrueType" takes two fields. The last
        // five are emb, sub, uni and the two numbers of the object ID; with nine fields, emb is at
        // index 4.
        EXPECT_EQ(fields.at(fields.size() - 5), QStringLiteral("yes")) << line.toStdString();
    }
}

// One page carries every kind of mark at a known place, and single pixels are then probed inside,
// on and just outside each of them. The elements lie far enough apart that ink from one cannot be
// taken for another's.
TEST(PdfWriter, PaintsPicturesFramesArrowsAndKeepsTextInItsCell)
{
    ExportDocument document;
    ExportPage page;
    // The picture's 2:1 shape matches its box, so blue should fill it from x 100 to 300 and y 100
    // to 200.
    page.elements.append(ExportElement::pictureBox(QRectF(100, 100, 200, 100), solidPicture(20, 10, Qt::blue)));
    page.elements.append(ExportElement::emptyBox(QRectF(350, 100, 100, 100)));
    QString longText;
    // Forty lines in a cell 60 points high leave at most 1.5 points for each, far below the normal
    // font size, so the writer has to shrink them.
    for (int line = 0; line < 40; ++line)
        longText += QStringLiteral("overflowing line %1\n").arg(line);
    page.elements.append(
        ExportElement::textBox(QRectF(100, 300, 200, 60), longText, ExportFont{}, ExportAlignment::Left));
    page.arrows.append({QPointF(100, 600), QPointF(400, 600)});
    document.pages.append(page);

    TempDir folder;
    const std::string path = folder.filePath("paint.pdf");
    writeFile(writePdf, document, path);
    const QImage rendered = renderFirstPage(path, folder);
    // Stops the test before any pixel is read from a null or wrongly sized image.
    ASSERT_EQ(rendered.size(), QSize(595, 842));

    EXPECT_TRUE(isNear(rendered.pixelColor(200, 150), Qt::blue));
    EXPECT_EQ(rendered.pixelColor(200, 210), QColor(Qt::white)); // the picture ends at its rectangle
    // The empty box: a frame on its edges, nothing inside.
    EXPECT_TRUE(isDark(rendered.pixelColor(350, 150)));
    // Halfway along the bottom edge; the probe before it is halfway down the left edge.
    EXPECT_TRUE(isDark(rendered.pixelColor(400, 200)));
    // Keeps 5 points away from each edge so that the frame's own line is not counted.
    EXPECT_EQ(countDarkPixels(rendered, QRect(355, 105, 90, 90)), 0);
    // The text is inside its cell, all of it (made small enough to fit), and nothing of it below.
    int inked = 0;
    // Counts whatever is not pure white instead of dark pixels, since text this tiny may render
    // only as pale grey. The range stays 2 points inside the cell.
    for (int y = 302; y < 358; ++y) {
        for (int x = 102; x < 298; ++x)
            inked += rendered.pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
    }
    EXPECT_GT(inked, 0);
    // Begins 2 points below the cell's bottom at 360 and ends at 561, well above the arrow at 600.
    EXPECT_EQ(countDarkPixels(rendered, QRect(100, 362, 200, 200)), 0);
    // The last line number is the first to be lost if the text were cut, so finding it shows that
    // the end was kept.
    EXPECT_TRUE(pdfText(path).contains(QStringLiteral("overflowing line 39")));
    // A red arrow: its shaft, and its head reaching aside at the end.
    const QColor shaft = rendered.pixelColor(250, 600);
    EXPECT_GT(shaft.red(), 200);
    EXPECT_LT(shaft.green(), 60);
    // This point is 4 points before the tip and 3 above the shaft, where only the head can reach.
    // Its limits are looser than the shaft's because smoothing at the slanted edge mixes in white.
    EXPECT_GT(rendered.pixelColor(396, 597).red(), 150);
    EXPECT_LT(rendered.pixelColor(396, 597).green(), 150);
    EXPECT_EQ(rendered.pixelColor(104, 597), QColor(Qt::white)); // no head at the start
}

// The expected left edges follow from a page 595 points wide, a logo 90 wide and margins of 90: 90
// at the left, (595 - 90) / 2 = 252.5 in the centre, and 595 - 90 - 90 = 415 at the right.
TEST(PdfWriter, HeaderLogoIsPlacedByItsAlignment)
{
    const struct {
        ExportAlignment alignment;
        int left;
    } cases[] = {{ExportAlignment::Left, 90}, {ExportAlignment::Centre, 252}, {ExportAlignment::Right, 415}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.left);
        ExportDocument document;
        // A page without elements, so any dark pixel away from the logo is an error.
        document.pages.append(ExportPage{});
        document.logo = solidPicture(200, 50, Qt::black);
        document.logoSizePoints = QSizeF(90, 22);
        document.logoAlignment = entry.alignment;
        document.headerDistancePoints = 40;
        TempDir folder;
        const std::string path = folder.filePath("logo.pdf");
        writeFile(writePdf, document, path);
        const QImage rendered = renderFirstPage(path, folder);
        // The logo covers 90 by 22 points from y = 40. Taking 2 points off each side leaves 86 by
        // 18, and every one of those pixels must be dark, which fails if the logo is shifted by
        // more than the inset.
        EXPECT_EQ(countDarkPixels(rendered, QRect(entry.left + 2, 42, 86, 18)), 86 * 18);
        // Together with the next check this bounds the logo vertically: nothing dark in rows 0 to
        // 37, nor from row 64 on, just below its bottom at 62.
        EXPECT_EQ(countDarkPixels(rendered, QRect(0, 0, 595, 38)), 0);
        EXPECT_EQ(countDarkPixels(rendered, QRect(0, 64, 595, 700)), 0);
    }
}

namespace {

// Every letter, digit and symbol a report of the program's languages holds: Latin with the accents of
// its European languages, Cyrillic, the Greek letters used as symbols, Chinese (both scripts),
// Japanese, Korean, and the signs of temperatures, units and dates. Each line fits on one text line.
const char* const kCatalogueLines[] = {
    "0123456789 ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz",
    "Substation 7 - June inspection: breaker B runs 12/5 K above, distance 2.5 m",
    "\u00e0\u00e2\u00e6\u00e7\u00e9\u00e8\u00ea\u00eb\u00ee\u00ef\u00f4\u0153\u00f9\u00fb\u00fc\u00ff "
    "\u00c0\u00c2\u00c6\u00c7\u00c9\u00c8\u00ca\u00cb\u00ce\u00cf\u00d4\u0152\u00d9\u00db\u00dc\u0178 "
    "\u00e4\u00f6\u00df\u00c4\u00d6 \u00e1\u00ed\u00f1\u00f3\u00fa\u00bf\u00a1\u00c1\u00cd\u00d1\u00d3\u00da",
    "\u00ec\u00f2\u00cc\u00d2 \u00e3\u00f5\u00c3\u00d5 \u0105\u0107\u0119\u0142\u0144\u015b\u017a\u017c"
    "\u0104\u0106\u0118\u0141\u0143\u015a\u0179\u017b \u011f\u0131\u015f\u011e\u0130\u015e "
    "\u0151\u0171\u0150\u0170",
    "\u0410\u0411\u0412\u0413\u0414\u0415\u0401\u0416\u0417\u0418\u0419\u041a\u041b\u041c\u041d\u041e\u041f"
    "\u0420\u0421\u0422\u0423\u0424\u0425\u0426\u0427\u0428\u0429\u042a\u042b\u042c\u042d\u042e\u042f",
    "\u0430\u0431\u0432\u0433\u0434\u0435\u0451\u0436\u0437\u0438\u0439\u043a\u043b\u043c\u043d\u043e\u043f"
    "\u0440\u0441\u0442\u0443\u0444\u0445\u0446\u0447\u0448\u0449\u044a\u044b\u044c\u044d\u044e\u044f",
    "\u0394T 3.2 \u00b0C \u03b5 0.95 \u03c4 \u03bb 8-14 \u03bcm \u03b1 \u03b2 \u03b3 \u03c3 \u03a9 "
    "\u00b1 \u00d7 \u2264 \u2265 \u00b2 \u00b3",
    "36.5\u00b0C 97.7\u2109 310.1 K 21\u2103 45% 2024-03-07 9:05:03 (P1) [R1] #2 +/- a_b & \"q\" 'r' ; , ! ?",
    "\u7ea2\u5916\u70ed\u50cf\u68c0\u6d4b\u62a5\u544a \u6700\u9ad8\u6e29\u5ea6 \u6700\u4f4e\u6e29\u5ea6 "
    "\u5e73\u5747\u6e29\u5ea6 \u65e5\u671f \u53d1\u5c04\u7387 \u8ddd\u79bb \u6e7f\u5ea6 \u53cd\u5c04\u6e29\u5ea6",
    "\u7d05\u5916\u71b1\u50cf\u6aa2\u6e2c\u5831\u544a \u6700\u9ad8\u6eab\u5ea6 \u65e5\u671f \u8ddd\u96e2 "
    "\u6708 \u4eba \u5927 \u6c34 \u706b \u5c71 \u5b50 \u5973 \u529b \u5de5 \u9577 \u9580",
    "\u8d64\u5916\u7dda\u691c\u67fb\u30ec\u30dd\u30fc\u30c8 \u3072\u3089\u304c\u306a \u30ab\u30bf\u30ab\u30ca "
    "\u6700\u9ad8\u6e29\u5ea6\u3001\u65e5\u4ed8\u3002\uff08\u6e2c\u5b9a\uff09",
    "\uc801\uc678\uc120 \uac80\uc0ac \ubcf4\uace0\uc11c \ucd5c\uace0 \uc628\ub3c4 \ub0a0\uc9dc "
    "\ubc29\uc0ac\uc728 \uac70\ub9ac",
};

} // namespace

// What a reader searches and copies from the PDF is what was written, in every face a report's text may
// take: the Song family's stand-in (a CJK font whose shaping swaps digits and which gives one glyph to an
// ideograph and its radical), the UI family's, and a Latin family with the CJK fallback.
TEST(PdfWriter, TextLayerGivesBackEveryCharacterWritten)
{
    const char* const families[] = {"Noto Serif CJK SC", "Noto Sans CJK SC", "DejaVu Sans"};
    for (const char* family : families) {
        SCOPED_TRACE(family);
        ExportFont font;
        font.family = QString::fromUtf8(family);
        font.pointSize = 9;
        ExportFont bold = font;
        bold.bold = true;

        ExportDocument document;
        // With 20 points on each side the text width is 595 - 40 = 555, the width of the boxes
        // below.
        document.horizontalMarginPoints = 20;
        document.header = ExportTextSegment{QStringLiteral("Header 7 \u9ad8"), font, ExportAlignment::Left};
        document.footer = ExportTextSegment{QStringLiteral("Footer 8 \u65e5"), font, ExportAlignment::Left};
        ExportPage page;
        QStringList expected;
        double top = 60;
        for (const char* line : kCatalogueLines) {
            const QString text = QString::fromUtf8(line);
            page.elements.append(ExportElement::textBox(QRectF(20, top, 555, 20), text, font, ExportAlignment::Left));
            expected << text;
            // Boxes 20 high at steps of 24 do not overlap, so the extracted lines keep the order
            // in which they were added. The twelve lines start at 60 to 324, and the table follows
            // at 348.
            top += 24;
        }
        // A table title and cells in bold: a face of its own in the file.
        const QStringList cells = {QStringLiteral("\u0394T 41.5 \u00b0C"), QStringLiteral("\u65e5\u671f 2024-3-7")};
        const QString title = QStringLiteral("\u6700\u9ad8\u6e29\u5ea6 T\u2098\u2090\u2093");
        page.elements.append(ExportElement::dataTable(QRectF(20, top, 555, 60), title, 2, 1, cells, bold));
        // The title comes first and then the cells from top to bottom, as the table's two rows and
        // one column are read.
        expected << title << cells;
        document.pages.append(page);

        TempDir folder;
        const std::string path = folder.filePath("languages.pdf");
        writeFile(writePdf, document, path);
        // qpdf exits with a non-zero code for warnings as well as errors, so a file that readers
        // would quietly repair fails too.
        const ToolRun check =
            runTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), QString::fromStdString(path)});
        EXPECT_EQ(check.exitCode, 0) << check.output.toStdString() << check.errors.toStdString();

        const ToolRun text = runTool(QStringLiteral("pdftotext"), {QString::fromStdString(path), QStringLiteral("-")});
        ASSERT_EQ(text.exitCode, 0) << text.errors.toStdString();
        // pdftotext can complain about a damaged file and still exit with 0, so its error output
        // must be empty as well.
        EXPECT_TRUE(text.errors.isEmpty()) << text.errors.toStdString();
        QStringList lines = QString::fromUtf8(text.output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // simplified() trims each line, joins runs of spaces and removes the form feed that ends a
        // page. A line left empty by this is dropped afterwards.
        for (QString& line : lines)
            line = line.simplified();
        lines.removeAll(QString());
        expected.prepend(QStringLiteral("Header 7 \u9ad8"));
        expected.append(QStringLiteral("Footer 8 \u65e5"));
        // Comparing the whole text, not searching for parts, also catches lines that are doubled,
        // split, out of order or not asked for.
        EXPECT_EQ(lines.join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString());
    }
}

namespace {

// The box uses points from the top left of the page, like the rectangles of the elements, so the
// two can be compared without conversion.
struct PdfWord {
    QString text;
    QRectF box;
};

// Every word of page 1 with its box in points, as pdftotext -bbox finds them.
QVector<PdfWord> pdfWords(const std::string& path)
{
    const ToolRun run =
        runTool(QStringLiteral("pdftotext"),
                {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                 QStringLiteral("1"), QString::fromStdString(path), QStringLiteral("-")});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // Compiled once and kept between calls. The text is taken as it stands in the markup, so a
    // character such as & would come back in its escaped form; the words tested here have none.
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QVector<PdfWord> words;
    for (auto match = word.globalMatch(QString::fromUtf8(run.output)); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        const QPointF topLeft(found.captured(1).toDouble(), found.captured(2).toDouble());
        const QPointF bottomRight(found.captured(3).toDouble(), found.captured(4).toDouble());
        words.append({found.captured(5), QRectF(topLeft, bottomRight)});
    }
    return words;
}

} // namespace

// A cell too small for its text at its size prints it smaller, whole and inside the cell: no number is
// cut at the edge or left out of the text layer; text that fits keeps its size.
TEST(PdfWriter, NarrowCellsShrinkTheirTextAndNeverCutIt)
{
    const struct {
        const char* why;
        QRectF cell;
        QString text;
        bool shrinks;
    } cases[] = {
        {"a value wider than its cell", QRectF(100, 100, 20, 20), QStringLiteral("101.4\u2103"), true},
        {"lines lower than their cell", QRectF(140, 100, 60, 20), QStringLiteral("Walk cell 12.5"), true},
        {"a fraction in a narrow cell", QRectF(220, 100, 18, 20), QStringLiteral("0.95"), true},
        {"room to spare", QRectF(100, 200, 200, 40), QStringLiteral("Walk cell 12.5"), false},
    };
    ExportDocument document;
    ExportPage page;
    for (const auto& row : cases)
        page.elements.append(ExportElement::textBox(row.cell, row.text, ExportFont{}, ExportAlignment::Left));
    // A data table of the object kind at the width that printed "10" for 101.4 before.
    const QStringList cells = {QStringLiteral("R1"), QStringLiteral("101.4\u2103"), QStringLiteral("45.4\u2103"),
                               QStringLiteral("72.9\u2103"), QStringLiteral("0.95")};
    // Five columns over 100 points are 20 points wide each; the title row and the single data row
    // share the 40 points of height.
    const QRectF tableRect(100, 300, 100, 40);
    page.elements.append(ExportElement::dataTable(tableRect, QStringLiteral("Object"), 1, 5, cells, ExportFont{}));
    document.pages.append(page);
    TempDir folder;
    const std::string path = folder.filePath("narrow.pdf");
    writeFile(writePdf, document, path);

    const QVector<PdfWord> words = pdfWords(path);
    // A word belongs to the area that holds its centre. One that sticks out a little is therefore
    // still found in its cell, and the stricter box check can report it.
    const auto wordsIn = [&words](const QRectF& area) {
        QStringList found;
        for (const PdfWord& word : words) {
            if (area.contains(word.box.center()))
                found << word.text;
        }
        return found;
    };
    double roomyHeight = 0.0;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.why);
        // Joining with spaces makes the result independent of where the text wrapped: "Walk cell
        // 12.5" matches on one line or on three.
        EXPECT_EQ(wordsIn(row.cell).join(QLatin1Char(' ')).toStdString(), row.text.toStdString());
        for (const PdfWord& word : words) {
            if (row.cell.contains(word.box.center())) {
                // Half a point for the renderer's rounding of glyph boxes.
                EXPECT_TRUE(row.cell.adjusted(-0.5, -0.5, 0.5, 0.5).contains(word.box)) << word.text.toStdString();
                if (!row.shrinks)
                    roomyHeight = std::max(roomyHeight, word.box.height());
            }
        }
    }
    // Also makes sure that the roomy cell gave a height at all; the comparisons below would mean
    // nothing against 0.
    EXPECT_GT(roomyHeight, 9.0) << "text that fits keeps its 10-point size";
    // A second pass is needed because the roomy cell is last in the list, so its height is known
    // only once the first loop has ended.
    for (const auto& row : cases) {
        if (!row.shrinks)
            continue;
        for (const PdfWord& word : words) {
            if (row.cell.contains(word.box.center())) {
                EXPECT_LT(word.box.height(), roomyHeight) << row.why;
            }
        }
    }
    const double columnWidth = tableRect.width() / 5;
    const double rowHeight = tableRect.height() / 2;
    for (int column = 0; column < 5; ++column) {
        // Skips the title row: column 1, for example, is x 120 to 140 and y 320 to 340, and must
        // hold the whole of 101.4℃.
        const QRectF cell(tableRect.left() + column * columnWidth, tableRect.top() + rowHeight, columnWidth, rowHeight);
        EXPECT_EQ(wordsIn(cell).join(QLatin1Char(' ')).toStdString(), cells.at(column).toStdString()) << column;
    }
}
