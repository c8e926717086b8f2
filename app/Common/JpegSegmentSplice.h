#pragma once

#include <QByteArray>

#include <cstdint>

// A JPEG file's header is its start-of-image marker followed by every segment whose marker is
// 0xFFE0 or above (the APPn segments, where radiometric files keep their parameters and raw frame,
// and comments), the same walk by which the measurement file library finds its segments. Splicing
// puts a new encoding of the picture behind an existing header, so everything the header carries
// survives a repaint of the picture. Outside data: every length is checked, sizes are 64-bit.

// The header's length in bytes (at least 2). False for data that does not start with the
// start-of-image marker, for a segment length below 2 and for a segment that passes the end.
bool jpegHeaderLength(const uint8_t* data, uint64_t size, uint64_t* length);

// *spliced := the header of original followed by encoding from its first marker below 0xFFE0 (its
// own start marker and APPn segments dropped). False, with *spliced untouched, when either header
// is refused by jpegHeaderLength or the encoding has nothing after its header.
bool spliceJpegHeader(const QByteArray& original, const QByteArray& encoding, QByteArray* spliced);
