#pragma once

// Picture conversion with libswscale between FFmpeg frames and callers' packed buffers.
//
// libswscale's SIMD converters work on whole blocks of pixels and do not stop at the end of a row:
// into packed RGB they write up to 44 bytes past a row whose width is not a multiple of 16 pixels
// (24 bytes at widths of 8 modulo 16), and from packed RGB they read a few bytes past it. Inside a
// picture the next row takes that; after the last row it lands outside a buffer sized exactly for
// the picture. So libswscale only ever reads from and writes into FFmpeg's own frames, whose rows
// are aligned and whose buffers are padded for this, and the caller's bytes are copied row by row.

#include "calorix/irvideo/FfmpegHandles.h"

#include <cstdint>
#include <vector>

namespace calorix::irvideo {

// Makes frame a writable picture of format, width and height with FFmpeg's aligned rows and
// padding; one that already is stays as it is. False when width or height is not positive or
// allocating failed.
bool ensurePictureFrame(FramePtr& frame, AVPixelFormat format, int width, int height);

// Converts source (at its own size) with context, which must convert from source's format and size
// to output at the same size, into packed: output's planes back to back, rows padded to alignment
// bytes (av_image_get_buffer_size's layout). scratch holds the converted frame between calls.
// Returns the byte count, resizing packed only when it differs; 0 when nothing was converted
// (packed is then left as it was).
int convertToBuffer(SwsContext* context, const AVFrame& source, AVPixelFormat output, int alignment, FramePtr& scratch,
                    std::vector<uint8_t>& packed);

// As convertToBuffer, but copies only when it must: when scratch's bytes already have the packed
// layout (one plane, rows exactly as long as the picture's), data points at them and packed is
// left alone; else packed gets the copy and data points at it. data stays valid until scratch or
// packed changes; null when 0 is returned.
int convertToPacked(SwsContext* context, const AVFrame& source, AVPixelFormat output, int alignment, FramePtr& scratch,
                    std::vector<uint8_t>& packed, const uint8_t*& data);

// Converts a caller's packed picture (format, width, height, rows padded to alignment bytes,
// length bytes) with context into target, a frame of its own size and format. scratch holds the
// copied input between calls. False when length is too short for the layout or a step failed.
bool convertFromBuffer(SwsContext* context, const uint8_t* data, int64_t length, AVPixelFormat format, int width,
                       int height, int alignment, FramePtr& scratch, AVFrame& target);

} // namespace calorix::irvideo
