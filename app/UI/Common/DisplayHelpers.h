#pragma once

#include "Common/Measure/PictureTransform.h"

#include <QDateTime>
#include <QFont>
#include <QList>
#include <QPair>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

class QAbstractButton;
class QLabel;
class QWidget;

// Small helpers of the pages: label eliding, the scale between picture and widget, file facts and
// digit fields. No shared state: any thread may call them, except getElidedText, which needs the
// GUI application's fonts.

// text elided at its right end to fit width pixels in font; the text itself when eliding would
// leave nothing.
QString getElidedText(const QFont& font, const QString& text, int width);

// The label or button shows text elided by getElidedText to width pixels in its font (after its
// style sheet applied), with the whole text as its tooltip. GUI thread.
void setElidedText(QLabel* label, const QString& text, int width);
void setElidedText(QAbstractButton* button, const QString& text, int width);

// Shows text whole in width pixels (after the label's style sheet applied): on one line where it
// fits, else broken at spaces onto at most maxLines lines; only a text that needs more lines, or a
// word wider than width, is elided on one line. The whole text is the tool tip. Returns the number of
// lines shown, for the caller to give the label's row their height. GUI thread.
int setWrappedText(QLabel* label, const QString& text, int width, int maxLines = 2);

// Shows text whole: the label or button (after its style sheet applied) gets the width the whole
// text needs as its minimum, never less than minimumWidth, and its maximum is raised to that where it
// was lower, so a widget of fixed width grows just as far as its text needs. Only a text that needs
// more than roomWidth is elided, at its right end, to fit that. The whole text is always the tool tip
// and the accessible name. Returns the minimum width set. roomWidth defaults to QWIDGETSIZE_MAX (no
// limit). GUI thread.
int fitText(QLabel* label, const QString& text, int minimumWidth, int roomWidth = 16777215);
int fitText(QAbstractButton* button, const QString& text, int minimumWidth, int roomWidth = 16777215);

// A column of labels beside their lists: each shows its text as fitText does (at least
// minimumWidth, elided beyond roomWidth), and all take the widest one's width so the lists line up.
// Returns that width. GUI thread.
int fitTextColumn(const QList<QPair<QLabel*, QString>>& labels, int minimumWidth, int roomWidth);

// The fold button of a side-panel bar: while expanded, hides the function frame, checks the button
// and clears expanded; while folded, shows the frame, unchecks the button and sets expanded.
// An icon-only close button named and explained by the translated "Close": accessible name and tool tip.
void nameCloseButton(QAbstractButton* button);

void toggleFoldedFrame(bool* expanded, QWidget* functionFrame, QAbstractButton* foldButton);

// The zoom that fits a picture into a widget: 1.0 when the target is at least as large in both
// directions, 0.25 when it is narrower or lower than half the source (integer halves), else 0.5.
// False, with scale untouched, when any size is below 1 or scale is null.
bool getFitScale(int srcWidth, int srcHeight, int dstWidth, int dstHeight, float* scale);
// The zoom a picture starts at on a canvas: a picture that fits twice over is doubled (a whole
// factor keeps the pixels even), one that fits shows at 1, a larger one shrinks as getFitScale says;
// 1 when either size is empty.
float getDisplayZoom(const QSize& picture, const QSize& canvas);
// point scaled by to / from per axis in double precision, halves rounded upward (floor(v + 0.5));
// (0, 0) when either size is empty.
QPoint scalePoint(const QPoint& point, const QSize& from, const QSize& to);
// The pixel of a picture of size to that contains the middle of the widget pixel point of a widget
// of size from; (0, 0) when either size is empty.
QPoint pictureAt(const QPoint& point, const QSize& from, const QSize& to);
// The normalised rectangle's x, y, width and height scaled and rounded as scalePoint; a null
// rectangle when either size is empty.
QRect scaleRect(const QRect& rect, const QSize& from, const QSize& to);

// path followed by suffix (such as ".png") unless it already ends so, in any case.
QString withFileSuffix(const QString& path, const QString& suffix);
// The last part of path and the folder before it ("/" for a file at the root; empty for a path
// without a folder), from the text alone: no disk is asked, so the window may call them on any
// user's path.
QString fileNameOf(const QString& path);
QString folderOf(const QString& path);
// Where a save dialog opens when the program knows no better folder: the user's pictures folder as
// the desktop names it, or the home folder when it names none. Never the program's own folder. No
// disk is asked: a home on a share that stops answering must not hold the window.
QString defaultPicturesFolder();

// The first count characters of value's decimal text (a minus sign counts) as an integer:
// (1999, 2) is 19, (-123, 2) is -1; 0 when count <= 0 or the cut text is not a number.
int getLeadingDigits(int value, int count);
