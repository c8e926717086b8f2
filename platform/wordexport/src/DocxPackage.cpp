/*
 * Builds the parts of a .docx that are the same for every document, and packs a list of named byte
 * arrays into one zip in memory. The part builders take no input and share no state, so they can
 * be called in any order. Their XML leans on the helpers of DocxParts.h for root elements, run
 * properties, cell margins and relationships. Names tie the pieces together: the paths declared as
 * content types and as the main document must match the names under which parts are handed to
 * zipPackage.
 */
#include "DocxPackage.h"

#include "DocxParts.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <QBuffer>
#include <QXmlStreamWriter>

namespace calorix::wordexport::detail {
namespace {

// Common start of the Word content types; writeOverride appends the rest, so "styles+xml" becomes
// the full type of the styles part.
const QString kWordprocessing = QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.");

void writeOverride(QXmlStreamWriter& xml, const QString& part, const QString& type)
{
    xml.writeEmptyElement(QStringLiteral("Override"));
    xml.writeAttribute(QStringLiteral("PartName"), part);
    xml.writeAttribute(QStringLiteral("ContentType"), kWordprocessing + type);
}

// Gives a type to all parts with this extension, unless an Override names the part itself.
void writeDefault(QXmlStreamWriter& xml, const QString& extension, const QString& type)
{
    xml.writeEmptyElement(QStringLiteral("Default"));
    xml.writeAttribute(QStringLiteral("Extension"), extension);
    xml.writeAttribute(QStringLiteral("ContentType"), type);
}

// Leaves w:style open so that the caller can add the style's own elements, and the caller must
// close it. The style is marked as the default of its type, so call this once for each type.
void startStyle(QXmlStreamWriter& xml, const QString& type, const QString& id, const QString& name)
{
    xml.writeStartElement(QStringLiteral("w:style"));
    xml.writeAttribute(QStringLiteral("w:type"), type);
    xml.writeAttribute(QStringLiteral("w:default"), QStringLiteral("1"));
    xml.writeAttribute(QStringLiteral("w:styleId"), id);
    xml.writeEmptyElement(QStringLiteral("w:name"));
    xml.writeAttribute(QStringLiteral("w:val"), name);
}

} // namespace

QByteArray contentTypesXml()
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeStartElement(QStringLiteral("Types"));
    xml.writeDefaultNamespace(QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types"));
    writeDefault(xml, QStringLiteral("rels"),
                 QStringLiteral("application/vnd.openxmlformats-package.relationships+xml"));
    writeDefault(xml, QStringLiteral("xml"), QStringLiteral("application/xml"));
    writeDefault(xml, QStringLiteral("png"), QStringLiteral("image/png"));
    // The Word parts end in .xml and would otherwise count as plain application/xml. Part names
    // here start with a slash, while the matching zip entries have none: "/word/styles.xml" is
    // stored as "word/styles.xml".
    writeOverride(xml, QStringLiteral("/word/document.xml"), QStringLiteral("document.main+xml"));
    writeOverride(xml, QStringLiteral("/word/styles.xml"), QStringLiteral("styles+xml"));
    writeOverride(xml, QStringLiteral("/word/settings.xml"), QStringLiteral("settings+xml"));
    writeOverride(xml, QStringLiteral("/word/header1.xml"), QStringLiteral("header+xml"));
    writeOverride(xml, QStringLiteral("/word/footer1.xml"), QStringLiteral("footer+xml"));
    xml.writeEndDocument();
    return bytes;
}

QByteArray packageRelationshipsXml()
{
    DocxRelationships relationships;
    // The target has no leading slash because it is resolved from the package root, the folder
    // that holds _rels.
    relationships.add(docxns::kRelationships + QStringLiteral("/officeDocument"), QStringLiteral("word/document.xml"));
    return relationships.xml();
}

QByteArray stylesXml()
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    startWordPart(xml, QStringLiteral("w:styles"));

