#pragma once

#include <QByteArray>
#include <QList>
#include <QSizeF>
#include <QString>

namespace calorix::apptest {

// PDF files for the help page's tests and benchmark. GUI thread, with a QGuiApplication.

// Writes a PDF through QPdfWriter with one page per size (in points). Each page is white with its
// number (from 1) in the middle and a black bar over its right half, so a stretched page shows.
// False when the file cannot be written.
bool writeTestPdf(const QString& path, const QList<QSizeF>& pageSizesInPoints);
// pageCount A4 pages (595 x 842 points).
bool writeA4TestPdf(const QString& path, int pageCount);

// A well-formed PDF whose page tree has no page, built byte by byte.
QByteArray zeroPagePdf();
// A one-page PDF whose only page has a media box 0 points wide, built byte by byte.
QByteArray zeroWidthPagePdf();

// Writes a copy of source locked with a user password (qpdf --encrypt). Empty on success, else what
// went wrong.
QString writeLockedPdf(const QString& source, const QString& target);

} // namespace calorix::apptest
