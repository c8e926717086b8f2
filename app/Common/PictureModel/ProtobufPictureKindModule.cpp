// The protobuf kind's module state: the calibration curves and values, the module parameters of
// the file's JSON and the module family, as the module measurement library takes them.
#include "Common/PictureModel/ProtobufPictureKind.h"

#include "Common/PictureFiles/ProtobufPictureFile.h"

#include "image_file.pb.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QVariant>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace orvelmodule {

// The module library always reads four curves.
constexpr qint64 kCurvesRead = 4;
// Must equal the size of calibrationTemperatures in PictureModuleState, since it bounds the copy
// into that array.
constexpr int kMostCalibrationTemperatures = 10;

// An integer key: the integer part of a JSON number, in the target's width (its low bits); 0 for
// a missing key or any other type.
qint64 integerKey(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    // A number written as text, such as "3", gives 0 here, whereas numberKey would accept it.
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    if (std::isnan(number))
        return 0;
    // Converting a double outside the target's range is undefined in C++, so values near the ends
    // of qint64 (about 9.22e18) are replaced by its limits before the cast.
    if (number >= 9.2e18 || number <= -9.2e18)
        return number > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    // The cast truncates toward zero: 2.9 gives 2 and -2.9 gives -2.
    return qint64(number);
}

// Masks with the unsigned type's largest value, then converts. For quint8, 300 gives 44; for
// qint16, 40000 gives -25536; a negative value that fits the target, such as -1, comes through
// unchanged.
template <typename Target> Target lowBits(qint64 value)
{
    return Target(quint64(value) & std::numeric_limits<std::make_unsigned_t<Target>>::max());
}

// A number key: whatever converts to a number as a variant does (a number, a text holding one, a
// boolean); 0 otherwise.
float numberKey(const QJsonObject& object, const char* key)
{
    bool converted = false;
    const double number = object.value(QLatin1String(key)).toVariant().toDouble(&converted);
    if (!converted || std::isnan(number))
        return 0.0f;
    // The clamp keeps the narrowing to float defined: 1e39 becomes the largest float instead of
    // overflowing.
    const double largest = double(std::numeric_limits<float>::max());
    return float(std::max(-largest, std::min(largest, number)));
}

// Every field listed is assigned on each read, and a missing key gives 0, so none of them keeps a
// value from the previous file. The key texts must match the file's spelling exactly,
// fOrinalShutterTemp included; a differing key would silently read as 0.
void readEnvironment(const QJsonObject& json, ModuleEnvParams* environment)
{
    environment->ucMtVersion = lowBits<quint8>(integerKey(json, "ucMtVersion"));
    environment->bLensCorrection = lowBits<qint32>(integerKey(json, "bLensCorrection"));
    environment->bShutterCorrection = lowBits<qint32>(integerKey(json, "bShutterCorrection"));
    environment->bDistanceCompensate = lowBits<qint32>(integerKey(json, "bDistanceCompensate"));
    environment->bEmissCorrection = lowBits<qint32>(integerKey(json, "bEmissCorrection"));
    environment->bTranssCorrection = lowBits<qint32>(integerKey(json, "bTranssCorrection"));
    environment->bNUCShutter = lowBits<qint32>(integerKey(json, "bNUCShutter"));
    environment->nucshutter_status = lowBits<qint32>(integerKey(json, "nucshutter_status"));
    environment->sLastShutterValue = lowBits<qint16>(integerKey(json, "sLastShutterValue"));
    environment->sCurrentShutterValue = lowBits<qint16>(integerKey(json, "sCurrentShutterValue"));
    environment->fOrinalShutterTemp = numberKey(json, "fOrinalShutterTemp");
    environment->fLastShutterTemp = numberKey(json, "fLastShutterTemp");
    environment->fCurrentShutterTemp = numberKey(json, "fCurrentShutterTemp");
    environment->fRealTimeShutterTemp = numberKey(json, "fRealTimeShutterTemp");
    environment->fRealTimeLensTemp = numberKey(json, "fRealTimeLensTemp");
    environment->fCurrentLensTemp = numberKey(json, "fCurrentLensTemp");
    environment->fLastLensTemp = numberKey(json, "fLastLensTemp");
    environment->fRealTimeFocusTemp = numberKey(json, "fRealTimeFocusTemp");
    environment->fHighShutterCorrCoff = numberKey(json, "fHighShutterCorrCoff");
    environment->fLowShutterCorrCoff = numberKey(json, "fLowShutterCorrCoff");
    environment->fNearKf = numberKey(json, "fNearKf");
    environment->fNearB = numberKey(json, "fNearB");
    environment->fFarKf = numberKey(json, "fFarKf");
    environment->fFarB = numberKey(json, "fFarB");
    environment->fInitHighLensCorrK = numberKey(json, "fInitHighLensCorrK");
    environment->fInitLowLensCorrK = numberKey(json, "fInitLowLensCorrK");
    environment->fHighLensCorrK = numberKey(json, "fHighLensCorrK");
    environment->fLowLensCorrK = numberKey(json, "fLowLensCorrK");
    environment->fLastFocusTemp = numberKey(json, "fLastFocusTemp");
    // Taken as stored here; readOrvelModuleState limits it once the number of calibration
    // temperatures is known.
    environment->ucFocusGear = lowBits<quint8>(integerKey(json, "ucFocusGear"));
    environment->fRealDistance = numberKey(json, "fRealDistance");
    environment->fCoefA1 = numberKey(json, "fCoefA1");
    environment->fCoefA2 = numberKey(json, "fCoefA2");
    environment->fCoefB1 = numberKey(json, "fCoefB1");
    environment->fCoefB2 = numberKey(json, "fCoefB2");
    environment->fCoefC1 = numberKey(json, "fCoefC1");
    environment->fCoefC2 = numberKey(json, "fCoefC2");
}

} // namespace orvelmodule

