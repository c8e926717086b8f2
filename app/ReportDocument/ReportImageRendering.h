#pragma once

#include "ReportDocument/ReportPictureDrawer.h"
#include "ReportDocument/ReportRecords.h"

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

class InfraredImage;

// The pictures of report picture elements: what each shows is taken from the open picture and the
// settings, and drawn by the registered ReportPictureDrawer; without one every picture is null.
// GUI thread only (the drawer's).
namespace reportrendering {

// The open picture drawn with its analysis objects and labels as the report settings ask, for a frame
// of framePixels (invalid: unknown) (the plain rendered picture when the drawer draws nothing);
// *info receives the picture's main figures, with or without a drawer.
QImage renderInfraredPicture(InfraredImage& picture, ReportIrImageInfo* info, const QSize& framePixels = QSize());
// The histogram of one object as its chart draws it: name, figures, unit settings and the curve of
// at most 50 points that together describe every pixel of the object (InfraredImage::
// getHistogramCurve). False when the object cannot be measured or has no histogram.
bool histogramDrawing(InfraredImage& picture, qint64 objectId, const QString& name, ReportChartDrawing* drawing);
// The room a picture frame of an element of rect (points) leaves its picture at export size: the
// frame less its title row.
QSize chartRoom(const QRectF& elementRect);
// The histogram drawn for that room by the registered drawer; null without one or without points.
QImage drawHistogram(ReportChartDrawing drawing, const QRectF& elementRect);
// The profile panel of one line object at the panel's own size; null when the object cannot be
// measured or its profile is empty.
QImage renderDiagram(InfraredImage& picture, qint64 objectId, const QString& name);

} // namespace reportrendering
