#pragma once

#include "Common/PictureModel/PictureKind.h"

#include "OvModuleMeasure.h"

#include <functional>

// The kinds whose files store temperatures in degrees, one float per pixel. A kind derived from it
// says what it reports (fileType), recognises its file (recognise) and fills the parameters and the
// file's temperatures (fill, through fillTemperatures); this base supplies the rest from those
// temperatures: the working temperatures, recalculated under the secondary measurement parameters
// once the user changed the picture's, the 8-bit mapping, the statistics, the measures of objects
// (on the file's temperatures corrected to the object's values) and the transforms. It writes
// nothing unless the kind gives writers of its own: save and saveFusion answer false, which the
// pages report as a failed save.
class TemperaturePictureKind : public PictureKind {
public:
    using PictureKind::PictureKind;

    bool storesTemperatures() const override { return true; }

    // Recognises the file only (recognise, then endRead): a kind whose file holds parameters worth
    // listing without opening the picture reads them in its own.
    bool openStaticParam(const QString& path) override;
    // The file's temperatures.
    void releaseKindData() override;

    // Writes nothing.
    bool save(const SaveRequest& request) override;

    // With secondary parameters the record becomes them (state 1 when emissivity, distance,
    // reflected temperature and humidity equal the primary ones, else 2) and the working
    // temperatures are recalculated from the file's; without, it is only stored.
    bool setMeasureParam(const IMAGE_MEASURE_PARAM& measure) override;
    // From the working temperatures: manual by mapManualY8, automatic through imageMapping_dll for
    // the device. False, nothing changed, without frames of the picture's size.
    bool mapY8() override;

    // From the working temperatures.
    bool calcStatistics(int border, IMAGE_MEASURE_TEMP_PARAM* statistics) const override;
    // Once the user changed the picture's parameters (secondary state 2).
    bool measuresWithSecondaryParameters() const override;
    // The file's temperature, corrected to the object's values.
    float pointTemperature(qint64 index, const Analyser_T& analyser) const override;
    bool measureShape(const AnalyseParam& shape, const MeasureValues& values,
                      IMAGE_MEASURE_TEMP_PARAM* measured) const override;
    // Needs the working matrix; takes the temperatures from the file's (NaN without it).
    bool visitSpans(const std::vector<PixelSpan>& spans, const MeasureValues& values,
                    const PixelVisitor& visit) const override;

    // The file's and the working temperatures.
    bool addTransformBuffers(PictureTransformBuffers& buffers) override;

protected:
    // fill's last step: the picture becomes width x height pixels (at least 1 each), read writes
    // the file's temperatures row by row into the buffer it is given (width x height floats), and
    // the working temperatures and the 8-bit frame follow. False with the reason noted when the
    // size is none or the frames find no memory.
    bool fillTemperatures(int width, int height, const std::function<void(float* temperatures)>& read);

    // The temperatures as stored in the file, for the kind's writers.
    const PictureBuffer<float>& fileTemperatures() const { return m_fileTemperatures; }

private:
    friend class InfraredImageTestAccess;

    // Whether an object with these values measures other temperatures than the file's (secondary
    // parameters exist and emissivity, distance, reflected temperature or humidity differ from the
    // picture's), and one file temperature under them.
    bool needsCorrection(const MeasureValues& values) const;
    float correctedTemperature(float fileTemperature, const MeasureValues& values) const;
    // The correction of file temperatures from the picture's primary values to values
    // (getNewTemperature_dll for the device; humidity plays no part), prepared once for a batch;
    // NaN stays NaN.
    std::function<float(float)> correctionTo(const MeasureValues& values) const;
    // The record the correction takes, from the measurement parameters.
    ModuleCorrectionParams correctionParams() const;
    // Rebuilds the working temperatures from the file's: a copy, or with secondary state 2 each
    // corrected to the secondary values. Nothing happens unless both matrices hold the picture's
    // pixels.
    void recalcTemperatureMatrix();

    PictureBuffer<float> m_fileTemperatures;
};
