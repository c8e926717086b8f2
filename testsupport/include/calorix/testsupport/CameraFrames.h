#pragma once

// Raw (Y16) frames as the cameras send them, built byte by byte for the camera library's tests:
// a parameter header at fixed byte offsets from the frame start (magic 0x55 0xAA, then int16
// fields, little-endian) and the raw values in one of three layouts:
//  - legacy: a header row, then the raw block in the sensor's orientation (rotation 0: H rows of
//    W values; 3: W rows of H values, turned a quarter; 2: the W x H values in reverse order);
//    the header row holds W values (H values for rotation 3);
//  - http (also the range-keyed older camera): H + 1 rows of W + 2 values, row 0 the header,
//    image row y the first W values of row y + 1; each row ends with two link values, the last
//    one of row r repeated as the second-to-last one of row r + 1.
// Header fields are written into the first bytes of the frame whatever the layout, so a frame
// whose header row is shorter than the fields it carries (284 bytes) overlaps its first rows.

#include <cstdint>
#include <map>
#include <vector>

namespace calorix::testsupport {

class CameraFrameBuilder {
public:
    // Byte offsets of the header fields the camera library reads.
    enum Field : int {
        FlagByte = 8,  // its low two bits
        Isotherm = 20, // bits 0-3 colour 1, 4-6 type, 8-11 palette, 12-15 colour 2
        Temperature32 = 32,
        RangeAndGear = 42,     // bits 0-1 range, 4-7 gear
        LensOfSubFamily0 = 52, // bits 2-3
        Temperature58 = 58,
        LensOfSubFamilies1And2 = 60, // bits 0-3
        Temperature66 = 66,
        Temperature68 = 68,
        Temperature90 = 90,
        Low100 = 100,
        High102 = 102,
        Word11 = 258,
        Word10 = 260,
        Emissivity = 262,
        Humidity = 264,
        Distance = 266,
        Reflected = 268,
        Field270 = 270,
        Field272 = 272,
        Word12 = 274,
        Detector1 = 276,
        Detector2 = 278,
        IsothermHigh = 280,
        IsothermLow = 282,
    };
    static constexpr int kHeaderBytes = 284;

    // Sets the int16 field at byteOffset.
    CameraFrameBuilder& set(int byteOffset, int16_t value);
    // Bits of the packed fields.
    CameraFrameBuilder& setIsotherm(int type, int colour1, int colour2, int palette);
    CameraFrameBuilder& setRangeAndGear(int range, int gear);
    CameraFrameBuilder& setMagic(uint8_t first, uint8_t second);

    // image: H rows of W values, the picture as the camera library stores it.
    std::vector<uint8_t> legacy(int width, int height, const std::vector<int16_t>& image, int rotation = 0) const;
    // brokenLink: the link values of that frame row (1..H-1) disagree with the row before.
    std::vector<uint8_t> http(int width, int height, const std::vector<int16_t>& image, int brokenLink = -1) const;

    // A test picture: value(x, y) = base + x + width * y.
    static std::vector<int16_t> rampImage(int width, int height, int16_t base = 1000);

private:
    void writeHeader(std::vector<uint8_t>& frame) const;

    std::map<int, int16_t> m_fields;
    uint8_t m_magic[2] = {0x55, 0xAA};
};

} // namespace calorix::testsupport
