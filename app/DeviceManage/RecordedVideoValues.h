#pragma once

#include <QString>

#include <cstdint>

// Values both recorded-video sources read from their files.

// year, month, day, hour, minute, second as "yyyy-MM-dd hh:mm:ss", each field zero-filled.
QString captureTimeText(const int32_t (&dateTime)[6]);

// Whether the suffix of path (after its last dot) is suffix, in any case.
bool hasSuffix(const QString& path, const char* suffix);
