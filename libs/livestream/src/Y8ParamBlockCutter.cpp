/*
 * Splits a fixed-length tail off video units without copying the part that goes to the decoder,
 * and keeps a copy of the newest tail for latestBlock to hand out.
 */
#include "Y8ParamBlockCutter.h"

#include "Y8Units.h"

#include <cstring>

namespace calorix::livestream {

std::unique_ptr<baseY8ParamCamera> baseY8ParamCamera::create(int mode)
{
    if (mode == 0)
        return std::unique_ptr<baseY8ParamCamera>(new baseY8ParamCamera(0));
    if (mode == 1)
        return std::unique_ptr<baseY8ParamCamera>(new baseY8ParamCamera(kBlockBytes));
    return nullptr;
}

// A 5000-byte video unit in mode 1 gives the decoder its first 4200 bytes; one of exactly 800
// leaves it a length of 0.
void baseY8ParamCamera::cut(const uint8_t* data, int length, int kind, const uint8_t*& decoderData, int& decoderLength)
{
    decoderData = data;
    decoderLength = length;
    if (kind != VideoUnit || m_blockLength <= 0 || data == nullptr || length < m_blockLength)
        return;
    // The block is the unit's tail.
    m_block.assign(data + (length - m_blockLength), data + length);
    decoderLength = length - m_blockLength;
}

const uint8_t* baseY8ParamCamera::latestBlock(bool skip, int& length) const
{
    if (skip || m_block.empty()) {
        length = 0;
        return nullptr;
    }
    length = static_cast<int>(m_block.size());
    return m_block.data();
}

} // namespace calorix::livestream
