#pragma once

// Exif stills (kind 1): a JPEG whose first segment is an Exif APP1 segment carrying the marker tag
// 0x8298, followed by typed APPn segments 0xFFE2..0xFFE9 (parameter block, curve, raw frame,
// visible-light marks, audio, analysis objects, doodles, custom data). Electric stills (kind 4) are
// the same file with a grid-style block appended, kept as opaque bytes and written back last.

#include "IRImageBase.h"
#include "ParamForms.h"

namespace calorix::imageanalysis {

// One kept Exif entry: its value bytes, or for the GPS directory tag its 4-byte offset.
struct ExifTag {
    uint16_t tag;
    uint16_t type;
    uint32_t count;
    std::vector<uint8_t> value;
};

struct ExifHolder {
    std::vector<uint8_t> app1Copy; // the file's first APP1 segment, marker included
    std::vector<ExifTag> tags;
};

// Parses the Exif APP1 segment at byte 2 (entries bounded by the segment): the segment's length
// field, or 0 when the file has no marked Exif APP1 segment.
uint32_t parseExifSegment(const uint8_t* data, uint64_t size, ExifHolder& holder);

class IRImageExif : public IRImageBase {
public:
    IRImageExif();
    int32_t openBytes(const uint8_t* data, uint64_t size) override;
    bool encode(const std::vector<uint8_t>& jpegFile, std::vector<uint8_t>& out) const override;

    const ExifHolder& exif() const { return m_exif; }

protected:
    explicit IRImageExif(int32_t kind);
    // The electric block, written after the picture; none for Exif stills.
    virtual const std::vector<uint8_t>* appendedBlock() const { return nullptr; }

private:
    void takeGps();
    void decodeGroup(uint16_t marker, const std::vector<uint8_t>& payload);

    ExifHolder m_exif;
    // The block as read, so that saving keeps the words the record does not carry.
    ParamBlock m_block{};
    // The form it was read in, which saving keeps whatever the device name says (none when created).
    std::optional<fileanalysis::PictureBlockForm> m_keptForm;
};

class IRImageElectric : public IRImageExif {
public:
    IRImageElectric();
    int32_t openBytes(const uint8_t* data, uint64_t size) override;

protected:
    const std::vector<uint8_t>* appendedBlock() const override { return &m_appended; }

private:
    std::vector<uint8_t> m_appended;
};

} // namespace calorix::imageanalysis
