/*
 * Cuts frames into packets of limited size and either returns them or writes them to a file. The
 * last entry of m_packets is the open one: addFrame fills it up before starting another, and
 * endPacket forces a new start. Empty packets are left out of both outputs. Sequence prefixes are
 * added only by packets; the file just records a flag for them.
 */
#include "calorix/testsupport/RawStreamScript.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace calorix::testsupport {

namespace {

void putUint32(std::vector<uint8_t>& out, uint32_t value)
{
    // Lowest byte first: 1 becomes 01 00 00 00.
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

} // namespace

RawStreamScript::RawStreamScript(size_t packetBytes, int framesPerSecond)
    : m_packetBytes(packetBytes), m_framesPerSecond(framesPerSecond)
{
    // With zero, addFrame would take no bytes per round and never finish.
    if (packetBytes == 0)
        throw std::invalid_argument("packets hold at least one byte");
}

RawStreamScript& RawStreamScript::setSequenced(bool isSequenced)
{
    m_isSequenced = isSequenced;
    return *this;
}

// Frames share packets: with 4-byte packets, frames of 6 and 3 bytes give packets of 4, 4 and 1.
// The second holds the end of one frame and the start of the next, and keeps its endsFrame mark.
RawStreamScript& RawStreamScript::addFrame(const std::vector<uint8_t>& frame)
{
    for (size_t at = 0; at < frame.size();) {
        if (m_packets.empty() || m_packets.back().bytes.size() >= m_packetBytes)
            m_packets.emplace_back();
        RawStreamPacket& packet = m_packets.back();
        const size_t take = std::min(m_packetBytes - packet.bytes.size(), frame.size() - at);
        packet.bytes.insert(packet.bytes.end(), frame.begin() + static_cast<std::ptrdiff_t>(at),
                            frame.begin() + static_cast<std::ptrdiff_t>(at + take));
        at += take;
    }
    if (!m_packets.empty())
        m_packets.back().endsFrame = true;
    return *this;
}

// The index must lie inside the frame. The frame is a copy, so the caller's stays whole.
RawStreamScript& RawStreamScript::addFrameLosingByte(std::vector<uint8_t> frame, size_t lostIndex)
{
    frame.erase(frame.begin() + static_cast<std::ptrdiff_t>(lostIndex));
    return addFrame(frame);
}

RawStreamScript& RawStreamScript::endPacket()
{
    // Calling this twice in a row adds no second empty packet.
    if (!m_packets.empty() && !m_packets.back().bytes.empty())
        m_packets.emplace_back();
    return *this;
}

// The number and its successor, high byte first: 255 gives 00 ff 01 00. After 65535 comes 0.
std::vector<uint8_t> RawStreamScript::sequencePrefix(uint16_t number)
{
    const auto next = static_cast<uint16_t>(number + 1);
    return {static_cast<uint8_t>(number >> 8), static_cast<uint8_t>(number), static_cast<uint8_t>(next >> 8),
            static_cast<uint8_t>(next)};
}

std::vector<RawStreamPacket> RawStreamScript::packets() const
{
    std::vector<RawStreamPacket> packets;
    uint16_t number = 0;
    for (const RawStreamPacket& packet : m_packets) {
        // Skipped before numbering, so the sequence has no gaps.
        if (packet.bytes.empty())
            continue;
        RawStreamPacket copy = packet;
        if (m_isSequenced) {
            const std::vector<uint8_t> prefix = sequencePrefix(number++);
            // The prefix comes on top of the packet size limit.
            copy.bytes.insert(copy.bytes.begin(), prefix.begin(), prefix.end());
        }
        packets.push_back(std::move(copy));
    }
    return packets;
}

void RawStreamScript::write(const std::string& path) const
{
    std::vector<uint8_t> out = {'C', 'X', 'R', 'S'};
    putUint32(out, 1);
    putUint32(out, m_isSequenced ? 1 : 0);
    putUint32(out, static_cast<uint32_t>(m_framesPerSecond));
    size_t count = 0;
    // The count precedes the records, so it must leave out the same empty packets as the loop
    // below.
    for (const RawStreamPacket& packet : m_packets)
        count += packet.bytes.empty() ? 0 : 1;
    putUint32(out, static_cast<uint32_t>(count));
    for (const RawStreamPacket& packet : m_packets) {
        if (packet.bytes.empty())
            continue;
        // The length covers the payload only, not the flag byte after it.
        putUint32(out, static_cast<uint32_t>(packet.bytes.size()));
        out.push_back(packet.endsFrame ? 1 : 0);
        out.insert(out.end(), packet.bytes.begin(), packet.bytes.end());
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!file)
        throw std::runtime_error("cannot write " + path);
}

} // namespace calorix::testsupport
