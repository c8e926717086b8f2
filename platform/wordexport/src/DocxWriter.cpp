/*
 * Builds a complete .docx package in memory from an export document and passes it to the device in
 * one last step. The input is checked first, then the body is streamed page by page, the header
 * and footer follow, and the finished parts are zipped. Body and header share one picture store
 * and one drawing-id counter, but each has its own relationship list. Writing a picture can extend
 * the store and a list, so both are read out after the XML that refers to them. A failed check,
 * unstorable picture, packing error or cancel returns before the device receives a byte.
 */
#include "calorix/wordexport/ExportWriters.h"

#include "DocxPackage.h"
#include "DocxParts.h"
#include "ExportChecks.h"

#include <QXmlStreamWriter>

namespace calorix::wordexport {
namespace {

using detail::DocxMedia;
using detail::DocxPartContext;
using detail::DocxRelationships;
using detail::docxns::kRelationships;

const QString kHeaderTarget = QStringLiteral("header1.xml");
const QString kFooterTarget = QStringLiteral("footer1.xml");

// An explicit size counts when both sides are above zero: 120 x 40 is used as given, while 120 x 0
// is empty to QSizeF and the size is fitted from the logo's pixels instead.
QSizeF logoSize(const ExportDocument& document)
{
    if (!document.logoSizePoints.isEmpty())
        return document.logoSizePoints;
    return QSizeF(fitLogoSize(document.logo.size()));
}

// Header and footer roots need at least one block-level child, so this paragraph stands in when
// there is nothing else to put there.
void writeEmptyParagraph(QXmlStreamWriter& xml)
{
    xml.writeEmptyElement(QStringLiteral("w:p"));
}

// Text comes first and the logo below it in a paragraph of its own; either may be missing. The
// result carries no error: the caller has to look at context.failure before using the bytes.
QByteArray headerXml(const ExportDocument& document, DocxPartContext& context)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    detail::startPartRoot(xml, QStringLiteral("w:hdr"));
    if (document.header)
        detail::writeTextParagraph(xml, document.header->text, document.header->font, &document.header->alignment);
    if (!document.logo.isNull()) {
        xml.writeStartElement(QStringLiteral("w:p"));
        xml.writeStartElement(QStringLiteral("w:pPr"));
        xml.writeEmptyElement(QStringLiteral("w:jc"));
        xml.writeAttribute(QStringLiteral("w:val"), detail::jcValue(document.logoAlignment));
        // Closes w:pPr; w:jc was written as an empty element and needs no end of its own. The
        // properties must precede the paragraph's runs.
        xml.writeEndElement();
        // The returned bool is dropped here because a failure also stays in the context, where
        // writeDocx reads it.
        detail::writeInlinePictureRun(xml, document.logo, logoSize(document), context);
        xml.writeEndElement();
    }
    if (!document.header && document.logo.isNull())
        writeEmptyParagraph(xml);
    xml.writeEndDocument();
    return bytes;
}

// A complex field is spread over sibling runs: begin, the instruction, separate, the shown value,
// end. Each marker needs a run of its own, and the caller must write them in that order, or the
// field does not work.
void writeFieldCharacter(QXmlStreamWriter& xml, const ExportFont& font, const QString& type)
{
    xml.writeStartElement(QStringLiteral("w:r"));
    detail::writeRunProperties(xml, font);
    xml.writeEmptyElement(QStringLiteral("w:fldChar"));
    xml.writeAttribute(QStringLiteral("w:fldCharType"), type);
    xml.writeEndElement();
}

// The page number in a frame at the right margin, as a word processor places it: a PAGE field
// whose shown value is a placeholder the reader replaces.
void writePageNumberParagraph(QXmlStreamWriter& xml, const ExportFont& font)
{
    xml.writeStartElement(QStringLiteral("w:p"));
    xml.writeStartElement(QStringLiteral("w:pPr"));
    xml.writeEmptyElement(QStringLiteral("w:framePr"));
    xml.writeAttribute(QStringLiteral("w:wrap"), QStringLiteral("around"));
    xml.writeAttribute(QStringLiteral("w:vAnchor"), QStringLiteral("text"));
    xml.writeAttribute(QStringLiteral("w:hAnchor"), QStringLiteral("margin"));
    xml.writeAttribute(QStringLiteral("w:xAlign"), QStringLiteral("right"));
    xml.writeAttribute(QStringLiteral("w:y"), QStringLiteral("1"));
    // Run properties inside w:pPr format the paragraph mark, so the mark has the same font as the
    // number. They come after w:framePr, as the schema's order asks.
    detail::writeRunProperties(xml, font);
    xml.writeEndElement(); // pPr
    writeFieldCharacter(xml, font, QStringLiteral("begin"));
    xml.writeStartElement(QStringLiteral("w:r"));
    detail::writeRunProperties(xml, font);
    xml.writeStartElement(QStringLiteral("w:instrText"));
    // Without this attribute a reader may strip the blanks around the field instruction.
    xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
    xml.writeCharacters(QStringLiteral(" PAGE "));
    xml.writeEndElement();
    xml.writeEndElement(); // r
    writeFieldCharacter(xml, font, QStringLiteral("separate"));
    xml.writeStartElement(QStringLiteral("w:r"));
    detail::writeRunProperties(xml, font);
    xml.writeTextElement(QStringLiteral("w:t"), QStringLiteral("1"));
    xml.writeEndElement();
    writeFieldCharacter(xml, font, QStringLiteral("end"));
    xml.writeEndElement(); // p
}

// Takes no part context because the footer holds no pictures and so needs no relationships. The
// page number borrows the footer text's font, or the default ExportFont when there is no footer
// text.
QByteArray footerXml(const ExportDocument& document)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    detail::startPartRoot(xml, QStringLiteral("w:ftr"));
    if (document.showPageNumbers)
        writePageNumberParagraph(xml, document.footer ? document.footer->font : ExportFont{});
    if (document.footer)
        detail::writeTextParagraph(xml, document.footer->text, document.footer->font, &document.footer->alignment);
    if (!document.footer && !document.showPageNumbers)
        writeEmptyParagraph(xml);
    xml.writeEndDocument();
    return bytes;
}

