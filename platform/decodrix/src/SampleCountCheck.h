#pragma once

// A look at an MP4-family file's boxes before FFmpeg reads them. FFmpeg's MP4 reader allocates its
// index for the sample counts a file claims before it finds the samples missing, so a few hostile
// bytes can claim tens of millions of samples and cost gigabytes. Every sample takes at least one
// byte of the file, so a file claiming more samples than it has bytes is refused.

#include <cstdint>

namespace decodrix::detail {

class ByteSource;

// The sample counts of every sample-size box ("stsz", "stz2") and track run ("trun") inside the
// movie and fragment boxes, summed. Reading stops quietly at the first box that does not fit; the
// source's position is left anywhere.
uint64_t claimedSampleCount(ByteSource& source);

} // namespace decodrix::detail
