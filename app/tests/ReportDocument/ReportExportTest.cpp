// The report written as Word and PDF: the conversion into the writers' page model, the picture frames
// drawn through the registered renderer and their reuse, and the files saved as the editor saves them
// with their failures. Files are read back by unzip, python-docx and poppler-utils.

#include "ReportDocument/ReportExport.h"
#include "ReportDocument/OrvelReportDocument.h"
#include "ReportDocument/ReportElementArrow.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportElementTable.h"
#include "ReportDocument/ReportElementText.h"
#include "ReportDocument/ReportElementTextSegment.h"
#include "ReportDocument/ReportFileWriter.h"
#include "ReportDocument/ReportPage.h"
#include "ReportDocument/ReportPictureFrameRenderer.h"
#include "ReportDocument/ReportWriters.h"
#include "Startup/FontsAndStyle.h"

#include "AppTestSupport.h"
#include "ReportTestSupport.h"
#include "WriterTestSupport.h"

#include "Common/Modules/PluginModule.h"
#include "Common/PictureModel/InfraredImage.h"
#include "calorix/common/AtomicFileWriter.h"
#include "calorix/common/SteadyClock.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <vector>

namespace we = calorix::wordexport;
using we::ExportElement;

namespace {

// Gives a picture of one opaque colour. The fill is needed because a new QImage of a given size
// holds uninitialised pixels. Each caller picks its own size, so a later size check tells which
// picture arrived.
QImage solidReportPicture(int width, int height, const QColor& colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// A file that can't be opened reads as empty bytes. A comparison with earlier, non-empty content
// therefore fails when the file has vanished, with no separate check for its existence.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Remembers what it was asked to draw and answers with a picture of the asked size.
class RecordingRenderer : public ReportPictureFrameRenderer {
public:
    // One request to the renderer. The type is copied out of the element, so the record stays
    // valid when the element is changed or goes away later.
    struct Call {
        int type;
        QSize pixels;
    };
    QImage render(const ReportElementImage& element, QSize pixels) override
    {
        calls.push_back({element.getElementType(), pixels});
        // The answer has exactly the size asked for. A picture of that size in the export shows
        // that the renderer's frame was used and not the element's own picture.
        return solidReportPicture(pixels.width(), pixels.height(), Qt::blue);
    }
    std::vector<Call> calls;
};

// Registers a renderer while it lives.
class ScopedRenderer {
public:
    explicit ScopedRenderer(ReportPictureFrameRenderer* renderer) { ReportPictureFrameRenderer::setRenderer(renderer); }
    // Unregisters by setting null and does not bring back a renderer registered earlier, so these
    // objects must not be nested. The renderer passed in has to outlive this object.
    ~ScopedRenderer() { ReportPictureFrameRenderer::setRenderer(nullptr); }
};

// A cover with a title, then two content pages: texts, a 3 x 2 table, a picture, a picture element
// without picture, a Logo element and an arrow; header text, a 200 x 50 logo, a footer with page numbers.
std::unique_ptr<OrvelReportDocument> sampleReport()
{
    auto document = std::make_unique<OrvelReportDocument>();
    QJsonArray pages;
    // The pages come from the JSON form, because that is where each page gets its type. Index 0 is
    // the cover and indexes 1 and 2 are the content pages, an order the tests below rely on.
    for (const char* type : {"FrontCover", "ContentPage", "ContentPage"})
        pages.append(QJsonObject{{"ObjectType", "ReportPage"}, {"page_type", type}});
    document->deserialize(QJsonObject{{"report_pages", pages}});
    // Only these three values are set. The horizontal margin of 90 points that the conversion test
    // expects is the default of the page setup.
    ReportPageSetup setup;
    setup.verticalMargin = 72;
    setup.showPageNumber = 1;
    // Alignment 2 comes out as Right in the exported model.
    setup.headerLogoAlignment = 2;
    document->setPageSetup(setup);
    auto* header = new ReportElementTextSegment();
    header->setText(QStringLiteral("Plant inspection"));
    document->setPageHeader(header);
    auto* footer = new ReportElementTextSegment();
    footer->setText(QStringLiteral("Inspected by the night shift"));
    document->setPageFooter(footer);
    document->setLogoImage(solidReportPicture(200, 50, Qt::darkGreen));

    const QList<ReportPage*> all = document->getPages();
    auto* title = static_cast<ReportElementText*>(all[0]->addReportElement(ReportElementType::Title));
    title->setGeometry(QRectF(90, 300, 415, 60));
    title->setText(QStringLiteral("Thermal survey"));
    ReportFontSetup big;
    big.fontSize = 24;
    big.bold = true;
    big.alignment = ReportElementAlignment::Centred;
    title->setFontSetup(big);

    auto* text = static_cast<ReportElementText*>(all[1]->addReportElement(ReportElementType::Text));
    text->setGeometry(QRectF(90, 80, 415, 40));
    text->setText(QStringLiteral("\u5f00\u5173\u67dc\u6e29\u5ea6\u6b63\u5e38"));
    ReportFontSetup odd;
    // 3 lies outside the left, centred and right alignments the export writes. It is here to show
    // the fallback to left.
    odd.alignment = 3;
    odd.italic = true;
    odd.underline = true;
    odd.strike = true;
    odd.fontColor = QColor(10, 20, 30);
    text->setFontSetup(odd);
    auto* table = static_cast<ReportElementTable*>(all[1]->addReportElement(ReportElementType::Table));
    table->setGeometry(QRectF(90, 140, 300, 120));
    // Three rows by two columns. The texts go into the first cell and into the last one, (2, 1),
    // so swapped rows and columns would be noticed.
    table->setTableSize(3, 2);
    table->setTableTitle(QStringLiteral("Readings"));
    table->setCellText(0, 0, QStringLiteral("Spot"));
    table->setCellText(2, 1, QStringLiteral("41.5"));
    auto* photo = static_cast<ReportElementImage*>(all[1]->addReportElement(ReportElementType::Image));
    photo->setGeometry(QRectF(90, 300, 415, 300));
    // The picture is 64 x 48 pixels in a frame of 415 x 300 points. The two sizes differ, so a
    // test can tell the plain picture from one drawn for the frame.
    photo->setImage(solidReportPicture(64, 48, Qt::red));
    auto* arrow = static_cast<ReportElementArrow*>(all[1]->addReportElement(ReportElementType::Arrow));
    arrow->setPositions(QPointF(100, 700), QPointF(300, 650));

    // Neither element is given a picture of its own. The first must be exported as an empty box,
    // while the second takes the logo set on the document above.
    all[2]->addReportElement(ReportElementType::VlImage)->setGeometry(QRectF(90, 80, 200, 150));
    all[2]->addReportElement(ReportElementType::Logo)->setGeometry(QRectF(300, 80, 100, 50));
    // Set last, after all the editing, so that every test starts from a modified report and can
    // see whether a save cleared the flag or left it.
    document->setModified(true);
    return document;
}

} // namespace

// Prepares the report environment before each test body builds a document, and gives the test a
// temporary folder of its own. path() names a file in that folder without creating it.
class ReportExportTest : public testing::Test {
protected:
    ReportExportTest() { reporttest::prepareReportEnvironment(); }
    QString path(const char* name) const { return QString::fromStdString(m_folder.filePath(name)); }

