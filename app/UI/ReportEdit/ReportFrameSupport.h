#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

class QLabel;

// What the two report picture frames share.
namespace reportframe {

// The frames' style sheet with its labels' font at pixelSize px.
QString frameStyleSheet(int pixelSize);
// The largest size of the picture's aspect ratio inside room (small pictures are enlarged), both
// sides cut to whole numbers. An empty picture cannot be fitted and gets the whole room.
QSize fitPicture(QSize picture, QSize room);
// About the room the infrared frame leaves its picture at export size (the frame less its time and
// name rows and its colour scale column).
QSize infraredPictureRoom(QSize frame);
// A placeholder picture of the resources, read once per run and shared.
QPixmap placeholder(const QString& resourcePath);
// The placeholder shown in a label, stretched to the label's size.
void showPlaceholder(QLabel* label, const QString& resourcePath);
// The label's text height in the label's present (style-sheet) font.
int textHeight(QLabel* label, const QString& text);
// Gives the label the family the frames' style sheet names.
void setFrameFamily(QLabel* label);

} // namespace reportframe
