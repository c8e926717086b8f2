/*
 * Recolours a video frame by looking up each luma byte in three tables and pointing the caller's
 * planes at the result. One mutex guards tables, output buffers and remembered frame size, so
 * tables may be changed from another thread between frames.
 */
#include "calorix/livestream/CustomPaletteMapper.h"

#include <cstring>

namespace calorix::livestream {

void CustomPaletteMapper::setTables(const uint8_t* luma, const uint8_t* chromaU, const uint8_t* chromaV, int length)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Length 0 switches the mapping off. Any other wrong length, or a null table, is ignored and
    // the current tables stay in force.
    if (length == 0) {
        m_tables.reset();
        return;
    }
    if (length != kTableLength || luma == nullptr || chromaU == nullptr || chromaV == nullptr)
        return;
    if (!m_tables)
        m_tables = std::make_unique<Tables>();
    std::memcpy(m_tables->luma.data(), luma, kTableLength);
    std::memcpy(m_tables->chromaU.data(), chromaU, kTableLength);
    std::memcpy(m_tables->chromaV.data(), chromaV, kTableLength);
}

bool CustomPaletteMapper::hasTables() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_tables != nullptr;
}

int CustomPaletteMapper::apply(int width, int height, int lineSize, uint8_t* planes[3])
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Without tables the caller's planes are left alone. Clearing the remembered size makes the
    // next mapped frame set up its buffers again.
    if (!m_tables) {
        m_luma = {};
        m_chromaU = {};
        m_chromaV = {};
        m_width = m_height = m_lineSize = 0;
        return 1;
    }
    if (planes == nullptr || planes[0] == nullptr || width <= 0 || height <= 0 || lineSize < width)
        return 1;
    const size_t w = static_cast<size_t>(width);
    const size_t h = static_cast<size_t>(height);
    const size_t stride = static_cast<size_t>(lineSize);
    // Buffers are kept while the geometry stays the same. For 640 by 480 with line size 640, luma
    // takes 307200 bytes and each chroma plane 76800.
    if (width != m_width || height != m_height || lineSize != m_lineSize || m_luma.empty()) {
        // Chroma rows for odd heights and widths too: half of each, rounded up.
        const size_t chromaBytes = ((h + 1) / 2) * ((stride + 1) / 2);
        m_luma.assign(h * stride, 0);
        m_chromaU.assign(chromaBytes, 0);
        m_chromaV.assign(chromaBytes, 0);
        m_width = width;
        m_height = height;
        m_lineSize = lineSize;
    }
    const Tables& tables = *m_tables;
    const uint8_t* input = planes[0];
    const bool isPacked = width == lineSize;
    for (size_t r = 0; r < h; ++r) {
        const uint8_t* in = input + r * stride;
        uint8_t* out = m_luma.data() + r * stride;
        for (size_t c = 0; c < w; ++c)
            out[c] = tables.luma[in[c]];
        if (r % 2 != 0)
            continue;
        // With line size 704 and width 640, row 4 starts at 704 * 2 / 2 = 704, two chroma rows of
        // 352. One chroma sample serves a 2 by 2 block and comes from its top left luma byte.
        const size_t chromaRow = isPacked ? (r / 2) * (w / 2) : stride * (r / 2) / 2;
        for (size_t c = 0; c < w; c += 2) {
            const uint8_t y = in[c];
            m_chromaU[chromaRow + c / 2] = tables.chromaU[y];
            m_chromaV[chromaRow + c / 2] = tables.chromaV[y];
        }
    }
    // The planes now point into this object's buffers, which the next call to apply may overwrite
    // or reallocate.
    planes[0] = m_luma.data();
    planes[1] = m_chromaU.data();
    planes[2] = m_chromaV.data();
    return 1;
}

} // namespace calorix::livestream
