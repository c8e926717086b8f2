#pragma once

#include "ReportDocument/ReportRecords.h"

#include <QImage>
#include <QRect>
#include <QString>

class InfraredImage;

// The pictures of report picture elements, drawn off screen without running the event loop. GUI
// thread only (widgets).
namespace reportrendering {

// The open picture rendered with its analysis objects and labels as the report settings ask;
// *info receives the picture's main figures.
QImage renderInfraredPicture(InfraredImage& picture, ReportIrImageInfo* info);
// The histogram panel of one object at size (the element's geometry in whole points); null when
// the object cannot be measured or has no histogram.
QImage renderHistogram(InfraredImage& picture, qint64 objectId, const QString& name, const QSize& size);
// The profile panel of one line object at the panel's own size; null when the object cannot be
// measured or its profile is empty.
QImage renderDiagram(InfraredImage& picture, qint64 objectId, const QString& name);

} // namespace reportrendering
