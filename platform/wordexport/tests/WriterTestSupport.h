#pragma once

// Models built by hand and the outside tools that read what the writers make.

#include "calorix/wordexport/ExportWriters.h"

#include <QByteArray>
#include <QColor>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QXmlStreamAttributes>

#include <string>

namespace calorix::wordexport::test {

using Writer = WriteResult (*)(const ExportDocument&, QIODevice&, const ExportProgress&);

struct ToolRun {
    bool finished = false;
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

// Runs a program to its end (at most a minute).
ToolRun runTool(const QString& program, const QStringList& arguments);

// Writes the document with the writer into a file; fails the test when it is not written.
void writeFile(Writer writer, const ExportDocument& document, const std::string& path);

// What python-docx reads from the file (docx_reader.py).
QJsonObject readDocx(const std::string& path);
// One part of the package, as `unzip -p` gives it.
QByteArray zipEntry(const std::string& path, const QString& entry);

// An element tree made with QXmlStreamReader; names are as written ("w:tbl").
struct XmlNode {
    QString name;
    QXmlStreamAttributes attributes;
    QString text;
    QVector<XmlNode> children;

    QString attribute(const QString& qualifiedName) const { return attributes.value(qualifiedName).toString(); }
    // The first direct child of that name, or null.
    const XmlNode* child(const QString& childName) const;
    // Every descendant of that name, in document order.
    QVector<const XmlNode*> findAll(const QString& descendantName) const;
    const XmlNode* find(const QString& descendantName) const;
};
XmlNode parseXml(const QByteArray& bytes);

QImage solidPicture(int width, int height, const QColor& colour);

// A cover and two content pages: text boxes, a 3 x 2 data table, pictures, an empty box, arrows; a header
// with text and a 200 x 50 logo, a footer with text and page numbers.
ExportDocument sampleDocument();

} // namespace calorix::wordexport::test
