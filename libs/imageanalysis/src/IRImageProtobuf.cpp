/*
 * Reads a protobuf still into the image's record and writes it back. openBytes finds the message
 * through the picture length in the trailer, parses it into m_message and fills the record in two
 * passes: the base information first, then the measure data, whose JSON can override some of the
 * first pass. encode goes the other way: it copies m_message, lets mergeInto lay record values
 * over the copy, and writes picture, message and trailer. The record keeps temperatures and
 * distances as integer tenths and emissivity as hundredths, while the base information has floats,
 * so the helpers at the top convert between the two.
 */
#include "IRImageProtobuf.h"

#include "ImageRecord.h"
#include "JpegSegments.h"
#include "ScaledValues.h"

#include "calorix/common/ByteReader.h"
#include "calorix/common/ByteWriter.h"
#include "calorix/common/DebugOutput.h"
#include "calorix/common/MeasureValues.h"
#include "calorix/common/ModelCatalogue.h"

#include <json/json.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace calorix::imageanalysis {

namespace protobuf_kind {

// Bytes after the message: the four-byte picture length, the version byte and the magic. openBytes
// counts back from the end by this amount, so it must match what encode writes.
constexpr uint64_t kTrailerSize = 21;

// Rounding matters because a float often lies just under its decimal value: 0.95f * 100 is
// 94.9999988, which rounds to 95 where truncation would give 94.
int32_t scaled(float value, double factor)
{
    return roundToInt32(static_cast<double>(value) * factor);
}

// Cuts by bytes, not characters, so no more than the field's size is passed on.
void copyText(const std::string& text, char* field, size_t size)
{
    setFieldText(field, size, text.substr(0, size));
}

// Packs three one-byte strings into 0xAARRGGBB with full alpha. Red FF, green 80 and an empty blue
// give 0xFFFF8000, which is -32768 as int32_t.
int32_t colourOf(const std::string& red, const std::string& green, const std::string& blue)
{
    // An empty string counts as 0. The cast to uint8_t comes before the widening; a signed char of
    // 0x80 or more would otherwise spread ones over the higher channels.
    const auto byteOf = [](const std::string& bytes) { return bytes.empty() ? 0u : static_cast<uint8_t>(bytes[0]); };
    return static_cast<int32_t>(0xFF000000u | byteOf(red) << 16 | byteOf(green) << 8 | byteOf(blue));
}

// The reverse of colourOf for one channel: shift 16 is red, 8 green and 0 blue. The shift is done
// unsigned because the alpha bit makes the colour negative. The alpha itself is not written to the
// message.
std::string byteOfColour(int32_t colour, int shift)
{
    return std::string(1, static_cast<char>((static_cast<uint32_t>(colour) >> shift) & 0xFF));
}

// "yyyy-MM-dd hh:mm:ss" without its separators, when 14 digits remain.
void readCreateTime(const std::string& text, ImageAttributeParam& attribute)
{
    std::string digits;
    for (const char c : text) {
        if (c != '-' && c != ':' && c != ' ')
            digits += c;
    }
    // Any other length or a stray character leaves all six fields as they were. Past this check
    // std::stoi cannot throw, since it gets two or four digits.
    if (digits.size() != 14 || digits.find_first_not_of("0123456789") != std::string::npos)
        return;
    // "2021-03-08 09:05:07" has become "20210308090507": year 2021, month 3, day 8, then 9, 5 and
    // 7. std::stoi reads base 10, so the leading zero of "08" does no harm.
    attribute.year = std::stoi(digits.substr(0, 4));
    attribute.month = std::stoi(digits.substr(4, 2));
    attribute.day = std::stoi(digits.substr(6, 2));
    attribute.hour = std::stoi(digits.substr(8, 2));
    attribute.minute = std::stoi(digits.substr(10, 2));
    attribute.second = std::stoi(digits.substr(12, 2));
}

// int16 values of the first `byteCount` bytes present.
void takeValues(const std::string& bytes, int64_t byteCount, InfraredImageParam& record,
                bool (*replace)(InfraredImageParam&, const void*, int))
{
    // The declared length comes from the file and may be negative or larger than the data, so it
    // is bounded on both sides. With 10 bytes present and 7 declared, 7 are usable and make 3
    // values; the odd byte is dropped.
    const uint64_t usable = std::min<uint64_t>(bytes.size(), static_cast<uint64_t>(std::max<int64_t>(byteCount, 0)));
    const uint64_t count = std::min<uint64_t>(usable / 2, INT32_MAX);
    // With no whole value present, replace is not called and the record keeps what it has.
    if (count > 0)
        replace(record, bytes.data(), static_cast<int>(count));
}

// Derives from std::runtime_error so that readMeasureJson handles it in the same catch as the
// errors the JSON library throws.
struct WrongType : std::runtime_error {
    WrongType() : std::runtime_error("wrong JSON type") {}
};

// Tells a missing key (null, the caller leaves its field) from a key of the wrong type (WrongType,
// which ends the whole reading). The pointer refers into json and is good only as long as json
// lives.
const Json::Value* numberAt(const Json::Value& json, const char* key)
{
    if (!json.isMember(key))
        return nullptr;
    const Json::Value& value = json[key];
    if (!value.isNumeric())
        throw WrongType();
    return &value;
}

// Goes through double, so a number written with a fraction is accepted and loses it: 2.9 gives 2.
void intKey(const Json::Value& json, const char* key, int32_t& field)
{
    if (const Json::Value* value = numberAt(json, key))
        field = truncateToInt32(value->asDouble());
}

// Narrows by way of int32_t, so a negative number keeps its low 16 bits: -1 is stored as 65535.
void shortKey(const Json::Value& json, const char* key, uint16_t& field)
{
    if (const Json::Value* value = numberAt(json, key))
        field = static_cast<uint16_t>(truncateToInt32(value->asDouble()));
}

void floatKey(const Json::Value& json, const char* key, float& field)
{
    if (const Json::Value* value = numberAt(json, key))
        field = static_cast<float>(value->asDouble());
}

// A float scaled into an integer field, rounded half away from zero (single precision first, as
// the devices store them).
void scaledKey(const Json::Value& json, const char* key, double factor, int32_t& field)
{
    // The float step can decide the result: 36.55 becomes 36.5499992 in single precision, times 10
    // is 365.499992, and 365 is stored, although 365.5 itself would round to 366.
    if (const Json::Value* value = numberAt(json, key))
        field = scaled(static_cast<float>(value->asDouble()), factor);
}

// The kept measure JSON with the record's emissivity and reflected temperature in the keys it
// has: those keys win over the base information on reading, so an edit kept out of them would be
// lost at the next open. Text the reader refuses, or that already agrees, stays as it was.
std::string measureJsonWithRecordValues(const std::string& text, const InfraredImageParam& record)
{
    // A message without measure JSON stays without it; no object is made up for the two values.
    if (text.empty())
        return text;
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value json;
    std::string errors;
    if (!reader->parse(text.data(), text.data() + text.size(), &json, &errors) || !json.isObject())
        return text;
    // One JSON key, the factor from its unit to the record's unit, and the record's value in that
    // unit.
    struct Key {
        const char* name;
        double factor;
        int32_t value;
    };
    // The factors must equal those readMeasureJson uses for the same keys, or each save and open
    // would change the values.
    const Key keys[] = {{"fEmissivity", 100.0, record.measure.emissivityHundredths},
                        {"fReflectivity", 10.0, record.measure.reflectedTenths}};
    bool changed = false;
    for (const Key& key : keys) {
        // Compares in the record's integer units, not as floating point. Text holding 0.95 against
        // a record value of 95 agrees and is left alone; against 90 it differs and 0.9 is written.
        // A key that is absent or not numeric is skipped, not added or replaced.
        if (!json.isMember(key.name) || !json[key.name].isNumeric() ||
            scaled(static_cast<float>(json[key.name].asDouble()), key.factor) == key.value)
            continue;
        json[key.name] = key.value / key.factor;
        changed = true;
    }
    // Returning the original string keeps its spacing and key order, which parsing and writing
    // again would not.
    if (!changed)
        return text;
    Json::StreamWriterBuilder writer;
    // An empty indentation makes the writer put the JSON on one line.
    writer["indentation"] = "";
    return Json::writeString(writer, json);
}

} // namespace protobuf_kind

