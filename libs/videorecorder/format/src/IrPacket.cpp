/*
 * Builds and parses the packets of the IR stream: a fixed header of 32-bit fields, the stored
 * payload, then an optional JSON tail. makeIrPacket joins the three in one buffer. On the way back
 * readIrPacketHeader has to succeed first, since it bounds the payload; hasJsonTail then tells
 * whether the bytes behind the payload are a tail.
 */
#include "calorix/irvideo/IrPacket.h"

#include "calorix/common/ByteReader.h"
#include "calorix/common/ByteWriter.h"

#include <algorithm>

namespace calorix::irvideo {

IrPacketHeader irPacketHeader(IrPacketType type, int32_t dataFormat, int32_t rawLength, int32_t storedLength,
                              int32_t jsonLength)
{
    IrPacketHeader header;
    header.type = type;
    header.dataFormat = dataFormat;
    header.rawLength = rawLength;
    header.storedLength = storedLength;
    header.jsonLength = jsonLength;
    return header;
}

void writeIrPacketHeader(uint8_t* destination, const IrPacketHeader& header)
{
    // Six fields of 4 bytes and 16 zero bytes; the order has to match readIrPacketHeader.
    ByteWriter writer(destination, kIrPacketHeaderLength);
    writer.writeI32(header.headerLength);
    writer.writeI32(header.type);
    writer.writeI32(header.dataFormat);
    writer.writeI32(header.rawLength);
    writer.writeI32(header.storedLength);
    writer.writeI32(header.jsonLength);
    writer.writeZeros(16);
}

bool readIrPacketHeader(const uint8_t* data, uint64_t size, IrPacketHeader& header)
{
    ByteReader reader(data, size);
    IrPacketHeader read;
    read.headerLength = reader.i32();
    read.type = reader.i32();
    read.dataFormat = reader.i32();
    read.rawLength = reader.i32();
    read.storedLength = reader.i32();
    read.jsonLength = reader.i32();
    // A negative storedLength is refused before the cast to unsigned would make it huge. Bytes
    // behind the payload are accepted, as a tail may follow; jsonLength is left to hasJsonTail.
    if (!reader.ok() || size < uint64_t(kIrPacketHeaderLength) || read.headerLength != kIrPacketHeaderLength ||
        read.storedLength < 0 || !rangeFits(kIrPacketHeaderLength, uint64_t(read.storedLength), size))
        return false;
    header = read;
    return true;
}

bool hasJsonTail(const IrPacketHeader& header, uint64_t size)
{
    // The sizes have to add up exactly: storedLength 100 and jsonLength 20 need 120 bytes after
    // the header.
    return header.jsonLength > 0 && header.storedLength >= 0 &&
           size == uint64_t(kIrPacketHeaderLength) + uint64_t(header.storedLength) + uint64_t(header.jsonLength);
}

std::vector<uint8_t> makeIrPacket(IrPacketType type, int32_t dataFormat, int32_t rawLength, const void* payload,
                                  uint64_t payloadLength, const std::string& jsonTail)
{
    std::vector<uint8_t> packet(kIrPacketHeaderLength + payloadLength + jsonTail.size());
    writeIrPacketHeader(packet.data(),
                        irPacketHeader(type, dataFormat, rawLength, int32_t(payloadLength), int32_t(jsonTail.size())));
    // With a zero length the payload pointer is not touched, so it may be null.
    if (payloadLength > 0)
        std::copy_n(static_cast<const uint8_t*>(payload), payloadLength, packet.data() + kIrPacketHeaderLength);
    std::copy(jsonTail.begin(), jsonTail.end(), packet.data() + kIrPacketHeaderLength + payloadLength);
    return packet;
}

} // namespace calorix::irvideo
