/*
 * Pins down how the settings object reads and writes its INI file: the values it gives without a
 * file, what a first save writes, how loosely it parses, and what remains when a save fails. The
 * fixture gives each test a data home of its own. Setters save at once, so a test calls a setter
 * and then looks at the result from two sides: through the getters, which show memory, and through
 * a fresh ConfigInfo, QSettings or the raw bytes, which show the file.
 */
#include "Common/ConfigInfo.h"

#include "AppTestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSettings>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using calorix::apptest::MessageCapture;
using calorix::apptest::readFile;
using calorix::apptest::ScopedDataHome;
using calorix::apptest::writeFile;

// GoogleTest builds a new fixture object for each test, so no configinfo.ini carries over from one
// test to the next.
class ConfigInfoTest : public testing::Test {
protected:
    // Only builds the path and creates nothing, so a test can also use it to prove that the file
    // is absent.
    QString configPath() const { return m_home.path() + QStringLiteral("/Dravik/configinfo.ini"); }
    // Has to run before the ConfigInfo under test is built, so that the object finds these bytes.
    void writeConfig(const QByteArray& bytes)
    {
        QDir().mkpath(m_home.path() + QStringLiteral("/Dravik"));
        writeFile(configPath(), bytes);
    }

    // As a member it outlives the ConfigInfo objects local to a test body, so the data home is
    // still there when they are destroyed.
    ScopedDataHome m_home;
};

// Calls getters only: a single setter would save, and the last check would then find a file.
TEST_F(ConfigInfoTest, FreshStartGivesDefaultsAndWritesNothing)
{
    const ConfigInfo config;
    EXPECT_EQ(config.getLanguage(), QStringLiteral("schinese"));
    EXPECT_EQ(config.getIpAddress(), QString());
    // QSize(0, 0) is a real zero size and differs from a default-built QSize, which is -1 by -1.
    EXPECT_EQ(config.getGeometry(), QSize(0, 0));
    EXPECT_EQ(config.getFirstSetup(), 0);
    EXPECT_EQ(config.getCustomPaletteJson(), QString());
    EXPECT_EQ(config.getDefaultTemplate(), QString());
    EXPECT_EQ(config.getDefaultCoverTemplate(), QString());
    EXPECT_EQ(config.getLastUsedTemplate(), QString());
    // Checks only the host:port form, so the default address itself can change without breaking
    // the test.
    EXPECT_TRUE(config.getOssServerAddress().contains(QLatin1Char(':')));
    EXPECT_EQ(config.getGeocoderHost(), QString()) << "no web map until the file names one";
    EXPECT_EQ(config.getFallbackCameraAddress(), QStringLiteral("192.168.43.1"));
    EXPECT_FALSE(QFileInfo::exists(configPath())) << "reading never creates the file";
}

// One changed value is enough for a complete file: the test sets first_setup alone and then
// expects the other keys with their defaults.
TEST_F(ConfigInfoTest, FirstSaveWritesEveryKeyWithTheDefaults)
{
    ConfigInfo config;
    config.setFirstSetup(1);

    QSettings file(configPath(), QSettings::IniFormat);
    const QStringList groups = file.childGroups();
    // Compared as sets, so the order of the groups doesn't matter. The names are part of the file
    // format, spelling included: renaming one would lose the value that existing files hold under
    // it.
    EXPECT_EQ(QSet<QString>(groups.begin(), groups.end()),
              (QSet<QString>{"ipaddress", "language", "geometry", "OrvelOssServer", "WebMap", "ReportTemplate",
                             "FirstSetup", "CutstomPalette", "VideoAnalyse"}));
    // Twelve keys in nine groups, since some groups hold several, such as geometry with width and
    // height. The count also catches an added key that the group names alone would not show.
    EXPECT_EQ(file.allKeys().size(), 12);
    EXPECT_EQ(file.value("VideoAnalyse/fallback_camera_address").toString(), QStringLiteral("192.168.43.1"));
    EXPECT_EQ(file.value("FirstSetup/first_setup").toString(), QStringLiteral("1"));
    EXPECT_EQ(file.value("language/language").toString(), QStringLiteral("schinese"));
    EXPECT_EQ(file.value("geometry/width").toString(), QStringLiteral("0"));
    EXPECT_EQ(file.value("OrvelOssServer/ipaddress").toString(), config.getOssServerAddress());
    // contains() is needed for values that default to empty: a missing key would read as an empty
    // string too.
    EXPECT_TRUE(file.contains("ReportTemplate/default_cover_template"));
    EXPECT_TRUE(file.contains("CutstomPalette/palette_json"));
}

