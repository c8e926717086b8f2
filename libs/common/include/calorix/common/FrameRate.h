#pragma once

#include <cmath>
#include <cstdint>

namespace calorix {

// The one rule for a video's frame rate, wherever a rate is read or set: the recorders, the
// decoders, the players and their pacing.

// Frames a second when a file or stream gives no rate that can be used.
inline constexpr double kDefaultFrameRate = 25.0;
// The slowest rate taken as given, a picture every 100 seconds; a slower one would make the
// pacing's and the muxer's times overflow.
inline constexpr double kSlowestFrameRate = 0.01;
// The fastest rate taken as given. Cameras give their rate as a whole number and run at tens of
// frames a second; a faster rate is a wrong one, and would leave the players a frame interval
// under a millisecond and the recorders' 1/90000 clock under 90 ticks a picture.
inline constexpr double kFastestFrameRate = 1000.0;

// The longest distance between two pictures the recorder writes, and between the start of a file
// and its first picture: a jump in a camera's times is shortened to it (an MP4 sample in 1/90000
// lasts at most 6.6 h). A recording that pauses for longer averages fewer pictures than the slowest
// rate, and still holds every one of them.
inline constexpr int64_t kLongestPictureJumpUs = int64_t(6) * 3600 * 1000000;

// Whether rate is a finite number from kSlowestFrameRate to kFastestFrameRate.
inline bool isUsableFrameRate(double rate)
{
    return std::isfinite(rate) && rate >= kSlowestFrameRate && rate <= kFastestFrameRate;
}

// rate when it is usable, else kDefaultFrameRate.
inline double usableFrameRate(double rate)
{
    return isUsableFrameRate(rate) ? rate : kDefaultFrameRate;
}

// The first usable of preferred and fallback (a stream's average and base rates), else
// kDefaultFrameRate.
inline double usableFrameRate(double preferred, double fallback)
{
    return isUsableFrameRate(preferred) ? preferred : usableFrameRate(fallback);
}

} // namespace calorix
