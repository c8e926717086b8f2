/*
 * Builds recorded streams for a fake camera. A frame begins as a plain value array with its
 * parameter rows below the picture, is coded and prefixed with a header that carries its length
 * and checksum, and is handed to the raw script. Both addFrame overloads take this route;
 * addPacket skips the coding, so bytes that form no valid frame can be sent too.
 */
#include "calorix/testsupport/NewestLineIrScript.h"

#include "calorix/irvideo/IrDeltaBlockCodec.h"

#include <stdexcept>

namespace calorix::testsupport {

std::vector<int16_t> newestLineFrameValues(int width, int height, int rows, int index, const NewestLineRowWords& words)
{
    // The vector starts zeroed, so parameter words that the caller does not name stay 0.
    std::vector<int16_t> values(size_t(width) * size_t(height + rows));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            values[size_t(y) * size_t(width) + size_t(x)] = int16_t(2500 + 4 * x + 2 * y + 11 * index);
    }
    int16_t* row = values.data() + size_t(width) * size_t(height);
    row[0] = 0x0055;
    row[1] = 0x00AA;
    // These are written after the marker, so an entry for word 0 or 1 replaces it.
    for (const auto& [word, value] : words)
        row[word] = value;
    return values;
}

uint32_t jamCrc32(const uint8_t* data, size_t size)
{
    // The register starts at all ones and is returned without the final inversion of the usual
    // CRC-32; empty input therefore gives 0xFFFFFFFF.
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t index = 0; index < size; ++index) {
        crc ^= data[index];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc;
}

std::vector<uint8_t> newestLineFrameBytes(const std::vector<int16_t>& values, int width, int totalRows)
{
    auto encoder = irvideo::IrDeltaBlockEncoder::create(width, totalRows);
    if (!encoder)
        throw std::invalid_argument("no delta coder for this frame size");
    const uint8_t* payload = nullptr;
    irvideo::DeltaFrameKind kind;
    const int64_t length = encoder->encode(values.data(), values.size(), true, payload, kind);
    if (length <= 0)
        throw std::invalid_argument("the frame holds too few values");
    std::vector<uint8_t> bytes = {0x55, 0xAA};
    const uint32_t checksum = jamCrc32(payload, size_t(length));
    // Both header words go out low byte first: a length of 300 (0x012C) becomes 2C 01 00 00.
    for (const uint32_t word : {uint32_t(length), checksum}) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(uint8_t(word >> shift));
    }
    bytes.insert(bytes.end(), payload, payload + length);
    return bytes;
}

NewestLineIrScript::NewestLineIrScript(int width, int height, int rows, int framesPerSecond, size_t packetBytes)
    : m_width(width), m_height(height), m_rows(rows), m_script(packetBytes, framesPerSecond)
{
}

NewestLineIrScript& NewestLineIrScript::addFrame(const std::vector<int16_t>& values)
{
    m_script.addFrame(newestLineFrameBytes(values, m_width, m_height + m_rows));
    m_script.endPacket();
    return *this;
}

NewestLineIrScript& NewestLineIrScript::addFrame(int index, const NewestLineRowWords& words)
{
    return addFrame(newestLineFrameValues(m_width, m_height, m_rows, index, words));
}

NewestLineIrScript& NewestLineIrScript::addPacket(const std::vector<uint8_t>& bytes)
{
    m_script.addFrame(bytes);
    m_script.endPacket();
    return *this;
}

} // namespace calorix::testsupport
