#pragma once

// The measure contexts of frames that do not come from the open still file: the current frame of a
// replayed record file (RecordFrameContext) and a live frame a caller pushes in
// (RealTimeMeasureContext). Each owns its family object, mapping work area and copies of what it
// measures. Neither is locked: one thread uses a context at a time.

#include "MeasureSupport.h"
#include "OvFileAnalysis.h"

#include "calorix/fileanalysis/SideLists.h"
#include "calorix/thermo/BaseMeasure.h"
#include "calorix/thermo/ModuleRecords.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace calorix::fileanalysis {

// One frame of a record: the header's model and size, the frame's own measure block, curve, Y16
// frame and analysis objects. The family object comes with the first header and stays.
class RecordFrameContext {
public:
    RecordFrameContext();

    // The record header's model text and frame size (words 5 and 6 of the header): the family is
    // made for the first model set; points are measured within this size.
    void setHeader(const std::string& model, int32_t width, int32_t height);
    const std::string& model() const { return m_model; }
    int32_t headerWidth() const { return m_headerWidth; }
    int32_t headerHeight() const { return m_headerHeight; }

    const thermo::MeasureParamBlock* block() const { return m_block.get(); }
    // The current frame's blocks read over a fresh block, without what block() keeps of the frames
    // before; null when the frame carried none.
    const thermo::MeasureParamBlock* frameOwnBlock() const { return m_frameHasBlock ? &m_frameOwnBlock : nullptr; }
    // Reads a stored frame block (524, 548 or 652 bytes by the header's model, or by its exact
    // length) over the frame's block, made first when missing.
    void readBlock(const uint8_t* payload, uint64_t length);
    std::vector<uint8_t> writeBlock() const;
    // The whole 652-byte block.
    void setBlock(const thermo::MeasureParamBlock& block);
    void setCurve(const int16_t* values, int count);
    void setY16(const int16_t* values, int count);
    // Around the reading of a frame's blocks: the frame has no Y16 values until it gives its own,
    // and keeps them only when their count is the header's or the frame's own block's width x
    // height (any count when neither gives a size). The own block's size is what the frame's
    // blocks give read over a fresh block, so a frame's values never depend on the frame before
    // it, even where a short block keeps words of the block read before.
    void beginFrame();
    void endFrame();
    // A stored curve payload: the first one fixes the count for the record (a later one of another
    // count is ignored, the curve read before stays).
    void readCurve(const uint8_t* payload, uint64_t length);
    // A stored Y16 payload: the frame's values, to be checked by endFrame.
    void readY16(const uint8_t* payload, uint64_t length);
    const std::vector<int16_t>& curve() const { return m_curve; }
    const std::vector<int16_t>& y16() const { return m_y16; }

    SideList<FileAnalyserInfo>& analysers() { return m_analysers; }
    // Replaces the objects by a payload's; no payload empties them and answers false.
    bool readAnalysers(const uint8_t* payload, uint64_t length);

    // Recomputes the family's derived values once a frame's parts are all set.
    void refresh();

    // The temperature of a raw value (no invalid-pixel test); kNotMeasurable without a block or curve.
    float rawTemperature(int16_t raw, float emissivity, float distance, int humidity, float reflected);
    float pointTemperature(int column, int row, float emissivity, float distance, int humidity, float reflected);
    // -1 without a family or block, without a curve, or when the Y16 frame does not cover the
    // block's or the header's width x height (out untouched); else width x height values (block
    // words 0 and 1) into out and 1.
    int frameTemperatures(float* out, float emissivity, float distance, int humidity, float reflected);
    // -1 without family, block, curve or a Y16 frame of width x height values; else 1.
    int mapToGray(uint8_t* out, float* maxTemp, float* minTemp, bool autoRange);

    thermo::baseMeasure* family() const { return m_family.get(); }

private:
    void followParts();
    MeasuredFrame headerFrame() const;
    MeasuredFrame blockFrame() const;

    std::string m_model;
    int32_t m_headerWidth = 0;
    int32_t m_headerHeight = 0;
    std::unique_ptr<thermo::MeasureParamBlock> m_block;
    std::vector<int16_t> m_curve;
    std::vector<int16_t> m_y16;
    bool m_frameHasBlock = false;                // the frame being read carried a measure block
    thermo::MeasureParamBlock m_frameOwnBlock{}; // its blocks read over a fresh block
    SideList<FileAnalyserInfo> m_analysers;
    std::unique_ptr<thermo::baseMeasure> m_family;
    std::unique_ptr<thermo::MappingWorkArea> m_mappingWorkArea;
};

// One live measurement: the family for the caller's model, measuring the frames, curves and blocks
// that each refresh copies in.
class RealTimeMeasureContext {
public:
    RealTimeMeasureContext();

    // -2 when measuring already; else makes the family for model and answers refreshMeasuring
    // (the family stays even when that refuses).
    int startMeasuring(const char* model, const int16_t* y16, int y16Count, const int16_t* curve, int curveCount,
                       const thermo::MeasureParamBlock* params);
    // -1 without a family, without a block or frame; else copies them in (a curve count of 0 or
    // less keeps the previous curve), recomputes the derived values and answers 1.
    int refreshMeasuring(const int16_t* y16, int y16Count, const int16_t* curve, int curveCount,
                         const thermo::MeasureParamBlock* params);
    // Releases the family, the mapping work area and every copy.
    bool stopMeasuring();
    bool isMeasuring() const { return m_family != nullptr; }

    float rawTemperature(uint16_t raw, float emissivity, float distance, int humidity, float reflected);
    float pointTemperature(int column, int row, float emissivity, float distance, int humidity, float reflected);
    // The stored-parameter form: the family's second conversion (0.0 for the families without one).
    float pointTemperature(int column, int row);
    // -1 without a family; else width x height values into out and 1.
    int frameTemperatures(float* out, float emissivity, float distance, int humidity, float reflected);
    // The raw value of a temperature, the curve searched from its low or its high end;
    // thermo::kInvalidRaw without a family or block.
    enum class CurveEnd { Low, High };
    int16_t rawValue(float temperature, CurveEnd end, float emissivity, float distance, int humidity, float reflected);
    // Always centred on the mean; -1 without a family, a curve or a frame of width x height values.
    int mapToGray(uint8_t* out, float* maxTemp, float* minTemp, bool autoRange);

    thermo::baseMeasure* family() const { return m_family.get(); }

private:
    MeasuredFrame frame() const;

    std::unique_ptr<thermo::MeasureParamBlock> m_block;
    std::vector<int16_t> m_y16;
    std::vector<int16_t> m_curve;
    std::unique_ptr<thermo::baseMeasure> m_family;
    std::unique_ptr<thermo::MappingWorkArea> m_mappingWorkArea;
};

} // namespace calorix::fileanalysis
