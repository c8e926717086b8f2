#include "Startup/FontsAndStyle.h"

#include "Common/AppResources.h"
#include "Common/ConfigInfo.h"
#include "Common/Translator.h"

#include "AppTestSupport.h"

#include "calorix/testsupport/TempDir.h"

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(FontsAndStyleTest, WithoutTheFontFilesTheUiFamilyResolvesToTheInstalledCjkFont)
{
    calorix::testsupport::TempDir programFolder;
    // Loaded in two halves, as at start-up; a finish without a start, or a second one, does nothing.
    EXPECT_EQ(finishLoadingFonts(), 0);
    startLoadingFonts(QString::fromStdString(programFolder.path()));
    EXPECT_EQ(finishLoadingFonts(), 0);
    EXPECT_EQ(finishLoadingFonts(), 0);
    EXPECT_EQ(QFont::substitute(QStringLiteral("Source Han Sans CN"))
                  .compare(QStringLiteral("Noto Sans CJK SC"), Qt::CaseInsensitive),
              0);
    EXPECT_EQ(loadFonts(QString::fromStdString(programFolder.path())), 0);
    QFont font(QStringLiteral("Source Han Sans CN"));
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Noto Sans CJK SC"));
}

// Traditional Chinese, Japanese and Korean draw the UI's and the reports' families in the faces of
// their own glyph shapes, every other language in the Simplified Chinese ones: from the start and
// after every change of language, also for a font made before the change.
TEST(FontsAndStyleTest, EachLanguageDrawsInTheCjkFaceOfItsReaders)
{
    const struct {
        const char* language;
        const char* face;
    } cases[] = {{"tchinese", "TC"}, {"japanese", "JP"}, {"korean", "KR"}, {"schinese", "SC"},
                 {"german", "SC"},   {"japanese", "JP"}, {"english", "SC"}};
    const QString uiFamily = QStringLiteral("Source Han Sans CN");
    const QString reportFamily = QString::fromUtf8("\u5b8b\u4f53");
    const calorix::testsupport::TempDir programFolder;
    Translator::instance().loadLanguage(QStringLiteral("tchinese"));
    loadFonts(QString::fromStdString(programFolder.path()));
    const QFont before(uiFamily);
    EXPECT_EQ(QFontInfo(before).family(), QStringLiteral("Noto Sans CJK TC")) << "at the start";
    for (const auto& entry : cases) {
        Translator::instance().changeLanguage(QLatin1String(entry.language));
        const QString face = QLatin1String(entry.face);
        EXPECT_EQ(cjkFaceSuffix(QLatin1String(entry.language)), face);
        EXPECT_EQ(QFontInfo(QFont(uiFamily)).family(), QStringLiteral("Noto Sans CJK ") + face) << entry.language;
        EXPECT_EQ(QFontInfo(before).family(), QStringLiteral("Noto Sans CJK ") + face) << entry.language;
        EXPECT_EQ(QFontInfo(QFont(reportFamily)).family(), QStringLiteral("Noto Serif CJK ") + face) << entry.language;
    }
    Translator::instance().loadLanguage(QStringLiteral("none"));
}

// A label drawn before a change of language draws its characters in the new language's face after
// it, like a label made afterwards in that face by name.
TEST(FontsAndStyleTest, AShownLabelTakesTheNewFaceAtAChangeOfLanguage)
{
    const auto label = [](const QString& family) {
        auto made = std::make_unique<QLabel>(QString::fromUtf8("\u9aa8\u76f4"));
        QFont font(family);
        font.setPixelSize(24);
        made->setFont(font);
        made->resize(80, 40);
        made->show();
        return made;
    };
    const QFont saved = QApplication::font();
    const calorix::testsupport::TempDir programFolder;
    Translator::instance().loadLanguage(QStringLiteral("schinese"));
    loadFonts(QString::fromStdString(programFolder.path()));
    const auto shown = label(QStringLiteral("Source Han Sans CN"));
    const QImage simplified = shown->grab().toImage();
    Translator::instance().changeLanguage(QStringLiteral("japanese"));
    const QImage japanese = label(QStringLiteral("Noto Sans CJK JP"))->grab().toImage();
    ASSERT_NE(japanese, simplified) << "the two faces draw these characters differently";
    EXPECT_EQ(shown->grab().toImage(), japanese);
    Translator::instance().changeLanguage(QStringLiteral("schinese"));
    EXPECT_EQ(shown->grab().toImage(), simplified);
    Translator::instance().loadLanguage(QStringLiteral("none"));
    QApplication::setFont(saved);
}