    xml.writeStartElement(QStringLiteral("w:docDefaults"));
    xml.writeStartElement(QStringLiteral("w:rPrDefault"));
    // A default-constructed ExportFont supplies the document defaults: 10 points is written as
    // w:sz 20, in black. Changing the defaults of that struct therefore changes this part too.
    writeRunProperties(xml, ExportFont{});
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("w:pPrDefault"));
    xml.writeStartElement(QStringLiteral("w:pPr"));
    xml.writeEmptyElement(QStringLiteral("w:spacing"));
    xml.writeAttribute(QStringLiteral("w:before"), QStringLiteral("0"));
    xml.writeAttribute(QStringLiteral("w:after"), QStringLiteral("0"));
    // With the "auto" rule the value counts 240ths of a line, so 240 is single spacing. With the
    // "exact" rule, as used for the tiny paragraphs, the same attribute counts twips.
    xml.writeAttribute(QStringLiteral("w:line"), QStringLiteral("240"));
    xml.writeAttribute(QStringLiteral("w:lineRule"), QStringLiteral("auto"));
    xml.writeEndElement(); // pPr
    xml.writeEndElement(); // pPrDefault
    xml.writeEndElement(); // docDefaults

    startStyle(xml, QStringLiteral("paragraph"), QStringLiteral("Normal"), QStringLiteral("Normal"));
    xml.writeEmptyElement(QStringLiteral("w:qFormat"));
    xml.writeEndElement();
    startStyle(xml, QStringLiteral("character"), QStringLiteral("DefaultParagraphFont"),
               QStringLiteral("Default Paragraph Font"));
    xml.writeEmptyElement(QStringLiteral("w:semiHidden"));
    xml.writeEndElement();
    startStyle(xml, QStringLiteral("table"), QStringLiteral("TableNormal"), QStringLiteral("Normal Table"));
    xml.writeEmptyElement(QStringLiteral("w:semiHidden"));
    xml.writeStartElement(QStringLiteral("w:tblPr"));
    // 5.4 points become 108 twips left and right. Tables opened by startPlacedTable carry their
    // own margins, which take precedence over these.
    writeCellMargins(xml, QStringLiteral("w:tblCellMar"), kTextCellMarginPoints);
    xml.writeEndElement(); // tblPr
    xml.writeEndElement(); // style
    startStyle(xml, QStringLiteral("numbering"), QStringLiteral("NoList"), QStringLiteral("No List"));
    xml.writeEmptyElement(QStringLiteral("w:semiHidden"));
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

QByteArray settingsXml()
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    startWordPart(xml, QStringLiteral("w:settings"));
    xml.writeEmptyElement(QStringLiteral("w:defaultTabStop"));
    // In twips, so 21 points. It spaces the w:tab elements that writeTextParagraph makes from tab
    // characters, since its paragraphs define no tab stops.
    xml.writeAttribute(QStringLiteral("w:val"), QStringLiteral("420"));
    xml.writeStartElement(QStringLiteral("w:compat"));
    // Current layout rules rather than an old version's compatibility mode.
    xml.writeEmptyElement(QStringLiteral("w:compatSetting"));
    xml.writeAttribute(QStringLiteral("w:name"), QStringLiteral("compatibilityMode"));
    xml.writeAttribute(QStringLiteral("w:uri"), QStringLiteral("http://schemas.microsoft.com/office/word"));
    xml.writeAttribute(QStringLiteral("w:val"), QStringLiteral("15"));
    xml.writeEndElement(); // compat
    xml.writeEndDocument();
    return bytes;
}

QByteArray zipPackage(const QVector<PackageFile>& files, QString& reason)
{
    QByteArray bytes;
    // QuaZip opens the buffer itself in the mode it needs. The declaration order matters: the zip
    // is destroyed before the buffer it writes to, and the buffer before its bytes.
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdCreate)) {
        reason = QStringLiteral("the zip package could not be started (error %1)").arg(zip.getZipError());
        return {};
    }
    for (const PackageFile& file : files) {
        QuaZipFile entry(&zip);
        // PNG data is compressed already: deflating it again gains nothing and took most of the time.
        const int level = file.first.endsWith(QLatin1String(".png")) ? 0 : Z_DEFAULT_COMPRESSION;
        QuaZipNewInfo info(file.first);
        // Without them unpacking tools make files nobody may read.
        info.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                            QFileDevice::ReadOther);
        // The null password leaves the entry unencrypted. A short write counts as a failure just
        // like an error code of -1, because the count must equal the part's size.
        if (!entry.open(QIODevice::WriteOnly, info, nullptr, 0, Z_DEFLATED, level) ||
            entry.write(file.second) != file.second.size()) {
            reason = QStringLiteral("%1 could not be added to the zip package (error %2)")
                         .arg(file.first)
                         .arg(entry.getZipError());
            return {};
        }
        entry.close();
        // close() returns nothing, yet it flushes the last compressed data and completes the
        // entry, so an error there shows only in getZipError().
        if (entry.getZipError() != ZIP_OK) {
            reason = QStringLiteral("%1 could not be finished in the zip package (error %2)")
                         .arg(file.first)
                         .arg(entry.getZipError());
            return {};
        }
    }
    // Closing writes the central directory, without which the bytes are not a readable zip. It
    // must therefore come before the bytes are returned, and its error is checked like the others.
    zip.close();
    if (zip.getZipError() != ZIP_OK) {
        reason = QStringLiteral("the zip package could not be finished (error %1)").arg(zip.getZipError());
        return {};
    }
    return bytes;
}

} // namespace calorix::wordexport::detail
