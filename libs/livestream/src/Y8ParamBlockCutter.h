#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace calorix::livestream {

// Cuts the parameter block some cameras append to every H.264 access unit off before the unit is
// decoded, and keeps the latest block for the caller's parameter-block callback. Mode 0 (every
// open but the full-address one) has no block and passes every unit whole; mode 1 takes the last
// 800 bytes of each video unit. Sound units are never cut, nor video units too short to carry a
// block (they pass whole and the block held stays).
class baseY8ParamCamera {
public:
    static constexpr int kBlockBytes = 800;

    // Mode 0 or 1; null for any other mode.
    static std::unique_ptr<baseY8ParamCamera> create(int mode);
    virtual ~baseY8ParamCamera() = default;

    // The part of the unit the decoder gets (a view into data).
    void cut(const uint8_t* data, int length, int kind, const uint8_t*& decoderData, int& decoderLength);
    // With skip set (after sound), or without a block: null and length 0. Otherwise the latest
    // block, valid until the next cut.
    const uint8_t* latestBlock(bool skip, int& length) const;

private:
    explicit baseY8ParamCamera(int blockLength) : m_blockLength(blockLength) {}

    std::vector<uint8_t> m_block;
    int m_blockLength;
};

} // namespace calorix::livestream
