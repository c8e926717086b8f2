#pragma once

#include "Common/OpenableFiles.h"
#include "Common/PictureFiles/PictureFileKind.h"
#include "Common/PictureModel/RawFramePictureKind.h"

#include <QByteArray>

#include <memory>

struct FileParamInfo;
class StillFileScope;

// The radiometric JPEG kind, read, measured and written through the measurement file library inside
// the still-file guard (StillFileGuard.h). A file with a grid block appended behind the picture
// (PictureFileKindRadiometricJpegGrid) keeps that block and writes it back after every save.
// Readers in RadiometricJpegPictureKind.cpp, computations in RadiometricJpegPictureKindMeasure.cpp,
// writers in RadiometricJpegPictureKindWriter.cpp.
class RadiometricJpegPictureKind : public RawFramePictureKind {
public:
    explicit RadiometricJpegPictureKind(PictureKindAccess& picture);
    ~RadiometricJpegPictureKind() override;

    // The next full read keeps the grid block appended to the file; closing forgets it.
    void keepAppendedBlock() { m_hasAppendedBlock = true; }

    // What the program opens of this kind (OpenableFiles).
    static OpenableFileKind openableFile();
    int fileType() const override { return PictureFileKindRadiometricJpeg; }
    bool storesFusedPicture() const override { return true; }
    // Holds the still-file scope from recognise to endRead, which leaves the library holding the
    // picture's file after a successful read and closes it after a failed one.
    bool recognise(const QString& path) override;
    bool fill(const QString& path) override;
    // The file's first visible-light mark.
    QByteArray fusedPicture() const override;
    void endRead(bool isRead) override;
    bool openStaticParam(const QString& path) override;
    // Stops the measurement and closes the library's file when it is the picture's, forgets the
    // held record, and drops the appended block in every state.
    void close(bool wasOpen) override;
    // Closes the library's file when it is the picture's.
    void abandon() override;

    bool save(const SaveRequest& request) override;
    bool saveFusion(const QString& path, const QImage& fused) override;

    // The temperatures through the library under the new parameters; a library that cannot
    // measure leaves them as they were.
    bool setMeasureParam(const IMAGE_MEASURE_PARAM& measure) override;
    // Manual by mapManualY8, automatic through the library's mapping.
    bool mapY8() override;

    // The library's conversion, inside the still-file scope.
    bool withRawConversion(const MeasureValues* object,
                           const std::function<void(const RawConversion&)>& use) const override;
    // Ten more pixels left out at the bottom and right.
    bool calcStatistics(int border, IMAGE_MEASURE_TEMP_PARAM* statistics) const override;

    // The raw frame and the working temperatures.
    bool addTransformBuffers(PictureTransformBuffers& buffers) override;
    // Hands the new raw frame and size to the library.
    void transformed() override;

private:
    friend class InfraredImageTestAccess;

    // The writers ("Exif" names this kind by the block that carries its data).
    bool savePictureWithExif(bool asNewFile, const QString& path, const qint16* y16, int width, int height,
                             bool withData, const QImage& picture);
    bool saveFusionPictureWithExif(const QString& path, const QImage& picture);

    // Inside a still-file scope: makes the library hold this picture's file with the state the
    // picture last handed to it (the held record and the raw frame), reopening the file when
    // another picture or a static read took the slot meanwhile. False when the picture holds no
    // state (it was never read) or the file cannot be reopened; the operation then fails.
    bool useStillFile(StillFileScope& scope) const;
    // The library's conversion; the library must hold this picture's file.
    float fileRawTemperature(qint16 raw, const MeasureValues& values) const;
    // The library holding this picture's file and measuring it: reads the working temperatures,
    // the library's "no value" as NaN. False, matrix untouched, when it cannot.
    bool readFileTemperatures();
    // The library holding this picture's file and measuring it: the 8-bit frame, manual by
    // mapManualY8, automatic through the library's mapping writing the temperatures of the limits
    // it used back. False, record untouched, when it cannot map.
    bool mapFileY8();
    // Inside scope: hands the measure part to the held record and the library and restarts the
    // measurement. False when the library cannot measure the picture's file.
    bool restartFileMeasure(StillFileScope& scope);

    // Keeps the block and its trailer, the bytes from the trailer's offset to the end of the file
    // at path, when the offset lies in the file; otherwise keeps nothing.
    void readAppendedBlock(const QString& path);
    // Appends the kept block to the file at path with the trailer's offset set to the file's size
    // before. True when nothing is kept; false when the file cannot be appended to.
    bool writeAppendedBlock(const QString& path) const;
    // The writers' steps: the picture data of the picture's own file (without its APP segments
    // and its appended block), empty when it cannot be read; and the new file at target made from
    // the plain JPEG front by the library, with the appended block when asked, replacing target
    // only when every step succeeded.
    QByteArray storedFrontPicture() const;
    bool writeRadiometricJpeg(const QString& target, const QByteArray& front, bool appendBlock);

    // The library's step that gives a plain JPEG the open file's data; tests replace it to make
    // it fail.
    static int (*s_saveToAnotherFile)(const char* destPath);

    // The parameter record last handed to the library (read from the file, then every
    // setFileParamInfo), reinstalled with the raw frame whenever the picture takes the library's
    // still file back. Null before a read.
    std::unique_ptr<FileParamInfo> m_heldFileParamInfo;
    // What a full read holds from recognise to endRead: the still-file scope, whether it opened
    // the file, the file's parameter record and the fused picture.
    std::unique_ptr<StillFileScope> m_readScope;
    bool m_isReadFileOpen = false;
    std::unique_ptr<FileParamInfo> m_readInfo;
    QByteArray m_readFusedPicture;
    // The grid block and its trailer as read, written back after every save.
    bool m_hasAppendedBlock = false;
    PictureBuffer<uchar> m_appendedBlock;
};
