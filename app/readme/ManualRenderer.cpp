// Renders the user manual: one UTF-8 HTML file laid out by QTextDocument on A4 pages of a PDF, with
// a running head, page numbers in the foot and a contents list with the page of every chapter and
// section. Run by the build, off screen:
//
//     calorix_manual_renderer SOURCE.html TARGET.pdf VERSION
//
// In the source, "@VERSION@" becomes VERSION and a paragraph holding only "@CONTENTS@" becomes the
// contents list. The PDF is written beside TARGET and renamed into place only when complete.

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QVector>

#include <QAbstractTextDocumentLayout>

#include <cstdio>
#include <memory>

namespace {

constexpr double kMarginMm = 20.0;
// Height of the running head and of the foot, each outside the text area, in points.
constexpr double kHeadHeightPt = 18.0;
constexpr double kFootHeightPt = 18.0;
constexpr int kResolution = 600;
constexpr double kBodyPointSize = 10.0;
const char kContentsMarker[] = "<p>@CONTENTS@</p>";
const char kVersionMarker[] = "@VERSION@";
// The heading of the contents page, which the contents do not list.
const char kContentsTitle[] = "Contents";

struct Heading {
    int level = 0;
    QString text;
    int page = 0; // counted from 1
};

struct Layout {
    QRectF textArea; // in device pixels, relative to the painter's origin (the page's margins)
    QRectF headArea;
    QRectF footArea;
};

double pointsToPixels(double points)
{
    return points * kResolution / 72.0;
}

QString bodyFontFamily()
{
    // The sans family every machine that builds Calorix has; the CJK family covers all of Latin too.
    const QStringList families = QFontDatabase().families();
    for (const char* family : {"DejaVu Sans", "Noto Sans CJK SC"}) {
        if (families.contains(QString::fromLatin1(family)))
            return QString::fromLatin1(family);
    }
    return QFont().defaultFamily();
}

std::unique_ptr<QTextDocument> makeDocument(const QString& html, QPaintDevice* device, const Layout& layout)
{
    auto document = std::make_unique<QTextDocument>();
    document->documentLayout()->setPaintDevice(device);
    QFont font(bodyFontFamily());
    font.setPointSizeF(kBodyPointSize);
    document->setDefaultFont(font);
    document->setDocumentMargin(0);
    document->setPageSize(layout.textArea.size());
    document->setHtml(html);
    return document;
}

// Chapters (h2) and sections (h3) with the page each starts on.
QVector<Heading> findHeadings(QTextDocument& document, double pageHeight)
{
    QVector<Heading> headings;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        const QString text = block.text().trimmed();
        if ((level != 2 && level != 3) || text == QLatin1String(kContentsTitle))
            continue;
        const QRectF bounds = document.documentLayout()->blockBoundingRect(block);
        headings.append({level, text, int(bounds.top() / pageHeight) + 1});
    }
    return headings;
}