// The picture's width and height must already be in parameters(), because the 8-bit buffer is
// sized from them. Missing JSON, calibration temperatures or distances do not fail the read; only
// unusable curves or a failed allocation do.
bool ProtobufPictureKind::readOrvelModuleState(const OrvelProto::OrvelIrImageData& message)
{
    const auto& base = message.imagebaseinfo();
    const auto& measure = message.imagemeasuredata();
    PictureModuleState& state = m_moduleState;

    // The curves. The library reads four of them whatever the file holds, so the buffer has room
    // for four, zeros beyond the stored entries.
    const qint64 curveLength = measure.curvelength();
    // The curve length and the array size are in bytes, and an entry takes two. A length of 2400
    // therefore means 1200 entries per curve.
    const qint64 storedEntries = qint64(measure.curvearray().size()) / 2;
    // Below 2 bytes a curve would have no entry, and a length above the array's size means that
    // not even one curve is stored whole.
    if (curveLength < 2 || curveLength > qint64(measure.curvearray().size()))
        return false;
    const qint64 segmentLength = curveLength / 2;
    // With 1200 entries per curve, six stored curves give 7200 entries, while two give 2400 and
    // are raised to 4800. Limiting the file's count by the stored entries keeps an overstated
    // count from enlarging the buffer, and a negative count still ends at four curves.
    const qint64 entries = std::max(orvelmodule::kCurvesRead * segmentLength,
                                    std::min(qint64(measure.curvecount()) * segmentLength, storedEntries));
    if (!state.curves.allocate(entries))
        return false;
    // Copies no more than is stored, so the source is not read past its end when the buffer was
    // raised to four curves, and converts from the file's little-endian order on any host.
    qFromLittleEndian<quint16>(measure.curvearray().data(), std::min(entries, storedEntries), state.curves.data());

    const int kept = std::min(measure.focusarray_size(), orvelmodule::kMostCalibrationTemperatures);
    // Clearing first matters when this file holds fewer temperatures than the last one: the rest
    // would otherwise keep old values.
    std::fill(std::begin(state.calibrationTemperatures), std::end(state.calibrationTemperatures), 0.0f);
    std::copy_n(measure.focusarray().begin(), kept, state.calibrationTemperatures);

    // The calibration distances; a file without any keeps the previous ones.
    const int distances = int(std::min<qint64>(measure.distancelength(), measure.distancearray_size()));
    if (distances > 0) {
        // Both start from the first distance, so a single one serves as far and near alike; 1, 5
        // and 3 give far 5 and near 1.
        state.farDistance = state.nearDistance = measure.distancearray(0);
        for (int i = 1; i < distances; ++i) {
            state.farDistance = std::max(state.farDistance, measure.distancearray(i));
            state.nearDistance = std::min(state.nearDistance, measure.distancearray(i));
        }
    }

    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(measure.measuretempparamjsonstring()));
    // Text that does not parse to an object becomes an empty object, and every value read from it
    // below is 0.
    const QJsonObject json = document.isObject() ? document.object() : QJsonObject();
    orvelmodule::readEnvironment(json, &state.environment);
    state.tableStartTemperature = orvelmodule::numberKey(json, "fMinTemp");
    state.upperTemperature = orvelmodule::numberKey(json, "fMaxTemp");
    state.emissivity = orvelmodule::numberKey(json, "fEmissivity");
    // Despite its name this key holds a temperature in degrees: moduleConfig passes it as the
    // reflected temperature, and the writer stores the reflected tenths divided by ten under it.
    state.reflectedTemperature = orvelmodule::numberKey(json, "fReflectivity");
    state.transmittance = orvelmodule::numberKey(json, "fTransmittance");

    state.family = moduleFamilyOfDevice(QString::fromStdString(base.devicename()));
    // The configuration holds at most the temperatures kept, and the focus gear indexes them.
    state.calibrationCount = quint8(std::clamp<qint64>(measure.focuslength(), 0, kept));
    // Has to follow both readEnvironment, which sets the gear, and the count above. A gear of 7
    // with 4 temperatures becomes 4.
    state.environment.ucFocusGear = std::min(state.environment.ucFocusGear, state.calibrationCount);

    // mapModuleY8 does not allocate this frame itself and refuses to map when it is too small.
    if (!y8().allocate(qint64(parameters().base.width) * parameters().base.height))
        return false;
    state.segmentLength = qint32(segmentLength);
    // Only the low byte decides, so 1 selects the high-range functions and 256 does not.
    state.highRange = quint8(measure.measurerange() & 0xFF);
    state.curveCount = quint8(measure.curvecount() & 0xFF);
    state.contrast = base.contrast();
    state.brightness = base.brightness();
    return true;
}
