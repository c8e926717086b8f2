/*
 * Builds a small one-component baseline JPEG in memory, segment by segment. All blocks are coded
 * as zero, so the scan length follows from the picture size alone, while the variant changes only
 * the quantisation table and so gives different bytes for the same size.
 */
#include "calorix/testsupport/JpegFixtures.h"

#include <cstdint>

namespace calorix::testsupport {

namespace jpeg_fixtures {

void appendWord(std::string& out, int value)
{
    out.push_back(static_cast<char>((value >> 8) & 0xff));
    out.push_back(static_cast<char>(value & 0xff));
}

void appendSegment(std::string& out, int marker, const std::string& body)
{
    appendWord(out, marker);
    // The length counts its own two bytes but not the marker: a 6-byte body is written as 8.
    appendWord(out, static_cast<int>(body.size()) + 2);
    out += body;
}

// A table with a single one-bit code ("0") for symbol 0.
std::string singleCodeHuffmanTable(int tableClassAndId)
{
    // After the class and id byte come sixteen counts, one per code length, then the symbols. Only
    // length one has a code.
    std::string body(1, static_cast<char>(tableClassAndId));
    body.push_back(1);
    body.append(15, '\0');
    body.push_back(0);
    return body;
}

} // namespace jpeg_fixtures

std::string makeBaselineJpeg(int width, int height, int variant, JpegStart start)
{
    using namespace jpeg_fixtures;
    std::string out("\xff\xd8", 2);
    if (start == JpegStart::Jfif)
        appendSegment(out, 0xffe0, std::string("JFIF\0\x01\x01\x00\x00\x01\x00\x01\x00\x00", 14));

    std::string quantisation(1, '\0');
    for (int i = 0; i < 64; ++i)
        quantisation.push_back(static_cast<char>(1 + (i + variant) % 97));
    appendSegment(out, 0xffdb, quantisation);

    std::string frame(1, 8);
    appendWord(frame, height);
    appendWord(frame, width);
    frame += std::string("\x01\x01\x11\x00", 4);
    appendSegment(out, 0xffc0, frame);
    appendSegment(out, 0xffc4, singleCodeHuffmanTable(0x00));
    appendSegment(out, 0xffc4, singleCodeHuffmanTable(0x10));
    appendSegment(out, 0xffda, std::string("\x01\x01\x00\x00\x3f\x00", 6));

    // Two zero bits a block (DC difference 0, end of block), padded with one bits.
    const int64_t blocks = static_cast<int64_t>((width + 7) / 8) * ((height + 7) / 8);
    const int64_t bits = 2 * blocks;
    std::string scan(static_cast<size_t>((bits + 7) / 8), '\0');
    // An 8x8 picture has one block, so 2 bits: the only byte becomes 0xff >> 2 = 0x3f. With a
    // multiple of 8 bits there is nothing to pad.
    if (bits % 8 != 0)
        scan.back() = static_cast<char>(0xff >> (bits % 8));
    out += scan;
    out += std::string("\xff\xd9", 2);
    return out;
}

} // namespace calorix::testsupport
