// The program as a user installs it: cmake --install into a fresh prefix, then the installed
// program, started offscreen with a fresh home and nothing of the build tree on its library path,
// opens a picture, plays a video and shows Help, walked through its window by the window driver
// (testsupport/windowdriver), and its log tells what happened.

#include "NeedsFuse.h"
#include "RecordedVideoFiles.h"

#include "Common/Camera/CameraExchange.h"
#include "Common/Cloud/CloudClient.h"
#include "Common/Modules/AlgorithmModules.h"
#include "Common/Modules/PluginModuleDigest.h"
#include "DeviceManage/VideoLibraryPlugin.h"
#include "ReportDocument/ReportWriters.h"
#include "UI/Common/MediaBackend.h"
#include "UI/Common/PagePrinting.h"
#include "UI/HelpPage/pdfloader/PdfDocument.h"
#include "UI/Import/FtpClientBackend.h"

#include "calorix/testsupport/GridPictureFixtures.h"
#include "calorix/testsupport/TempDir.h"
#include "calorix/testsupport/TreePaths.h"
#include "calorix_version.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <elf.h>

#include <cstring>

namespace {

using calorix::testsupport::TempDir;

QString qPath(const TempDir& folder, const char* name)
{
    return QString::fromStdString(folder.filePath(name));
}

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

class InstalledProgramTest : public testing::Test {
protected:
    // One installation for the whole suite.
    static void SetUpTestSuite()
    {
        s_root = new TempDir;
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral(CALORIX_CMAKE_COMMAND),
                      {QStringLiteral("--install"), QString::fromStdString(calorix::testsupport::buildFolder()),
                       QStringLiteral("--prefix"), prefix()});
        const bool finished = install.waitForFinished(120000);
        s_installLog = QString::fromUtf8(install.readAll());
        s_isInstalled = finished && install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0;
    }
    static void TearDownTestSuite()
    {
        delete s_root;
        s_root = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(s_isInstalled) << s_installLog.toStdString(); }

    static QString prefix() { return qPath(*s_root, "prefix"); }

    // With CALORIX_INSTALLED_WALK_SHOTS naming a folder, a walk leaves pictures of what it saw
    // there, and the log, for a person to look at.
    static QString shot(const char* widget, const char* name)
    {
        const QString shots = qEnvironmentVariable("CALORIX_INSTALLED_WALK_SHOTS");
        return shots.isEmpty()
                   ? QString()
                   : QStringLiteral("shot %1 %2/%3.png\n").arg(QLatin1String(widget), shots, QLatin1String(name));
    }

    struct Walk {
        bool hasRun = false;
        QString log;
    };

