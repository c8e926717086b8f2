#pragma once

// Splits a fuzz input into the parts a target needs: small numbers first, then byte runs.

#include "calorix/common/ByteReader.h"
#include "calorix/common/DebugOutput.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace calorix::irvideo::fuzzing {

class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : m_reader(data, size)
    {
        // The codecs' diagnostics would slow the fuzzer down to the speed of the terminal.
        static const bool quiet = (calorix::setDebugSink([](const std::string&) {}), true);
        (void)quiet;
    }

    uint8_t byte() { return m_reader.u8(); }
    uint16_t number() { return m_reader.u16(); }
    // The next run of bytes, its length from the input (up to what is left).
    std::vector<uint8_t> run()
    {
        const uint64_t length = std::min<uint64_t>(m_reader.u16(), m_reader.ok() ? m_reader.remaining() : 0);
        std::vector<uint8_t> bytes;
        m_reader.readBytes(bytes, length);
        return bytes;
    }
    // Everything left.
    std::vector<uint8_t> rest()
    {
        std::vector<uint8_t> bytes;
        if (m_reader.ok())
            m_reader.readBytes(bytes, m_reader.remaining());
        return bytes;
    }
    bool atEnd() const { return !m_reader.ok() || m_reader.atEnd(); }

    // Flips bytes of `target` at positions the input names, so a valid frame turns into a subtly
    // broken one.
    void corrupt(std::vector<uint8_t>& target)
    {
        const int flips = byte() % 8;
        for (int i = 0; i < flips && !target.empty(); ++i) {
            const size_t at = number() % target.size();
            target[at] ^= byte() | 1;
        }
        if (byte() % 4 == 0 && !target.empty())
            target.resize(number() % target.size());
    }

    // The text a document reader gets: the rest of the input as it is, or `valid` broken by it.
    std::string documentText(const std::string& valid)
    {
        std::vector<uint8_t> bytes;
        if (byte() % 2) {
            bytes = rest();
        } else {
            bytes.assign(valid.begin(), valid.end());
            corrupt(bytes);
        }
        return std::string(bytes.begin(), bytes.end());
    }

private:
    ByteReader m_reader;
};

} // namespace calorix::irvideo::fuzzing
