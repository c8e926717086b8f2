#pragma once

// Protobuf stills (kind 3): the picture, then one serialised image message, the picture's length,
// a version byte and the protobuf magic. The message read is kept for the life of the image and
// written back with the record's values merged in, so fields this library does not name survive.

#include "IRImageBase.h"

#include "image_file.pb.h"

namespace calorix::imageanalysis {

class IRImageProtobuf : public IRImageBase {
public:
    IRImageProtobuf();
    int32_t openBytes(const uint8_t* data, uint64_t size) override;
    bool encode(const std::vector<uint8_t>& jpegFile, std::vector<uint8_t>& out) const override;

    const OrvelProto::OrvelIrImageData& message() const { return m_message; }

private:
    void takeBaseInformation(const OrvelProto::OrvelIrImageBaseInfo& base);
    void takeMeasureData(const OrvelProto::OrvelIrMeasureData& measure);
    void mergeInto(OrvelProto::OrvelIrImageData& message) const;

    OrvelProto::OrvelIrImageData m_message;
};

// Takes the keys of a protobuf still's measure JSON into the record; a missing key leaves its
// field. A parse or type error prints the protobuf JSON message and ends the reading: false.
bool readMeasureJson(const std::string& text, InfraredImageParam& record);

} // namespace calorix::imageanalysis