// Must be written as the last child of w:body. The two ids have to come from the document part's
// own relationships, since r:id is resolved there.
void writeSectionProperties(QXmlStreamWriter& xml, const ExportDocument& document, const QString& headerId,
                            const QString& footerId)
{
    using detail::toTwips;
    xml.writeStartElement(QStringLiteral("w:sectPr"));
    xml.writeEmptyElement(QStringLiteral("w:headerReference"));
    xml.writeAttribute(QStringLiteral("w:type"), QStringLiteral("default"));
    xml.writeAttribute(QStringLiteral("r:id"), headerId);
    xml.writeEmptyElement(QStringLiteral("w:footerReference"));
    xml.writeAttribute(QStringLiteral("w:type"), QStringLiteral("default"));
    xml.writeAttribute(QStringLiteral("r:id"), footerId);

    const QSizeF page = document.pageSizePoints;
    xml.writeEmptyElement(QStringLiteral("w:pgSz"));
    xml.writeAttribute(QStringLiteral("w:w"), QString::number(toTwips(page.width())));
    xml.writeAttribute(QStringLiteral("w:h"), QString::number(toTwips(page.height())));
    // Width and height already have the final orientation, so a landscape page is not swapped
    // again. A twip is a twentieth of a point: 842 x 595 points become 16840 x 11900 plus this
    // attribute. A square page goes without it.
    if (page.width() > page.height())
        xml.writeAttribute(QStringLiteral("w:orient"), QStringLiteral("landscape"));

    const QString horizontal = QString::number(toTwips(document.horizontalMarginPoints));
    const QString vertical = QString::number(toTwips(document.verticalMarginPoints));
    xml.writeEmptyElement(QStringLiteral("w:pgMar"));
    xml.writeAttribute(QStringLiteral("w:top"), vertical);
    xml.writeAttribute(QStringLiteral("w:right"), horizontal);
    xml.writeAttribute(QStringLiteral("w:bottom"), vertical);
    xml.writeAttribute(QStringLiteral("w:left"), horizontal);
    xml.writeAttribute(QStringLiteral("w:header"), QString::number(toTwips(document.headerDistancePoints)));
    xml.writeAttribute(QStringLiteral("w:footer"), QString::number(toTwips(kDefaultHeaderFooterDistancePoints)));
    xml.writeAttribute(QStringLiteral("w:gutter"), QStringLiteral("0"));
    xml.writeEndElement(); // sectPr
}

} // namespace

