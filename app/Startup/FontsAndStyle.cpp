#include "Startup/FontsAndStyle.h"

#include "Common/AppResources.h"
#include "Common/ConfigInfo.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QtDebug>

#include <future>

namespace {

const char* const kFontFiles[] = {"/font/SourceHanSansCN-Regular.ttf", "/font/SourceHanSansCN-Bold.ttf",
                                  "/font/SourceHanSansCN-Light.ttf"};
// The family the UI names in its style sheet and painted texts, and the installed CJK family that
// stands in for it.
const char* const kUiFontFamily = "Source Han Sans CN";
const char* const kStandInFamily = "Noto Sans CJK SC";
// The reports' default family (the Song typeface, stored by that name) and its installed stand-in.
const char* const kReportFontFamily = "\u5b8b\u4f53";
const char* const kReportStandInFamily = "Noto Serif CJK SC";

const int kEditionWithOwnStyleSheet = 8;

} // namespace

namespace fontsandstyle {

struct RegisteredFonts {
    int files = 0;
    QStringList families;
};

RegisteredFonts registerFonts(const QString& programFolder)
{
    RegisteredFonts fonts;
    for (const char* file : kFontFiles) {
        const QString path = programFolder + QLatin1String(file);
        if (QFile::exists(path) && QFontDatabase::addApplicationFont(path) != -1)
            ++fonts.files;
    }
    fonts.families = QFontDatabase().families();
    return fonts;
}

// Substitutions are a table the font lookups read unguarded: set on the GUI thread only.
int applyStandIns(const RegisteredFonts& fonts)
{
    const QString uiFamily = QString::fromLatin1(kUiFontFamily);
    if (!fonts.families.contains(uiFamily))
        QFont::insertSubstitution(uiFamily, QString::fromLatin1(kStandInFamily));
    const QString reportFamily = QString::fromUtf8(kReportFontFamily);
    if (!fonts.families.contains(reportFamily))
        QFont::insertSubstitution(reportFamily, QString::fromLatin1(kReportStandInFamily));
    return fonts.files;
}

std::future<RegisteredFonts>& pendingFonts()
{
    static std::future<RegisteredFonts> pending;
    return pending;
}

} // namespace fontsandstyle

int loadFonts(const QString& programFolder)
{
    return fontsandstyle::applyStandIns(fontsandstyle::registerFonts(programFolder));
}

void startLoadingFonts(const QString& programFolder)
{
    fontsandstyle::pendingFonts() = std::async(std::launch::async, fontsandstyle::registerFonts, programFolder);
}

int finishLoadingFonts()
{
    std::future<fontsandstyle::RegisteredFonts>& pending = fontsandstyle::pendingFonts();
    return pending.valid() ? fontsandstyle::applyStandIns(pending.get()) : 0;
}

namespace {

// The text of the edition's sheet; null when it cannot be read.
QString styleSheetText()
{
    initAppResources();
    const QString common = QStringLiteral(":/qss/stylesheet.qss");
    QString path = common;
    if (ConfigInfo::getVersionType() == kEditionWithOwnStyleSheet) {
        path = QStringLiteral(":/qss/stylesheet_Tavrik.qss");
        // Without its own sheet the edition takes the common look rather than none at all.
        if (!QFile::exists(path)) {
            qWarning() << "the edition's style sheet" << path << "is not among the resources; using" << common;
            path = common;
        }
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

void loadStyleSheet()
{
    const QString sheet = styleSheetText();
    if (!sheet.isNull())
        qApp->setStyleSheet(sheet);
}

QString startupStyleSheet(const QString& sheet)
{
    static const QLatin1String later("/* start-up: later */");
    static const QLatin1String now("/* start-up: now */");
    QString part;
    int from = 0;
    while (from < sheet.size()) {
        const int laterAt = sheet.indexOf(later, from);
        if (laterAt < 0) {
            part += QStringView(sheet).mid(from);
            break;
        }
        part += QStringView(sheet).mid(from, laterAt - from);
        const int nowAt = sheet.indexOf(now, laterAt + later.size());
        if (nowAt < 0)
            break;
        from = nowAt;
    }
    return part;
}

void loadStartupStyleSheet()
{
    const QString sheet = styleSheetText();
    if (!sheet.isNull())
        qApp->setStyleSheet(startupStyleSheet(sheet));
}