// Fields are written as their keys are read, in the order below. When a key has the wrong type,
// the ones before it have already changed the record and those after it are not looked at; nothing
// is rolled back.
bool readMeasureJson(const std::string& text, InfraredImageParam& record)
{
    using namespace protobuf_kind;
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value json;
    std::string errors;
    ImageExtraParam& extra = record.extra;
    try {
        // Text that parses but is not an object, such as an array, is refused here too, because
        // looking up members by name needs an object.
        if (!reader->parse(text.data(), text.data() + text.size(), &json, &errors) || !json.isObject())
            throw WrongType();
        intKey(json, "ucMtVersion", extra.measureDataVersion);
        intKey(json, "bLensCorrection", extra.lensCorrection);
        intKey(json, "bShutterCorrection", extra.shutterCorrection);
        intKey(json, "bDistanceCompensate", extra.distanceCompensation);
        intKey(json, "bEmissCorrection", extra.emissivityCorrection);
        intKey(json, "bTranssCorrection", extra.transmittanceCorrection);
        intKey(json, "bNUCShutter", extra.nucShutter);
        intKey(json, "nucshutter_status", extra.nucShutterStatus);
        intKey(json, "ucFocusGear", extra.focusGear);
        // shortKey needs a uint16_t to write to, so the two values pass through locals. They start
        // from the current fields, so a missing key writes back the old value.
        uint16_t lastShutter = extra.lastShutterValue;
        uint16_t currentShutter = extra.currentShutterValue;
        shortKey(json, "sLastShutterValue", lastShutter);
        shortKey(json, "sCurrentShutterValue", currentShutter);
        extra.lastShutterValue = lastShutter;
        extra.currentShutterValue = currentShutter;
        floatKey(json, "fOrinalShutterTemp", extra.originalShutterTemp);
        floatKey(json, "fHighShutterCorrCoff", extra.highShutterCorrCoefficient);
        floatKey(json, "fLowShutterCorrCoff", extra.lowShutterCorrCoefficient);
        floatKey(json, "fNearKf", extra.nearGain);
        floatKey(json, "fNearB", extra.nearOffset);
        floatKey(json, "fFarKf", extra.farGain);
        floatKey(json, "fFarB", extra.farOffset);
        floatKey(json, "fInitHighLensCorrK", extra.initHighLensCorrFactor);
        floatKey(json, "fInitLowLensCorrK", extra.initLowLensCorrFactor);
        floatKey(json, "fHighLensCorrK", extra.highLensCorrFactor);
        floatKey(json, "fLowLensCorrK", extra.lowLensCorrFactor);
        floatKey(json, "fLastFocusTemp", extra.lastFocusTemp);
        floatKey(json, "fRealDistance", extra.realDistance);
        // The order of the names is the order of distanceCoefficients: index 0 is A1, index 5 is
        // C2.
        const char* coefficients[] = {"fCoefA1", "fCoefA2", "fCoefB1", "fCoefB2", "fCoefC1", "fCoefC2"};
        for (int i = 0; i < 6; ++i)
            floatKey(json, coefficients[i], extra.distanceCoefficients[i]);
        scaledKey(json, "fLastShutterTemp", 10.0, extra.lastShutterTempTenths);
        scaledKey(json, "fCurrentShutterTemp", 10.0, extra.currentShutterTempTenths);
        scaledKey(json, "fRealTimeShutterTemp", 10.0, extra.realTimeShutterTempTenths);
        scaledKey(json, "fRealTimeLensTemp", 10.0, extra.realTimeLensTempTenths);
        scaledKey(json, "fCurrentLensTemp", 10.0, extra.currentLensTempTenths);
        scaledKey(json, "fLastLensTemp", 10.0, extra.lastLensTempTenths);
        scaledKey(json, "fRealTimeFocusTemp", 10.0, extra.realTimeFocusTempTenths);
        // From here on keys also reach record.measure. Range, emissivity and reflected temperature
        // replace what takeBaseInformation stored from the message's own fields.
        scaledKey(json, "fMinTemp", 10.0, record.measure.rangeMinimumTenths);
        scaledKey(json, "fMaxTemp", 10.0, record.measure.rangeMaximumTenths);
        scaledKey(json, "fEmissivity", 100.0, record.measure.emissivityHundredths);
        scaledKey(json, "fReflectivity", 10.0, record.measure.reflectedTenths);
        scaledKey(json, "fTransmittance", 100.0, extra.transmittanceHundredths);
    } catch (const std::exception&) {
        debugOutput("It's invalid json string (protobuff)\n");
        return false;
    }
    return true;
}

