/*
 * Builds documents for the export writers under test and reads back what they wrote. A test
 * typically hands a model such as sampleDocument() to writeFile(), then looks at the file through
 * outside programs started by runTool(): readDocx() gives a JSON view, zipEntry() the raw bytes of
 * one part, which parseXml() turns into a searchable tree. Failed checks are reported to gtest,
 * not thrown, so the reading helpers carry on and return what they have. No state is kept between
 * calls.
 */
#include "WriterTestSupport.h"

#include "calorix/testsupport/TreePaths.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QPainter>
#include <QProcess>
#include <QXmlStreamReader>

namespace calorix::wordexport::test {
namespace {

// Applied separately to starting and to finishing, so one run can wait for up to twice this long.
constexpr int kToolTimeoutMs = 60000;

// Appends a match before descending into it, which gives document order and also finds matches
// nested in matches, such as a table inside a table cell. The starting node itself is not tested.
// The pointers lead into the tree, so they hold only while the tree lives unchanged.
void collect(const XmlNode& node, const QString& name, QVector<const XmlNode*>& found)
{
    for (const XmlNode& child : node.children) {
        if (child.name == name)
            found.append(&child);
        collect(child, name, found);
    }
}

} // namespace

ToolRun runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    ToolRun run;
    // A program that cannot be started leaves the defaults, with exitCode -1, so a caller that
    // expects 0 fails.
    if (!process.waitForStarted(kToolTimeoutMs))
        return run;
    run.finished = process.waitForFinished(kToolTimeoutMs);
    if (!run.finished)
        process.kill();
    // exitCode() means something only after a normal exit; a crashed tool is reported as -1.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // The two streams are kept apart so that warnings on standard error cannot spoil the JSON or
    // XML that callers parse from the output.
    run.output = process.readAllStandardOutput();
    run.errors = process.readAllStandardError();
    return run;
}

// The ASSERT macros need a void function and leave only this one: after a failure the calling test
// goes on unless it checks for a fatal failure itself. The file is closed on return, so it can be
// read right afterwards.
void writeFile(Writer writer, const ExportDocument& document, const std::string& path)
{
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const WriteResult result = writer(document, file, {});
    ASSERT_EQ(result.status, WriteStatus::Written) << result.reason.toStdString();
    ASSERT_TRUE(result.reason.isEmpty());
}

QJsonObject readDocx(const std::string& path)
{
    const ToolRun run =
        runTool(QStringLiteral(CALORIX_TEST_PYTHON),
                {QString::fromStdString(calorix::testsupport::sourcePath("platform/wordexport/tests/docx_reader.py")),
                 QString::fromStdString(path)});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    QJsonParseError error{};
    const QJsonDocument json = QJsonDocument::fromJson(run.output, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    // Output that is not a JSON object gives an empty object here, so later lookups in the test
    // find missing keys rather than crash.
    return json.object();
}

QByteArray zipEntry(const std::string& path, const QString& entry)
{
    // With -p unzip prints only the entry's content, without file names or messages. It takes the
    // entry as a wildcard pattern, so characters such as * and [ are special.
    const ToolRun run = runTool(QStringLiteral("unzip"), {QStringLiteral("-p"), QString::fromStdString(path), entry});
    EXPECT_EQ(run.exitCode, 0) << entry.toStdString() << ": " << run.errors.toStdString();
    return run.output;
}

const XmlNode* XmlNode::child(const QString& childName) const
{
    for (const XmlNode& node : children) {
        if (node.name == childName)
            return &node;
    }
    return nullptr;
}

QVector<const XmlNode*> XmlNode::findAll(const QString& descendantName) const
{
    QVector<const XmlNode*> found;
    collect(*this, descendantName, found);
    return found;
}

// The first match in document order can lie deeper than a direct child: in <a><b><c/></b><c/></a>,
// find("c") on a gives the one inside b, while child("c") gives the second.
const XmlNode* XmlNode::find(const QString& descendantName) const
{
    const QVector<const XmlNode*> found = findAll(descendantName);
    return found.isEmpty() ? nullptr : found.first();
}

// The returned node is a nameless holder whose child is the document element, so a search from it
// can find that element too. Malformed input fails the test, and the part of the tree read so far
// is returned.
XmlNode parseXml(const QByteArray& bytes)
{
    XmlNode root;
    // The path from the holder to the element being read. Pointers into the child vectors stay
    // valid because a vector grows only while its owner is last in this path, when none of its own
    // elements is open any more.
    QVector<XmlNode*> open{&root};
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            XmlNode node;
            node.name = reader.qualifiedName().toString();
            node.attributes = reader.attributes();
            open.last()->children.append(node);
            open.append(&open.last()->children.last());
            break;
        }
        case QXmlStreamReader::EndElement:
            open.removeLast();
            break;
        case QXmlStreamReader::Characters:
            // Text can arrive in several pieces, so it is appended. It goes to the innermost open
            // element only; a parent's text does not include that of its children.
            open.last()->text += reader.text();
            break;
        default:
            break;
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return root;
}

