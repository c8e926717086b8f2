/*
 * Walks an infrared stream record and hands each document field, as its key and a reference, to a
 * callback of the caller. visitParamBlocks passes on nine blocks, each with a function that walks
 * just that block, so a caller nests two callbacks: the outer one receives a block, the inner one
 * its fields. The walkers keep no state; results gather in what the callbacks capture. The
 * references lead into the record itself, so the same walk can read a const record or fill a
 * writable one. sameDocumentFields is such a caller and finds each field's counterpart in a second
 * record by byte offset.
 */
#pragma once

// The fields of each block of OrvelIrStreamAllParams under their document keys, in record order.
// One list serves the metadata writer, its reader and record comparisons, so a field can be added
// in one place. visit(key, field) is called once per field with the field as int32_t, uint8_t,
// bool or double (const when the block is).

#include "OrvelInfraredVideoRecords.h"

#include <cstring>
#include <type_traits>

namespace calorix::irvideo {

// The visitor needs a generic call operator or one that takes each field type. Since bool and
// uint8_t also count as integral types, a visitor that branches on type must test for bool before
// its integer case. visit is called many times as an lvalue and must not be forwarded or moved
// here, or a visitor with state could lose it between fields. The metadata reader refuses a
// document that lacks a member, so a key added or renamed here makes documents written earlier
// unreadable unless the reader makes an exception.
template <typename Block, typename Visitor> void visitStreamParamFields(Block& b, Visitor&& visit)
{
    visit("ir_video_width", b.ir_video_width);
    visit("ir_video_height", b.ir_video_height);
    visit("ir_data_header_length", b.ir_data_header_length);
    visit("ir_data_header_type", b.ir_data_header_type);
    visit("data_format", b.data_format);
    // Tells a reader which codec the frames need: 2 is the delta block codec, whose difference
    // frames depend on the frame before, and 3 the offset block codec, whose frames stand alone.
    visit("compress_format", b.compress_format);
}

// Keys are case-sensitive. The order here is the order of the calls, not of the written text: the
// writer sorts members by the bytes of their keys, so K10 comes out before K2, and K_F after K9.
template <typename Block, typename Visitor> void visitDetectorParamFields(Block& b, Visitor&& visit)
{
    visit("K_F", b.K_F);
    visit("Distance_a0", b.Distance_a0);
    visit("Distance_a1", b.Distance_a1);
    visit("Distance_a2", b.Distance_a2);
    visit("Distance_a3", b.Distance_a3);
    visit("Distance_a4", b.Distance_a4);
    visit("Distance_a5", b.Distance_a5);
    visit("Distance_a6", b.Distance_a6);
    visit("Distance_a7", b.Distance_a7);
    visit("Distance_a8", b.Distance_a8);
    visit("K1", b.K1);
    visit("K2", b.K2);
    visit("K3", b.K3);
    visit("K4", b.K4);
    visit("K5", b.K5);
    visit("K6", b.K6);
    visit("K7", b.K7);
    visit("K8", b.K8);
    visit("K9", b.K9);
    visit("K10", b.K10);
    visit("K11", b.K11);
    visit("K12", b.K12);
    visit("K13", b.K13);
    visit("E0", b.E0);
    visit("E1", b.E1);
    visit("E2", b.E2);
    visit("E3", b.E3);
    visit("E4", b.E4);
    visit("E5", b.E5);
    visit("KJ", b.KJ);
    visit("Br", b.Br);
    visit("TK", b.TK);
    visit("B1", b.B1);
    visit("B2", b.B2);
    visit("Shutter_temp", b.Shutter_temp);
    visit("Correction1", b.Correction1);
    visit("Correction2", b.Correction2);
    visit("JpmTemp", b.JpmTemp);
    visit("JpmTempShutter", b.JpmTempShutter);
    visit("ChangedRtemp", b.ChangedRtemp);
    visit("DeltaY16", b.DeltaY16);
    visit("FID", b.FID);
    visit("VSK", b.VSK);
    visit("Gain", b.Gain);
    visit("Int", b.Int);
    visit("Last_shutter_temp", b.Last_shutter_temp);
    visit("Len_temp", b.Len_temp);
    visit("Last_len_temp", b.Last_len_temp);
    visit("humanAmbient", b.humanAmbient);
    visit("isTempMapping", b.isTempMapping);
    visit("shutter_temp_init", b.shutter_temp_init);
    visit("realtimeFocalPlaneTemperature", b.realtimeFocalPlaneTemperature);
    visit("shutter_realtimeTemp", b.shutter_realtimeTemp);
    visit("shutter_lastCalibrateTemp", b.shutter_lastCalibrateTemp);
    visit("ShutterColdStartTemp", b.ShutterColdStartTemp);
    visit("DeltaY16z", b.DeltaY16z);
    visit("DriftColdStartTemp", b.DriftColdStartTemp);
    visit("Temp116", b.Temp116);
}

template <typename Block, typename Visitor> void visitMeasureParamFields(Block& b, Visitor&& visit)
{
    visit("emiss", b.emiss);
    visit("emissType", b.emissType);
    visit("distance", b.distance);
    visit("ambientTemp", b.ambientTemp);
    visit("humidity", b.humidity);
    visit("reflectTemp", b.reflectTemp);
    visit("atmosphericTransmittance", b.atmosphericTransmittance);
    visit("opticalTransmittance", b.opticalTransmittance);
}

template <typename Block, typename Visitor> void visitPaletteParamFields(Block& b, Visitor&& visit)
{
    visit("paletteIndex", b.paletteIndex);
    visit("paletteIndexBase", b.paletteIndexBase);
    visit("hueValue", b.hueValue);
    visit("brightness", b.brightness);
    visit("saturation", b.saturation);
}

template <typename Block, typename Visitor> void visitMappingParamFields(Block& b, Visitor&& visit)
{
    visit("mappingType", b.mappingType);
    visit("mappingMaxT", b.mappingMaxT);
    visit("mappingMinT", b.mappingMinT);
}

// There is no short form as with GPSOn in gis_param: the reader wants every field whatever isoType
// holds, so a document without isoOtherColorB is refused.
template <typename Block, typename Visitor> void visitIsoParamFields(Block& b, Visitor&& visit)
{
    visit("isoType", b.isoType);
    visit("isoHighT", b.isoHighT);
    visit("isoLowT", b.isoLowT);
    visit("isoColor", b.isoColor);
    visit("isoColorR", b.isoColorR);
    visit("isoColorG", b.isoColorG);
    visit("isoColorB", b.isoColorB);
    visit("isoOtherColor", b.isoOtherColor);
    visit("isoOtherColorR", b.isoOtherColorR);
    visit("isoOtherColorG", b.isoOtherColorG);
    visit("isoOtherColorB", b.isoOtherColorB);
}

template <typename Block, typename Visitor> void visitFusionParamFields(Block& b, Visitor&& visit)
{
    visit("fusionType", b.fusionType);
    visit("fusionWidth", b.fusionWidth);
    visit("fusionHeight", b.fusionHeight);
    visit("fusionIRZoomX", b.fusionIRZoomX);
    visit("fusionIRZoomY", b.fusionIRZoomY);
    visit("fusionIROffsetX", b.fusionIROffsetX);
    visit("fusionIROffsetY", b.fusionIROffsetY);
    visit("fusionIROpacity", b.fusionIROpacity);
    visit("fusionVLZoomX", b.fusionVLZoomX);
    visit("fusionVLZoomY", b.fusionVLZoomY);
    visit("fusionVLOffsetX", b.fusionVLOffsetX);
    visit("fusionVLOffsetY", b.fusionVLOffsetY);
    visit("fusionVLOpacity", b.fusionVLOpacity);
}

// GPSOn comes first: a record without position stops there.
template <typename Block, typename Visitor> void visitGisParamFields(Block& b, Visitor&& visit)
{
    // The walk itself does not stop at 0. A visitor that wants to skip the position has to
    // remember this value and ignore the thirteen calls that follow, which works only while GPSOn
    // is visited first.
    visit("GPSOn", b.GPSOn);
    visit("GPSLatitudeRef", b.GPSLatitudeRef);
    visit("GPSLatitudeD", b.GPSLatitudeD);
    visit("GPSLatitudeM", b.GPSLatitudeM);
    visit("GPSLatitudeS", b.GPSLatitudeS);
    visit("GPSLongitudeRef", b.GPSLongitudeRef);
    visit("GPSLongitudeD", b.GPSLongitudeD);
    visit("GPSLongitudeM", b.GPSLongitudeM);
    visit("GPSLongitudeS", b.GPSLongitudeS);
    visit("GPSAltitudeRef", b.GPSAltitudeRef);
    visit("GPSAltitude", b.GPSAltitude);
    visit("GPSLatitudeT", b.GPSLatitudeT);
    visit("GPSLongitudeT", b.GPSLongitudeT);
    visit("GPSAltitudeT", b.GPSAltitudeT);
}

// The curve values are not a document field.
template <typename Block, typename Visitor> void visitCurveParamFields(Block& b, Visitor&& visit)
{
    visit("range", b.range);
    visit("lense", b.lense);
    visit("gear", b.gear);
    // This count is read from the document while curve_data stays null, so after reading a
    // metadata document a nonzero length does not mean that values are present.
    visit("curve_data_length", b.curve_data_length);
}

// visitBlock(key, block, visitFields) once per block, in record order; visitFields(block, visit)
// walks that block's fields.
template <typename Params, typename BlockVisitor> void visitParamBlocks(Params& params, BlockVisitor&& visitBlock)
{
    // A function template cannot be passed as an argument without fixing its types, so each walker
    // is wrapped in a generic lambda. The block's constness and the visitor's type are then
    // settled when visitBlock calls it.
    visitBlock("stream_param", params.stream_param,
               [](auto& block, auto&& visit) { visitStreamParamFields(block, visit); });
    visitBlock("detector_param", params.detector_param,
               [](auto& block, auto&& visit) { visitDetectorParamFields(block, visit); });
    visitBlock("measure_param", params.measure_param,
               [](auto& block, auto&& visit) { visitMeasureParamFields(block, visit); });
    visitBlock("palette_param", params.palette_param,
               [](auto& block, auto&& visit) { visitPaletteParamFields(block, visit); });
    visitBlock("mapping_param", params.mapping_param,
               [](auto& block, auto&& visit) { visitMappingParamFields(block, visit); });
    visitBlock("iso_param", params.iso_param, [](auto& block, auto&& visit) { visitIsoParamFields(block, visit); });
    visitBlock("fusion_param", params.fusion_param,
               [](auto& block, auto&& visit) { visitFusionParamFields(block, visit); });
    visitBlock("gis_param", params.gis_param, [](auto& block, auto&& visit) { visitGisParamFields(block, visit); });
    visitBlock("curve_param", params.curve_param,
               [](auto& block, auto&& visit) { visitCurveParamFields(block, visit); });
}

// Field-by-field equality of every document field (the curve values are not compared; doubles
// bit for bit).
inline bool sameDocumentFields(const OrvelIrStreamAllParams& left, const OrvelIrStreamAllParams& right)
{
    bool same = true;
    const auto* leftBase = reinterpret_cast<const char*>(&left);
    const auto* rightBase = reinterpret_cast<const char*>(&right);
    // Blocks and fields must be taken by reference down the whole chain: a copy would have an
    // address outside left, and the offset below would be meaningless.
    visitParamBlocks(left, [&](const char*, const auto& block, auto&& visitFields) {
        visitFields(block, [&](const char*, const auto& field) {
            // Both records have the same type, so a field 40 bytes into left has its counterpart
            // 40 bytes into right.
            const auto offset = reinterpret_cast<const char*>(&field) - leftBase;
            // Comparing field by field keeps padding bytes out of the result. Bitwise comparison
            // makes 0.0 and -0.0 differ and a NaN equal to one with the same bits. After the first
            // difference the walk goes on, but memcmp is no longer called.
            same = same && std::memcmp(&field, rightBase + offset, sizeof(field)) == 0;
        });
    });
    return same;
}

} // namespace calorix::irvideo
