#pragma once

#include "Common/ImageRecords.h"

#include <QImage>
#include <QList>

// The 256 x 24 colour bar (32-bit RGB) that previews a custom palette of key colours; every row is
// the same. A null image unless the keys, in list order, are a valid set:
//   2 keys: positions 0 and 255;
//   3 keys: 0, 11..244, 255;
//   4 keys: 0, p1 >= 11, p2 <= 244 with p2 - p1 >= 11, 255;
//   5 keys: 0, p1 >= 11, p2 - p1 >= 11, p3 - p2 >= 11, p3 <= 244, 255.
// Column i interpolates each channel (as a fraction of 255, in double) between the keys around
// it; the last segment divides by 256 - p rather than by its length, so column 255 falls just short
// of the last key's colour (254 on a black-to-white bar). An inner key's column is that key's colour.
QImage createGradientBarImage(const QList<sRGB>& keys);
// Whether the keys, in list order, are a valid set by the rules above; every editor of key
// colours accepts exactly these sets.
bool isValidGradientKeySet(const QList<sRGB>& keys);
