#pragma once

#include <QRect>
#include <QString>

// What the by-hand screenshot programs share. GUI thread, with the QApplication made.

// The program's look: compiled-in resources, English texts, the UI fonts and the style sheet.
void setUpProgramLook();

// Saves that area of the screen as a PNG at path and says so on standard output.
bool saveScreen(const QRect& area, const QString& path);