TEST_F(ConfigInfoTest, EverySetterSurvivesARestart)
{
    // Quotes, commas, an ampersand and a non-ASCII sign are what an INI file has to escape or
    // encode. An unquoted comma, for one, makes QSettings read the value as a list.
    const QString paletteJson = QStringLiteral("{\"name\": \"Eis & Glut\", \"keys\": [0, 255], \"note\": \"℃\"}");
    {
        // The inner scope destroys this object before the next one is built, so the values read
        // below can only come from the file.
        ConfigInfo config;
        config.setIpAddress(QStringLiteral("192.0.2.7"));
        config.setLanguage(QStringLiteral("german"));
        config.setGeometry(QSize(1280, 800));
        config.setDefaultTemplate(QStringLiteral("tpl-default"));
        config.setDefaultCoverTemplate(QStringLiteral("tpl-cover"));
        config.setLastUsedTemplate(QStringLiteral("tpl-last"));
        config.setFirstSetup(1);
        config.setCustomPaletteJson(paletteJson);
        config.setFallbackCameraAddress(QString());
    }
    const ConfigInfo restarted;
    EXPECT_EQ(restarted.getIpAddress(), QStringLiteral("192.0.2.7"));
    EXPECT_EQ(restarted.getLanguage(), QStringLiteral("german"));
    EXPECT_EQ(restarted.getGeometry(), QSize(1280, 800));
    EXPECT_EQ(restarted.getDefaultTemplate(), QStringLiteral("tpl-default"));
    EXPECT_EQ(restarted.getDefaultCoverTemplate(), QStringLiteral("tpl-cover"));
    EXPECT_EQ(restarted.getLastUsedTemplate(), QStringLiteral("tpl-last"));
    EXPECT_EQ(restarted.getFirstSetup(), 1);
    EXPECT_EQ(restarted.getCustomPaletteJson(), paletteJson);
    EXPECT_EQ(restarted.getFallbackCameraAddress(), QString()) << "an emptied fallback stays off";
    // A round trip through setter and getter would pass even if both used a wrong key, so this
    // reads the key by its literal name.
    EXPECT_EQ(QSettings(configPath(), QSettings::IniFormat).value("ReportTemplate/default_cover_template"),
              QStringLiteral("tpl-cover"));
}

TEST_F(ConfigInfoTest, HandEditedFileReadsLeniently)
{
    writeConfig("[geometry]\nwidth=wide\nheight=600\n[FirstSetup]\nfirst_setup=\n"
                "[OrvelOssServer]\nipaddress=cloud.example.invalid:8443\n[WebMap]\ngeocoder_host=maps.example.invalid\n"
                "[other]\nkey=kept\n");
    ConfigInfo config;
    // Width and height are parsed separately: "wide" costs only the width, and 600 still counts.
    EXPECT_EQ(config.getGeometry(), QSize(0, 600)) << "a non-numeric width reads 0";
    EXPECT_EQ(config.getFirstSetup(), 0);
    EXPECT_EQ(config.getOssServerAddress(), QStringLiteral("cloud.example.invalid:8443"));
    EXPECT_EQ(config.getGeocoderHost(), QStringLiteral("maps.example.invalid"));

    // Saves one value that the file did not have yet. The checks after it show that the save
    // merges into the file instead of replacing it.
    config.setLanguage(QStringLiteral("english"));
    QSettings file(configPath(), QSettings::IniFormat);
    EXPECT_EQ(file.value("other/key").toString(), QStringLiteral("kept")) << "another writer's key stays";
    EXPECT_EQ(file.value("OrvelOssServer/ipaddress").toString(), QStringLiteral("cloud.example.invalid:8443"));
    EXPECT_EQ(file.value("WebMap/geocoder_host").toString(), QStringLiteral("maps.example.invalid"));
}

