/*
 * Prepares the program's look and takes screenshots of widgets over a backdrop. A program calls
 * setUpProgramLook() first, puts up a ScreenshotBackdrop, then calls shootCentred() for each
 * widget, which saves through saveScreen(). Pixels come from the screen itself, so the backdrop
 * and any pop-up inside the area are in the shot.
 */
#include "ScreenshotSupport.h"

#include "Common/AppResources.h"
#include "Common/Translator.h"
#include "Startup/FontsAndStyle.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include <cstdio>

void setUpProgramLook()
{
    initAppResources();
    Translator::instance().loadLanguage(QStringLiteral("english"));
    loadFonts(QCoreApplication::applicationDirPath());
    loadStyleSheet();
}

bool saveScreen(const QRect& area, const QString& path)
{
    // Window 0 stands for the whole screen, so area is in screen coordinates.
    const QPixmap shot =
        QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    const bool saved = shot.save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", path.toLocal8Bit().constData());
    return saved;
}

ScreenshotBackdrop::ScreenshotBackdrop(const QRect& geometry, const QString& background, const QString& caption)
{
    setStyleSheet(QStringLiteral("background-color: %1;").arg(background));
    if (!caption.isEmpty()) {
        auto* text = new QLabel(caption, this);
        text->setStyleSheet(QStringLiteral("color: rgb(140, 150, 160); font-size: 28px;"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(text, 0, Qt::AlignTop | Qt::AlignLeft);
    }
    setGeometry(geometry);
    show();
}

bool shootCentred(QWidget* widget, const QRect& page, const QDir& folder, const char* fileName,
                  const std::function<void()>& whileShown)
{
    // Uses the size the widget has before it is shown. On a page of 800 x 600 at the origin the
    // centre is (399, 299), so a 200 x 100 widget goes to (299, 249).
    widget->move(page.center() - QPoint(widget->width() / 2, widget->height() / 2));
    if (!widget->isVisible())
        widget->show();
    // A timeout is only reported; the shot is still taken.
    if (!QTest::qWaitForWindowExposed(widget))
        std::fprintf(stderr, "window not exposed in time\n");
    // Exposed does not yet mean fully painted, so events run a little longer, and again after
    // whileShown has changed something.
    QTest::qWait(300);
    if (whileShown) {
        whileShown();
        QTest::qWait(300);
    }
    const bool saved = saveScreen(page, folder.filePath(QString::fromLatin1(fileName)));
    widget->hide();
    return saved;
}
