#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace calorix::livestream {

// Recolours the visual stream's planar YUV 4:2:0 pictures through the caller's false-colour
// palette: three 256-entry tables give, by a pixel's old luma, its new luma (T_Y) and, for each
// 2 x 2 block by the luma of its top-left pixel, the block's new chroma (T_U, T_V).
//
// The mapped picture lives in the mapper's own planes (luma height x lineSize; chroma rows every
// lineSize / 2 samples, or packed width / 2 apart when width equals lineSize); apply points the
// picture's plane pointers at them. They stay valid until the next mapping, a change of size or
// the removal of the tables. setTables runs on the caller's thread, apply on the decoding thread;
// a lock makes them exclusive.
class CustomPaletteMapper {
public:
    static constexpr int kTableLength = 256;

    // Length 256 installs copies of the tables, 0 removes them, any other length changes nothing.
    void setTables(const uint8_t* luma, const uint8_t* chromaU, const uint8_t* chromaV, int length);
    bool hasTables() const;

    // planes: the picture's luma, U and V planes (luma read with lineSize). Without tables the
    // picture stays as it is (and the mapper's planes are released); a size the planes cannot
    // describe (lineSize below width) is left unmapped. Returns 1.
    int apply(int width, int height, int lineSize, uint8_t* planes[3]);

private:
    struct Tables {
        std::array<uint8_t, kTableLength> luma;
        std::array<uint8_t, kTableLength> chromaU;
        std::array<uint8_t, kTableLength> chromaV;
    };

    mutable std::mutex m_mutex;
    std::unique_ptr<Tables> m_tables;
    std::vector<uint8_t> m_luma;
    std::vector<uint8_t> m_chromaU;
    std::vector<uint8_t> m_chromaV;
    int m_width = 0;
    int m_height = 0;
    int m_lineSize = 0;
};

} // namespace calorix::livestream
