#pragma once

#include <string>

namespace calorix::testsupport {

enum class JpegStart {
    Bare, // the frame tables follow the start marker at once
    Jfif, // a JFIF APP0 segment comes first, as most encoders write it
};

// A complete baseline JPEG of one flat grey component, built byte by byte: start marker, the
// optional APP0 segment, a quantisation table, the frame header, two one-code Huffman tables, the
// scan (every 8 x 8 block "no change, end of block") and the end marker. Decoders show it as a
// uniform grey picture. `variant` changes the quantisation table, so pictures of different
// variants differ in their bytes but not in what they show. Tests compare such pictures as bytes.
std::string makeBaselineJpeg(int width, int height, int variant = 0, JpegStart start = JpegStart::Bare);

} // namespace calorix::testsupport