    // A fresh home for the installed program: its folders made, and where its log will be (the
    // log's folder is named after the edition); empty when that cannot be told.
    static QString makeHome(const TempDir& home)
    {
        for (const char* folder : {"home", "data", "config", "cache", "run", "tmp"})
            EXPECT_TRUE(QDir().mkpath(qPath(home, folder)));
        QFile::setPermissions(qPath(home, "run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcess probe;
        probe.start(prefix() + QStringLiteral("/bin/Calorix"), {QStringLiteral("--help")});
        EXPECT_TRUE(probe.waitForFinished(30000));
        const QString usage = QString::fromUtf8(probe.readAllStandardOutput());
        const QRegularExpressionMatch folder =
            QRegularExpression(QStringLiteral("~/\\.local/share/([^/]+)/")).match(usage);
        EXPECT_TRUE(folder.hasMatch()) << usage.toStdString();
        if (!folder.hasMatch())
            return QString();
        return qPath(home, "data") + QLatin1Char('/') + folder.captured(1) + QStringLiteral("/logs/QX17B.log");
    }

    // The installed program, offscreen in home, walking the script at scriptPath and reporting to
    // reportPath; not started yet.
    static void prepareProgram(QProcess& program, const TempDir& home, const QString& scriptPath,
                               const QString& reportPath)
    {
        const QString dataFolder = qPath(home, "data");
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        environment.insert(QStringLiteral("HOME"), qPath(home, "home"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataFolder);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), qPath(home, "config"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), qPath(home, "cache"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), qPath(home, "run"));
        environment.insert(QStringLiteral("TMPDIR"), qPath(home, "tmp"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QStringLiteral("disabled:"));
        environment.insert(QStringLiteral("QT_PLUGIN_PATH"),
                           QString::fromStdString(calorix::testsupport::buildPath("plugins")));
        environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("calorixwindowdriver"));
        environment.insert(QStringLiteral("CALORIX_WINDOW_DRIVER_SCRIPT"), scriptPath);
        environment.insert(QStringLiteral("CALORIX_WINDOW_DRIVER_REPORT"), reportPath);
        for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "TSAN_OPTIONS", "UBSAN_OPTIONS"}) {
            if (qEnvironmentVariableIsSet(name))
                environment.insert(QLatin1String(name), qEnvironmentVariable(name));
        }
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(qPath(home, "tmp"));
        program.setProgram(prefix() + QStringLiteral("/bin/Calorix"));
    }

    static bool writeScript(const QString& path, const QString& script)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(script.toUtf8()) == script.toUtf8().size();
    }

    // Starts the installed program offscreen with a fresh home and walks script (in which %4, when
    // there, names the log) to its end; the program must end by itself with 0.
    static Walk walkInstalledProgram(QString script)
    {
        Walk walk;
        TempDir home;
        const QString log = makeHome(home);
        if (log.isEmpty())
            return walk;
        const QString scriptPath = qPath(home, "walk.txt");
        const QString reportPath = qPath(home, "report.txt");
        if (script.contains(QStringLiteral("%4")))
            script = script.arg(log);
        EXPECT_TRUE(writeScript(scriptPath, script));

        QProcess program;
        prepareProgram(program, home, scriptPath, reportPath);
        program.start();
        const bool ended = program.waitForFinished(240000);
        if (!ended)
            program.kill();
        const QString report = readText(reportPath);
        const QString output = QString::fromUtf8(program.readAllStandardError());
        walk.log = readText(log);
        const QString shots = qEnvironmentVariable("CALORIX_INSTALLED_WALK_SHOTS");
        if (!shots.isEmpty()) {
            QFile::remove(shots + QStringLiteral("/installed-QX17B.log"));
            QFile::copy(log, shots + QStringLiteral("/installed-QX17B.log"));
        }
        EXPECT_TRUE(ended) << report.toStdString() << output.toStdString();
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << output.toStdString();
        EXPECT_EQ(program.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(report.endsWith(QStringLiteral("OK click btnExit\nDONE\n")))
            << report.toStdString() << output.toStdString();
        walk.hasRun = ended && program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0;
        return walk;
    }

    static TempDir* s_root;
    static bool s_isInstalled;
    static QString s_installLog;
};

TempDir* InstalledProgramTest::s_root = nullptr;
bool InstalledProgramTest::s_isInstalled = false;
QString InstalledProgramTest::s_installLog;

TEST_F(InstalledProgramTest, EveryInstalledProgramAndLibraryFindsWhatItLinks)
{
    QStringList binaries;
    for (const char* folder : {"bin", "lib/calorix"}) {
        QDirIterator files(prefix() + QLatin1Char('/') + QLatin1String(folder), QDir::Files);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            if (file.open(QIODevice::ReadOnly) && file.read(4) == QByteArray("\x7f"
                                                                             "ELF"))
                binaries << path;
        }
    }
    // The program, the fourteen libraries, the modules.
    EXPECT_GE(binaries.size(), 20) << binaries.join('\n').toStdString();
    // The modules loaded at first use, where the installed program looks for them.
    for (const char* module :
         {kCameraExchangeModule, kFtpClientModule, kPagePrinterModule, reportwriters::kModule, kPdfDocumentModule}) {
        EXPECT_TRUE(binaries.contains(prefix() + QStringLiteral("/lib/calorix/") + QLatin1String(module))) << module;
    }
    // Each file the program loads on first use, with the digest it is checked against before.
    for (const char* module :
         {kVideoLibrariesModule, kCameraExchangeModule, kFtpClientModule, kPagePrinterModule, reportwriters::kModule,
          kPdfDocumentModule, kMediaBackendModule, kCloudClientModule, "libcalorix_keychain_store.so", kContouraModule,
          kFusiqModule, kScalvoModule, kSeamoraModule}) {
        EXPECT_EQ(pluginModuleDigestMismatch(prefix() + QStringLiteral("/lib/calorix/") + QLatin1String(module)),
                  QString())
            << module;
    }
    for (const QString& binary : binaries) {
        QProcess ldd;
        ldd.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("LD_LIBRARY_PATH"));
        ldd.setProcessEnvironment(environment);
        ldd.start(QStringLiteral("ldd"), {binary});
        ASSERT_TRUE(ldd.waitForFinished(30000));
        const QString output = QString::fromUtf8(ldd.readAll());
        EXPECT_FALSE(output.contains(QStringLiteral("not found"))) << binary.toStdString() << "\n"
                                                                   << output.toStdString();
        EXPECT_FALSE(output.contains(QString::fromStdString(calorix::testsupport::buildFolder())))
            << binary.toStdString() << " loads from the build";
    }
    const QString share = prefix() + QStringLiteral("/share/calorix/");
    for (const char* file : {"log_conf.properties", "readme/DravikUserManual.pdf", "readme/english.txt",
                             "readme/schinese.txt", "template/builtin_1_cover.ovt"}) {
        EXPECT_TRUE(QFileInfo(share + QLatin1String(file)).isFile()) << file;
    }
}

