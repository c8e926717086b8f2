#include "Startup/FontsAndStyle.h"

#include "Common/AppResources.h"
#include "Common/ConfigInfo.h"
#include "Common/Translator.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QWidget>
#include <QtDebug>

#include <future>
#include <optional>

namespace {

const char* const kFontFiles[] = {"/font/SourceHanSansCN-Regular.ttf", "/font/SourceHanSansCN-Bold.ttf",
                                  "/font/SourceHanSansCN-Light.ttf"};
// The family the UI names in its style sheet and painted texts, and the installed CJK family whose
// face of the language stands in for it.
const char* const kUiFontFamily = "Source Han Sans CN";
const char* const kStandInFamily = "Noto Sans CJK ";
// The reports' default family (the Song typeface, stored by that name) and its installed stand-in.
const char* const kReportFontFamily = "\u5b8b\u4f53";
const char* const kReportStandInFamily = "Noto Serif CJK ";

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

// Which of the two families are installed themselves (then they need no stand-in), and the
// application font: the platform's, and the one made from it for the language. GUI thread.
struct StandIns {
    bool uiFamilyInstalled = true;
    bool reportFamilyInstalled = true;
    bool followsLanguage = false;
    QFont platformFont;
    std::optional<QFont> languageFont;
};

StandIns& standIns()
{
    static StandIns state;
    return state;
}

// Points family at standIn; true when that changed its substitution.
bool substitute(const QString& family, const QString& standIn)
{
    if (QFont::substitutes(family) == QStringList{standIn})
        return false;
    QFont::removeSubstitutions(family);
    QFont::insertSubstitution(family, standIn);
    return true;
}

// The font of every widget that names no family of its own (most style sheet rules give only a
// size). The platform's family draws CJK characters in the fallback face of the system's locale
// rather than the language's: Chinese came out in Japanese shapes. So the languages written in CJK
// characters take the UI family, all their text in its face; the others keep the platform's font,
// and so the look they always had. True when the application font changed.
bool useApplicationFontOf(const QString& language)
{
    StandIns& state = standIns();
    const QFont current = QApplication::font();
    // A font set since by someone else (the platform, a test) is the new base.
    if (!state.languageFont || current != *state.languageFont)
        state.platformFont = current;
    QFont font = state.platformFont;
    if (writesInCjkCharacters(language)) {
        const QString uiFamily = QString::fromLatin1(kUiFontFamily);
        font.setFamily(uiFamily);
        font.setFamilies({uiFamily});
    }
    state.languageFont = font;
    if (font == current)
        return false;
    QApplication::setFont(font);
    return true;
}

// Substitutions are a table the font lookups read unguarded: set on the GUI thread only.
void useFacesOf(const QString& language)
{
    const QString suffix = cjkFaceSuffix(language);
    bool changed = false;
    if (!standIns().uiFamilyInstalled)
        changed |= substitute(QString::fromLatin1(kUiFontFamily), QLatin1String(kStandInFamily) + suffix);
    if (!standIns().reportFamilyInstalled)
        changed |= substitute(QString::fromUtf8(kReportFontFamily), QLatin1String(kReportStandInFamily) + suffix);
    // The fonts the widgets hold keep the face they were first drawn in while the GUI thread's font
    // cache holds it; a new cache makes each of them look its family up again.
    if (changed)
        QFont::cleanup();
    // A style sheet's font (a size, a weight) is laid over the widget's inherited font only when the
    // sheet polishes the widget, so a new application font reaches the shown widgets by polishing
    // them again.
    if (useApplicationFontOf(language) && !qApp->styleSheet().isEmpty() && !QApplication::topLevelWidgets().isEmpty())
        qApp->setStyleSheet(qApp->styleSheet());
}

int applyStandIns(const RegisteredFonts& fonts)
{
    StandIns& state = standIns();
    state.uiFamilyInstalled = fonts.families.contains(QString::fromLatin1(kUiFontFamily));
    state.reportFamilyInstalled = fonts.families.contains(QString::fromUtf8(kReportFontFamily));
    useFacesOf(Translator::instance().language());
    if (!state.followsLanguage) {
        state.followsLanguage = true;
        // Connected before any page, so the pages' new texts are drawn in the new face; the texts that
        // stay (file names, values) are repainted with them.
        QObject::connect(&Translator::instance(), &Translator::sglLanguageChanged, qApp, [] {
            useFacesOf(Translator::instance().language());
            for (QWidget* window : QApplication::topLevelWidgets())
                window->update();
        });
    }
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
