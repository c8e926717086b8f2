// A damaged module beside the program (a broken copy, a full disk during an update, a failing
// disk) is refused as one that cannot be loaded, before the loader could fault on it, so the page
// that wanted it says so instead of the program dying: a file cut short or with damaged headers by
// its headers, a file damaged inside with its headers intact by the digest the build recorded.

#include "Common/Modules/PluginModuleFile.h"
#include "Common/Camera/CameraExchange.h"
#include "Common/Cloud/CloudClient.h"
#include "Common/Modules/AlgorithmModules.h"
#include "Common/Modules/PluginModule.h"
#include "Common/Modules/PluginModuleDigest.h"
#include "DeviceManage/VideoLibraryPlugin.h"
#include "ReportDocument/ReportWriters.h"
#include "UI/Common/MediaBackend.h"
#include "UI/Common/PagePrinting.h"
#include "UI/HelpPage/pdfloader/PdfDocument.h"
#include "UI/Import/FtpClientBackend.h"

#include "AppTestSupport.h"
#include "calorix/testsupport/OddPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <elf.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <vector>

namespace calorix::apptest {
namespace {

struct ModuleEntry {
    const char* module;
    const char* entry;
};

// Every file the program loads through the plugin loader: the nine modules and the four picture
// algorithm libraries.
const ModuleEntry kModules[] = {
    {kVideoLibrariesModule, kVideoLibrariesEntry},
    {kPdfDocumentModule, kPdfDocumentEntry},
    {kMediaBackendModule, kMediaBackendEntry},
    {kCloudClientModule, kCloudClientEntry},
    {"libcalorix_keychain_store.so", "calorixKeychainCredentialStore"},
    {kCameraExchangeModule, kCameraExchangeEntry},
    {kFtpClientModule, kFtpClientEntry},
    {reportwriters::kModule, reportwriters::kPdfEntry},
    {kPagePrinterModule, kPagePrinterEntry},
    {kContouraModule, "GetContour"},
    {kFusiqModule, "Fusiq"},
    {kScalvoModule, "ArithProcessFuncY8"},
    {kSeamoraModule, "Y16Seamora"},
};

struct Damage {
    const char* name;
    // Whether the headers still look whole: only the digest can tell then.
    bool keepsHeaders;
    std::function<QByteArray(QByteArray)> apply;
};

QByteArray cutTo(const QByteArray& bytes, int percent)
{
    return bytes.left(int(qint64(bytes.size()) * percent / 100));
}

std::vector<Elf64_Phdr> programHeaders(const QByteArray& bytes)
{
    Elf64_Ehdr header;
    std::memcpy(&header, bytes.constData(), sizeof header);
    std::vector<Elf64_Phdr> segments(header.e_phnum);
    std::memcpy(segments.data(), bytes.constData() + header.e_phoff, segments.size() * sizeof(Elf64_Phdr));
    return segments;
}

// Overwrites up to most bytes of the first segment that is picks, in the file, leaving the ELF
// header, the program headers and the section header table as they were.
QByteArray overwriteSegment(QByteArray bytes, const std::function<bool(const Elf64_Phdr&)>& picks, qint64 most)
{
    Elf64_Ehdr header;
    std::memcpy(&header, bytes.constData(), sizeof header);
    const qint64 headersEnd = qint64(header.e_phoff + header.e_phnum * sizeof(Elf64_Phdr));
    const qint64 sectionsStart = header.e_shoff != 0 ? qint64(header.e_shoff) : bytes.size();
    for (const Elf64_Phdr& segment : programHeaders(bytes)) {
        if (!picks(segment) || segment.p_filesz == 0)
            continue;
        const qint64 from = std::max(qint64(segment.p_offset), headersEnd);
        const qint64 to = std::min({qint64(segment.p_offset + segment.p_filesz), from + most, sectionsStart});
        for (qint64 at = from; at < to; ++at)
            bytes[int(at)] = char(0xa5 ^ (at & 0xff));
        return bytes;
    }
    ADD_FAILURE() << "no such segment";
    return bytes;
}

const Damage kDamages[] = {
    {"cut to 2 %", false, [](QByteArray bytes) { return cutTo(bytes, 2); }},
    {"cut to 33 %", false, [](QByteArray bytes) { return cutTo(bytes, 33); }},
    {"cut to 90 %", false, [](QByteArray bytes) { return cutTo(bytes, 90); }},
    {"program headers placed past the end", false,
     [](QByteArray bytes) {
         Elf64_Ehdr header;
         std::memcpy(&header, bytes.constData(), sizeof header);
         header.e_phoff = Elf64_Off(bytes.size()) - sizeof(Elf64_Phdr);
         header.e_phnum = 200;
         std::memcpy(bytes.data(), &header, sizeof header);
         return bytes;
     }},
    {"dynamic section overwritten", true,
     [](QByteArray bytes) {
         return overwriteSegment(
             bytes, [](const Elf64_Phdr& segment) { return segment.p_type == PT_DYNAMIC; }, bytes.size());
     }},
    {"64 KB of code overwritten", true,
     [](QByteArray bytes) {
         return overwriteSegment(
             bytes, [](const Elf64_Phdr& segment) { return segment.p_type == PT_LOAD && (segment.p_flags & PF_X); },
             64 * 1024);
     }},
    {"data overwritten", true,
     [](QByteArray bytes) {
         return overwriteSegment(
             bytes, [](const Elf64_Phdr& segment) { return segment.p_type == PT_LOAD && (segment.p_flags & PF_W); },
             bytes.size());
     }},
    {"one byte of code changed", true,
     [](QByteArray bytes) {
         return overwriteSegment(
             bytes, [](const Elf64_Phdr& segment) { return segment.p_type == PT_LOAD && (segment.p_flags & PF_X); }, 1);
     }},
};

// 1 when the module in folder is refused as missing, with the reason that it cannot be used, 0
// when it gave its entry, -1 when refused otherwise; in a child, so that a module that faults in
// the loader fails this test only.
std::optional<int64_t> resolveInChild(const QString& folder, const ModuleEntry& module,
                                      std::chrono::seconds limit = std::chrono::seconds(60))
{
    return testsupport::callInChild(
        [&] {
            if (resolvePluginEntry({folder}, module.module, module.entry))
                return int64_t(0);
            const bool cannotBeUsed = pluginModuleFailure(module.module).contains(QStringLiteral("cannot be used"));
            return cannotBeUsed && isPluginModuleMissing(module.module) ? int64_t(1) : int64_t(-1);
        },
        limit);
}

TEST(PluginModuleFile, EveryDamagedModuleIsRefusedAsOneThatCannotBeLoaded)
{
    const QString program = QCoreApplication::applicationDirPath();
    for (const ModuleEntry& module : kModules) {
        SCOPED_TRACE(module.module);
        const QString built = program + QLatin1Char('/') + QLatin1String(module.module);
        const QByteArray whole = readFile(built);
        ASSERT_FALSE(whole.isEmpty());
        EXPECT_EQ(pluginModuleFileDamage(built), QString());
        EXPECT_EQ(pluginModuleDigestMismatch(built), QString());

        QTemporaryDir folder;
        copyPluginModule(program, folder.path(), module.module);
        const QString copy = folder.filePath(QLatin1String(module.module));
        EXPECT_EQ(resolveInChild(folder.path(), module), 0) << "a whole copy loads";
        for (const Damage& damage : kDamages) {
            SCOPED_TRACE(damage.name);
            const QByteArray damaged = damage.apply(whole);
            ASSERT_NE(damaged, whole);
            writeFile(copy, damaged);
            EXPECT_EQ(pluginModuleFileDamage(copy).isEmpty(), damage.keepsHeaders)
                << pluginModuleFileDamage(copy).toStdString();
            EXPECT_NE(pluginModuleDigestMismatch(copy), QString());
            EXPECT_EQ(resolveInChild(folder.path(), module), 1);
        }
    }
}

// A library of ours that a module loads from its folder is checked with it: the loader would load
// it with the module, and fault in it the same way.
TEST(PluginModuleFile, AModuleIsRefusedWhenALibraryItLoadsIsDamaged)
{
    const QString program = QCoreApplication::applicationDirPath();
    for (const ModuleEntry& module : {kModules[0], kModules[3]}) {
        SCOPED_TRACE(module.module);
        QTemporaryDir folder;
        copyPluginModule(program, folder.path(), module.module);
        const QVector<PluginModuleDigest> files =
            parsePluginModuleDigests(readFile(folder.filePath(QLatin1String(module.module) + ".sha256")));
        ASSERT_GE(files.size(), 2) << "the module loads a library of ours";
        const QString library = folder.filePath(files.last().fileName);
        writeFile(library, kDamages[5].apply(readFile(library)));
        const QString mismatch = pluginModuleDigestMismatch(folder.filePath(QLatin1String(module.module)));
        EXPECT_TRUE(mismatch.contains(files.last().fileName)) << mismatch.toStdString();
        EXPECT_EQ(resolveInChild(folder.path(), module), 1);
    }
}

// Without its digest, or with one that does not name it, a module is not taken for whole.
TEST(PluginModuleFile, AModuleWithoutItsDigestIsRefused)
{
    const QString program = QCoreApplication::applicationDirPath();
    const ModuleEntry module = kModules[1];
    const QString digestName = QLatin1String(module.module) + QStringLiteral(".sha256");
    const struct {
        const char* name;
        std::function<void(const QString& folder)> apply;
    } cases[] = {
        {"no digest", [&](const QString& folder) { QFile::remove(folder + QLatin1Char('/') + digestName); }},
        {"an empty digest", [&](const QString& folder) { writeFile(folder + QLatin1Char('/') + digestName, {}); }},
        {"another file's digest",
         [&](const QString& folder) {
             writeFile(folder + QLatin1Char('/') + digestName,
                       readFile(program + QLatin1Char('/') + QLatin1String(kPagePrinterModule) + ".sha256"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        copyPluginModule(program, folder.path(), module.module);
        c.apply(folder.path());
        EXPECT_TRUE(pluginModuleDigestMismatch(folder.filePath(QLatin1String(module.module)))
                        .contains(QStringLiteral("digest")));
        EXPECT_EQ(resolveInChild(folder.path(), module), 1);
    }
}

// A module, its digest or a library its digest names that is no regular file is refused before it is
// opened: a FIFO would hold the open until a writer comes, a device would be read for ever. The
// reader's limit is far below the time a blocked open would take.
TEST(PluginModuleFile, AModuleWhoseFilesAreNotRegularFilesIsRefusedAtOnce)
{
    const QString program = QCoreApplication::applicationDirPath();
    const ModuleEntry module = kModules[0];
    const QVector<PluginModuleDigest> files =
        parsePluginModuleDigests(readFile(program + QLatin1Char('/') + QLatin1String(module.module) + ".sha256"));
    ASSERT_GE(files.size(), 2) << "the module loads a library of ours";
    const QString targets[] = {QLatin1String(module.module), QLatin1String(module.module) + QStringLiteral(".sha256"),
                               files.last().fileName};
    const struct {
        const char* name;
        std::function<bool(const QString& path)> make;
    } kinds[] = {
        {"a FIFO", [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }},
        {"a folder", [](const QString& path) { return QDir().mkdir(path); }},
        {"a device", [](const QString& path) { return QFile::link(QStringLiteral("/dev/zero"), path); }},
    };
    for (const QString& target : targets) {
        for (const auto& kind : kinds) {
            SCOPED_TRACE(target.toStdString() + " as " + kind.name);
            QTemporaryDir folder;
            copyPluginModule(program, folder.path(), module.module);
            const QString path = folder.filePath(target);
            ASSERT_TRUE(QFile::remove(path));
            ASSERT_TRUE(kind.make(path));
            EXPECT_EQ(resolveInChild(folder.path(), module, std::chrono::seconds(20)), 1);
        }
    }
}

TEST(PluginModuleFile, DigestFilesAreReadAsSha256sumWritesThemAndNothingElse)
{
    const QByteArray sha = QByteArray(64, 'a');
    const struct {
        QByteArray text;
        int lines;
    } cases[] = {
        {sha + "  libmodule.so\n", 1},
        {sha + "  libmodule.so", 1},
        {sha + " *libmodule.so\n" + QByteArray(64, '0') + "  libOrvelThermometry.so.1\n", 2},
        {"", 0},
        {"\n", 0},
        {sha + " libmodule.so\n", 0},
        {sha + "\tlibmodule.so\n", 0},
        {QByteArray(64, 'A') + "  libmodule.so\n", 0},
        {QByteArray(63, 'a') + "  libmodule.so\n", 0},
        {sha + "  \n", 0},
        {sha + "  ../libmodule.so\n", 0},
        {sha + "  /usr/lib/libmodule.so\n", 0},
        {sha + "  ..\n", 0},
        {sha + "  lib\x01module.so\n", 0},
        {sha + "  libmodule.so\n\n" + sha + "  libother.so\n", 0},
        {(sha + "  libmodule.so\n").repeated(64), 64},
        {(sha + "  libmodule.so\n").repeated(65), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QVector<PluginModuleDigest> digests = parsePluginModuleDigests(c.text);
        EXPECT_EQ(digests.size(), c.lines);
        if (!digests.isEmpty()) {
            EXPECT_EQ(digests.first().sha256, sha);
            EXPECT_EQ(digests.first().fileName, QStringLiteral("libmodule.so"));
        }
    }
}

} // namespace
} // namespace calorix::apptest