WriteResult writeDocx(const ExportDocument& document, QIODevice& device, const ExportProgress& progress)
{
    // Also serves as the output argument of zipPackage further down.
    QString reason = detail::checkBeforeWriting(document, device);
    if (!reason.isEmpty())
        return detail::failure(reason);

    DocxMedia media;
    int lastDrawingId = 0;
    DocxRelationships documentRelationships;
    documentRelationships.add(kRelationships + QStringLiteral("/styles"), QStringLiteral("styles.xml"));
    documentRelationships.add(kRelationships + QStringLiteral("/settings"), QStringLiteral("settings.xml"));
    // Registered before the body is written, so that the ids are known when the section properties
    // refer to them.
    const QString headerId = documentRelationships.add(kRelationships + QStringLiteral("/header"), kHeaderTarget);
    const QString footerId = documentRelationships.add(kRelationships + QStringLiteral("/footer"), kFooterTarget);
    // Media and the id counter are held by reference; the header's context below continues with
    // the same ones, which keeps drawing ids unique across both parts.
    DocxPartContext bodyContext{media, documentRelationships, lastDrawingId, {}};

    QByteArray documentBytes;
    QXmlStreamWriter xml(&documentBytes);
    detail::startPartRoot(xml, QStringLiteral("w:document"));
    xml.writeStartElement(QStringLiteral("w:body"));
    const int pageCount = document.pages.size();
    for (int pageIndex = 0; pageIndex < pageCount; ++pageIndex) {
        const ExportPage& page = document.pages.at(pageIndex);
        QVector<QImage> pictures;
        for (const ExportElement& element : page.elements) {
            if (element.kind == ExportElement::Kind::Picture)
                pictures.append(element.picture);
        }
        // Encodes this page's pictures in parallel before writeElement asks for them one at a
        // time. Leaving it out would change the speed, not the result, since DocxMedia also
        // encodes on first use.
        media.prepare(pictures);
        // The arrows hang on the page's first paragraph, which stays on the page whatever the tables do.
        detail::writeArrowsParagraph(xml, page.arrows, bodyContext);
        for (const ExportElement& element : page.elements) {
            if (!detail::writeElement(xml, element, bodyContext))
                return detail::failure(bodyContext.failure);
        }
        // Breaks go between pages: three pages get two, and the last one is followed by the
        // section properties rather than by a blank page.
        if (pageIndex + 1 < pageCount)
            detail::writePageBreakParagraph(xml);
        // Reports finished pages counted from 1. A callback returning false cancels, even after
        // the last page; an empty callback is skipped.
        if (progress && !progress(pageIndex + 1, pageCount))
            return detail::cancelled();
    }
    writeSectionProperties(xml, document, headerId, footerId);
    xml.writeEndDocument();

    DocxRelationships headerRelationships;
    DocxPartContext headerContext{media, headerRelationships, lastDrawingId, {}};
    const QByteArray header = headerXml(document, headerContext);
    if (!headerContext.failure.isEmpty())
        return detail::failure(headerContext.failure);

    // The document relationships are turned into XML here, after the body, because its pictures
    // have added entries to them by now.
    QVector<detail::PackageFile> files{
        {QStringLiteral("[Content_Types].xml"), detail::contentTypesXml()},
        {QStringLiteral("_rels/.rels"), detail::packageRelationshipsXml()},
        {QStringLiteral("word/document.xml"), documentBytes},
        {QStringLiteral("word/_rels/document.xml.rels"), documentRelationships.xml()},
        {QStringLiteral("word/styles.xml"), detail::stylesXml()},
        {QStringLiteral("word/settings.xml"), detail::settingsXml()},
        {QStringLiteral("word/") + kHeaderTarget, header},
        {QStringLiteral("word/") + kFooterTarget, footerXml(document)},
    };
    // The header gets a relationships part when its logo added an entry; the part's name must
    // match kHeaderTarget.
    if (!headerRelationships.isEmpty())
        files.append({QStringLiteral("word/_rels/header1.xml.rels"), headerRelationships.xml()});
    // Taken after the header is written, so that the logo is among the pictures.
    files += media.files();

    // An empty package means packing failed, with the cause in reason.
    const QByteArray package = detail::zipPackage(files, reason);
    if (package.isEmpty())
        return detail::failure(reason);
    return detail::deliver(package, device);
}

} // namespace calorix::wordexport
