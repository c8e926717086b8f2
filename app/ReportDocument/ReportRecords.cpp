/*
 * Supplies the default font family and compares the font, page and picture records field by field.
 * Each != negates its ==, so a new field has to be added to the == alone; left out there, two
 * records that differ in it would count as equal.
 */
#include "ReportDocument/ReportRecords.h"

QString ReportFontSetup::defaultFamily()
{
    // The Song typeface's stored name, kept as reports and templates write it.
    return QStringLiteral("宋体");
}

bool operator==(const ReportFontSetup& left, const ReportFontSetup& right)
{
    // The highlight counts here although it is never stored, so a highlighted set-up differs from
    // one read back with the default transparent background.
    return left.fontFamily == right.fontFamily && left.fontSize == right.fontSize &&
           left.fontColor == right.fontColor && left.highlightColor == right.highlightColor &&
           left.alignment == right.alignment && left.bold == right.bold && left.italic == right.italic &&
           left.underline == right.underline && left.strike == right.strike;
}

bool operator!=(const ReportFontSetup& left, const ReportFontSetup& right)
{
    return !(left == right);
}

bool operator==(const ReportPageSetup& left, const ReportPageSetup& right)
{
    return left.horizonMargin == right.horizonMargin && left.verticalMargin == right.verticalMargin &&
           left.headerLogoAlignment == right.headerLogoAlignment && left.showPageNumber == right.showPageNumber &&
           left.logoEnabled == right.logoEnabled;
}

bool operator!=(const ReportPageSetup& left, const ReportPageSetup& right)
{
    return !(left == right);
}

bool operator==(const ReportIrImageInfo& left, const ReportIrImageInfo& right)
{
    // Temperatures are compared exactly, and a NaN in one makes the record unequal even to itself.
    return left.cameraName == right.cameraName && left.captureTime == right.captureTime &&
           left.paletteIndex == right.paletteIndex && left.maxTemperature == right.maxTemperature &&
           left.minTemperature == right.minTemperature && left.avgTemperature == right.avgTemperature &&
           left.measureRangeHigh == right.measureRangeHigh && left.measureRangeLow == right.measureRangeLow &&
           left.mappingHigh == right.mappingHigh && left.mappingLow == right.mappingLow;
}