QImage solidPicture(int width, int height, const QColor& colour)
{
    // A new QImage has undefined pixels until it is filled, and this format keeps no transparency.
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

ExportDocument sampleDocument()
{
    ExportDocument document;
    ExportFont titleFont;
    titleFont.pointSize = 22;
    titleFont.bold = true;
    ExportFont bodyFont;
    bodyFont.family = QStringLiteral("DejaVu Serif");
    bodyFont.pointSize = 11;

    ExportPage cover;
    cover.elements.append(ExportElement::textBox(QRectF(90, 200, 415, 60), QStringLiteral("Inspection report"),
                                                 titleFont, ExportAlignment::Centre));
    // Text outside ASCII together with a default-constructed font.
    cover.elements.append(ExportElement::textBox(QRectF(90, 300, 415, 40), QStringLiteral("\u6e29\u5ea6\u62a5\u544a"),
                                                 ExportFont{}, ExportAlignment::Centre));
    document.pages.append(cover);

    ExportPage first;
    // The pixel size is the 415 x 300 box at 4/3 pixels per unit, 553 x 400, so the picture keeps
    // the box's proportions almost exactly.
    QImage thermal(553, 400, QImage::Format_RGB32);
    QPainter painter(&thermal);
    QLinearGradient gradient(0, 0, 553, 400);
    gradient.setColorAt(0, QColor(20, 0, 90));
    gradient.setColorAt(0.5, QColor(220, 40, 20));
    gradient.setColorAt(1, QColor(255, 240, 120));
    painter.fillRect(thermal.rect(), gradient);
    painter.end();
    first.elements.append(ExportElement::pictureBox(QRectF(90, 80, 415, 300), thermal));
    // The six cell texts run row by row: the headings, then P1 with its value, then R1 with its
    // value. Their number has to match 3 x 2.
    first.elements.append(
        ExportElement::dataTable(QRectF(90, 400, 415, 120), QStringLiteral("Analysis objects"), 3, 2,
                                 {QStringLiteral("Object"), QStringLiteral("Maximum"), QStringLiteral("P1"),
                                  QStringLiteral("38.2 \u00b0C"), QStringLiteral("R1"), QStringLiteral("41.5 \u00b0C")},
                                 bodyFont));
    first.elements.append(ExportElement::textBox(QRectF(90, 540, 415, 80),
                                                 QStringLiteral("Remarks: the left joint runs hot."), bodyFont,
                                                 ExportAlignment::Left));
    // Both ends lie inside the picture box (x 90 to 505, y 80 to 380), so this arrow is drawn over
    // the picture. The one on the next page lies below its last box, which ends at y 290.
    first.arrows.append({QPointF(400, 200), QPointF(300, 150)});
    document.pages.append(first);

    ExportPage second;
    second.elements.append(ExportElement::pictureBox(QRectF(90, 80, 200, 150), solidPicture(266, 200, Qt::darkGreen)));
    second.elements.append(ExportElement::emptyBox(QRectF(305, 80, 200, 150)));
    second.elements.append(ExportElement::textBox(QRectF(90, 250, 415, 40), QStringLiteral("Signed: inspector"),
                                                  bodyFont, ExportAlignment::Right));
    second.arrows.append({QPointF(100, 400), QPointF(250, 300)});
    document.pages.append(second);

    ExportFont headerFont;
    headerFont.pointSize = 9;
    document.header = ExportTextSegment{QStringLiteral("Calorix test header"), headerFont, ExportAlignment::Centre};
    document.logo = solidPicture(200, 50, QColor(0, 90, 160));
    document.logoSizePoints = QSizeF(fitLogoSize(document.logo.size()));
    document.logoAlignment = ExportAlignment::Right;
    // Needs the logo's fitted height, so logoSizePoints has to be set first.
    document.headerDistancePoints =
        headerDistanceFor(document.verticalMarginPoints, document.logoSizePoints.height(), true);
    document.footer = ExportTextSegment{QStringLiteral("Calorix test footer"), headerFont, ExportAlignment::Centre};
    document.showPageNumbers = true;
    return document;
}

} // namespace calorix::wordexport::test
