#pragma once

#include <cstdint>
#include <vector>

namespace calorix::testsupport {

// A scene-like field of signed 16-bit values, row by row, for tests and benchmarks of stitching
// and scaling: a few broad warm and cold spots (Gaussians), gentle ripples and a fixed blotchy
// noise pattern, spread exactly over low .. high. The same seed gives the same field everywhere.
std::vector<int16_t> syntheticField(int width, int height, int16_t low, int16_t high, uint32_t seed = 1);

// The width x height window of a field whose top-left pixel is (x, y); it must lie inside.
std::vector<int16_t> cutWindow(const std::vector<int16_t>& field, int fieldWidth, int x, int y, int width, int height);

} // namespace calorix::testsupport