    calorix::testsupport::TempDir m_folder;
};

TEST_F(ReportExportTest, ConvertsEveryElementKindWithItsPlaceFontAndTexts)
{
    std::unique_ptr<OrvelReportDocument> document = sampleReport();
    // Starts as true, so the check for false below proves that the conversion writes the flag even
    // when nothing was cancelled. The empty braces in the call pass no progress callback.
    bool cancelled = true;
    const we::ExportDocument model = reportexport::exportDocument(*document, {}, &cancelled);
    EXPECT_FALSE(cancelled);
    ASSERT_EQ(model.pages.size(), 3) << "cover first, then the content pages";

    // value(0) returns a default element when the page is empty, so the checks fail instead of
    // reading out of range. It returns a copy, whose life the const reference extends to the end
    // of the test.
    const ExportElement& title = model.pages[0].elements.value(0);
    EXPECT_EQ(title.kind, ExportElement::Kind::TextBox);
    EXPECT_EQ(title.rect, QRectF(90, 300, 415, 60));
    EXPECT_EQ(title.text, "Thermal survey");
    EXPECT_EQ(title.alignment, we::ExportAlignment::Centre);
    EXPECT_TRUE(title.font.bold);
    EXPECT_EQ(title.font.pointSize, 24.0);

    // Expected order is the order of adding: text, table, picture. The arrow was added to the same
    // page but is held in the page's separate list of arrows, so it must not count here.
    const QVector<ExportElement>& content = model.pages[1].elements;
    ASSERT_EQ(content.size(), 3) << "one element per row; the arrow goes with the arrows";
    EXPECT_EQ(content[0].alignment, we::ExportAlignment::Left) << "alignment 3 is written left";
    EXPECT_EQ(content[0].font.family, ReportFontSetup::defaultFamily());
    EXPECT_TRUE(content[0].font.italic && content[0].font.underline && content[0].font.strikeOut);
    EXPECT_FALSE(content[0].font.bold);
    EXPECT_EQ(content[0].font.colour, QColor(10, 20, 30));
    EXPECT_EQ(content[1].kind, ExportElement::Kind::DataTable);
    EXPECT_EQ(content[1].title, "Readings");
    EXPECT_EQ(content[1].rowCount, 3);
    EXPECT_EQ(content[1].columnCount, 2);
    EXPECT_EQ(content[1].cellText(0, 0), "Spot");
    EXPECT_EQ(content[1].cellText(2, 1), "41.5");
    EXPECT_EQ(content[2].kind, ExportElement::Kind::Picture);
    EXPECT_EQ(content[2].picture.size(), QSize(64, 48)) << "no renderer: the plain picture";
    ASSERT_EQ(model.pages[1].arrows.size(), 1);
    EXPECT_EQ(model.pages[1].arrows[0].start, QPointF(100, 700));
    EXPECT_EQ(model.pages[1].arrows[0].end, QPointF(300, 650));
    // The sample sets no colour on its arrow, so this red is the arrow's default.
    EXPECT_EQ(model.pages[1].arrows[0].colour, QColor(255, 0, 0));

    const QVector<ExportElement>& last = model.pages[2].elements;
    ASSERT_EQ(last.size(), 2);
    EXPECT_EQ(last[0].kind, ExportElement::Kind::EmptyBox) << "a picture element without picture";
    EXPECT_EQ(last[0].rect, QRectF(90, 80, 200, 150));
    EXPECT_EQ(last[1].kind, ExportElement::Kind::Picture) << "a Logo element shows the document's logo";
    EXPECT_EQ(last[1].picture.size(), QSize(200, 50));

    // A4 in whole points, the default page, since the sample sets no paper size.
    EXPECT_EQ(model.pageSizePoints, QSizeF(595, 842));
    EXPECT_EQ(model.verticalMarginPoints, 72.0);
    EXPECT_EQ(model.horizontalMarginPoints, 90.0);
    // Both are tested before they are dereferenced below. The assertion ends the test when either
    // is missing.
    ASSERT_TRUE(model.header && model.footer);
    EXPECT_EQ(model.header->text, "Plant inspection");
    EXPECT_EQ(model.header->alignment, we::ExportAlignment::Centre);
    EXPECT_EQ(model.footer->text, "Inspected by the night shift");
    EXPECT_TRUE(model.showPageNumbers);
    // The 200 x 50 logo is scaled to 90 points wide. The height would be 50 x 90 / 200 = 22.5 and
    // is cut to 22.
    EXPECT_EQ(model.logoSizePoints, QSizeF(90, 22));
    EXPECT_EQ(model.logoAlignment, we::ExportAlignment::Right);
    // The 72 point margin less the 22 point logo leaves 50, and the header text takes 15 more,
    // which gives 35. The next test covers the other combinations.
    EXPECT_EQ(model.headerDistancePoints, 35.0);
}

// The distance starts from the vertical margin and loses the logo's height and, with a header, 15
// points more. It stops at 0 when the logo doesn't fit, and a report without logo uses the
// writers' default instead.
TEST_F(ReportExportTest, HeaderDistanceFollowsLogoHeaderAndMargin)
{
    struct Case {
        const char* name;
        QSize logo;
        bool header;
        int margin;
        double distance;
    };
    // The first two cases differ only in the header: 72 - 22 = 50 without it, 50 - 15 = 35 with
    // it. The tall logo would push the result below zero in a margin of 40, so 0 is expected.
    for (const Case& c :
         {Case{"wide logo under a header", {200, 50}, true, 72, 35.0},
          Case{"no header text", {200, 50}, false, 72, 50.0}, Case{"tall logo, small margin", {20, 100}, true, 40, 0.0},
          Case{"no logo", {}, true, 72, we::kDefaultHeaderFooterDistancePoints}}) {
        SCOPED_TRACE(c.name);
        OrvelReportDocument document;
        ReportPageSetup setup;
        setup.verticalMargin = c.margin;
        document.setPageSetup(setup);
        // The segment is given no text. Its presence alone is enough to reserve the room of a
        // header.
        if (c.header)
            document.setPageHeader(new ReportElementTextSegment());
        if (!c.logo.isEmpty())
            document.setLogoImage(solidReportPicture(c.logo.width(), c.logo.height(), Qt::black));
        // Only the frame around the pages is converted here, so the document needs no page at all.
        EXPECT_EQ(reportexport::exportFrame(document).headerDistancePoints, c.distance);
    }
}

class ReportExportPictureTest : public reporttest::ReportPictureTest {};

// One page with an infrared picture, a plain picture and a logo is exported again and again while
// one condition changes at a time. The recorded calls show which frames were drawn and which was
// taken from the element.
TEST_F(ReportExportPictureTest, FramesAreDrawnByTypeAtFourThirdsAndTheInfraredOneIsReused)
{
    OrvelReportDocument document;
    ReportPage* page = document.addEmptyReportPage();
    ReportElementImage* key = reporttest::addKeyElement(*page);
    // The picture is registered without being opened. Setting its id binds it to the element, and
    // the assertion below makes sure there is something to frame.
    key->setImageId(registered(m_objectPicture, false)->getImageId());
    ASSERT_FALSE(key->getImage().isNull());
    key->setGeometry(QRectF(90, 100, 415, 300));
    auto* photo = static_cast<ReportElementImage*>(page->addReportElement(ReportElementType::Image));
    photo->setGeometry(QRectF(90, 450, 150, 90));
    photo->setImage(solidReportPicture(30, 20, Qt::red));
    document.setLogoImage(solidReportPicture(40, 20, Qt::green));
    page->addReportElement(ReportElementType::Logo)->setGeometry(QRectF(300, 450, 60, 30));

    // The renderer is declared before its registration, so it is destroyed after it. In the other
    // order a destroyed renderer would stay registered for a moment.
    RecordingRenderer renderer;
    ScopedRenderer registration(&renderer);
    we::ExportPage exported = reportexport::exportPage(*page);
    ASSERT_EQ(renderer.calls.size(), 3u);
    EXPECT_EQ(renderer.calls[0].type, ReportElementType::IrImage);
    // Frames are measured in points and drawn at 4/3 pixels per point: 415 x 4/3 = 553.33 gives
    // 553, and 300 x 4/3 = 400. The plain picture of 150 x 90 points becomes 200 x 120 in the same
    // way.
    EXPECT_EQ(renderer.calls[0].pixels, QSize(553, 400)) << "415 x 300 pt at the single-precision 4/3";
    EXPECT_EQ(ReportPictureFrameRenderer::frameKindFor(renderer.calls[0].type),
              ReportPictureFrameRenderer::FrameKind::Infrared);
    EXPECT_EQ(renderer.calls[1].type, ReportElementType::Image);
    EXPECT_EQ(renderer.calls[1].pixels, QSize(200, 120));
    EXPECT_EQ(renderer.calls[2].type, ReportElementType::Logo) << "the Logo is framed too";
    EXPECT_EQ(ReportPictureFrameRenderer::frameKindFor(ReportElementType::Logo),
              ReportPictureFrameRenderer::FrameKind::Simple);
    ASSERT_EQ(exported.elements.size(), 3);
    EXPECT_EQ(exported.elements[0].picture.size(), QSize(553, 400));
    EXPECT_EQ(key->getRenderedImage().size(), QSize(553, 400)) << "the infrared frame is kept";
    EXPECT_TRUE(photo->getRenderedImage().isNull()) << "only the infrared frame is kept";

    // Nothing has changed since the first export, so only the photo and the logo are drawn again.
    // The record is cleared before each export so that the counts stand for that export alone.
    renderer.calls.clear();
    reportexport::exportPage(*page);
    ASSERT_EQ(renderer.calls.size(), 2u) << "the kept frame is reused";
    EXPECT_EQ(renderer.calls[0].type, ReportElementType::Image);

    {
        // Lives only to the end of this block. The infrared frame depends on the temperature unit,
        // so a kept frame drawn with another unit can't be used.
        reporttest::ScopedCommonSetting fahrenheit("temperature_unit", 2);
        renderer.calls.clear();
        reportexport::exportPage(*page);
        ASSERT_EQ(renderer.calls.size(), 3u) << "another unit draws the frame again";
        EXPECT_EQ(renderer.calls[0].type, ReportElementType::IrImage);
    }
    // 300 x 225 points give 400 x 300 pixels. The recorded size is checked along with the count,
    // since the unit has just changed back too and could cause a new drawing by itself.
    key->setGeometry(QRectF(90, 100, 300, 225));
    renderer.calls.clear();
    exported = reportexport::exportPage(*page);
    ASSERT_EQ(renderer.calls.size(), 3u);
    EXPECT_EQ(renderer.calls[0].pixels, QSize(400, 300)) << "another size draws the frame again";

    // Unregisters early, and the guard's destructor then only sets null once more. The new
    // geometry below keeps the earlier frame from being a match, so the export has to fall back to
    // the pictures themselves.
    ReportPictureFrameRenderer::setRenderer(nullptr);
    key->setGeometry(QRectF(90, 100, 200, 150));
    exported = reportexport::exportPage(*page);
    EXPECT_EQ(exported.elements[0].picture.size(), key->getImage().size()) << "no renderer: the plain picture";
    EXPECT_EQ(exported.elements[1].picture.size(), QSize(30, 20));
}

TEST_F(ReportExportTest, SavesWordDocumentsThatReadersOpen)
{
    // A marker text. If the export passed its pictures through the clipboard, this text would be
    // gone when it is compared after the save.
    QGuiApplication::clipboard()->setText(QStringLiteral("the user's text"));
    std::unique_ptr<OrvelReportDocument> document = sampleReport();
    const QString target = path("report.docx");
    std::vector<std::pair<int, int>> steps;
    ASSERT_EQ(reporttest::saveAsTheEditorDoes(*document, target,
                                     [&](int step, int count) {
                                         steps.emplace_back(step, count);
                                         // True lets the save go on. False cancels it, as the
                                         // failure test below does at the first step.
                                         return true;
                                     }),
              0);
    EXPECT_EQ(document->getReportPath(), target);
    EXPECT_FALSE(document->isModified());
    // Three pages are converted and three are written, so the callback runs 6 times. The loop
    // below expects the steps to count from 1 to 6 against the same total, without a restart
    // between the two halves.
    ASSERT_EQ(steps.size(), 6u) << "each page converted, then each page written";
    for (int step = 0; step < 6; ++step)
        EXPECT_EQ(steps[size_t(step)], std::make_pair(step + 1, 6));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "the user's text") << "pictures never pass the clipboard";

