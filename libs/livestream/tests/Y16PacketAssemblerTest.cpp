#include "Y16PacketAssembler.h"

#include "calorix/testsupport/RawStreamScript.h"

#include <gtest/gtest.h>

namespace calorix::livestream {
namespace {

using testsupport::RawStreamScript;
using Bytes = std::vector<uint8_t>;

// A frame of length bytes: the marker, its number, then bytes that hold no marker.
Bytes frameOf(size_t length, uint8_t number)
{
    Bytes frame(length);
    frame[0] = 0x55;
    frame[1] = 0xAA;
    for (size_t i = 2; i < length; ++i)
        frame[i] = static_cast<uint8_t>(i == 2 ? number : (i * 7 + number) % 0x50);
    return frame;
}

class Y16PacketAssemblerTest : public testing::Test {
protected:
    void feed(const std::vector<testsupport::RawStreamPacket>& packets)
    {
        for (const auto& packet : packets)
            m_assembler.addPacket(packet.bytes.data(), packet.bytes.size());
    }
    void feed(const Bytes& packet) { m_assembler.addPacket(packet.data(), packet.size()); }

    std::vector<Bytes> m_frames;
    Y16PacketAssembler m_assembler{[this](Bytes& frame) { m_frames.push_back(frame); }};
};

TEST_F(Y16PacketAssemblerTest, TheFirstTwoMarkersSetTheLengthOfEveryFrame)
{
    // Frames 1 and 2 carry a marker inside: once the length is known, no search cuts them there.
    Bytes inner = frameOf(1000, 1);
    inner[500] = 0x55;
    inner[501] = 0xAA;
    RawStreamScript script(333);
    script.addFrame(frameOf(1000, 0)).addFrame(inner).addFrame(inner).addFrame(frameOf(1000, 3));
    feed(script.packets());
    ASSERT_EQ(m_frames.size(), 3u) << "the last frame waits for the next frame's marker";
    EXPECT_EQ(m_assembler.frameLength(), 1000u);
    EXPECT_EQ(m_frames[0], frameOf(1000, 0));
    EXPECT_EQ(m_frames[1], inner);
    EXPECT_EQ(m_frames[2], inner);
}

TEST_F(Y16PacketAssemblerTest, MarkersSplitOverPacketsAreFound)
{
    // Packets of 1000 bytes after a first one of 1 byte end every frame's marker after its 0x55.
    RawStreamScript script(1000);
    script.addFrame({0x55}).endPacket();
    Bytes stream;
    for (uint8_t k = 0; k < 4; ++k) {
        const Bytes frame = frameOf(1000, k);
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    stream.erase(stream.begin());
    script.addFrame(stream);
    feed(script.packets());
    ASSERT_EQ(m_frames.size(), 3u);
    for (uint8_t k = 0; k < 3; ++k)
        EXPECT_EQ(m_frames[k], frameOf(1000, k)) << "frame " << int(k);
}

TEST_F(Y16PacketAssemblerTest, TwoFramesInOnePacketAreBothCut)
{
    Bytes packet;
    for (uint8_t k = 0; k < 4; ++k) {
        const Bytes frame = frameOf(300, k);
        packet.insert(packet.end(), frame.begin(), frame.end());
    }
    feed(Bytes(packet.begin(), packet.begin() + 300 + 2));
    ASSERT_EQ(m_frames.size(), 1u);
    feed(Bytes(packet.begin() + 302, packet.end()));
    feed(frameOf(300, 4));
    ASSERT_EQ(m_frames.size(), 4u);
    EXPECT_EQ(m_frames[3], frameOf(300, 3));
}

TEST_F(Y16PacketAssemblerTest, ALostByteCostsOnlyTheFrameItWasLostFrom)
{
    RawStreamScript script(250);
    script.addFrame(frameOf(800, 0)).addFrame(frameOf(800, 1));
    script.addFrameLosingByte(frameOf(800, 2), 400);
    for (uint8_t k = 3; k < 7; ++k)
        script.addFrame(frameOf(800, k));
    feed(script.packets());
    std::vector<int> numbers;
    for (const Bytes& frame : m_frames) {
        EXPECT_EQ(frame.size(), 800u);
        numbers.push_back(frame[2]);
    }
    EXPECT_EQ(numbers, (std::vector<int>{0, 1, 3, 4, 5})) << "frame 2 is dropped, frame 3 cut again";
}

TEST_F(Y16PacketAssemblerTest, AFrameLongerThanHalfTheRingStartsAFreshSearch)
{
    Y16PacketAssembler small([this](Bytes& frame) { m_frames.push_back(frame); }, 4096);
    // Two markers 3000 bytes apart are no frame; the 500-byte frames after them are.
    Bytes stream = frameOf(3000, 9);
    for (uint8_t k = 0; k < 4; ++k) {
        const Bytes frame = frameOf(500, k);
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    small.addPacket(stream.data(), stream.size());
    ASSERT_EQ(m_frames.size(), 3u);
    EXPECT_EQ(m_frames[0], frameOf(500, 0));
    EXPECT_EQ(small.frameLength(), 500u);
}

TEST_F(Y16PacketAssemblerTest, SequencedPacketsLoseTheirPrefixAndAMismatchClearsTheAssembly)
{
    m_assembler.setSequenced(true);
    RawStreamScript script(300);
    script.setSequenced(true);
    for (uint8_t k = 0; k < 6; ++k)
        script.addFrame(frameOf(600, k));
    std::vector<testsupport::RawStreamPacket> packets = script.packets();
    ASSERT_EQ(packets.size(), 12u);
    // Packet 5 (the second half of frame 2) is lost: packet 6 announces number 6, not 5.
    packets.erase(packets.begin() + 5);
    feed(packets);
    std::vector<int> numbers;
    for (const Bytes& frame : m_frames) {
        ASSERT_EQ(frame.size(), 600u) << "no prefix in a frame";
        EXPECT_EQ(frame, frameOf(600, frame[2]));
        numbers.push_back(frame[2]);
    }
    // Frames 0 and 1 are cut; the mismatch drops packet 6 and what was pending; the stream picks
    // up again from packet 7 on (frame 3's second half is no frame, 4 and 5 are searched anew).
    EXPECT_EQ(numbers, (std::vector<int>{0, 1, 4}));
    EXPECT_EQ(m_assembler.droppedPackets(), 1u);
}

TEST_F(Y16PacketAssemblerTest, AResetStartsTheSequenceAndTheSearchOver)
{
    m_assembler.setSequenced(true);
    RawStreamScript script(700);
    script.setSequenced(true).addFrame(frameOf(700, 0)).addFrame(frameOf(700, 1)).addFrame(frameOf(700, 2));
    const auto packets = script.packets();
    feed(packets);
    ASSERT_EQ(m_frames.size(), 2u);
    m_assembler.reset();
    EXPECT_EQ(m_assembler.frameLength(), 0u);
    feed(packets);
    EXPECT_EQ(m_frames.size(), 4u) << "packet 0 is expected again after a reset";
}

} // namespace
} // namespace calorix::livestream
