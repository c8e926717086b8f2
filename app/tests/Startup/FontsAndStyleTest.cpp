#include "Startup/FontsAndStyle.h"

#include "Common/AppResources.h"
#include "Common/ConfigInfo.h"

#include "AppTestSupport.h"

#include "calorix/testsupport/TempDir.h"

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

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
