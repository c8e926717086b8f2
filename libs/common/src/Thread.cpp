/*
 * Names the calling thread, cutting the name to Linux's 15 bytes; null becomes empty.
 */
#include "calorix/common/Thread.h"

#include <cstring>
#include <pthread.h>

namespace calorix {

void setCurrentThreadName(const char* name)
{
    char truncated[16] = {};
    std::strncpy(truncated, name ? name : "", sizeof truncated - 1);
    pthread_setname_np(pthread_self(), truncated);
}

} // namespace calorix