    const std::string file = target.toStdString();
    // Tests every entry of the archive without unpacking it and returns 0 only when all are
    // intact.
    EXPECT_EQ(we::test::runTool("unzip", {"-tq", target}).exitCode, 0);
    const QJsonObject read = we::test::readDocx(file);
    ASSERT_FALSE(read.isEmpty());
    const QByteArray body = we::test::zipEntry(file, "word/document.xml");
    const we::test::XmlNode xml = we::test::parseXml(body);
    // The title on the cover, then the text, table and picture, then the empty box and the logo:
    // six tables. The arrow adds none, and neither do the header and footer, which are stored in
    // entries of their own.
    EXPECT_EQ(xml.findAll("w:tbl").size(), 1 + 3 + 2) << "one table per element";
    EXPECT_EQ(read["page_breaks"].toInt(), 2) << "a break after the cover and after the first content page";
    EXPECT_TRUE(body.contains("Readings"));
    // These are the first three characters of the sample's Chinese text, searched for in UTF-8 as
    // the entry stores them.
    EXPECT_TRUE(body.contains(QStringLiteral("\u5f00\u5173\u67dc").toUtf8()));
    EXPECT_TRUE(we::test::zipEntry(file, "word/header1.xml").contains("Plant inspection"));
    // PAGE is the Word field that shows the current page number, so the footer holds a field and
    // not a fixed figure.
    EXPECT_TRUE(we::test::zipEntry(file, "word/footer1.xml").contains("PAGE"));
}