TEST_F(ConfigInfoTest, FailedSaveWarnsAndLeavesTheOldFile)
{
    // A data folder whose configinfo.ini path just fits the file system's path limit while the save's
    // lock file beside it does not: reading works, every write fails, without any permission trick.
    const QString suffix = QStringLiteral("/Dravik/configinfo.ini");
    // The suffix has 22 characters, which leaves 4071 for the folder. Sizes count QString
    // characters and equal bytes only while the path is ASCII.
    const int folderLength = 4093 - suffix.size(); // the file's path: 4093 bytes, its ".lock": 4098 > 4095
    QString deep = m_home.path();
    // Each round adds a slash and at most 200 letters, as a single name may not exceed 255 bytes.
    // From a home of 20 characters, 20 full rounds reach 4040, and the last adds a slash and 30
    // letters to make 4071.
    while (deep.size() + 1 < folderLength)
        deep += QLatin1Char('/') + QString(qMin(200, folderLength - deep.size() - 1), QLatin1Char('d'));
    ASSERT_EQ(deep.size(), folderLength);
    ASSERT_TRUE(QDir().mkpath(deep + QStringLiteral("/Dravik")));
    // Must come before the ConfigInfo is built, or it would look in the fixture's folder instead
    // of the deep one.
    qputenv("XDG_DATA_HOME", deep.toUtf8());
    const QString path = deep + suffix;
    // The CRLF endings and the comment line would not survive a rewrite by QSettings here, so
    // equal bytes prove that the file was not touched.
    const QByteArray oldBytes = "[language]\r\nlanguage=french\r\n; kept as it was\r\n";
    writeFile(path, oldBytes);

    ConfigInfo config;
    // Shows that reading works at this path length, so the failure below belongs to the save
    // alone.
    ASSERT_EQ(config.getLanguage(), QStringLiteral("french"));
    // Starts after loading, so the one warning counted below comes from the setter.
    MessageCapture capture;
    config.setLanguage(QStringLiteral("korean"));
    EXPECT_EQ(readFile(path), oldBytes);
    EXPECT_EQ(config.getLanguage(), QStringLiteral("korean")) << "memory keeps the value";
    ASSERT_EQ(capture.warnings().size(), 1);
    EXPECT_TRUE(capture.warnings().first().contains(QLatin1String("not saved")));
}

TEST_F(ConfigInfoTest, BlockedDataFolderSkipsTheSaveWithAWarning)
{
    // A plain file under the folder's name keeps the folder from being created.
    writeFile(m_home.path() + QStringLiteral("/Dravik"), "a file where the data folder belongs");
    ConfigInfo config;
    MessageCapture capture;
    config.setIpAddress(QStringLiteral("192.0.2.9"));
    EXPECT_EQ(config.getIpAddress(), QStringLiteral("192.0.2.9"));
    EXPECT_EQ(capture.warnings().size(), 1);
    // The blocking file is still the sole entry, so the failed save left nothing else behind in
    // the data home.
    EXPECT_EQ(QDir(m_home.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"Dravik"});
}

TEST_F(ConfigInfoTest, ConcurrentGettersAndSettersStayConsistent)
{
    ConfigInfo config;
    std::vector<std::thread> threads;
    for (int writer = 0; writer < 4; ++writer) {
        threads.emplace_back([&config, writer] {
            for (int i = 0; i < 25; ++i) {
                // Equal width and height let a reader spot a half-written size: writer 2 at step 7
                // stores 2007 by 2007, and a mix with another writer's value would differ.
                config.setGeometry(QSize(writer * 1000 + i, writer * 1000 + i));
                config.setIpAddress(QStringLiteral("198.51.100.%1").arg(writer));
            }
        });
    }
    for (int reader = 0; reader < 4; ++reader) {
        threads.emplace_back([&config] {
            for (int i = 0; i < 200; ++i) {
                const QSize size = config.getGeometry();
                EXPECT_EQ(size.width(), size.height()) << "a torn size";
                // Empty is allowed because a reader may run before the first setter does.
                EXPECT_TRUE(config.getIpAddress().isEmpty() || config.getIpAddress().startsWith("198.51.100."));
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    // Built after all threads are joined, so nothing changes during the comparison. A save that
    // wrote older values after a newer one would show up here as a difference.
    const ConfigInfo reread;
    EXPECT_EQ(reread.getGeometry(), config.getGeometry()) << "the last save holds the last values";
    EXPECT_EQ(reread.getIpAddress(), config.getIpAddress());
}

} // namespace
