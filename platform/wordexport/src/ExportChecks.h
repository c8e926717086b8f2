#pragma once

// What both writers share: the check of a model before anything is written, the cleaning of text, and
// the hand-over of a finished file to the caller's device.

#include "calorix/wordexport/ExportWriters.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace calorix::wordexport::detail {

// Coordinates and sizes beyond this many points are refused (far off any page, and the Word units
// made from them would overflow).
inline constexpr double kLargestCoordinatePoints = 100000.0;
// The font sizes a word processor accepts.
inline constexpr double kSmallestFontPoints = 1.0;
inline constexpr double kLargestFontPoints = 1638.0;
// More data cells than this in one table is refused rather than laid out.
inline constexpr qint64 kMostTableCells = 100000;

// Empty when the device is open for writing and the document can be written; otherwise why not.
QString checkBeforeWriting(const ExportDocument& document, const QIODevice& device);

// Drops what XML 1.0 cannot carry (control characters other than tab and line ends, lone surrogates,
// U+FFFE and U+FFFF) and turns "\r\n" and lone "\r" into "\n".
QString cleanText(const QString& text);

// The cleaned text cut at line breaks; each line may still hold tabs.
QStringList textLines(const QString& text);

// Writes the finished file to the device as a whole.
WriteResult deliver(const QByteArray& bytes, QIODevice& device);

WriteResult failure(const QString& reason);
WriteResult cancelled();

} // namespace calorix::wordexport::detail
