#include "Startup/FontsAndStyle.h"

#include "Common/ConfigInfo.h"

#include "calorix/testsupport/TempDir.h"

#include <QApplication>
#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

TEST(FontsAndStyleTest, WithoutTheFontFilesTheUiFamilyResolvesToTheInstalledCjkFont)
{
    calorix::testsupport::TempDir programFolder;
    EXPECT_EQ(loadFonts(QString::fromStdString(programFolder.path())), 0);
    QFont font(QStringLiteral("Source Han Sans CN"));
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Noto Sans CJK SC"));
}

TEST(FontsAndStyleTest, TheStyleSheetAddressesTheCommonDialogsAndEditionEightHasNone)
{
    qApp->setStyleSheet(QString());
    loadStyleSheet();
    const QString sheet = qApp->styleSheet();
    for (const char* name : {"#cwbTitleWidget", "#ctbTitleWidget", "#btnCWBClose", "#btnCTBClose", "#labelCMBText",
                             "#FrameGif", ":/image/public/close_hover.png"})
        EXPECT_TRUE(sheet.contains(QLatin1String(name))) << name;

    qApp->setStyleSheet(QString());
    ConfigInfo::setVersionTypeForTesting(8);
    loadStyleSheet();
    EXPECT_TRUE(qApp->styleSheet().isEmpty()) << "its own sheet is not among the resources";
    ConfigInfo::setVersionTypeForTesting(0);
}

} // namespace
