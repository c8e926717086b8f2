/*
 * Fills the image and video parameter records with their starting values. Both public record
 * initialisers run the same template, which zeroes the record and then lets one helper per block
 * write the defaults that are not zero. The attribute and extra blocks can also be reset on their
 * own.
 */
#include "calorix/common/InfraredParams.h"

#include <cstring>

namespace calorix {

namespace {

void initPaletteParam(ImagePaletteParam& palette)
{
    palette = ImagePaletteParam{2, 2, -1, -1, -1};
}

void initIsoParam(ImageIsoParam& iso)
{
    iso = ImageIsoParam{0, 0, 0, -1, -1};
}

void initMeasureParam(ImageMeasureParam& measure)
{
    std::memset(&measure, 0, sizeof measure);
    measure.atmosphericTransmittance = -1;
    measure.opticalTransmittance = -1;
}

// Both records share these blocks and their defaults; everything else starts at zero.
template <typename Record> void initRecord(Record& param)
{
    // Has to come first, since zeroing later would wipe the -1 and other defaults set below. It
    // also requires records that are plain data, without constructors or owning members.
    std::memset(&param, 0, sizeof param);
    initAttributeParam(param.attribute);
    initPaletteParam(param.palette);
    initIsoParam(param.iso);
    initMeasureParam(param.measure);
    initExtraParam(param.extra);
}

} // namespace

void initAttributeParam(ImageAttributeParam& attribute)
{
    std::memset(&attribute, 0, sizeof attribute);
    // Month and day start at 1 because zero would be no calendar date.
    attribute.year = 2000;
    attribute.month = 1;
    attribute.day = 1;
    attribute.hour = 1;
    attribute.minute = 1;
    attribute.second = 1;
    attribute.gridFormat = 256;
}

void initExtraParam(ImageExtraParam& extra)
{
    std::memset(&extra, 0, sizeof extra);
    extra.calibrationWords7And8[0] = -1;
    extra.calibrationWords7And8[1] = -1;
    extra.currentShutterTempTenths = -1;
    // Going by the unit in the name, 2300 tenths is 230.0.
    extra.realTimeShutterTempTenths = 2300;
    extra.calibrationWord11 = -1;
    extra.calibrationWord12 = -2;
    extra.realTimeFocusTempTenths = 2300;
    extra.initHighLensCorrFactor = -200.0f;
    extra.initLowLensCorrFactor = -850.0f;
    extra.highLensCorrFactor = 85000.0f;
    extra.lowLensCorrFactor = 20000.0f;
    extra.transmittanceHundredths = 100;
}

void initImageParam(InfraredImageParam& param)
{
    initRecord(param);
}

void initVideoParam(InfraredVideoParam& param)
{
    initRecord(param);
}

} // namespace calorix