IRImageProtobuf::IRImageProtobuf() : IRImageBase(3) {}

// Copies the message's base part into the record, changing floats to scaled integers: tenths for
// temperatures, distance and lens angle, hundredths for emissivity and opacity, thousandths for
// zoom. A zoom of 1.25 becomes 1250 and -12.3 degrees becomes -123. A protobuf field that is
// absent reads as its default, so it still overwrites the record's value.
void IRImageProtobuf::takeBaseInformation(const OrvelProto::OrvelIrImageBaseInfo& base)
{
    using namespace protobuf_kind;
    InfraredImageParam& param = record();
    param.attribute.width = base.irwidth();
    param.attribute.height = base.irheight();
    param.measure.distanceTenths = scaled(base.distance(), 10.0);
    param.measure.emissivityHundredths = scaled(base.emiss(), 100.0);
    // The message carries this type code as a float; mergeInto casts it back to one.
    param.measure.emissivityType = truncateToInt32(base.emisstype());
    param.measure.ambientTenths = scaled(base.ambienttemp(), 10.0);
    param.measure.humidityPercent = base.humidity();
    param.measure.reflectedTenths = scaled(base.reflecttemp(), 10.0);
    param.measure.rangeMaximumTenths = scaled(base.temprangemax(), 10.0);
    param.measure.rangeMinimumTenths = scaled(base.temprangemin(), 10.0);
    param.extra.brightness = base.brightness();
    param.extra.contrast = base.contrast();
    param.palette.paletteIndex = base.paletteindex();
    param.mapping.isManual = base.dimmingmode();
    param.mapping.maximumTenths = scaled(base.dimmingmaunalmaxtemp(), 10.0);
    param.mapping.minimumTenths = scaled(base.dimmingmaunalmintemp(), 10.0);
    // Limits and colours are taken whatever the type is, while mergeInto writes them back only for
    // a type above 0.
    param.iso.type = base.isotype();
    param.iso.highTenths = scaled(base.isotmax(), 10.0);
    param.iso.lowTenths = scaled(base.isotmin(), 10.0);
    param.iso.colour = colourOf(base.isocolor_r(), base.isocolor_g(), base.isocolor_b());
    param.iso.otherColour = colourOf(base.isoothercolor_r(), base.isoothercolor_g(), base.isoothercolor_b());
    ImageFusionParam& fusion = param.fusion;
    fusion.type = base.fusiontype();
    fusion.width = base.fusionwidth();
    fusion.height = base.fusionheight();
    fusion.infraredZoomX = scaled(base.fusionirzoomx(), 1000.0);
    fusion.infraredZoomY = scaled(base.fusionirzoomy(), 1000.0);
    fusion.infraredOffsetX = base.fusioniroffsetx();
    fusion.infraredOffsetY = base.fusioniroffsety();
    fusion.infraredOpacity = scaled(base.fusioniropacity(), 100.0);
    fusion.visibleZoomX = scaled(base.fusionvlzoomx(), 1000.0);
    fusion.visibleZoomY = scaled(base.fusionvlzoomy(), 1000.0);
    fusion.visibleOffsetX = base.fusionvloffsetx();
    fusion.visibleOffsetY = base.fusionvloffsety();
    fusion.visibleOpacity = scaled(base.fusionvlopacity(), 100.0);
    // The replace functions take an int length, so a longer string is capped at INT32_MAX instead
    // of wrapping to a negative number.
    const auto textLength = [](const std::string& text) {
        return static_cast<int>(std::min<size_t>(text.size(), INT32_MAX));
    };
    replaceTextNote(param, base.textnotes().data(), textLength(base.textnotes()));
    replaceAudioNote(param, base.voicenotes().data(), textLength(base.voicenotes()));
    param.gps.isPresent = base.gpson() ? 1 : 0;
    param.gps.latitude = base.latitude();
    param.gps.longitude = base.longitude();
    param.gps.altitude = base.altitude();
    copyText(base.devicename(), param.attribute.deviceName, sizeof param.attribute.deviceName);
    copyText(base.mnufactureron(), param.attribute.manufacturer, sizeof param.attribute.manufacturer);
    copyText(base.devicesn(), param.attribute.serialNumber, sizeof param.attribute.serialNumber);
    param.attribute.fieldOfView = scaled(base.lensdegree(), 10.0);
    param.attribute.importance = base.starlevel();
    readCreateTime(base.photocreatetime(), param.attribute);
    param.visible.width = base.viswidth();
    param.visible.height = base.visheight();
    replaceVisiblePicture(param, base.vispicturedata().data(), textLength(base.vispicturedata()));

    // Two lists in step: points[i] belongs to analysers[i]. They are joined only after the loop,
    // when neither list grows any more.
    std::vector<ImageAnalyserRecord> analysers;
    std::vector<std::vector<ImagePoint>> points;
    for (const OrvelProto::OrvelIrAnalyser& item : base.analyserlist()) {
        ImageAnalyserRecord analyser{};
        copyText(item.name(), analyser.name, sizeof analyser.name);
        analyser.type = item.analysertype();
        analyser.showType = item.showtype();
        // The message holds an analyser's settings as integers already in the record's units, so
        // they are copied without a factor. Only the measured maximum and minimum below are floats
        // and need scaling.
        analyser.emissivityHundredths = item.emiss();
        analyser.emissivityType = item.emisstype();
        analyser.distanceTenths = item.distance();
        analyser.humidityPercent = item.humidity();
        analyser.reflectedTenths = item.reflectt();
        analyser.markType = item.analysercursor();
        analyser.alarmType = item.alarmtype();
        analyser.alarmMaximumTenths = item.alarmmaxt();
        analyser.alarmAverageTenths = item.alarmavgt();
        analyser.alarmMinimumTenths = item.alarmmint();
        analyser.maximumTenths = scaled(item.analysermaxtemp(), 10.0);
        analyser.minimumTenths = scaled(item.analysermintemp(), 10.0);
        // Added even for an analyser that has no points, otherwise later analysers would be paired
        // with the wrong list.
        points.emplace_back();
        for (const OrvelProto::AnalyserPoint& point : item.anapoints())
            points.back().push_back({point.pointx(), point.pointy()});
        analyser.pointCount = static_cast<int32_t>(points.back().size());
        analysers.push_back(analyser);
    }
    // Must come before replaceAnalysers, which is given the analyser records alone and sees the
    // points only through them.
    attachPoints(analysers, points);
    if (!analysers.empty())
        replaceAnalysers(param, analysers.data(), static_cast<int>(analysers.size()));
}

