#pragma once

// What the tests of the image analysis widget's tools share (objects, charts, copy and paste,
// contours, exports, notes, tool actions): widgets on grid pictures with stored objects, selecting
// an object on the canvas, and letting the widget's workers finish.

#include "AnalyseWidgetTestSupport.h"

#include "Common/ImageRecords.h"

#include <QJsonArray>
#include <QList>
#include <QPoint>
#include <QString>

#include <vector>

class ImageAnalyseWidget;

namespace analysetoolstest {

// Settings rows at their built-in values, palettes loaded, a settings database for the rows the
// tests change (units, precision, label position, profile marker).
class AnalyseToolsTest : public analysewidgettest::AnalyseWidgetTest {
protected:
    void SetUp() override;
    // Writes the grid picture and opens it in widget.
    void openGrid(ImageAnalyseWidget& widget, const std::string& name, const analysewidgettest::GridSetup& setup);
};

// The id of the object of that name in the widget's map; 0 when none.
qint64 idOf(const ImageAnalyseWidget& widget, const QString& name);
// Selects the object on the infrared canvas as a click would (the widget hears of it).
void selectObject(ImageAnalyseWidget& widget, qint64 id);
// Waits for the widget's workers and delivers their results (and what they queue) on this thread.
void settle(ImageAnalyseWidget& widget);
// The default grid picture holding as many points as the canvas takes (P1 .. P30).
analysewidgettest::GridSetup fullPicture();

} // namespace analysetoolstest
