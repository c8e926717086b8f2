/*
 * Compares what an ELF file's headers claim with the file's real size and gives the first
 * disagreement as text. The file is opened through a descriptor already known to be a regular
 * file, then checked in turn: identification, program header table, the range of each segment,
 * section header table. The order matters, since later steps use numbers that earlier ones have
 * bounded. Nothing is kept between calls.
 */
#include "Common/Modules/PluginModuleFile.h"

#include <QFile>
#include <QFileInfo>

#include "calorix/common/RegularFile.h"

#include <elf.h>

#include <cstring>
#include <unistd.h>
#include <vector>

namespace {

#if defined(__x86_64__)
constexpr Elf64_Half kThisMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr Elf64_Half kThisMachine = EM_AARCH64;
#else
#error "no ELF machine code for this processor"
#endif

// Whether offset + count x entrySize bytes lie within size, without overflow.
bool liesWithin(quint64 offset, quint64 count, quint64 entrySize, quint64 size)
{
    // The first test keeps size - offset from wrapping below zero; dividing the room left, rather
    // than multiplying count by entrySize, keeps a huge count from overflowing. With size 100,
    // offset 64 and 56-byte entries, 36 / 56 is 0, so even one entry is refused.
    if (offset > size || (entrySize != 0 && count > (size - offset) / entrySize))
        return false;
    return true;
}

bool readAt(QFile& file, quint64 offset, void* target, quint64 length)
{
    return file.seek(qint64(offset)) && file.read(static_cast<char*>(target), qint64(length)) == qint64(length);
}

} // namespace

bool openRegularPluginFile(QFile& file, const QString& path, QString& failure)
{
    // A FIFO would hold the open until a writer comes, a device may never answer: both are
    // refused before a byte is read.
    calorix::RegularFile regular;
    if (regular.open(QFile::encodeName(path).toStdString()) != calorix::RegularFileResult::Opened) {
        // The refusal is already decided; exists() only chooses the wording.
        failure = QFileInfo::exists(path) ? QStringLiteral("not a regular file, or not readable")
                                          : QStringLiteral("no such file");
        return false;
    }
    // From here the descriptor is this function's to close until QFile takes it: AutoCloseHandle
    // makes file close it later, and a failed open closes it by hand below.
    const int descriptor = regular.release();
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        failure = file.errorString();
        ::close(descriptor);
        return false;
    }
    return true;
}

QString pluginModuleFileDamage(const QString& path)
{
    QFile file;
    QString failure;
    if (!openRegularPluginFile(file, path, failure))
        return QStringLiteral("the file cannot be read (%1)").arg(failure);
    const auto size = quint64(file.size());
    Elf64_Ehdr header;
    if (size < sizeof header || !readAt(file, 0, &header, sizeof header))
        return QStringLiteral("the file is shorter than an ELF header");
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return QStringLiteral("not an ELF file");
    if (header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_ident[EI_DATA] != ELFDATA2LSB ||
        header.e_ident[EI_VERSION] != EV_CURRENT || header.e_type != ET_DYN || header.e_machine != kThisMachine ||
        header.e_ehsize != sizeof(Elf64_Ehdr))
        return QStringLiteral("not a shared object of this machine");
    // PN_XNUM marks a count too large for this field and kept elsewhere; it is refused, not
    // followed. The range is checked before the vector is made, so the table allocated is no
    // larger than the file.
    if (header.e_phentsize != sizeof(Elf64_Phdr) || header.e_phnum == 0 || header.e_phnum == PN_XNUM ||
        !liesWithin(header.e_phoff, header.e_phnum, sizeof(Elf64_Phdr), size))
        return QStringLiteral("the program headers run past the end of the file");
    std::vector<Elf64_Phdr> programHeaders(header.e_phnum);
    if (!readAt(file, header.e_phoff, programHeaders.data(), programHeaders.size() * sizeof(Elf64_Phdr)))
        return QStringLiteral("the program headers cannot be read");
    for (const Elf64_Phdr& segment : programHeaders) {
        // A segment without file bytes, such as one of zeroed data only, has nothing to be cut
        // off, so its offset is not judged.
        if (segment.p_filesz == 0)
            continue;
        if (!liesWithin(segment.p_offset, segment.p_filesz, 1, size))
            return QStringLiteral("a segment runs past the end of the file");
        // The reverse, p_memsz above p_filesz, is normal: the rest is filled with zeros in memory.
        if (segment.p_type == PT_LOAD && segment.p_filesz > segment.p_memsz)
            return QStringLiteral("a segment holds more bytes than it maps");
    }
    // The linker writes the section header table last: a file cut anywhere loses it. The loader
    // does not need it, but a file without its end is not the file that was built.
    if (header.e_shoff != 0 &&
        (header.e_shentsize != sizeof(Elf64_Shdr) ||
         !liesWithin(header.e_shoff, header.e_shnum == 0 ? 1 : header.e_shnum, sizeof(Elf64_Shdr), size)))
        return QStringLiteral("the section headers run past the end of the file");
    return QString();
}
