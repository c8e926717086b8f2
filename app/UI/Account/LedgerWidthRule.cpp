/*
 * Cuts a text to the width limit by adding up units per code point and returning the prefix that
 * fits.
 */
#include "UI/Account/LedgerWidthRule.h"

QString LedgerWidthRule::cut(const QString& text)
{
    int used = 0;
    int index = 0;
    while (index < text.size()) {
        int length = 1;
        uint codePoint = text.at(index).unicode();
        // A surrogate without its partner is measured alone, as one unit.
        if (text.at(index).isHighSurrogate() && index + 1 < text.size() && text.at(index + 1).isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(text.at(index), text.at(index + 1));
            length = 2;
        }
        const int units = isWideIdeograph(codePoint) ? 2 : 1;
        if (used + units > kMaxWidthUnits)
            break;
        used += units;
        index += length;
    }
    return text.left(index);
}