TEST_F(InstalledProgramTest, OpensAPictureAVideoAndHelpAndLogsWhatASupportPersonNeeds)
{
    TempDir files;
    const QString picture =
        calorix::testsupport::writeGridPicture(files, "picture.jpg", calorix::testsupport::GridPictureRecipe{});
    const QString video = QString::fromStdString(calorix::apptest::writeInfraredMp4(files, "video.mp4", 50));
    ASSERT_FALSE(video.isEmpty());
    const QString script = QStringLiteral("timeout 120\n"
                                          "wait btnImageAnalyse\n"
                                          "click btnImageAnalyse\n"
                                          "click btnImageInput\n"
                                          "choose %1\n"
                                          "text tb_labelImageName picture.jpg\n") +
                           shot("MainWindow", "installed-picture") +
                           QStringLiteral("click btnVideoAnalyse\n"
                                          "click btnOpenRecord\n"
                                          "choose %2\n"
                                          "text labelVideoInfo video.mp4\n"
                                          "advances sliderPlayTime\n") +
                           shot("MainWindow", "installed-video") +
                           QStringLiteral("click btnHelp\n"
                                          "text hpis_textIterationLog Calorix %3\n") +
                           shot("HelpPage", "installed-help") +
                           QStringLiteral("click btnClose\n"
                                          "idle 1500 %4\n"
                                          "click btnExit\n");
    const Walk walk = walkInstalledProgram(script.arg(picture, video, QStringLiteral(CALORIX_VERSION_STRING)));
    ASSERT_TRUE(walk.hasRun);

    // What a support person reads, in order.
    const QStringList expected{
        QStringLiteral("] Calorix %1 (edition ").arg(QStringLiteral(CALORIX_VERSION_STRING)),
        QStringLiteral("] picture opened: ") + picture + QStringLiteral("  \n"),
        QStringLiteral("] video opened: ") + video + QStringLiteral("  \n"),
        QStringLiteral("] Calorix ends with exit code 0  \n"),
    };
    int from = 0;
    for (const QString& line : expected) {
        const int at = walk.log.indexOf(line, from);
        EXPECT_GE(at, 0) << "missing in order: " << line.toStdString() << "\nlog:\n" << walk.log.toStdString();
        from = at < 0 ? from : at + int(line.size());
    }
    // The modules load when first needed: the video module on a worker after the first paint (the
    // end waits for it), the cloud client's with the first client, which nothing of this walk makes.
    EXPECT_TRUE(walk.log.contains(QStringLiteral("module loaded: ") + prefix() + QStringLiteral("/lib/calorix/") +
                                  QLatin1String(kVideoLibrariesModule)))
        << walk.log.toStdString();
    EXPECT_FALSE(walk.log.contains(QLatin1String(kCloudClientModule))) << walk.log.toStdString();
}

