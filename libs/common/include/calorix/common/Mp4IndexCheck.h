#pragma once

// A look at the box structure of an MP4 file before FFmpeg reads it. FFmpeg's MP4 reader spends
// seconds of CPU and gigabytes on some damaged indexes (a track header that names no track of the
// fragments, a track run whose size announces more than its fragment holds) without reading more
// of the file, so no interrupt stops it; such files are refused here, in a read of the box headers
// and of the index boxes alone.

#include <cstddef>
#include <cstdint>
#include <functional>

namespace calorix {

enum class Mp4IndexVerdict {
    Sound,    // the index boxes hold together (the last top-level box may be cut short)
    NotMp4,   // the first box does not look like one: left to FFmpeg to recognise or refuse
    Broken,   // a box is shorter than its header or runs past the box holding it, a track header
              // is short or names no track or one twice, a fragment names a track the index lacks,
              // a track run lists more samples than it holds, an index box is implausibly large
    TimedOut, // the check was stopped before it reached the end of the file
};

// Reads length bytes at offset into buffer; false when they cannot all be read. A read may ask for
// more bytes than the check needs, never past fileSize.
using Mp4ByteSource = std::function<bool(uint64_t offset, void* buffer, size_t length)>;

// Walks the top-level boxes of a file of fileSize bytes and checks "moov" and every "moof". A box
// not yet read is read with the next few KB, so a fragment's index and the header of the media box
// after it take one read of the source. stopRequested is asked before each top-level box and again
// before an index box's payload that needs a read of its own, so a check ends within one read of
// being stopped. With playableEnd, a Sound verdict also
// gives the length of the file a reader should be shown: the whole file, or, when the last box is
// an index box cut short (a recording stopped by a power cut or a full disk), the bytes before it.
// FFmpeg refuses a file whose last fragment's index is partial, but plays every whole fragment of
// the file without it. A cut-short media box ("mdat") stays in: its samples up to the cut play.
Mp4IndexVerdict checkMp4Index(const Mp4ByteSource& source, uint64_t fileSize,
                              const std::function<bool()>& stopRequested = {}, uint64_t* playableEnd = nullptr);

// The same over an open file descriptor (read with pread).
Mp4IndexVerdict checkMp4IndexOfFile(int descriptor, uint64_t fileSize, const std::function<bool()>& stopRequested,
                                    uint64_t* playableEnd = nullptr);

} // namespace calorix
