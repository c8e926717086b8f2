#pragma once

// Pieces of WordprocessingML the .docx writer puts together: the package's pictures and
// relationships, and the XML of runs, pictures, element tables and arrows.

#include "calorix/wordexport/ExportModel.h"

#include <QByteArray>
#include <QHash>
#include <QPair>
#include <QString>
#include <QVector>

class QXmlStreamWriter;

namespace calorix::wordexport::detail {

namespace docxns {
inline const QString kMain = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
inline const QString kRelationships =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
inline const QString kPackageRelationships =
    QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
inline const QString kImageRelationship =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/image");
} // namespace docxns

// The pictures of the package: each distinct QImage stored once, as PNG under word/media/.
class DocxMedia {
public:
    // Encodes those of the pictures not stored yet, side by side on the global thread pool.
    void prepare(const QVector<QImage>& pictures);
    // The target relative to word/ ("media/image3.png"), encoding the picture on first use; empty when
    // it cannot be encoded.
    QString add(const QImage& picture);
    // Full part names ("word/media/image1.png") with their bytes.
    const QVector<QPair<QString, QByteArray>>& files() const { return m_files; }

private:
    QHash<qint64, QString> m_targetByKey;
    QHash<qint64, QByteArray> m_prepared; // encoded ahead, not stored yet; empty bytes: failed
    QVector<QPair<QString, QByteArray>> m_files;
};

// The relationships of one part, rId1, rId2, ... in the order added; one id per target.
class DocxRelationships {
public:
    QString add(const QString& type, const QString& target);
    QByteArray xml() const;
    bool isEmpty() const { return m_entries.isEmpty(); }

private:
    struct Entry {
        QString id;
        QString type;
        QString target;
    };
    QVector<Entry> m_entries;
};

// What writing a part needs besides the XML stream: the shared pictures, the part's own
// relationships, and the drawing ids, unique in the whole package.
struct DocxPartContext {
    DocxMedia& media;
    DocxRelationships& relationships;
    int& lastDrawingId;
    QString failure; // set when a picture could not be stored
};

// The w:jc value of an alignment.
QString jcValue(ExportAlignment alignment);

// Word units.
qint64 toTwips(double points);
qint64 toEmu(double points);

// Opens a part's root element with the main namespace only (styles, settings) ...
void startWordPart(QXmlStreamWriter& xml, const QString& qualifiedName);
// ... or with every namespace the parts use (document, header, footer).
void startPartRoot(QXmlStreamWriter& xml, const QString& qualifiedName);

// Cell margins (w:tblCellMar or w:tcMar): none above and below, the given ones left and right.
void writeCellMargins(QXmlStreamWriter& xml, const QString& name, double sidePoints);

void writeRunProperties(QXmlStreamWriter& xml, const ExportFont& font);
// One paragraph of text in the font: line breaks become w:br, tabs w:tab. Alignment: jc when given.
void writeTextParagraph(QXmlStreamWriter& xml, const QString& text, const ExportFont& font,
                        const ExportAlignment* alignment);
// A run holding the picture inline at the given size; false (and context.failure) when it cannot be stored.
bool writeInlinePictureRun(QXmlStreamWriter& xml, const QImage& picture, const QSizeF& sizePoints,
                           DocxPartContext& context);

// An element as a table placed on the page, followed by its empty 1-pt paragraph.
bool writeElement(QXmlStreamWriter& xml, const ExportElement& element, DocxPartContext& context);
// A paragraph holding the page's arrows, anchored to the page; nothing for no arrows.
void writeArrowsParagraph(QXmlStreamWriter& xml, const QVector<ExportArrow>& arrows, DocxPartContext& context);
// Opens the next page: an empty 1-pt paragraph that starts a new page.
void writePageBreakParagraph(QXmlStreamWriter& xml);

} // namespace calorix::wordexport::detail
