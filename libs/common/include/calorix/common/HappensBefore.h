#pragma once

// Hand-overs ThreadSanitizer cannot see (Qt's event queue and locks, OpenCV's pool: libraries built
// without it), announced to it: what a thread did before happensBefore(address) happens before
// what another thread does after a later happensAfter(address). Nothing outside its builds.

#if defined(__SANITIZE_THREAD__)
extern "C" void AnnotateHappensBefore(const char* file, int line, const volatile void* address);
extern "C" void AnnotateHappensAfter(const char* file, int line, const volatile void* address);
#endif

namespace calorix {

inline void happensBefore([[maybe_unused]] const volatile void* address)
{
#if defined(__SANITIZE_THREAD__)
    AnnotateHappensBefore(__FILE__, __LINE__, address);
#endif
}

inline void happensAfter([[maybe_unused]] const volatile void* address)
{
#if defined(__SANITIZE_THREAD__)
    AnnotateHappensAfter(__FILE__, __LINE__, address);
#endif
}

} // namespace calorix