// A module damaged inside after the install (its dynamic section overwritten, its headers intact)
// used to take the program down a second after start, from the video module's background load. It
// is refused: the program starts, the video page names the file to reinstall, the log says why.
TEST_F(InstalledProgramTest, ADamagedVideoModuleIsRefusedAndThePageSaysWhatToReinstall)
{
    TempDir files;
    const QString video = QString::fromStdString(calorix::apptest::writeInfraredMp4(files, "video.mp4", 10));
    ASSERT_FALSE(video.isEmpty());
    const QString module = prefix() + QStringLiteral("/lib/calorix/") + QLatin1String(kVideoLibrariesModule);
    const QByteArray whole = readBytes(module);
    ASSERT_FALSE(whole.isEmpty());
    QByteArray damaged = whole;
    Elf64_Ehdr header;
    std::memcpy(&header, whole.constData(), sizeof header);
    for (int index = 0; index < header.e_phnum; ++index) {
        Elf64_Phdr segment;
        std::memcpy(&segment, whole.constData() + header.e_phoff + index * sizeof segment, sizeof segment);
        if (segment.p_type == PT_DYNAMIC)
            damaged.replace(int(segment.p_offset), int(segment.p_filesz), QByteArray(int(segment.p_filesz), '\xa5'));
    }
    ASSERT_NE(damaged, whole);
    ASSERT_TRUE(writeBytes(module, damaged));
    const QString script = QStringLiteral("timeout 120\n"
                                          "wait btnVideoAnalyse\n"
                                          "click btnVideoAnalyse\n"
                                          "click btnOpenRecord\n"
                                          "choose %1\n"
                                          "text labelCWBText %2\n") +
                           shot("MainWindow", "installed-damaged-module") +
                           QStringLiteral("click btnCWBConfirm\n"
                                          "click btnExit\n");
    const Walk walk = walkInstalledProgram(script.arg(video, QLatin1String(kVideoLibrariesModule)));
    ASSERT_TRUE(writeBytes(module, whole));
    ASSERT_TRUE(walk.hasRun);
    EXPECT_TRUE(walk.log.contains(
        QStringLiteral("the module %1 cannot be used: %1 is not the file the build made").arg(module)))
        << walk.log.toStdString();
    EXPECT_TRUE(walk.log.contains(QStringLiteral("video refused: ") + video)) << walk.log.toStdString();
}

// A folder on a disk that stopped answering: a mirror of source at mount (FUSE) whose reads of
// "stalled" files block until the folder is let go. Skipped where no FUSE folder can be mounted.
class DeadDiskFolder {
public:
    DeadDiskFolder(const QString& source, const QString& mount) : m_mount(mount)
    {
        m_peer.setProcessChannelMode(QProcess::MergedChannels);
        m_peer.start(QStringLiteral("/usr/bin/python3"),
                     {QString::fromStdString(calorix::testsupport::sourcePath("testsupport/peers/dead_disk_folder.py")),
                      source, mount});
        while (!m_isMounted && m_peer.waitForReadyRead(30000)) {
            while (m_peer.canReadLine()) {
                const QByteArray line = m_peer.readLine();
                m_output += QString::fromUtf8(line);
                m_isMounted = m_isMounted || line.trimmed() == "mounted";
            }
        }
    }
    ~DeadDiskFolder()
    {
        // The blocked reads answer, the mirror goes, and the peer with it.
        m_peer.closeWriteChannel();
        QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_mount});
        if (!m_peer.waitForFinished(10000))
            m_peer.kill();
        m_peer.waitForFinished(10000);
    }
    bool isMounted() const { return m_isMounted; }
    // What the peer said so far: "stalled <path>" for each read it holds, or why it cannot mount.
    QString output()
    {
        // What the pipe holds: the peer writes each line at once, long before it is asked for.
        while (m_peer.waitForReadyRead(100))
            m_output += QString::fromUtf8(m_peer.readAll());
        m_output += QString::fromUtf8(m_peer.readAll());
        return m_output;
    }

private:
    QString m_mount;
    QProcess m_peer;
    QString m_output;
    bool m_isMounted = false;
};