TEST_F(ReportExportTest, SavesPdfWhateverTheSuffixCase)
{
    std::unique_ptr<OrvelReportDocument> document = sampleReport();
    // The upper-case suffix must choose the PDF writer as the lower-case one does, and the report
    // path must keep the spelling given.
    const QString target = path("report.PDF");
    ASSERT_EQ(reporttest::saveAsTheEditorDoes(*document, target), 0);
    EXPECT_EQ(document->getReportPath(), target);
    const QString info = QString::fromUtf8(we::test::runTool("pdfinfo", {target}).output);
    // The word boundary keeps 3 from matching a longer number such as 30.
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+3\\b"))) << info.toStdString();
    EXPECT_TRUE(info.contains("595 x 842")) << info.toStdString();
    // The lone dash makes pdftotext write to its output instead of to a file beside the report.
    const QString text = QString::fromUtf8(we::test::runTool("pdftotext", {"-layout", target, "-"}).output);
    for (const QString& expected :
         {QStringLiteral("Thermal survey"), QStringLiteral("Readings"), QStringLiteral("41.5"),
          QStringLiteral("Plant inspection"), QStringLiteral("Inspected by the night shift")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();

    // Saving again with an empty path writes to the report path.
    document->setModified(true);
    // The document was marked modified just before, so the cleared flag shows that this second
    // save really ran to its end. An empty path is an error only for a report that was never
    // saved, as the failure test shows.
    EXPECT_EQ(reporttest::saveAsTheEditorDoes(*document, QString()), 0);
    EXPECT_FALSE(document->isModified());
}

// Searching and copying a saved PDF gives back every character of the report, written in the report's
// default family as the program sets it up (its CJK stand-in shapes digits into other glyphs and draws
// an ideograph and its radical alike).
TEST_F(ReportExportTest, PdfTextLayerGivesBackTheReportsTexts)
{
    // The program's font set-up for this test only: font substitutions are the whole process's.
    struct ProgramFonts {
        ProgramFonts()
        {
            // The table of substitutions is copied before loadFonts changes it. The destructor
            // restores it however the test ends, also when an assertion returns early.
            for (const QString& family : QFont::substitutions())
                m_before.insert(family, QFont::substitutes(family));
            loadFonts(QCoreApplication::applicationDirPath());
        }
        ~ProgramFonts()
        {
            // All entries are removed first because insertSubstitutions appends to a family's
            // existing list. Without this step the substitutes added by loadFonts would remain in
            // front of or among the old ones.
            for (const QString& family : QFont::substitutions())
                QFont::removeSubstitutions(family);
            for (auto entry = m_before.cbegin(); entry != m_before.cend(); ++entry)
                QFont::insertSubstitutions(entry.key(), entry.value());
        }
        QMap<QString, QStringList> m_before;
    } programFonts;
    // The lines mix scripts and signs that may need different fonts: digits and punctuation,
    // accented Latin, Cyrillic and Greek, unit signs, then Chinese, Japanese and Korean. A
    // character mapped to a wrong glyph or code shows up in the comparison.
    const QStringList lines = {
        QStringLiteral("Substation 7 - June inspection: 12/5 K above, 2.5 m"),
        QStringLiteral("\u00e9\u00e8\u00e0\u00e7\u00f1\u00fc\u00df \u0105\u0142\u017c \u011f\u0131\u015f "
                       "\u0151\u0171 \u0416\u0438\u0442\u044c \u0401\u0451 \u0394T \u03b5 \u03bcm"),
        QStringLiteral("36.5\u2103 97.7\u2109 45% 2024-3-7 9:05:03 (P1) \u00b1 \u2264"),
        QStringLiteral("\u6700\u9ad8\u6e29\u5ea6 \u65e5\u671f \u6708 \u4eba \u5927 \u6700\u9ad8\u6eab\u5ea6 "
                       "\u30ec\u30dd\u30fc\u30c8 \u3072\u3089\u304c\u306a \ucd5c\uace0 \uc628\ub3c4"),
    };
    OrvelReportDocument document;
    ReportPage* page = document.addEmptyReportPage();
    double top = 80;
    for (const QString& line : lines) {
        auto* text = static_cast<ReportElementText*>(page->addReportElement(ReportElementType::Text));
        text->setGeometry(QRectF(90, top, 415, 24));
        text->setText(line);
        // Each text is 24 points high and the next one starts 30 lower, so the tops are 80, 110,
        // 140 and 170. The gap of 6 points keeps the lines apart when they are read back.
        top += 30;
    }
    const QString target = path("languages.pdf");
    ASSERT_EQ(reporttest::saveAsTheEditorDoes(document, target), 0);

    // Layout is of no interest here, so spacing is reduced to single blanks and empty lines are
    // dropped. That also removes the form feed pdftotext puts after a page. What remains must
    // equal the lines written, in their order.
    QStringList read = QString::fromUtf8(we::test::runTool("pdftotext", {target, "-"}).output).split('\n');
    for (QString& line : read)
        line = line.simplified();
    read.removeAll(QString());
    // Joined into one string each, so a failure prints both texts in full.
    EXPECT_EQ(read.join('\n').toStdString(), lines.join('\n').toStdString());
}

// The writers are a module loaded at the first export: found beside the program they write the
// report; missing, they write nothing and the failure names the module and where it was looked for.
TEST_F(ReportExportTest, WritersComeFromTheirModuleAndItsAbsenceIsNamed)
{
    std::unique_ptr<OrvelReportDocument> document = sampleReport();
    bool cancelled = false;
    const we::ExportDocument model = reportexport::exportDocument(*document, {}, &cancelled);
    const QString empty = path("no-modules");
    // The folder exists but is empty, so the failure below comes from the absent module and not
    // from an absent folder.
    ASSERT_TRUE(QDir().mkpath(empty));
    for (const reportwriters::Format format : {reportwriters::Format::Docx, reportwriters::Format::Pdf}) {
        SCOPED_TRACE(format == reportwriters::Format::Pdf ? "pdf" : "docx");
        QBuffer written;
        written.open(QIODevice::WriteOnly);
        // The folders to search are passed in, so the test decides where the module is looked for.
        // The model converted once above serves both formats.
        const we::WriteResult result =
            reportwriters::writeFrom({QCoreApplication::applicationDirPath()}, format, model, written, {});
        EXPECT_TRUE(result.isWritten()) << result.reason.toStdString();
        // PDF files start with %PDF. A Word document is a zip archive, which starts with PK.
        EXPECT_TRUE(written.data().startsWith(format == reportwriters::Format::Pdf ? "%PDF" : "PK"));

        QBuffer missing;
        missing.open(QIODevice::WriteOnly);
        // The same format was written successfully just before. Success with one list of folders
        // must not hide that the module is absent from another.
        const we::WriteResult failed = reportwriters::writeFrom({empty}, format, model, missing, {});
        EXPECT_EQ(failed.status, we::WriteStatus::Failed);
        EXPECT_TRUE(failed.reason.contains(QLatin1String(reportwriters::kModule))) << failed.reason.toStdString();
        EXPECT_TRUE(failed.reason.contains(empty)) << failed.reason.toStdString();
        EXPECT_TRUE(missing.data().isEmpty());
        EXPECT_TRUE(isPluginModuleMissing(reportwriters::kModule));
    }
    // Found again, the module is no longer missing: reports are written.
    QBuffer written;
    written.open(QIODevice::WriteOnly);
    EXPECT_TRUE(reportwriters::writeFrom({QCoreApplication::applicationDirPath()}, reportwriters::Format::Pdf, model,
                                         written, {})
                    .isWritten());
    EXPECT_FALSE(isPluginModuleMissing(reportwriters::kModule));
}

// Without the writers' module a save says so with its own code, and touches nothing.
TEST_F(ReportExportTest, WithoutTheWritersModuleASaveFailsAsSuch)
{
    const QString target = path("report.pdf");
    std::unique_ptr<OrvelReportDocument> document = sampleReport();
    {
        // The failure lasts as long as this object. After the block the same document is saved to
        // the same path, which shows that the failed attempt left nothing behind that would
        // prevent it.
        const calorix::apptest::PluginModuleFailure missing(reportwriters::kModule, reportwriters::kPdfEntry);
        EXPECT_EQ(reporttest::saveAsTheEditorDoes(*document, target), OrvelReportDocument::kSaveWritersMissing);
        EXPECT_FALSE(QFileInfo::exists(target));
        EXPECT_TRUE(document->isModified());
    }
    EXPECT_EQ(reporttest::saveAsTheEditorDoes(*document, target), 0);
}

// Each case makes one save fail for its own reason, then checks the same things: the old file's
// bytes, the empty report path and the modified flag. Cancelling returns -2 and the other failures
// return -1.
TEST_F(ReportExportTest, FailuresLeaveTheOldFileThePathAndTheFlag)
{
    const QString old = path("old.docx");
    {
        QFile file(old);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the report saved before");
    }
    const QString blocker = path("plain-file");
    {
        QFile file(blocker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QByteArray before = readBytes(old);
    calorix::ManualClock clock;
    // This is the writer that the saves themselves use, taken by reference. What a case changes on
    // it lasts beyond the case, so it has to be put back after each save.
    calorix::AtomicFileWriter& writer = ReportFileWriter::writer();

    struct Case {
        const char* name;
        QString target;
        bool noContent;
        bool failCreation;
        bool cancel;
        bool noWriter;
        int expected;
    };
    // The parent of this path is a plain file, so no folder can be there and none can be made.
    const QString inFolder = blocker + "/report.docx";
    for (const Case& c : {Case{"no path at all", QString(), false, false, false, false, -1},
                          Case{"no content page", old, true, false, false, false, -1},
                          Case{"unknown suffix", path("old.txt"), false, false, false, false, -1},
                          Case{"a file where the folder must be", inFolder, false, false, false, false, -1},
                          Case{"temporary file not made", old, false, true, false, false, -1},
                          Case{"cancelled at the first step", old, false, false, true, false, -2},
                          Case{"writer cannot start", old, false, false, false, true, -1}}) {
        SCOPED_TRACE(c.name);
        // A bare document has no content page. It is marked modified by hand because sampleReport
        // does this for the other cases, and the flag is checked at the end for all of them.
        std::unique_ptr<OrvelReportDocument> document =
            c.noContent ? std::make_unique<OrvelReportDocument>() : sampleReport();
        if (c.noContent)
            document->setModified(true);
        if (c.failCreation) {
            writer.setClock(clock);
            // Stands for a full disk: -1 as the descriptor and the reason in errno, in the way
            // system calls report it.
            writer.setTemporaryCreator([](const std::string&) {
                errno = ENOSPC;
                return -1;
            });
        }
        OrvelReportDocument::setWordApplicationFailsForTesting(c.noWriter);
        int calls = 0;
        const int result = reporttest::saveAsTheEditorDoes(*document, c.target, [&](int, int) {
            ++calls;
            return !c.cancel;
        });
        // Everything is put back right after the save and before the checks, so one case can't
        // influence the next or a later test.
        OrvelReportDocument::setWordApplicationFailsForTesting(false);
        writer.setTemporaryCreator({});
        writer.setClock(calorix::SteadyClock::system());

        EXPECT_EQ(result, c.expected);
        if (c.cancel) {
            // False from the first call must stop the work at once, without a second step being
            // reported.
            EXPECT_EQ(calls, 1);
        }
        EXPECT_EQ(readBytes(old), before);
        EXPECT_TRUE(document->getReportPath().isEmpty());
        EXPECT_TRUE(document->isModified());
    }
    // The list is taken after all the cases. It also shows that the unknown suffix case did not
    // create old.txt.
    EXPECT_EQ(QDir(QString::fromStdString(m_folder.path())).entryList(QDir::Files),
              (QStringList{"old.docx", "plain-file"}))
        << "nothing written, no temporary file left";
}
