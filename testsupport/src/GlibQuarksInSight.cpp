#include "calorix/testsupport/GlibQuarksInSight.h"

#if defined(__SANITIZE_ADDRESS__)
#define CALORIX_HAS_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CALORIX_HAS_LEAK_CHECK 1
#endif
#endif

#ifdef CALORIX_HAS_LEAK_CHECK
#include <dlfcn.h>
#include <link.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

// The sanitizer allocator's questions (GCC ships no header for them).
extern "C" int __sanitizer_get_ownership(const volatile void* pointer);
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void* pointer);
#endif

namespace calorix::testsupport {

#ifdef CALORIX_HAS_LEAK_CHECK
namespace {

// GLib's first array of quarks: QUARK_BLOCK_SIZE (2048) string pointers, entry 0 empty.
constexpr std::size_t kFirstQuarkArrayBytes = 2048 * sizeof(char*);

// Held here, in a global LeakSanitizer scans.
const void* volatile g_firstQuarkArray = nullptr;

bool isGlib(const char* name)
{
    return name && std::strstr(name, "/libglib-2.0.so") != nullptr;
}

// The heap block a word of GLib's writable data points to, when it is the first quark array: a
// block of that size whose entry 0 is empty and whose next entries are the first quarks' strings.
const void* quarkArrayAt(std::uintptr_t word, const char* (*quarkToString)(std::uint32_t))
{
    const void* block = reinterpret_cast<const void*>(word);
    if (!block || !__sanitizer_get_ownership(block) || __sanitizer_get_allocated_size(block) != kFirstQuarkArrayBytes)
        return nullptr;
    const char* const* entries = static_cast<const char* const*>(block);
    if (entries[0] != nullptr)
        return nullptr;
    for (std::uint32_t quark = 1; quark <= 3; ++quark) {
        if (entries[quark] == nullptr || entries[quark] != quarkToString(quark))
            return nullptr;
    }
    return block;
}

} // namespace
#endif

void keepGlibQuarksInSight()
{
#ifdef CALORIX_HAS_LEAK_CHECK
    using QuarkToString = const char* (*)(std::uint32_t);
    const auto quarkToString = reinterpret_cast<QuarkToString>(dlsym(RTLD_DEFAULT, "g_quark_to_string"));
    if (!quarkToString || g_firstQuarkArray)
        return;
    struct Search {
        QuarkToString quarkToString;
        const void* found = nullptr;
    } search{quarkToString};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto* search = static_cast<Search*>(data);
            if (!isGlib(info->dlpi_name))
                return 0;
            for (ElfW(Half) index = 0; index < info->dlpi_phnum && !search->found; ++index) {
                const ElfW(Phdr)& header = info->dlpi_phdr[index];
                if (header.p_type != PT_LOAD || !(header.p_flags & PF_W))
                    continue;
                // Data and zero-filled data, word by word.
                const std::uintptr_t start = info->dlpi_addr + header.p_vaddr;
                const std::uintptr_t end = start + header.p_memsz;
                for (std::uintptr_t at = (start + sizeof(void*) - 1) & ~(sizeof(void*) - 1);
                     at + sizeof(void*) <= end && !search->found; at += sizeof(void*))
                    search->found = quarkArrayAt(*reinterpret_cast<const std::uintptr_t*>(at), search->quarkToString);
            }
            return 1;
        },
        &search);
    g_firstQuarkArray = search.found;
#endif
}

} // namespace calorix::testsupport