// A close while a read of a user's file is stuck in the kernel (its disk stopped answering) ends
// the program within a few seconds, without waiting for that read: a picture being opened, and a
// folder's thumbnails, read on a pool thread the end used to wait for. The single-instance channel
// goes first, so a second start from then on shows its own window instead of handing over to the
// program that is ending.
TEST_F(InstalledProgramTest, ACloseWithAReadStuckEndsWithinSecondsAndASecondStartShowsItsWindow)
{
    TempDir files;
    const QString source = qPath(files, "source");
    const QString mount = qPath(files, "mount");
    ASSERT_TRUE(QDir().mkpath(source + QStringLiteral("/folder")) && QDir().mkpath(mount));
    const QString picture =
        calorix::testsupport::writeGridPicture(files, "picture.jpg", calorix::testsupport::GridPictureRecipe{});
    ASSERT_TRUE(QFile::copy(picture, source + QStringLiteral("/stalled_picture.jpg")));
    for (int i = 1; i <= 8; ++i)
        ASSERT_TRUE(QFile::copy(picture, source + QStringLiteral("/folder/IRI_stalled_%1.jpg").arg(i)));
    DeadDiskFolder disk(source, mount);
    if (!disk.isMounted())
        GTEST_SKIP() << calorix::apptest::kNeedsFuse << disk.output().toStdString();

    const struct {
        const char* entry;
        const char* steps;
    } closes[] = {
        {"a picture being opened", "wait btnImageAnalyse\n"
                                   "click btnImageAnalyse\n"
                                   "click btnImageInput\n"
                                   "choose %1/stalled_picture.jpg\n"
                                   "wait CustomLoadBox\n"},
        // The thumbnails' job reads on while the folder's busy box shows.
        {"a folder's thumbnails", "wait btnFileManager\n"
                                  "click btnFileManager\n"
                                  "wait btn_import\n"
                                  "click btn_import\n"
                                  "choose %1/folder\n"
                                  "wait CustomLoadBox\n"
                                  "pause 1500\n"},
    };
    for (const auto& close : closes) {
        SCOPED_TRACE(close.entry);
        TempDir home;
        const QString log = makeHome(home);
        ASSERT_FALSE(log.isEmpty());
        const QString firstReport = qPath(home, "first-report.txt");
        ASSERT_TRUE(writeScript(qPath(home, "first.txt"), QStringLiteral("timeout 120\n") +
                                                              QString::fromLatin1(close.steps).arg(mount) +
                                                              QStringLiteral("click btnExit\n")));
        ASSERT_TRUE(writeScript(qPath(home, "second.txt"), QStringLiteral("timeout 120\n"
                                                                          "wait btnImageAnalyse\n"
                                                                          "click btnExit\n")));
        const int stallsBefore = disk.output().count(QStringLiteral("stalled "));
        QProcess first;
        prepareProgram(first, home, qPath(home, "first.txt"), firstReport);
        first.start();
        while (!readText(firstReport).contains(QStringLiteral("OK click btnExit")) && !first.waitForFinished(50)) {
        }
        ASSERT_TRUE(readText(firstReport).contains(QStringLiteral("OK click btnExit")))
            << readText(firstReport).toStdString();
        QElapsedTimer sinceTheClose;
        sinceTheClose.start();
        // The channel goes at once, before the end: a start from then on is a program of its own.
        const QString channel = qPath(home, "run") + QStringLiteral("/Calorix");
        while (QFileInfo::exists(channel) && !first.waitForFinished(20)) {
        }

        QProcess second;
        prepareProgram(second, home, qPath(home, "second.txt"), qPath(home, "second-report.txt"));
        second.start();
        const bool firstEnded = first.state() == QProcess::NotRunning || first.waitForFinished(60000);
        const qint64 endMs = sinceTheClose.elapsed();
        const bool secondEnded = second.waitForFinished(180000);
        if (!secondEnded)
            second.kill();
        if (!firstEnded)
            first.kill();

        RecordProperty(close.entry, int(endMs));
        EXPECT_GT(disk.output().count(QStringLiteral("stalled ")), stallsBefore) << "no read reached the dead disk";
        ASSERT_TRUE(firstEnded) << "the program waited for the stuck read";
        EXPECT_LT(endMs, 5000) << "the end took " << endMs << " ms";
        EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(first.exitCode(), 0);
        const QString secondReport = readText(qPath(home, "second-report.txt"));
        EXPECT_TRUE(secondReport.contains(QStringLiteral("OK wait btnImageAnalyse\n")) &&
                    secondReport.endsWith(QStringLiteral("DONE\n")))
            << "the second start showed no window: " << secondReport.toStdString()
            << QString::fromUtf8(second.readAllStandardError()).toStdString();
        EXPECT_EQ(second.exitCode(), 0);
        const QString logText = readText(log);
        EXPECT_TRUE(logText.contains(QStringLiteral("leaving behind"))) << logText.toStdString();
    }
}

} // namespace
