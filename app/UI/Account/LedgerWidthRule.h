#pragma once

#include <QString>

// How long a task's name and place may be: 40 width units, an ideograph from U+4E00 to U+9FA5
// counting 2 and any other character 1. The text is walked by code point, so a character outside
// the Basic Multilingual Plane counts 1 and is kept or dropped whole, never split.
class LedgerWidthRule {
public:
    static constexpr int kMaxWidthUnits = 40;

    // The text up to the first character that no longer fits: an ideograph is taken while the
    // width before it is at most 38, another character while it is at most 39. Everything from the
    // first character not taken on is dropped, narrower characters after it included.
    static QString cut(const QString& text);

private:
    static bool isWideIdeograph(uint codePoint) { return codePoint >= 0x4E00 && codePoint <= 0x9FA5; }
};
