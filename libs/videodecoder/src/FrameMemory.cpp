#include "FrameMemory.h"

#include "calorix/common/HappensBefore.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavcodec/version.h>
#include <libavutil/attributes.h>
#include <libavutil/buffer.h>
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
}

#include <sys/mman.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace calorix::irvideo {

namespace {

constexpr size_t kHugePageBytes = 2 * 1024 * 1024;
// FFmpeg's SIMD code wants its planes this aligned.
constexpr size_t kBlockAlignment = 64;
// Padding FFmpeg's own picture pools add to every plane (16 bytes and the widest SIMD alignment).
constexpr size_t kPlanePadding = 16 + 64 - 1;

size_t roundedUp(size_t bytes, size_t multiple)
{
    if (bytes > size_t(-1) - multiple)
        throw std::bad_alloc();
    return (bytes + multiple - 1) / multiple * multiple;
}

// `bytes` (a multiple of the huge page size) of fresh zero pages, starting on a huge page boundary.
void* mapRegion(size_t bytes)
{
    const size_t mapped = bytes + kHugePageBytes;
    void* raw = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<uintptr_t>(raw);
    const uintptr_t aligned = (start + kHugePageBytes - 1) & ~uintptr_t(kHugePageBytes - 1);
    if (aligned > start)
        ::munmap(raw, aligned - start);
    const uintptr_t end = start + mapped;
    if (end > aligned + bytes)
        ::munmap(reinterpret_cast<void*>(aligned + bytes), end - (aligned + bytes));
    // Advised for huge pages, then populated at once: its blocks are written as soon as they are
    // handed out. On a virtual machine whose host maps guest pages lazily, the first write to each
    // 4 KB page traps to the host even after the kernel populated it (about 3-7 ms a megabyte, most
    // of a process's first decode); a 2 MB page traps once. Populating here also does any
    // compaction the advice asks for in one call rather than at each first fault. A kernel without
    // either advice leaves the pages to their faults.
    ::madvise(reinterpret_cast<void*>(aligned), bytes, MADV_HUGEPAGE);
    ::madvise(reinterpret_cast<void*>(aligned), bytes, MADV_POPULATE_WRITE);
    return reinterpret_cast<void*>(aligned);
}

} // namespace

FrameMemory::~FrameMemory()
{
    for (const Region& region : m_regions)
        ::munmap(region.base, region.bytes);
}

std::shared_ptr<FrameMemory> FrameMemory::shared()
{
    static const std::shared_ptr<FrameMemory> memory = std::make_shared<FrameMemory>();
    return memory;
}

void* FrameMemory::allocate(size_t bytes, bool zeroed)
{
    const size_t size = roundedUp(std::max<size_t>(bytes, 1), kBlockAlignment);
    if (!kReusesBlocks) {
        void* block = ::operator new(size, std::align_val_t(kBlockAlignment));
        std::memset(block, 0, size);
        return block;
    }
    std::unique_lock<std::mutex> lock(m_mutex);
    for (FreeBlocks& free : m_free) {
        if (free.bytes != size || free.blocks.empty())
            continue;
        void* block = free.blocks.back();
        free.blocks.pop_back();
        lock.unlock();
        if (zeroed)
            std::memset(block, 0, size);
        return block;
    }
    // A decoder asks for blocks of a few sizes in turn (picture planes, IR frames): each is carved
    // from the first region whose unused rest holds it, so a large block does not leave the rest of
    // the newest region unused for the smaller ones.
    for (Region& region : m_regions) {
        if (region.left >= size) {
            void* block = static_cast<uint8_t*>(region.base) + (region.bytes - region.left);
            region.left -= size;
            return block;
        }
    }
    const size_t regionBytes = roundedUp(size, kHugePageBytes);
    m_regions.reserve(m_regions.size() + 1);
    void* base = mapRegion(regionBytes);
    m_regions.push_back({base, regionBytes, regionBytes - size});
    return base;
}

size_t FrameMemory::mappedBytes()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    size_t bytes = 0;
    for (const Region& region : m_regions)
        bytes += region.bytes;
    return bytes;
}

void FrameMemory::release(void* block, size_t bytes) noexcept
{
    if (!block)
        return;
    if (!kReusesBlocks) {
        ::operator delete(block, std::align_val_t(kBlockAlignment));
        return;
    }
    // The size allocate() rounded to; it could round it, so this does not overflow.
    const size_t size = (std::max<size_t>(bytes, 1) + kBlockAlignment - 1) / kBlockAlignment * kBlockAlignment;
    std::lock_guard<std::mutex> lock(m_mutex);
    try {
        for (FreeBlocks& free : m_free) {
            if (free.bytes == size) {
                free.blocks.push_back(block);
                return;
            }
        }
        m_free.push_back({size, {block}});
    } catch (const std::bad_alloc&) {
        // Not kept for reuse: the block stays in its region until the region goes.
    }
}

