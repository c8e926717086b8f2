/*
 * Keeps one role per thread in thread-local storage, so a mark touches only the thread that makes
 * it, and a thread that has not marked itself counts as the caller's.
 */
#include "LibraryThread.h"

#include "calorix/common/Thread.h"

namespace calorix::livestream {

namespace {

enum class ThreadRole { Caller, Stream, SelfClose };

thread_local ThreadRole t_threadRole = ThreadRole::Caller;

} // namespace

void markStreamThread(const char* name)
{
    t_threadRole = ThreadRole::Stream;
    setCurrentThreadName(name);
}

void markSelfCloseThread()
{
    t_threadRole = ThreadRole::SelfClose;
    setCurrentThreadName("self close");
}

bool isStreamThread()
{
    return t_threadRole == ThreadRole::Stream;
}

bool isLibraryThread()
{
    return t_threadRole != ThreadRole::Caller;
}

} // namespace calorix::livestream
