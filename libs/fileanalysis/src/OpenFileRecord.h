#pragma once

// The in-memory model of a picture's typed segments: its parameter block (absent in a plain
// picture), curve, Y16 frame, voice note, visible-light marks, analysis objects, doodles and custom
// bytes, and the measure context that measures its frame. Everything is owned by the record;
// arrays handed out stay valid until the item is replaced or the record is cleared.

#include "OvFileAnalysis.h"

#include "calorix/fileanalysis/ParamBlock.h"
#include "calorix/fileanalysis/SideLists.h"
#include "calorix/thermo/BaseMeasure.h"
#include "calorix/thermo/ModuleRecords.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace calorix::fileanalysis {

class OpenFileRecord;

// The measure side of a record: a family object for the block's model, bound to the record's
// block and curve, and the mapping work area. Temperatures are kNotMeasurable while it does not
// measure.
class FileMeasureContext {
public:
    explicit FileMeasureContext(OpenFileRecord& record) : m_record(record) {}

    bool isMeasuring() const { return m_family != nullptr; }
    // True when the record has a block, a curve and a Y16 frame; the family object (made afresh)
    // then measures with them. False and nothing made otherwise.
    bool startMeasuring();
    // Whether a family object was there and was released.
    bool stopMeasuring();
    // Points the family object at the record's block and curve again after either was replaced;
    // the derived values stay those of startMeasuring.
    void followRecord();

    // The temperature of a raw value with substituted parameters (no invalid-pixel test);
    // kNotMeasurable while not measuring or without a curve (a short Y16 frame does not matter).
    float valueTemperature(int16_t raw, float emissivity, float distance, int humidity, float reflected);
    float pointTemperature(int column, int row, float emissivity, float distance, int humidity, float reflected);
    // 0 while not measuring; -1 without a curve or on a Y16 frame shorter than width x height (out
    // untouched); else width x height values into out and 1.
    int frameTemperatures(float* out, float emissivity, float distance, int humidity, float reflected);
    // The 8-bit picture of the frame (the routine by the model: K and L groups count cut, other
    // "C" models percent cut, the rest centred): 1, or -1 while not measuring, without a curve, or
    // on a Y16 frame shorter than width x height.
    int mapToGray(uint8_t* out, float* maxTemp, float* minTemp, bool autoRange);

    thermo::baseMeasure* family() const { return m_family.get(); }

private:
    OpenFileRecord& m_record;
    std::unique_ptr<thermo::baseMeasure> m_family;
    std::unique_ptr<thermo::MappingWorkArea> m_mappingWorkArea;
};

class OpenFileRecord {
public:
    OpenFileRecord() : m_measure(*this) {}
    OpenFileRecord(const OpenFileRecord&) = delete;
    OpenFileRecord& operator=(const OpenFileRecord&) = delete;

    // Back to an empty record that measures nothing.
    void clear();

    const ParamBlock* block() const { return m_block.get(); }
    ParamBlock* block() { return m_block.get(); }
    // Reads a stored block (the parameter segment's payload) over the held one, made first when
    // there is none, and keeps the form it was stored in when its length names one.
    void readBlock(const uint8_t* payload, uint64_t length);
    // The held block in the form it was read in, or else in its model's form; empty without a block.
    std::vector<uint8_t> writeBlock() const;
    // A record without a block takes `given` whole; one with a block takes the fields `source`
    // carries. Neither changes the kept form.
    void installBlock(const ParamBlock& given, BlockSource source);
    // The form the held block was read in (none for a block made anew or read from another length).
    std::optional<PictureBlockForm> keptBlockForm() const { return m_keptBlockForm; }
    // For a copy of another record's block, which is written as that record's would be.
    void keepBlockForm(std::optional<PictureBlockForm> form) { m_keptBlockForm = form; }

    const std::vector<int16_t>& curve() const { return m_curve; }
    const std::vector<int16_t>& y16() const { return m_y16; }
    // count values (0 or less empties the item).
    void setCurve(const int16_t* values, int count);
    void setY16(const int16_t* values, int count);

    std::vector<uint8_t>& audio() { return m_audio; }
    const std::vector<uint8_t>& audio() const { return m_audio; }
    std::vector<uint8_t>& custom() { return m_custom; }
    const std::vector<uint8_t>& custom() const { return m_custom; }
    SideList<FileVLMarkInfo>& marks() { return m_marks; }
    const SideList<FileVLMarkInfo>& marks() const { return m_marks; }
    SideList<FileAnalyserInfo>& analysers() { return m_analysers; }
    const SideList<FileAnalyserInfo>& analysers() const { return m_analysers; }
    SideList<FileDoodleInfo>& doodles() { return m_doodles; }
    const SideList<FileDoodleInfo>& doodles() const { return m_doodles; }

    FileMeasureContext& measure() { return m_measure; }

    // Takes one joined run of the typed segments other than the parameter block: a curve or Y16
    // run whose count differs from a held one is ignored; unknown markers are.
    void acceptRun(uint16_t marker, const uint8_t* payload, uint64_t length);

    // The typed segments' payloads in writing order (APP2 to APP9); empty ones write nothing.
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> segmentPayloads() const;

private:
    std::unique_ptr<ParamBlock> m_block;
    std::optional<PictureBlockForm> m_keptBlockForm;
    std::vector<int16_t> m_y16;
    std::vector<int16_t> m_curve;
    std::vector<uint8_t> m_audio;
    SideList<FileVLMarkInfo> m_marks;
    SideList<FileAnalyserInfo> m_analysers;
    SideList<FileDoodleInfo> m_doodles;
    std::vector<uint8_t> m_custom;
    FileMeasureContext m_measure;
};

} // namespace calorix::fileanalysis
