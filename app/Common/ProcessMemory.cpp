#include "Common/ProcessMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void keepFreedMemoryForReuse()
{
#if defined(__GLIBC__)
    // Blocks below 32 MB (the allocator's largest threshold) come from the heap and are reused
    // there; a fixed threshold also stops it from rising and falling with each picture. Up to
    // 64 MB of freed heap stays with the process, enough for the buffers of a 1280 x 1024 picture
    // and its page; larger pictures (big visible companions) still go back when freed.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
}
