#pragma once

// Memory for the decoder's large frame buffers (IR values, decoded and converted pictures). A page
// touched for the first time costs a fault, and on a virtual machine more than that: a decoder that
// fills its queues with fresh 4 KB pages spends more time there than decoding. Blocks are therefore
// carved from 2 MB regions backed by huge pages where the kernel has them, and a freed block waits
// for the next block of its size; the regions go when the last holder of their FrameMemory does
// (never for the process's shared one).
#include "calorix/irvideo/FfmpegHandles.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace calorix::irvideo {

#if defined(__SANITIZE_ADDRESS__)
#define CALORIX_FRAME_MEMORY_ON_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CALORIX_FRAME_MEMORY_ON_HEAP 1
#endif
#endif

class FrameMemory {
public:
    // Smaller blocks come from the heap.
    static constexpr size_t kMinBlockBytes = 64 * 1024;
#ifdef CALORIX_FRAME_MEMORY_ON_HEAP
    // Under AddressSanitizer every block is a zeroed heap block of its own, so a write past one is
    // reported.
    static constexpr bool kReusesBlocks = false;
#else
    static constexpr bool kReusesBlocks = true;
#endif

    FrameMemory() = default;
    ~FrameMemory();
    // The process's own, made on first use and kept: every decoder takes its frame buffers from
    // it, so a decoder opened after another finds warm blocks of the sizes it needs instead of
    // faulting in fresh pages. What it holds is the most the decoders ever held at once.
    static std::shared_ptr<FrameMemory> shared();
    FrameMemory(const FrameMemory&) = delete;
    FrameMemory& operator=(const FrameMemory&) = delete;

    // A block of at least `bytes`, 64-byte aligned; never null (throws std::bad_alloc). Fresh
    // blocks are zero; a reused one is zeroed only when asked.
    void* allocate(size_t bytes, bool zeroed);
    void release(void* block, size_t bytes) noexcept;
    // Bytes of the regions mapped so far.
    size_t mappedBytes();

private:
    struct FreeBlocks {
        size_t bytes = 0;
        std::vector<void*> blocks;
    };
    struct Region {
        void* base = nullptr;
        size_t bytes = 0;
        size_t left = 0; // unused bytes at its end
    };

    std::mutex m_mutex;
    std::vector<Region> m_regions;
    std::vector<FreeBlocks> m_free; // one entry per block size; a decoder uses few
};

// A vector allocator over a FrameMemory (the heap without one) that leaves elements uninitialised
// when made without a value: for buffers whose every element is written before it is read.
template <class T> class FrameAllocator {
public:
    using value_type = T;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;

    FrameAllocator() = default;
    explicit FrameAllocator(std::shared_ptr<FrameMemory> memory) : m_memory(std::move(memory)) {}
    template <class U> FrameAllocator(const FrameAllocator<U>& other) noexcept : m_memory(other.memory()) {}

    T* allocate(size_t count)
    {
        if (count > size_t(-1) / sizeof(T))
            throw std::bad_alloc();
        const size_t bytes = count * sizeof(T);
        if (m_memory && bytes >= FrameMemory::kMinBlockBytes)
            return static_cast<T*>(m_memory->allocate(bytes, false));
        return static_cast<T*>(::operator new(bytes));
    }
    void deallocate(T* block, size_t count) noexcept
    {
        const size_t bytes = count * sizeof(T);
        if (m_memory && bytes >= FrameMemory::kMinBlockBytes)
            m_memory->release(block, bytes);
        else
            ::operator delete(block);
    }

    template <class U> void construct(U* place) noexcept { ::new (static_cast<void*>(place)) U; }
    template <class U, class... Args> void construct(U* place, Args&&... args)
    {
        ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
    }

    const std::shared_ptr<FrameMemory>& memory() const noexcept { return m_memory; }
    template <class U> bool operator==(const FrameAllocator<U>& other) const noexcept
    {
        return m_memory == other.memory();
    }
    template <class U> bool operator!=(const FrameAllocator<U>& other) const noexcept
    {
        return m_memory != other.memory();
    }

private:
    std::shared_ptr<FrameMemory> m_memory;
};

// Makes frame a picture of this format and size whose one buffer is a block of memory (given back
// when the last reference goes), laid out exactly as av_frame_get_buffer(frame, 0) lays it out, so
// code that writes into it writes the same bytes. A frame that already is such a picture and is
// writable is kept. Pictures smaller than a frame memory block get FFmpeg's own buffer. For the
// converted pictures, whose fresh buffers would cost every decoder their page faults. False when
// FFmpeg cannot make the picture (frame is then empty).
bool ensurePooledPictureFrame(FramePtr& frame, AVPixelFormat format, int width, int height,
                              const std::shared_ptr<FrameMemory>& memory);

// Decoded pictures in buffers from a FrameMemory, laid out as FFmpeg's own picture buffers and
// pooled the same way. Install on a video decoder before it opens; the pool must outlive the
// decoder, whose frame threads ask it for buffers (pictures still held keep theirs after it is
// gone). Any thread.
class PictureBufferPool {
public:
    PictureBufferPool() = default;
    ~PictureBufferPool();
    PictureBufferPool(const PictureBufferPool&) = delete;
    PictureBufferPool& operator=(const PictureBufferPool&) = delete;

    void install(AVCodecContext* decoder);
    // Code that reads a received picture's planes itself calls this first: FFmpeg hands pictures
    // from its frame threads over through atomics the thread sanitizer cannot see, so a plane
    // mapped on a frame thread would look unordered with the read. Nothing outside its builds.
    static void received(const AVFrame* frame);
    // Lets the pooled buffers go; their memory goes with the last picture that holds one.
    void release();

private:
    static int getBuffer(AVCodecContext* decoder, AVFrame* frame, int flags);
    int fillFrame(AVCodecContext* decoder, AVFrame* frame);
    int remake(AVCodecContext* decoder, const AVFrame* frame);
    void releaseLocked();

    std::mutex m_mutex;
    std::shared_ptr<FrameMemory> m_memory;
    int m_format = -1;
    int m_width = 0;
    int m_height = 0;
    int m_linesizes[4] = {};
    AVBufferPool* m_pools[4] = {};
};

} // namespace calorix::irvideo
