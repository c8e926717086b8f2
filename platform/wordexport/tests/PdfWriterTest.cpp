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

QString pdfText(const std::string& path, int page = 0)
{
    QStringList arguments{QStringLiteral("-layout")};
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    arguments << QString::fromStdString(path) << QStringLiteral("-");
    const ToolRun run = runTool(QStringLiteral("pdftotext"), arguments);
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    return QString::fromUtf8(run.output);
}

// Page 1 rendered at 72 dots per inch, so a pixel is a point.
QImage renderFirstPage(const std::string& path, const TempDir& folder)
{
    const QString prefix = QString::fromStdString(folder.filePath("render"));
    const ToolRun run =
        runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"),
                                             QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                             QStringLiteral("-png"), QString::fromStdString(path), prefix});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QStringList pages =
        QDir(QString::fromStdString(folder.path())).entryList({QStringLiteral("render*.png")}, QDir::Files, QDir::Name);
    EXPECT_EQ(pages.size(), 1);
    return pages.isEmpty() ? QImage()
                           : QImage(QString::fromStdString(folder.path()) + QLatin1Char('/') + pages.first());
}

// Equal but for the rounding of the renderer.
bool isNear(const QColor& actual, const QColor& expected)
{
    return std::abs(actual.red() - expected.red()) <= 2 && std::abs(actual.green() - expected.green()) <= 2 &&
           std::abs(actual.blue() - expected.blue()) <= 2;
}

bool isDark(const QColor& colour)
{
    return colour.lightness() < 128;
}

int countDarkPixels(const QImage& image, const QRect& area)
{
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
    EXPECT_THAT(info.output.toStdString(), testing::ContainsRegex("Pages: +3\n"));
    EXPECT_THAT(info.output.toStdString(), testing::ContainsRegex("Page size: +595 x 842 pts \\(A4\\)"));

    const QString all = pdfText(path);
    for (const QString& expected : {QStringLiteral("Inspection report"), QStringLiteral("Analysis objects"),
                                    QStringLiteral("41.5 \u00b0C"), QStringLiteral("Remarks: the left joint runs hot."),
                                    QStringLiteral("Signed: inspector"), QStringLiteral("\u6e29\u5ea6")})
        EXPECT_TRUE(all.contains(expected)) << expected.toStdString();
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        const QStringList lines = pdfText(path, page).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_TRUE(lines.first().contains(QStringLiteral("Calorix test header")));
        // The footer line ends in the page number at the right.
        const QString footer = lines.filter(QStringLiteral("Calorix test footer")).value(0);
        EXPECT_TRUE(footer.trimmed().endsWith(QString::number(page))) << footer.toStdString();
    }

    // Pictures per page: the logo, plus the one element picture on pages 2 and 3.
    const ToolRun images =
        runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), QString::fromStdString(path)});
    ASSERT_EQ(images.exitCode, 0);
    QMap<int, int> perPage;
    for (const QByteArray& line : images.output.split('\n').mid(2)) {
        const QStringList fields = QString::fromLatin1(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() > 3 && fields.at(2) == QLatin1String("image"))
            ++perPage[fields.at(0).toInt()];
    }
    EXPECT_EQ(perPage, (QMap<int, int>{{1, 1}, {2, 2}, {3, 2}}));

    const ToolRun fonts = runTool(QStringLiteral("pdffonts"), {QString::fromStdString(path)});
    ASSERT_EQ(fonts.exitCode, 0);
    const QStringList fontLines = QString::fromLatin1(fonts.output).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    EXPECT_FALSE(fontLines.isEmpty());
    for (const QString& line : fontLines) {
        // name, type..., encoding, then emb sub uni
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_GE(fields.size(), 5);
        EXPECT_EQ(fields.at(fields.size() - 5), QStringLiteral("yes")) << line.toStdString();
    }
}

TEST(PdfWriter, PaintsPicturesFramesArrowsAndClipsTextToItsCell)
{
    ExportDocument document;
    ExportPage page;
    page.elements.append(ExportElement::pictureBox(QRectF(100, 100, 200, 100), solidPicture(20, 10, Qt::blue)));
    page.elements.append(ExportElement::emptyBox(QRectF(350, 100, 100, 100)));
    QString longText;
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
    ASSERT_EQ(rendered.size(), QSize(595, 842));

    EXPECT_TRUE(isNear(rendered.pixelColor(200, 150), Qt::blue));
    EXPECT_EQ(rendered.pixelColor(200, 210), QColor(Qt::white)); // the picture ends at its rectangle
    // The empty box: a frame on its edges, nothing inside.
    EXPECT_TRUE(isDark(rendered.pixelColor(350, 150)));
    EXPECT_TRUE(isDark(rendered.pixelColor(400, 200)));
    EXPECT_EQ(countDarkPixels(rendered, QRect(355, 105, 90, 90)), 0);
    // The text is inside its cell, and nothing of it below.
    EXPECT_GT(countDarkPixels(rendered, QRect(106, 302, 180, 50)), 0);
    EXPECT_EQ(countDarkPixels(rendered, QRect(100, 362, 200, 200)), 0);
    // A red arrow: its shaft, and its head reaching aside at the end.
    const QColor shaft = rendered.pixelColor(250, 600);
    EXPECT_GT(shaft.red(), 200);
    EXPECT_LT(shaft.green(), 60);
    EXPECT_GT(rendered.pixelColor(396, 597).red(), 150);
    EXPECT_LT(rendered.pixelColor(396, 597).green(), 150);
    EXPECT_EQ(rendered.pixelColor(104, 597), QColor(Qt::white)); // no head at the start
}

TEST(PdfWriter, HeaderLogoIsPlacedByItsAlignment)
{
    const struct {
        ExportAlignment alignment;
        int left;
    } cases[] = {{ExportAlignment::Left, 90}, {ExportAlignment::Centre, 252}, {ExportAlignment::Right, 415}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.left);
        ExportDocument document;
        document.pages.append(ExportPage{});
        document.logo = solidPicture(200, 50, Qt::black);
        document.logoSizePoints = QSizeF(90, 22);
        document.logoAlignment = entry.alignment;
        document.headerDistancePoints = 40;
        TempDir folder;
        const std::string path = folder.filePath("logo.pdf");
        writeFile(writePdf, document, path);
        const QImage rendered = renderFirstPage(path, folder);
        EXPECT_EQ(countDarkPixels(rendered, QRect(entry.left + 2, 42, 86, 18)), 86 * 18);
        EXPECT_EQ(countDarkPixels(rendered, QRect(0, 0, 595, 38)), 0);
        EXPECT_EQ(countDarkPixels(rendered, QRect(0, 64, 595, 700)), 0);
    }
}