// The languages written in CJK characters give the application font the UI family, so a widget
// whose style rule gives only a size draws in the language's face too; the others leave the
// platform's font as it was. A shown widget follows a change, and keeps its rule's size.
TEST(FontsAndStyleTest, TheApplicationFontIsTheUiFamilyInTheLanguagesWrittenInCjkCharacters)
{
    const QFont saved = QApplication::font();
    const QFont platform(QStringLiteral("Sans Serif"), 9);
    QApplication::setFont(platform);
    const calorix::testsupport::TempDir programFolder;
    Translator::instance().loadLanguage(QStringLiteral("german"));
    loadFonts(QString::fromStdString(programFolder.path()));
    EXPECT_EQ(QApplication::font(), platform);
    qApp->setStyleSheet(QStringLiteral("#sized { font-size: 20px; }"));
    QWidget window;
    auto* label = new QLabel(QString::fromUtf8("\u9aa8\u76f4"), &window);
    label->setObjectName(QStringLiteral("sized"));
    window.show();

    const QString platformFace = QFontInfo(platform).family();
    const struct {
        const char* language;
        bool writesInCjk;
        QString face;
    } cases[] = {{"schinese", true, QStringLiteral("Noto Sans CJK SC")},
                 {"korean", true, QStringLiteral("Noto Sans CJK KR")},
                 {"english", false, platformFace},
                 {"tchinese", true, QStringLiteral("Noto Sans CJK TC")},
                 {"japanese", true, QStringLiteral("Noto Sans CJK JP")},
                 {"russian", false, platformFace}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.language);
        Translator::instance().changeLanguage(QLatin1String(entry.language));
        EXPECT_EQ(writesInCjkCharacters(QLatin1String(entry.language)), entry.writesInCjk);
        EXPECT_EQ(QApplication::font().pointSize(), 9);
        EXPECT_EQ(QFontInfo(QApplication::font()).family(), entry.face);
        EXPECT_EQ(QFontInfo(label->font()).family(), entry.face);
        EXPECT_EQ(label->font().pixelSize(), 20);
    }
    EXPECT_EQ(QApplication::font(), platform);
    qApp->setStyleSheet(QString());
    Translator::instance().loadLanguage(QStringLiteral("none"));
    QApplication::setFont(saved);
}

TEST(FontsAndStyleTest, TheStyleSheetAddressesTheCommonDialogsAndEditionEightFallsBackToIt)
{
    qApp->setStyleSheet(QString());
    loadStyleSheet();
    const QString sheet = qApp->styleSheet();
    for (const char* name : {"#cwbTitleWidget", "#ctbTitleWidget", "#btnCWBClose", "#btnCTBClose", "#labelCMBText",
                             "#FrameGif", ":/image/public/close_hover.png"})
        EXPECT_TRUE(sheet.contains(QLatin1String(name))) << name;

    // Its own sheet is not among the resources: the edition looks like the others, not bare.
    ASSERT_FALSE(QFile::exists(QStringLiteral(":/qss/stylesheet_Tavrik.qss")));
    qApp->setStyleSheet(QString());
    ConfigInfo::setVersionTypeForTesting(8);
    calorix::apptest::MessageCapture messages;
    loadStyleSheet();
    ConfigInfo::setVersionTypeForTesting(0);
    EXPECT_EQ(qApp->styleSheet(), sheet);
    EXPECT_EQ(messages.warnings().filter(QStringLiteral("stylesheet_Tavrik.qss")).size(), 1);
}

TEST(FontsAndStyleTest, TheStyleSheetParsesAndEveryPictureItNamesIsAResource)
{
    initAppResources();
    QFile file(QStringLiteral(":/qss/stylesheet.qss"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString sheet = QString::fromUtf8(file.readAll());
    QStringList missing;
    int pictures = 0;
    QRegularExpressionMatchIterator urls = QRegularExpression(QStringLiteral("url\\((:/[^)]+)\\)")).globalMatch(sheet);
    while (urls.hasNext()) {
        const QString path = urls.next().captured(1);
        ++pictures;
        if (!QFile::exists(path))
            missing << path;
    }
    EXPECT_GT(pictures, 100);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char(' ')).toStdString();

    calorix::apptest::MessageCapture messages;
    qApp->setStyleSheet(sheet);
    QPushButton probe;
    probe.ensurePolished();
    qApp->setStyleSheet(QString());
    EXPECT_TRUE(messages.warnings().isEmpty()) << messages.warnings().join(QLatin1Char('\n')).toStdString();
}

} // namespace
