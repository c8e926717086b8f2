#pragma once

// The fixed parts of a .docx package and the zip that holds them.

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QVector>

namespace calorix::wordexport::detail {

using PackageFile = QPair<QString, QByteArray>; // part name inside the zip, bytes

// [Content_Types].xml for the parts the writer makes (PNG pictures, document, styles, settings,
// header1 and footer1).
QByteArray contentTypesXml();
// _rels/.rels: the package's main document.
QByteArray packageRelationshipsXml();
// Styles: the defaults, with no spacing before or after paragraphs and single line spacing.
QByteArray stylesXml();
QByteArray settingsXml();

// The files zipped with deflate, in the order given; empty with the reason set on failure.
QByteArray zipPackage(const QVector<PackageFile>& files, QString& reason);

} // namespace calorix::wordexport::detail