// Takes the raw frame, the curve and the measure JSON. openBytes calls it after
// takeBaseInformation so that the JSON's values are the last ones written.
void IRImageProtobuf::takeMeasureData(const OrvelProto::OrvelIrMeasureData& measure)
{
    using namespace protobuf_kind;
    InfraredImageParam& param = record();
    param.extra.measureRange = measure.measurerange();
    // bufferlen counts bytes, not values; takeValues halves it.
    takeValues(measure.bufferarray(), measure.bufferlen(), param, &replaceY16);
    // The curve's size in bytes is a product of two numbers from the file. It is formed in 64 bits
    // because, for example, 70000 * 40000 is 2800000000 and exceeds an int32_t.
    takeValues(measure.curvearray(), static_cast<int64_t>(measure.curvelength()) * measure.curvecount(), param,
               &replaceCurve);
    // The result is ignored on purpose of the flow: a still with unreadable JSON opens all the
    // same, with the base information's values wherever no key was taken.
    if (!measure.measuretempparamjsonstring().empty())
        readMeasureJson(measure.measuretempparamjsonstring(), param);
}

// Refusals come in order: too short, picture length out of bounds, message that does not parse,
// frame without a size. The record is first touched after the last of them, though m_message may
// already hold the parsed data by then.
int32_t IRImageProtobuf::openBytes(const uint8_t* data, uint64_t size)
{
    using namespace protobuf_kind;
    if (size <= 20 || size < kTrailerSize)
        return kProtobufInvalid;
    int32_t position = 0;
    // Copied with memcpy because the trailer can start at any offset, and reading an int32_t
    // through a misaligned pointer is undefined.
    std::memcpy(&position, data + size - kTrailerSize, 4);
    // The picture's length is also the offset where the message starts, so it may reach the
    // trailer but not run into it. Equality leaves an empty message, which the frame size check
    // then refuses.
    if (position < 0 || static_cast<uint64_t>(position) > size - kTrailerSize)
        return kProtobufInvalid;
    // The message fills what lies between picture and trailer: a file of 1000 bytes with an 800
    // byte picture has 1000 - 21 - 800 = 179 bytes of it.
    const uint64_t length = size - kTrailerSize - static_cast<uint64_t>(position);
    try {
        // ParseFromArray takes an int, so the length is checked before the cast.
        if (length > INT32_MAX || !m_message.ParseFromArray(data + position, static_cast<int>(length)))
            return kProtobufInvalid;
    } catch (const std::exception&) {
        return kProtobufInvalid;
    }
    const OrvelProto::OrvelIrImageBaseInfo& base = m_message.imagebaseinfo();
    if (base.irwidth() <= 0 || base.irheight() <= 0) {
        debugOutput("File measure data read failed!\n");
        return kProtobufInvalid;
    }
    takeBaseInformation(base);
    // After the base information: the measure JSON's emissivity, reflected temperature and range win.
    takeMeasureData(m_message.imagemeasuredata());
    return kReadOk;
}