QString contentsHtml(const QVector<Heading>& headings)
{
    QString html = QStringLiteral("<table class=\"contents\" width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">");
    for (const Heading& heading : headings) {
        const bool isChapter = heading.level == 2;
        // Sections are indented by spaces: table cells take no left padding of their own.
        const QString indent = isChapter ? QString() : QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;");
        if (isChapter && &heading != &headings.first())
            html += QStringLiteral("<tr><td colspan=\"2\" style=\"font-size: 4pt;\">&nbsp;</td></tr>");
        html += QStringLiteral("<tr><td class=\"%1\">%2%3</td><td align=\"right\" class=\"%1\">%4</td></tr>")
                    .arg(isChapter ? QStringLiteral("chapter") : QStringLiteral("section"), indent,
                         heading.text.toHtmlEscaped(), QString::number(heading.page));
    }
    return html + QStringLiteral("</table>");
}

void paintPage(QPainter& painter, QTextDocument& document, const Layout& layout, int pageIndex, int pageCount,
               const QString& headText)
{
    const QRectF& area = layout.textArea;
    painter.save();
    painter.translate(area.left(), area.top() - pageIndex * area.height());
    const QRectF visible(0, pageIndex * area.height(), area.width(), area.height());
    painter.setClipRect(visible);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = visible;
    document.documentLayout()->draw(&painter, context);
    painter.restore();

    if (pageIndex == 0)
        return; // the title page has neither head nor foot
    QFont small(bodyFontFamily());
    small.setPointSizeF(8.0);
    painter.setFont(small);
    painter.setPen(QColor(110, 110, 110));
    painter.drawText(layout.headArea, Qt::AlignLeft | Qt::AlignTop, headText);
    painter.drawLine(QPointF(layout.headArea.left(), layout.headArea.bottom() - pointsToPixels(6)),
                     QPointF(layout.headArea.right(), layout.headArea.bottom() - pointsToPixels(6)));
    painter.drawText(layout.footArea, Qt::AlignHCenter | Qt::AlignBottom,
                     QStringLiteral("%1 / %2").arg(pageIndex + 1).arg(pageCount));
}

int render(const QString& sourcePath, const QString& targetPath, const QString& version)
{
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(sourcePath));
        return 1;
    }
    QString html = QString::fromUtf8(source.readAll());
    html.replace(QLatin1String(kVersionMarker), version);
    if (!html.contains(QLatin1String(kContentsMarker))) {
        std::fprintf(stderr, "%s: no %s paragraph\n", qPrintable(sourcePath), kContentsMarker);
        return 1;
    }

    QSaveFile target(targetPath);
    if (!target.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(targetPath));
        return 1;
    }
    QPdfWriter writer(&target);
    writer.setResolution(kResolution);
    writer.setTitle(QStringLiteral("Calorix User Manual"));
    writer.setCreator(QStringLiteral("Calorix"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter));
    const QRectF paintArea(QPointF(0, 0), writer.pageLayout().paintRectPixels(kResolution).size());
    Layout layout;
    layout.headArea = QRectF(0, 0, paintArea.width(), pointsToPixels(kHeadHeightPt));
    layout.footArea =
        QRectF(0, paintArea.height() - pointsToPixels(kFootHeightPt), paintArea.width(), pointsToPixels(kFootHeightPt));
    layout.textArea =
        QRectF(0, layout.headArea.bottom(), paintArea.width(), layout.footArea.top() - layout.headArea.bottom());

    // First with page numbers of two digits to find the pages, then with the real numbers: the
    // contents list keeps its size, so no heading moves between the two.
    const QString draftHtml = QString(html).replace(QLatin1String(kContentsMarker), contentsHtml({}));
    auto draft = makeDocument(draftHtml, &writer, layout);
    QVector<Heading> headings = findHeadings(*draft, layout.textArea.height());
    for (Heading& heading : headings)
        heading.page = 88;
    auto sized =
        makeDocument(QString(html).replace(QLatin1String(kContentsMarker), contentsHtml(headings)), &writer, layout);
    headings = findHeadings(*sized, layout.textArea.height());
    auto document =
        makeDocument(QString(html).replace(QLatin1String(kContentsMarker), contentsHtml(headings)), &writer, layout);

    const QString headText = QStringLiteral("Calorix %1 \u2014 User Manual").arg(version);
    QPainter painter(&writer);
    const int pageCount = document->pageCount();
    for (int pageIndex = 0; pageIndex < pageCount; ++pageIndex) {
        if (pageIndex > 0)
            writer.newPage();
        paintPage(painter, *document, layout, pageIndex, pageCount, headText);
    }
    painter.end();
    if (!target.commit()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(targetPath));
        return 1;
    }
    std::printf("wrote %s (%d pages)\n", qPrintable(QFileInfo(targetPath).fileName()), pageCount);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SOURCE.html TARGET.pdf VERSION\n", argv[0]);
        return 2;
    }
    return render(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
}
