#pragma once

#include "ReportDocument/ReportRecords.h"

#include <QImage>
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
// The histogram panel of one object at size (the element's geometry in whole points); null when
// the object cannot be measured or has no histogram.
QImage renderHistogram(InfraredImage& picture, qint64 objectId, const QString& name, const QSize& size);
// The profile panel of one line object at the panel's own size; null when the object cannot be
// measured or its profile is empty.
QImage renderDiagram(InfraredImage& picture, qint64 objectId, const QString& name);

} // namespace reportrendering
