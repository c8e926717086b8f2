#pragma once

#include "ReportDocument/ReportRecords.h"

#include "calorix/wordexport/ExportModel.h"

#include <QSize>
#include <QString>

#include <functional>

class OrvelReportDocument;
class ReportElementImage;
class ReportPage;

// A report document turned into the page model the Word and PDF writers put on paper: margins, one
// placed element per row in reading order, arrows, header text and logo, footer and page numbers.
// Pictures are drawn through the registered ReportPictureFrameRenderer. Runs no event loop. GUI
// thread only (the frames are widgets).
namespace reportexport {

// Picture frames are drawn at this many pixels per point: the single-precision 4/3 widened to double.
inline constexpr double kFramePixelsPerPoint = double(1.3333334f);

// The font set-up as run properties: family as stored, size in points, bold, italic, strike,
// single underline, colour. The highlight is not exported.
calorix::wordexport::ExportFont exportFont(const ReportFontSetup& setup);

// The frame size of an element rectangle: width and height times kFramePixelsPerPoint, truncated.
QSize framePixelSize(const QRectF& rect);

// What an IrImage frame drawn at pixels depends on besides the element: size, temperature unit,
// precision and language. A stored frame is reused only while its key is the same.
QString renderedPictureKey(QSize pixels);

// The picture written for a picture element: the stored frame while it is current, else the frame the
// registered renderer draws (stored back for IrImage elements), else the element's plain picture.
// Null when there is none of these.
QImage exportPicture(ReportElementImage& element);

// The elements (rows of getElementRows, nothing left out) and arrows of one page.
calorix::wordexport::ExportPage exportPage(const ReportPage& page);

// The document's paper, margins, header, logo and footer, without pages.
calorix::wordexport::ExportDocument exportFrame(const OrvelReportDocument& document);

// exportFrame with every page of getPages; progress is called after each page with (done, count) and
// false stops the work (the result is then incomplete and *cancelled true).
calorix::wordexport::ExportDocument exportDocument(const OrvelReportDocument& document,
                                                   const std::function<bool(int, int)>& progress,
                                                   bool* cancelled);

} // namespace reportexport
