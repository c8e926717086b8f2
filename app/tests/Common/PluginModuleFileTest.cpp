// A damaged module beside the program (a broken copy, a full disk during an update) is refused as
// one that cannot be loaded, before the loader could fault on it, so the page that wanted it says
// so instead of the program dying.

#include "Common/PluginModuleFile.h"
#include "Common/AlgorithmModules.h"
#include "Common/Cloud/CloudClient.h"
#include "Common/PluginModule.h"
#include "DeviceManage/VideoLibraryPlugin.h"
#include "UI/Common/MediaBackend.h"
#include "UI/HelpPage/pdfloader/PdfDocument.h"

#include "calorix/testsupport/OddPaths.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <elf.h>

#include <cstring>
#include <functional>

namespace calorix::apptest {
namespace {

struct ModuleEntry {
    const char* module;
    const char* entry;
};

const ModuleEntry kModules[] = {
    {kVideoLibrariesModule, kVideoLibrariesEntry},
    {kPdfDocumentModule, kPdfDocumentEntry},
    {kMediaBackendModule, kMediaBackendEntry},
    {kCloudClientModule, kCloudClientEntry},
    {"libcalorix_keychain_store.so", "calorixKeychainCredentialStore"},
    {kContouraModule, "GetContour"},
    {kFusiqModule, "Fusiq"},
    {kScalvoModule, "ArithProcessFuncY8"},
    {kSeamoraModule, "Y16Seamora"},
};

struct Damage {
    const char* name;
    std::function<QByteArray(QByteArray)> apply;
};

QByteArray cutTo(const QByteArray& bytes, int percent)
{
    return bytes.left(int(qint64(bytes.size()) * percent / 100));
}

const Damage kDamages[] = {
    {"cut to 2 %", [](QByteArray bytes) { return cutTo(bytes, 2); }},
    {"cut to 33 %", [](QByteArray bytes) { return cutTo(bytes, 33); }},
    {"cut to 90 %", [](QByteArray bytes) { return cutTo(bytes, 90); }},
    {"program headers placed past the end",
     [](QByteArray bytes) {
         Elf64_Ehdr header;
         std::memcpy(&header, bytes.constData(), sizeof header);
         header.e_phoff = Elf64_Off(bytes.size()) - sizeof(Elf64_Phdr);
         header.e_phnum = 200;
         std::memcpy(bytes.data(), &header, sizeof header);
         return bytes;
     }},
};

// 1 when the module in folder is refused with a reason, 0 when it gave its entry, -1 when refused
// without one; in a child, so that a module that faults in the loader fails this test only.
std::optional<int64_t> resolveInChild(const QString& folder, const ModuleEntry& module)
{
    return testsupport::callInChild(
        [&] {
            if (resolvePluginEntry({folder}, module.module, module.entry))
                return int64_t(0);
            return pluginModuleFailure(module.module).contains(QStringLiteral("cannot be used")) ? int64_t(1)
                                                                                                 : int64_t(-1);
        },
        std::chrono::seconds(60));
}

TEST(PluginModuleFile, EveryDamagedModuleIsRefusedAsOneThatCannotBeLoaded)
{
    const QString program = QCoreApplication::applicationDirPath();
    for (const ModuleEntry& module : kModules) {
        SCOPED_TRACE(module.module);
        QFile built(program + QLatin1Char('/') + QLatin1String(module.module));
        ASSERT_TRUE(built.open(QIODevice::ReadOnly));
        const QByteArray whole = built.readAll();
        EXPECT_EQ(pluginModuleFileDamage(built.fileName()), QString());

        QTemporaryDir folder;
        QFile copy(folder.filePath(QLatin1String(module.module)));
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly) && copy.write(whole) == whole.size());
        copy.close();
        EXPECT_EQ(resolveInChild(folder.path(), module), 0) << "a whole copy loads";
        for (const Damage& damage : kDamages) {
            SCOPED_TRACE(damage.name);
            ASSERT_TRUE(copy.open(QIODevice::WriteOnly | QIODevice::Truncate));
            const QByteArray damaged = damage.apply(whole);
            ASSERT_EQ(copy.write(damaged), damaged.size());
            copy.close();
            EXPECT_NE(pluginModuleFileDamage(copy.fileName()), QString());
            EXPECT_EQ(resolveInChild(folder.path(), module), 1);
        }
    }
}

} // namespace
} // namespace calorix::apptest
