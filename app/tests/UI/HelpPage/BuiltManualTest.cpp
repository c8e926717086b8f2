/*
 * Checks the finished help files in the readme folder next to the running program. The manual is
 * examined twice: pdfinfo gives its page size and page count from outside, then the program's own
 * loader must report the same count and deliver an image for each page. The notes are read as
 * plain bytes and compared with the English ones.
 */
#include "Common/AppPaths.h"
#include "UI/HelpPage/ReadmeFiles.h"
#include "UI/HelpPage/pdfloader/PdfLoader.h"

#include "AppTestSupport.h"
#include "HelpPageTestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

using calorix::apptest::readFile;

namespace {

// The manual and the notes the build puts beside the program (this test lives in the same folder).
class BuiltManualTest : public ::testing::Test {
protected:
    // Built from the program's location, so the result does not depend on the directory the test
    // is started from.
    static QString readme(const QString& name) { return QCoreApplication::applicationDirPath() + "/readme/" + name; }
};

TEST_F(BuiltManualTest, TheManualIsAnA4PdfOfSeveralPagesThatRendersWhole)
{
    const QString manual = readme(QString::fromLatin1(readmefiles::kManualFileName));
    ASSERT_TRUE(QFile::exists(manual)) << manual.toStdString();
    EXPECT_EQ(readmefiles::findReadmeFile(QString::fromLatin1(readmefiles::kManualFileName)), manual);

    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {manual});
    // This is also false when the program cannot be started at all, hence the hint about
    // installing it.
    ASSERT_TRUE(pdfinfo.waitForFinished(30000)) << "pdfinfo (poppler-utils) must be installed";
    ASSERT_EQ(pdfinfo.exitCode(), 0);
    const QString facts = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    // A4 measures about 595.28 x 841.89 points, so the pattern accepts 841 as well as a height
    // rounded to 842, with or without decimals.
    EXPECT_TRUE(facts.contains(
        QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))))
        << facts.toStdString();
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(facts);
    ASSERT_TRUE(pages.hasMatch());
    const int pageCount = pages.captured(1).toInt();
    EXPECT_GE(pageCount, 2);

    PdfLoader loader;
    // The recorder is attached before loading starts, so it cannot miss a page.
    PdfRunRecorder run(&loader);
    ASSERT_TRUE(loader.setPdfFile(manual));
    EXPECT_EQ(loader.getPageCount(), pageCount);
    // This keeps the A4 proportions: 400 x 842 / 595 is about 566.
    loader.setRenderSize(QSize(400, 566));
    loader.startLoadPdf();
    ASSERT_TRUE(run.waitForFinished(1, 120000));
    ASSERT_EQ(run.pageImages().size(), pageCount);
    for (const QImage& page : run.pageImages()) {
        EXPECT_FALSE(page.isNull());
        EXPECT_EQ(page.size(), QSize(400, 566));
    }
}

TEST_F(BuiltManualTest, EveryLanguageHasItsOwnNotes)
{
    const QByteArray english = readFile(readme(QStringLiteral("english.txt")));
    for (const char* language : calorix::apptest::kEveryLanguage) {
        const QByteArray notes = readFile(readme(QString::fromLatin1(language) + QStringLiteral(".txt")));
        EXPECT_TRUE(notes.startsWith("Calorix " + getAppFileVersion().toUtf8() + "\n"))
            << language << ": the version filled in";
        // English would equal itself; in another language, equal bytes mean the English text was
        // merely copied.
        if (QLatin1String(language) != QLatin1String("english")) {
            EXPECT_NE(notes, english) << language;
        }
    }
}

} // namespace
