/*
 * Checks how the data folder follows the edition number, how folders are made level by level, and
 * how the edition is read from a file. The edition is process-wide state in ConfigInfo, so a test
 * sets it before asking for a path and the fixture puts it back to 0. Expected paths are built
 * under m_home, which each test gets anew.
 */
#include "Common/AppPaths.h"
#include "Common/ConfigInfo.h"

#include "AppTestSupport.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using calorix::apptest::ScopedDataHome;
using calorix::apptest::writeFile;

class AppPathsTest : public testing::Test {
protected:
    // Without the reset, an edition 15 left by one test would make the next look for "Calorix"
    // where it expects "Dravik".
    ~AppPathsTest() override { ConfigInfo::setVersionTypeForTesting(0); }
    ScopedDataHome m_home;
};

TEST_F(AppPathsTest, EachEditionHasItsOwnDataFolder)
{
    const struct {
        int edition;
        const char* folder;
    } cases[] = {{0, "Dravik"}, {3, "Dravik"}, {8, "Tavrik"}, {9, "BrandNinePlaceholder"}, {15, "Calorix"}};
    for (const auto& c : cases) {
        ConfigInfo::setVersionTypeForTesting(c.edition);
        const QString expected = m_home.path() + QLatin1Char('/') + QLatin1String(c.folder);
        EXPECT_EQ(getAppDataPath(), expected) << "edition " << c.edition;
        // The test body makes no folder itself, so the path must come back with its directory
        // already in place.
        EXPECT_TRUE(QFileInfo(expected).isDir()) << "edition " << c.edition;
    }
}

TEST_F(AppPathsTest, NoUsableBaseGivesNoPath)
{
    // The edition is 0 here, so "Dravik" is the name the data folder would need.
    writeFile(m_home.path() + QStringLiteral("/Dravik"), "not a folder");
    EXPECT_EQ(getAppDataPath(), QString()) << "a file where the data folder belongs";

    // HOME belongs to the whole process, so it is saved here and put back before the last check.
    const QByteArray home = qgetenv("HOME");
    qputenv("XDG_DATA_HOME", "relative/data");
    EXPECT_EQ(getAppDataPath(), QString()) << "a relative base";
    qunsetenv("XDG_DATA_HOME");
    // With XDG_DATA_HOME unset the base depends on HOME, and an empty HOME must not produce a path
    // that starts at "/".
    qputenv("HOME", "");
    EXPECT_EQ(getAppDataPath(), QString()) << "no home folder: nothing under the root";
    qputenv("HOME", home);
    // Refusing the relative base also means creating nothing in the working directory.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("relative")));
}

TEST_F(AppPathsTest, CreateDirPathMakesEveryLevelAndStopsAtTheFirstFailure)
{
    const QString root = m_home.path();
    EXPECT_TRUE(createDirPath(root)); // existing folder

    EXPECT_TRUE(createDirPath(root + QStringLiteral("/a/b/c")));
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("/a/b/c")).isDir());
    EXPECT_TRUE(createDirPath(root + QStringLiteral("/a//b/c/"))); // doubled and trailing separators pass

    writeFile(root + QStringLiteral("/a/file"), "x");
    EXPECT_FALSE(createDirPath(root + QStringLiteral("/a/file/d")));
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("/a/file")).isFile());

    // A level whose name the file system refuses (too long) fails after the levels before it were made.
    const QString tooLong(300, QLatin1Char('n'));
    EXPECT_FALSE(createDirPath(root + QStringLiteral("/e/f/") + tooLong + QStringLiteral("/g")));
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("/e/f")).isDir()) << "levels made before the failure stay";
}

TEST_F(AppPathsTest, EditionFileWithByteOrderMarkAndCrLfReadsItsNumber)
{
    const QString withMark = m_home.path() + QStringLiteral("/edition.ini");
    // The mark sits directly before the section header, and each line ends in a carriage return;
    // neither may hide the section or spoil the 15.
    writeFile(withMark, "\xEF\xBB\xBF[versiontype]\r\nversiontype=15\r\n");
    EXPECT_EQ(ConfigInfo::readVersionType(withMark), 15);
    EXPECT_EQ(ConfigInfo::readVersionType(m_home.path() + QStringLiteral("/missing.ini")), 0);

    EXPECT_EQ(ConfigInfo::getVersionType(), 0) << "0 until the edition is loaded";
    ConfigInfo::loadVersionType();
    EXPECT_EQ(ConfigInfo::getVersionType(), CALORIX_CONFIGURED_EDITION) << "the edition this build was configured with";
}

TEST_F(AppPathsTest, FileVersionIsTheDottedBuildVersion)
{
    // exactMatch covers the whole string: "1.2.3" passes, "1.2" and "1.2.3-x" do not.
    EXPECT_TRUE(QRegExp(QStringLiteral("\\d+\\.\\d+\\.\\d+")).exactMatch(getAppFileVersion()))
        << getAppFileVersion().toStdString();
}

} // namespace