namespace {

// What a block goes back to, and its size: shared by a plane pool's buffers, or a lone picture's own.
struct PlaneMemory {
    std::shared_ptr<FrameMemory> memory;
    size_t bytes = 0;
};

void freePlane(void* opaque, uint8_t* data)
{
    auto* plane = static_cast<PlaneMemory*>(opaque);
    plane->memory->release(data, plane->bytes);
}

AVBufferRef* allocatePlane(void* opaque, size_t size)
{
    auto* plane = static_cast<PlaneMemory*>(opaque);
    if (size != plane->bytes || size < FrameMemory::kMinBlockBytes)
        return av_buffer_allocz(size); // zeroed, as FFmpeg's own pools give them
    void* block = nullptr;
    try {
        block = plane->memory->allocate(size, true);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    AVBufferRef* buffer = av_buffer_create(static_cast<uint8_t*>(block), size, &freePlane, plane, 0);
    if (!buffer)
        plane->memory->release(block, size);
    return buffer;
}

// Called when the pool is gone and every buffer it made has been freed.
void freePlaneMemory(void* opaque)
{
    delete static_cast<PlaneMemory*>(opaque);
}

// A lone picture's block: it owns its PlaneMemory, given back with the block.
void freePictureBlock(void* opaque, uint8_t* data)
{
    freePlane(opaque, data);
    delete static_cast<PlaneMemory*>(opaque);
}

} // namespace

bool ensurePooledPictureFrame(FramePtr& frame, AVPixelFormat format, int width, int height,
                              const std::shared_ptr<FrameMemory>& memory)
{
    if (frame && frame->data[0] && frame->format == format && frame->width == width && frame->height == height &&
        av_frame_is_writable(frame.get()))
        return true;
    // FFmpeg's own layout, read from a frame it lays out: its buffer is never written, so it costs
    // no page faults.
    FramePtr layout(av_frame_alloc());
    if (!layout)
        return false;
    layout->format = format;
    layout->width = width;
    layout->height = height;
    frame.reset();
    if (width <= 0 || height <= 0 || format == AV_PIX_FMT_NONE || av_frame_get_buffer(layout.get(), 0) < 0)
        return false;
    const AVBufferRef* own = layout->buf[0];
    bool oneBuffer = own && layout->buf[1] == nullptr && layout->extended_data == layout->data;
    for (int plane = 0; oneBuffer && plane < AV_NUM_DATA_POINTERS && layout->data[plane]; ++plane)
        oneBuffer = layout->data[plane] >= own->data && layout->data[plane] < own->data + own->size;
    if (!memory || !oneBuffer || own->size < FrameMemory::kMinBlockBytes) {
        frame = std::move(layout);
        return true;
    }
    const size_t bytes = own->size;
    auto* block = new (std::nothrow) PlaneMemory{memory, bytes};
    void* data = nullptr;
    try {
        data = block ? memory->allocate(bytes, false) : nullptr;
    } catch (const std::bad_alloc&) {
        data = nullptr;
    }
    AVBufferRef* buffer =
        data ? av_buffer_create(static_cast<uint8_t*>(data), bytes, &freePictureBlock, block, 0) : nullptr;
    if (!buffer) {
        if (data)
            memory->release(data, bytes);
        delete block;
        frame = std::move(layout); // FFmpeg's buffer serves as well
        return true;
    }
    FramePtr pooled(av_frame_alloc());
    if (!pooled) {
        av_buffer_unref(&buffer);
        return false;
    }
    pooled->format = format;
    pooled->width = width;
    pooled->height = height;
    pooled->buf[0] = buffer;
    for (int plane = 0; plane < AV_NUM_DATA_POINTERS; ++plane) {
        pooled->linesize[plane] = layout->linesize[plane];
        pooled->data[plane] = layout->data[plane] ? buffer->data + (layout->data[plane] - own->data) : nullptr;
    }
    pooled->extended_data = pooled->data;
    frame = std::move(pooled);
    return true;
}

PictureBufferPool::~PictureBufferPool()
{
    releaseLocked();
}

void PictureBufferPool::install(AVCodecContext* decoder)
{
    decoder->opaque = this;
    decoder->get_buffer2 = &PictureBufferPool::getBuffer;
#if LIBAVCODEC_VERSION_MAJOR < 60
    // getBuffer() may run on the decoder's frame threads (the pool and its memory lock for
    // themselves). Unless told so, FFmpeg hands every buffer request of a frame thread back to the
    // thread that sends packets and makes both wait for it; newer FFmpeg assumes it.
    AV_NOWARN_DEPRECATED(decoder->thread_safe_callbacks = 1;)
#endif
}

int PictureBufferPool::getBuffer(AVCodecContext* decoder, AVFrame* frame, int flags)
{
    auto* pool = static_cast<PictureBufferPool*>(decoder->opaque);
    // A decoder without direct rendering needs FFmpeg's own buffers.
    if (!pool || decoder->codec_type != AVMEDIA_TYPE_VIDEO || decoder->hw_frames_ctx ||
        !(decoder->codec && (decoder->codec->capabilities & AV_CODEC_CAP_DR1)) || frame->data[0] || frame->data[1] ||
        frame->data[2] || frame->data[3])
        return avcodec_default_get_buffer2(decoder, frame, flags);
    return pool->fillFrame(decoder, frame);
}

int PictureBufferPool::fillFrame(AVCodecContext* decoder, AVFrame* frame)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (frame->format != m_format || frame->width != m_width || frame->height != m_height) {
        const int made = remake(decoder, frame);
        if (made < 0)
            return made;
    }
    for (int plane = 0; plane < AV_NUM_DATA_POINTERS; ++plane) {
        frame->data[plane] = nullptr;
        frame->linesize[plane] = 0;
    }
    frame->extended_data = frame->data;
    for (int plane = 0; plane < 4 && m_pools[plane]; ++plane) {
        frame->linesize[plane] = m_linesizes[plane];
        frame->buf[plane] = av_buffer_pool_get(m_pools[plane]);
        if (!frame->buf[plane]) {
            av_frame_unref(frame);
            return AVERROR(ENOMEM);
        }
        frame->data[plane] = frame->buf[plane]->data;
        calorix::happensBefore(frame->data[plane]);
    }
    return 0;
}

