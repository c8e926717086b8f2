#pragma once

#include <QImage>
#include <QPoint>

// The cross marks on a picture's hottest and coldest pixel that a saved picture carries.

// Which marks the setting "global_thermo_scale" asks for: 0 maximum and minimum (also when the row
// is missing), 1 maximum, 2 minimum, 3 and any other value none.
enum SpotMarkMode { SpotMarksBoth = 0, SpotMarksMaximum = 1, SpotMarksMinimum = 2, SpotMarksHidden = 3 };

// The setting's value as the program hands it in: start-up passes the stored one and then every
// change the settings announce, so the picture model never reads the settings store itself.
// SpotMarksBoth until then. Any thread.
void setSpotMarkMode(int mode);
int spotMarkMode();

// Draws the marks of mode onto picture at the given pixels (as they are, whatever the picture's
// size): a mark is the point plus four arms from 3 to 7 pixels off it, first in a black pen of
// width 3, then red (maximum) or blue (minimum) of width 2; square caps, bevel joins. Both marks:
// both outlines, then red, then blue, so blue ends on top. A null picture is left alone.
void drawSpotMarks(QImage* picture, int mode, const QPoint& maximum, const QPoint& minimum);
