#pragma once

#include "Common/OpenableFiles.h"
#include "Common/PictureFiles/PictureFileKind.h"
#include "Common/PictureModel/RawFramePictureKind.h"

#include "OvModuleMeasure.h"

#include <memory>

namespace OrvelProto {
class OrvelIrImageBaseInfo;
class OrvelIrImageData;
} // namespace OrvelProto

// The protobuf kind's module state: what the module measurement library needs of a picture with
// every call (OvModuleMeasure.h). Its reader fills it; closing clears the enlargement flag, and the
// calibration distances stay for a file that stores none.
struct PictureModuleState {
    // The frame of a small module was enlarged threefold when read.
    bool enlarged = false;
    // The module's state and calibration block, from the file's module JSON; ucFocusGear is kept
    // within calibrationCount.
    ModuleEnvParams environment{};
    // The other JSON values: the temperature of every curve's entry 0, the curves' upper end, and
    // the module's emissivity (fraction), reflected temperature and transmittance.
    float tableStartTemperature = 0.0f;
    float upperTemperature = 0.0f;
    float emissivity = 0.0f;
    float reflectedTemperature = 0.0f;
    float transmittance = 0.0f;
    // The calibrated focus temperatures (at most 10) and how many the configuration takes (never
    // more than are kept).
    float calibrationTemperatures[10] = {};
    quint8 calibrationCount = 0;
    // The largest and smallest calibration distance, metres.
    float farDistance = 0.0f;
    float nearDistance = 0.0f;
    // The calibration curves, segmentLength entries each, at least four (zeros beyond the stored
    // ones); curveCount is the file's count's low byte.
    PictureBuffer<quint16> curves;
    qint32 segmentLength = 0;
    quint8 curveCount = 0;
    // The low byte of the file's range: non-zero measures with the high-range functions.
    quint8 highRange = 0;
    // 0..3, from the device name (moduleFamilyOfDevice).
    qint32 family = 1;
    // Handed to the 8-bit mapping as stored.
    qint32 contrast = 0;
    qint32 brightness = 0;
};

// The protobuf kind (a JPEG, one protobuf message and a 21-byte trailer, ProtobufPictureFile.h): a
// camera module's raw frame, measured through the module measurement library with the module
// state the file stores; a small module's frame is enlarged threefold when read. Readers in
// ProtobufPictureKind.cpp, the module state in ProtobufPictureKindModule.cpp, computations in
// ProtobufPictureKindMeasure.cpp, the writer in ProtobufPictureKindWriter.cpp.
class ProtobufPictureKind : public RawFramePictureKind {
public:
    explicit ProtobufPictureKind(PictureKindAccess& picture);
    ~ProtobufPictureKind() override;

    // What the program opens of this kind (OpenableFiles).
    static OpenableFileKind openableFile();
    int fileType() const override { return PictureFileKindProtobuf; }
    // Reads the whole file and parses its message.
    bool recognise(const QString& path) override;
    // Everything but the visible picture, from the parsed message.
    bool fill(const QString& path) override;
    // The message's embedded visible picture.
    void fillEmbeddedVisible() override;
    void endRead(bool isRead) override;
    bool openStaticParam(const QString& path) override;
    // The curves and the stored-size frame.
    void releaseKindData() override;
    // Clears the enlargement flag of a picture that was open.
    void close(bool wasOpen) override;

    // The message stored in the picture's own file with the fields the program edits replaced.
    bool save(const SaveRequest& request) override;

    // The temperatures under the new emissivity, distance and reflected temperature.
    bool setMeasureParam(const IMAGE_MEASURE_PARAM& measure) override;
    // mapModuleY8.
    bool mapY8() override;

    bool calcStatistics(int border, IMAGE_MEASURE_TEMP_PARAM* statistics) const override;
    // The module library's conversion (withModuleConversion).
    bool withRawConversion(const MeasureValues* object,
                           const std::function<void(const RawConversion&)>& use) const override;

    // The raw frame, the stored-size frame of an enlarged module and the working temperatures.
    bool addTransformBuffers(PictureTransformBuffers& buffers) override;

private:
    friend class InfraredImageTestAccess;

    // The configuration SetParaConfig_dll makes of the module state with this emissivity
    // (fraction) and reflected temperature (degrees).
    ModuleParamConfig moduleConfig(float emissivity, float reflectedTemperature) const;
    // Whether the module state can serve the module library (curves of four segments).
    bool hasModuleCurves() const;
    // The module library's conversion under object's values (null: the module state's own: its
    // emissivity, reflected temperature and distance). Works on copies: the state is left alone.
    bool withModuleConversion(const MeasureValues* object, const std::function<void(const RawConversion&)>& use) const;
    // From the raw frame: manual mapping by mapManualY8, automatic mapping writing the
    // temperatures of the raw limits it used back into the record (a limit without a value leaves
    // its temperature). False, nothing changed, without curves or frames of the picture's size.
    bool mapModuleY8();
    // The working temperatures (allocated when missing) from the raw frame under the module state.
    // False, matrix untouched, without curves, raw frame or memory.
    bool computeModuleTemperatures();

    // The writer ("Orvel" names this kind in the file's schema).
    bool savePictureWithOrvel(bool asNewFile, const QString& path, const qint16* y16, int width, int height,
                              bool withData, const QImage& picture);
    // The readers' steps. readOrvelFile reads the file whole, takes the kind once it holds a
    // trailer's bytes and parses the message. fillOrvelParameters stores what both readers take
    // from the base part, the small-module rule included. readOrvelPicture is the full reader's
    // fill.
    bool readOrvelFile(const QString& path, OrvelProto::OrvelIrImageData* message);
    void fillOrvelParameters(const OrvelProto::OrvelIrImageBaseInfo& base);
    bool readOrvelPicture(const OrvelProto::OrvelIrImageData& message);
    // The module state of the message (ProtobufPictureKindModule.cpp): curves, calibration values,
    // module JSON, family, range, contrast and brightness, and the 8-bit frame's buffer. False when
    // the curves cannot serve the module library or a buffer cannot be had.
    bool readOrvelModuleState(const OrvelProto::OrvelIrImageData& message);

    PictureModuleState m_moduleState;
    // An enlarged small module's frame before enlargement, which the writer stores.
    PictureBuffer<qint16> m_storedSizeY16;
    // The message a full read parsed, from recognise to endRead.
    std::unique_ptr<OrvelProto::OrvelIrImageData> m_readMessage;
};