void PictureBufferPool::received(const AVFrame* frame)
{
    for (int plane = 0; plane < 4 && frame->data[plane]; ++plane)
        calorix::happensAfter(frame->data[plane]);
}

int PictureBufferPool::remake(AVCodecContext* decoder, const AVFrame* frame)
{
    // The layout of FFmpeg's default buffers: the decoder's aligned size, the narrowest width whose
    // line sizes all meet the decoder's alignment, and each plane in a buffer of its own.
    releaseLocked();
    const auto format = AVPixelFormat(frame->format);
    if (!av_pix_fmt_desc_get(format) || frame->width <= 0 || frame->height <= 0)
        return AVERROR(EINVAL);
    int width = frame->width;
    int height = frame->height;
    int lineAlign[AV_NUM_DATA_POINTERS] = {};
    avcodec_align_dimensions2(decoder, &width, &height, lineAlign);
    int linesizes[4] = {};
    for (bool unaligned = true; unaligned;) {
        const int filled = av_image_fill_linesizes(linesizes, format, width);
        if (filled < 0)
            return filled;
        width += width & ~(width - 1);
        unaligned = false;
        for (int plane = 0; plane < 4; ++plane)
            unaligned = unaligned || (lineAlign[plane] > 0 && linesizes[plane] % lineAlign[plane] != 0);
    }
    ptrdiff_t strides[4] = {};
    for (int plane = 0; plane < 4; ++plane)
        strides[plane] = linesizes[plane];
    size_t sizes[4] = {};
    if (av_image_fill_plane_sizes(sizes, format, height, strides) < 0)
        return AVERROR(EINVAL);
    if (!m_memory)
        m_memory = FrameMemory::shared();
    for (int plane = 0; plane < 4; ++plane) {
        m_linesizes[plane] = linesizes[plane];
        if (sizes[plane] == 0)
            continue;
        if (sizes[plane] > size_t(INT_MAX) - kPlanePadding) {
            releaseLocked();
            return AVERROR(EINVAL);
        }
        auto* memory = new (std::nothrow) PlaneMemory{m_memory, sizes[plane] + kPlanePadding};
        m_pools[plane] =
            memory ? av_buffer_pool_init2(memory->bytes, memory, &allocatePlane, &freePlaneMemory) : nullptr;
        if (!m_pools[plane]) {
            delete memory;
            releaseLocked();
            return AVERROR(ENOMEM);
        }
    }
    m_format = frame->format;
    m_width = frame->width;
    m_height = frame->height;
    return 0;
}

void PictureBufferPool::release()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    releaseLocked();
    m_memory.reset();
}

void PictureBufferPool::releaseLocked()
{
    // Buffers still held stay valid: a pool is freed when its last buffer comes back.
    for (AVBufferPool*& pool : m_pools)
        av_buffer_pool_uninit(&pool);
    m_format = -1;
    m_width = m_height = 0;
}

} // namespace calorix::irvideo
