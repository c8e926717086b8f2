#pragma once

#include "Common/OpenableFiles.h"
#include "Common/PictureFiles/GridPictureFile.h"
#include "Common/PictureFiles/PictureFileKind.h"
#include "Common/PictureModel/PictureKind.h"

#include "OvModuleMeasure.h"

#include <QByteArray>

#include <functional>

// The grid kind (a picture, the grid block with its JSON document and a trailer, GridPictureFile.h).
// The file stores temperatures; the working ones are recalculated from them under the secondary
// measurement parameters once the user changed the picture's, and objects measure on the file's
// corrected to their own values. Readers in GridPictureKind.cpp, computations in
// GridPictureKindMeasure.cpp, writers in GridPictureKindWriter.cpp.
class GridPictureKind : public PictureKind {
public:
    using PictureKind::PictureKind;

    // What the program opens of this kind (OpenableFiles).
    static OpenableFileKind openableFile();
    int fileType() const override { return PictureFileKindGrid; }
    bool storesTemperatures() const override { return true; }
    bool storesFusedPicture() const override { return true; }

    // Reads the whole file and its block.
    bool recognise(const QString& path) override;
    bool fill(const QString& path) override;
    // The document's first visible-light mark.
    QByteArray fusedPicture() const override;
    void endRead(bool isRead) override;
    // Also reads a file of another trailer when it holds a grid block.
    bool openStaticParam(const QString& path) override;
    // The file's temperatures.
    void releaseKindData() override;

    bool save(const SaveRequest& request) override;
    bool saveFusion(const QString& path, const QImage& fused) override;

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

private:
    friend class InfraredImageTestAccess;

    // Whether an object with these values measures other temperatures than the file's (secondary
    // parameters exist and emissivity, distance, reflected temperature or humidity differ from the
    // picture's), and one file temperature under them.
    bool gridNeedsCorrection(const MeasureValues& values) const;
    float gridTemperature(float fileTemperature, const MeasureValues& values) const;
    // The correction of file temperatures from the picture's primary values to values
    // (getNewTemperature_dll for the device; humidity plays no part), prepared once for a batch;
    // NaN stays NaN.
    std::function<float(float)> gridCorrection(const MeasureValues& values) const;
    // The record the correction takes, from the measurement parameters.
    ModuleCorrectionParams gridCorrectionParams() const;
    // Rebuilds the working temperatures from the file's: a copy, or with secondary state 2 each
    // corrected to the secondary values. Nothing happens unless both matrices hold the picture's
    // pixels.
    void recalcTemperatureMatrix();

    // The writers ("Eletric" names this kind in the devices' own words) and the mapping (mapY8).
    bool savePictureWithEletric(bool asNewFile, const QString& path, const float* temperatures, int width, int height,
                                bool withData, const QImage& picture);
    bool saveFusionPictureWithEletric(bool asNewFile, const QString& path, const QImage& picture);
    bool mapGridY8();

    // The readers' common start: reads the file at path, locates and checks the block
    // (GridPictureFile.h) and recognises the kind. False with the reason noted when a step fails.
    bool readGridFile(const QString& path, QByteArray* file, GridBlock* block);
    // The writers' one body: the file at target made of what the picture's own file carries over
    // and the picture's state. Picture: the objects and the stored front picture (the annotated
    // one when set, the rendering with spot marks after a transform); WithData: the given
    // temperatures (width x height) and picture, no objects; Fused: the fused picture, fusion type
    // 9, isotherm off, no objects.
    enum class GridSave { Picture, WithData, Fused };
    bool writeGridPicture(const QString& target, GridSave save, const float* temperatures, int width, int height,
                          const QImage& picture);

    // The temperatures as stored in the file.
    PictureBuffer<float> m_fileTemperatures;
    // What a full read keeps from recognise to endRead: the file, its block and the fused picture.
    QByteArray m_readFile;
    GridBlock m_readBlock;
    QByteArray m_readFusedPicture;
};
