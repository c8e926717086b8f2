#pragma once

#include "AppTestSupport.h"

#include "Common/ImageRecords.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>

#include <ostream>

class QWidget;

namespace calorix::apptest {

// Opens the settings database of the run's private home (once) and sets the temperature unit and
// precision, which the widgets read when they are built.
void useTemperatureSettings(int unit, int precision);

// The record types the tools signal registered, and the palette store with its built-in palettes.
void preparePaletteTools();
// The store's current bar as bytes (empty before any current palette).
QByteArray currentPaletteBar();
// The built-in bar of a palette of the 26-palette family as an upright picture in true colours.
QImage familyPaletteBar(int index);

// One key colour of a custom palette.
sRGB keyColor(int position, int red = 0, int green = 0, int blue = 0);
// A custom palette of mode 1: base palette index of the 26-palette family and the percentages.
PaletteInfo basePaletteInfo(int index, int h, int s, int v);
// The bar the store makes for base palette index of the 26-palette family adjusted by the
// percentages: its bytes, and as an upright picture in true colours.
QByteArray adjustedBarBytes(int index, int h, int s, int v);
QImage adjustedBarImage(int index, int h, int s, int v);

// The configuration file's bytes.
QByteArray configurationFileBytes();

// Mouse events as a user's hand makes them: moves carry the buttons held (QTest's moves do not).
void pressAt(QWidget* widget, const QPoint& position, Qt::MouseButton button = Qt::LeftButton);
void moveHeld(QWidget* widget, const QPoint& position, Qt::MouseButtons buttons = Qt::LeftButton);
void moveFree(QWidget* widget, const QPoint& position);
void releaseAt(QWidget* widget, const QPoint& position, Qt::MouseButton button = Qt::LeftButton);
// A press, moves to each x in turn on the same row, and a release at the last.
void dragAlong(QWidget* widget, int y, std::initializer_list<int> xs);

} // namespace calorix::apptest

inline void PrintTo(const QColor& colour, std::ostream* out)
{
    *out << "QColor(" << colour.red() << ", " << colour.green() << ", " << colour.blue() << ", " << colour.alpha()
         << ")";
}
