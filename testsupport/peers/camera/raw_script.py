"""Payload scripts of the fake camera's raw (Y16) stream, as the C++ RawStreamScript writes them.

Layout, little-endian: "CXRS", u32 version (1), u32 flags (bit 0: sequenced), u32 frames per
second, u32 packet count, then per packet u32 length, u8 ends-frame flag and the payload bytes.
A sequenced script's packets get their 4-byte prefix when they are sent (see prefix()).
"""

import struct

MAGIC = b"CXRS"
SEQUENCED = 1


class RawScript:
    def __init__(self, packets, frames_per_second=10, sequenced=False):
        self.packets = packets  # [(bytes, ends_frame)]
        self.frames_per_second = max(1, frames_per_second)
        self.sequenced = sequenced

    @classmethod
    def load(cls, path):
        with open(path, "rb") as source:
            data = source.read()
        if data[:4] != MAGIC:
            raise ValueError("%s is no raw stream script" % path)
        version, flags, fps, count = struct.unpack_from("<4I", data, 4)
        if version != 1:
            raise ValueError("raw stream script version %d" % version)
        packets = []
        at = 20
        for _ in range(count):
            length, ends_frame = struct.unpack_from("<IB", data, at)
            at += 5
            packets.append((data[at:at + length], bool(ends_frame)))
            at += length
        return cls(packets, fps, bool(flags & SEQUENCED))

    @staticmethod
    def prefix(number):
        """Bytes 0-1 the packet's number, 2-3 the next one's (big-endian, 16 bits)."""
        return struct.pack(">HH", number & 0xFFFF, (number + 1) & 0xFFFF)
