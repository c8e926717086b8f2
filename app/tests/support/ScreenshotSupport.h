#pragma once

#include <QDir>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>

// What the by-hand screenshot programs share. GUI thread, with the QApplication made.

// The program's look: compiled-in resources, English texts, the UI fonts and the style sheet.
void setUpProgramLook();

// Saves that area of the screen as a PNG at path and says so on standard output.
bool saveScreen(const QRect& area, const QString& path);

// What the dialogs are shown over: a plain page of the program at geometry, in a background colour
// (a style-sheet colour such as "rgb(236, 240, 244)"), with an optional caption. Shown at once.
class ScreenshotBackdrop : public QWidget {
public:
    explicit ScreenshotBackdrop(const QRect& geometry, const QString& background = QStringLiteral("rgb(236, 240, 244)"),
                                const QString& caption = QString());
};

// Shows widget centred on page and lets it paint; then whileShown runs (it may open a pop-up or
// wait for an animation) and the page is saved as fileName in folder; the widget is hidden again.
bool shootCentred(QWidget* widget, const QRect& page, const QDir& folder, const char* fileName,
                  const std::function<void()>& whileShown = {});
