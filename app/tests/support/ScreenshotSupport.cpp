#include "ScreenshotSupport.h"

#include "Common/AppResources.h"
#include "Common/Translator.h"
#include "Startup/FontsAndStyle.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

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
    const QPixmap shot =
        QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    const bool saved = shot.save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", path.toLocal8Bit().constData());
    return saved;
}
