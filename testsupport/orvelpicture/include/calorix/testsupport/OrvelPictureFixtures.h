#pragma once

#include "image_file.pb.h"

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

namespace calorix::testsupport {

// The protobuf picture kind: a JPEG picture, the serialized OrvelProto::OrvelIrImageData message
// and a 21-byte trailer (the message's offset as int32 little-endian, a version byte, the magic
// "Brenquil" as UTF-16LE).
constexpr int kOrvelTrailerSize = 21;

// The calibration curves the fixtures write: four curves, entry i of each is
// kOrvelCurveFirstRaw + kOrvelCurveRawStep * i, standing for kOrvelTableStartTemp + i / 10 degrees
// under the default module parameters (gain 1, no corrections, shutter at the table start).
constexpr int kOrvelCurveFirstRaw = 1000;
constexpr int kOrvelCurveRawStep = 8;
constexpr float kOrvelTableStartTemp = -20.0f;

// What the tests vary of a picture as a module writes it. The rest of the message is filled as a
// device fills it; tests change any field of the message afterwards.
struct OrvelPictureRecipe {
    // Empty: the first module of the catalogue's protobuf list B (module family 1, module series).
    std::string deviceName;
    // The stored frame's size and raw values (row by row); an empty frame is a ramp over the
    // curves' range.
    int width = 160;
    int height = 120;
    std::vector<uint16_t> frame;
    // Entries per calibration curve.
    int segmentLength = 400;
    int measureRange = 0;
    float emissivity = 0.95f;
    float distanceMetres = 1.0f;
    float ambientTemp = 23.5f;
    float reflectedTemp = 25.0f;
    int humidity = 50;
    // Empty: orvelDefaultModuleJson().
    std::string moduleJson;
    std::string createTime = "2024-05-17 09:30:15";
};

// The module parameters of a module at rest: gains 1, offsets 0, no corrections, shutter at the
// table start, emissivity 0.95, reflected 25, transmittance 1, distance 1 m.
std::string orvelDefaultModuleJson();

// The message of recipe: device, capture and measurement fields, the frame, four curves, two focus
// temperatures and two calibration distances, the module JSON, automatic mapping, no isotherm,
// no objects.
OrvelProto::OrvelIrImageData makeOrvelMessage(const OrvelPictureRecipe& recipe = OrvelPictureRecipe());

// A JPEG of picture at Qt's default quality; empty when it cannot be encoded.
QByteArray encodeJpeg(const QImage& picture);
// A picture of width x height with a diagonal colour gradient.
QImage makeGradientPicture(int width, int height);

// front, then message, then the trailer with offset front.size() and the version byte.
QByteArray assembleOrvelPictureFile(const QByteArray& front, const std::string& message, uint8_t version = 1);
// The file of message with a JPEG of a gradient picture of the message's stored size in front.
QByteArray makeOrvelPictureFile(const OrvelProto::OrvelIrImageData& message);
QByteArray makeOrvelPictureFile(const OrvelPictureRecipe& recipe = OrvelPictureRecipe());

// The message of a protobuf-kind file, found through its trailer; false when the file is not laid
// out as one or the message does not parse. frontSize receives the offset when not null.
bool readOrvelMessage(const QByteArray& file, OrvelProto::OrvelIrImageData* message, int* frontSize = nullptr);

} // namespace calorix::testsupport
