#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace calorix::irvideo {

// Every packet of the IR data stream: a 40-byte header of little-endian int32 fields, the payload
// (stored length bytes), then the JSON tail (JSON length bytes, frames only).
constexpr int32_t kIrPacketHeaderLength = 40;

enum IrPacketType : int32_t {
    IrPacketFrame = 0,           // one IR frame; tail: the analysis-objects document
    IrPacketDeviceInfo = 1,      // device information document
    IrPacketMetadata = 2,        // metadata document (IR stream parameters)
    IrPacketCurve = 3,           // curve values, 16 bits each
    IrPacketAnalysisObjects = 4, // replaces the tail of the newest frame before it
    IrPacketReserved = 5,        // ignored
    IrPacketUserData = 6,        // bytes opaque to the video libraries
};

struct IrPacketHeader {
    int32_t headerLength = kIrPacketHeaderLength;
    int32_t type = IrPacketFrame;
    int32_t dataFormat = 0;   // stream_param.data_format in frames, 0 in all other types
    int32_t rawLength = 0;    // payload bytes before compression
    int32_t storedLength = 0; // payload bytes in this packet
    int32_t jsonLength = 0;   // tail bytes
};

IrPacketHeader irPacketHeader(IrPacketType type, int32_t dataFormat, int32_t rawLength, int32_t storedLength,
                              int32_t jsonLength);

// Writes the 40 header bytes (the last 16 zero) at destination.
void writeIrPacketHeader(uint8_t* destination, const IrPacketHeader& header);

// Reads the header of a packet of `size` bytes. False (header untouched) when the packet is
// shorter than 40 bytes, its header length is not 40, its stored length is negative or the
// packet is shorter than 40 + stored length.
bool readIrPacketHeader(const uint8_t* data, uint64_t size, IrPacketHeader& header);

// True when the packet carries a JSON tail: a positive JSON length and a packet of exactly
// 40 + stored + JSON length bytes.
bool hasJsonTail(const IrPacketHeader& header, uint64_t size);

// A whole packet: header (stored length = payload length, JSON length = tail length), payload,
// tail.
std::vector<uint8_t> makeIrPacket(IrPacketType type, int32_t dataFormat, int32_t rawLength, const void* payload,
                                  uint64_t payloadLength, const std::string& jsonTail = std::string());

} // namespace calorix::irvideo
