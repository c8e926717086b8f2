// Two threads write one shared BufferPacket with no lock: the second writes only after a relaxed flag
// says the first has written, which orders nothing for ThreadSanitizer. It must report the race: the
// packet announces its queued hand-over only, so no announcement may order plain writes like these,
// and this program's test fails if one does.

#include "DeviceManage/BufferPacket.h"

#include <atomic>
#include <thread>

int main()
{
    const quint16 first[4] = {1, 2, 3, 4};
    const quint16 second[4] = {5, 6, 7, 8};
    BufferPacket shared;
    std::atomic<bool> written{false};
    std::thread writer([&] {
        shared = BufferPacket(first, 4);
        written.store(true, std::memory_order_relaxed);
    });
    while (!written.load(std::memory_order_relaxed))
        std::this_thread::yield();
    shared = BufferPacket(second, 4);
    writer.join();
    return shared.size() == 4 ? 0 : 1;
}
