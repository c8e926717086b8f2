#pragma once

#include "OvLiveStream.h"

#include <cstdint>
#include <vector>

struct AVFrame;
struct SwsContext;

namespace calorix::livestream {

// Turns a decoded visual picture into the records of the YUV and BGR callbacks: planar 4:2:0 and
// 24-bit blue-green-red, both with rows of no padding. The picture's own planes are passed when
// their luma rows are unpadded 4:2:0 already; otherwise (padded rows, other formats) compact
// copies are made. The BGR converter is made for the picture's size and format and made again when
// they change. The records point into the picture or into this object until the next call.
class PictureOutput {
public:
    PictureOutput() = default;
    ~PictureOutput();
    PictureOutput(const PictureOutput&) = delete;
    PictureOutput& operator=(const PictureOutput&) = delete;

    void fillYuv(const AVFrame* picture, LiveVideoStreamYUVCallBack& record);
    // False when the picture cannot be converted (the record's pixels are then null).
    bool fillRgb(const AVFrame* picture, LiveVideoStreamRGBCallBack& record);
    void release();

private:
    SwsContext* m_rgbConverter = nullptr;
    SwsContext* m_yuvConverter = nullptr;
    AVFrame* m_rgbPicture = nullptr;
    AVFrame* m_yuvPicture = nullptr;
    std::vector<uint8_t> m_rgbCompact;
    std::vector<uint8_t> m_yPlane;
    std::vector<uint8_t> m_uPlane;
    std::vector<uint8_t> m_vPlane;
};

} // namespace calorix::livestream