// Overwrites selected fields of the message with the record's values and leaves the others as they
// are in the message. Fusion zooms and offsets, GPS values, the voice note and the visible picture
// are among those not set here, so a change made to them in the record does not reach the file
// through this method.
void IRImageProtobuf::mergeInto(OrvelProto::OrvelIrImageData& message) const
{
    using namespace protobuf_kind;
    const InfraredImageParam& param = record();
    OrvelProto::OrvelIrImageBaseInfo& base = *message.mutable_imagebaseinfo();
    base.set_distance(exactTenths(param.measure.distanceTenths));
    base.set_emiss(exactHundredths(param.measure.emissivityHundredths));
    base.set_emisstype(static_cast<float>(param.measure.emissivityType));
    base.set_ambienttemp(exactTenths(param.measure.ambientTenths));
    base.set_humidity(param.measure.humidityPercent);
    base.set_reflecttemp(exactTenths(param.measure.reflectedTenths));
    base.set_starlevel(param.attribute.importance);
    base.set_paletteindex(param.palette.paletteIndex);
    // A null or empty note clears the message's text, so a deleted note does not come back from
    // the message that was read.
    base.set_textnotes(param.note.text != nullptr && param.note.textLength > 0
                           ? wellFormedUtf8(std::string(param.note.text, static_cast<size_t>(param.note.textLength)))
                           : std::string());
    base.set_fusiontype(param.fusion.type);
    base.set_isotype(param.iso.type);
    base.set_brightness(param.extra.brightness);
    base.set_contrast(param.extra.contrast);
    // Without an active type the message keeps its earlier limits and colours.
    if (param.iso.type > 0) {
        base.set_isotmax(exactTenths(param.iso.highTenths));
        base.set_isotmin(exactTenths(param.iso.lowTenths));
        base.set_isocolor_r(byteOfColour(param.iso.colour, 16));
        base.set_isocolor_g(byteOfColour(param.iso.colour, 8));
        base.set_isocolor_b(byteOfColour(param.iso.colour, 0));
        base.set_isoothercolor_r(byteOfColour(param.iso.otherColour, 16));
        base.set_isoothercolor_g(byteOfColour(param.iso.otherColour, 8));
        base.set_isoothercolor_b(byteOfColour(param.iso.otherColour, 0));
    }
    // Only the value 1 counts as manual; any other is written as 0, and the manual limits in the
    // message stay untouched.
    if (param.mapping.isManual == 1) {
        base.set_dimmingmode(1);
        base.set_dimmingmaunalmaxtemp(exactTenths(param.mapping.maximumTenths));
        base.set_dimmingmaunalmintemp(exactTenths(param.mapping.minimumTenths));
    } else {
        base.set_dimmingmode(0);
    }
    OrvelProto::OrvelIrMeasureData& measure = *message.mutable_imagemeasuredata();
    measure.set_measurerange(param.extra.measureRange);
    // The new text is worked out before the setter runs, so an exception leaves the message's text
    // whole.
    try {
        measure.set_measuretempparamjsonstring(
            measureJsonWithRecordValues(measure.measuretempparamjsonstring(), param));
    } catch (const std::exception&) {
        // The reader gave up on the text (its nesting limit): it is kept as it was.
    }
    // The frame is written back only for models whose name contains this module code. For the
    // rest, the message keeps the frame it was read with.
    const std::string model = fieldText(param.attribute.deviceName, sizeof param.attribute.deviceName);
    if (model.find(catalogue::protobufRawFrameModuleCode()) != std::string::npos) {
        const int32_t count = param.measureData.y16 != nullptr ? std::max(param.measureData.y16Count, 0) : 0;
        measure.set_bufferarray(
            std::string(reinterpret_cast<const char*>(param.measureData.y16), 2 * static_cast<size_t>(count)));
        // In bytes, as takeMeasureData expects: 327680 values give 655360.
        measure.set_bufferlen(2 * count);
    }
    // The record's list replaces the message's list as a whole. Without the clearing, each
    // analyser that was read would appear twice.
    base.clear_analyserlist();
    for (int i = 0; param.analysers != nullptr && i < param.analyserCount; ++i) {
        const ImageAnalyserRecord& analyser = param.analysers[i];
        OrvelProto::OrvelIrAnalyser& item = *base.add_analyserlist();
        // Protobuf text fields are meant to hold UTF-8, and a name from a fixed-size byte field
        // need not be well formed.
        item.set_name(wellFormedUtf8(fieldText(analyser.name, sizeof analyser.name)));
        item.set_analysertype(analyser.type);
        item.set_showtype(analyser.showType);
        item.set_emiss(analyser.emissivityHundredths);
        item.set_emisstype(analyser.emissivityType);
        item.set_distance(analyser.distanceTenths);
        item.set_humidity(analyser.humidityPercent);
        item.set_reflectt(analyser.reflectedTenths);
        item.set_analysercursor(analyser.markType);
        item.set_alarmtype(analyser.alarmType);
        item.set_alarmmaxt(analyser.alarmMaximumTenths);
        item.set_alarmavgt(analyser.alarmAverageTenths);
        item.set_alarmmint(analyser.alarmMinimumTenths);
        // Each item is new, so its points are added from none; a null pointer gives an analyser
        // without points.
        for (int k = 0; analyser.points != nullptr && k < analyser.pointCount; ++k) {
            OrvelProto::AnalyserPoint& point = *item.add_anapoints();
            point.set_pointx(analyser.points[k].x);
            point.set_pointy(analyser.points[k].y);
        }
    }
}

// Builds the file from the given picture and the merged message. Being const, it leaves record and
// m_message alone, so calling it again starts from the same message.
bool IRImageProtobuf::encode(const std::vector<uint8_t>& jpegFile, std::vector<uint8_t>& out) const
{
    // The trailer stores the picture's length as an int32_t, which sets the upper limit.
    if (jpegFile.empty() || jpegFile.size() > INT32_MAX)
        return false;
    // A full copy, including fields unknown to the schema, which protobuf keeps when parsing and
    // writes out again.
    OrvelProto::OrvelIrImageData message = m_message;
    mergeInto(message);
    std::string serialised;
    try {
        if (!message.SerializeToString(&serialised))
            return false;
    } catch (const std::exception&) {
        return false;
    }
    // Cleared only once serialising has succeeded; the earlier failures leave the caller's buffer
    // as it was.
    out.clear();
    ByteWriter writer(out);
    writer.writeBytes(jpegFile);
    writer.writeBytes(serialised.data(), serialised.size());
    // This order is what openBytes relies on: the length stands first in the trailer, and since
    // the picture starts at offset 0 it is also the message's position.
    writer.writeI32(static_cast<int32_t>(jpegFile.size()));
    writer.writeU8(1);
    writer.writeBytes(kProtobufMagic, sizeof kProtobufMagic);
    return writer.ok();
}

} // namespace calorix::imageanalysis
