#pragma once

#include "Common/ImageRecords.h"
#include "Common/PictureBuffer.h"

#include "calorix/common/AtomicFileWriter.h"

#include "OvModuleMeasure.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <memory>

struct FileParamInfo;
class StillFileScope;

namespace OrvelProto {
class OrvelIrImageBaseInfo;
class OrvelIrImageData;
class OrvelIrMeasureData;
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

// One radiometric still picture: recognises the file's kind, reads it through the reader of that
// kind, keeps its raw frame, temperatures, 8-bit and rendered frames, visible-light companion,
// voice note, parameters and analysis objects, answers the pages' questions and writes it back
// through the writer of its kind.
//
// Life cycle: created not open (open state 0); openImage reads everything and moves to open (2);
// closeImage releases the loaded data and moves back to 0, keeping parameters, kind, path, isotherm
// averages and statistics. Static reads and saves leave the state alone. Pictures are created and
// deleted by the registry (ImageManagement); pages keep a QPointer or the id, never a plain pointer
// across event-loop turns. A picture may also live and die on one worker thread (file list, search)
// when no other thread touches it.
//
// Threads: no operation takes a lock. Measurements may read a picture on worker threads only while
// no thread opens, closes, transforms, saves or changes it.
class InfraredImage : public QObject {
    Q_OBJECT

public:
    // A new, unopened picture with a fresh id, default parameters and no file path.
    explicit InfraredImage(QObject* parent = nullptr);
    ~InfraredImage() override;

    // --- Life cycle and dispatch ---

    // Stores path and returns true when a file exists there, in any open state. An empty path, or
    // one whose file does not exist, changes nothing and returns false; the latter also logs
    // "filepath error" and the path.
    bool setFilePath(const QString& path);
    // The stored path; empty until setFilePath accepted one.
    QString getFilePath() const;
    // Reads the whole file at the stored path with the reader of its kind. False when the picture is
    // already open (close it first), has no path, its kind is not recognised, or the reader fails.
    bool openImage();
    // Reads the parameters only (lists, thumbnails, reports), leaving the open state, the pixel
    // buffers and the objects alone. On an open picture it reads nothing and returns true: its
    // parameters are current and may hold unsaved changes.
    bool openImageStaticParam();
    // Releases the loaded data (buffers, visible and annotated pictures, objects) and the file the
    // kind holds outside the object; the appended block is dropped in every state.
    void closeImage();
    // Writes the open picture back into its own file in its own kind. False when not open (no file
    // is touched) or the kind's writer fails.
    bool saveImage();
    // Writes the open picture to path in its own kind; the picture keeps its own path.
    bool saveImageAs(const QString& path);
    // Writes the open picture to path with replacement pixels and picture (the image-algorithm
    // pages): y16 for the protobuf and radiometric JPEG kinds, temperatures for the grid kind, each
    // width x height values; picture becomes the file's front picture.
    bool saveImageAsWithData(const QString& path, int width, int height, const qint16* y16, const float* temperatures,
                             const QImage& picture);
    // Writes the open picture to path with a fused front picture (grid and radiometric JPEG kinds;
    // false for the protobuf kind).
    bool saveFusionImage(const QImage& picture, const QString& path);

    // --- Getters. Buffers handed in must have room for the whole array. ---

    // True once a full read succeeded, until closeImage.
    bool isOpened() const;
    // The braced QUuid text made at construction; it never changes.
    QString getImageId() const;
    // 0 protobuf, 1 grid, 2 radiometric JPEG (a radiometric JPEG with a grid block too); -1 before any
    // reader ran.
    int getFileType() const;
    // The raw frame's size and the palette index; -1 when not open, although the parameters keep the
    // values of the last read.
    int getWidth() const;
    int getHeight() const;
    int getPaletteIndex() const;
    // The palette family (PaletteType) the readers set from the device name; -1 before.
    int getPaletteType() const;
    // Copies of the parameters (after a close: those of the last read) and of their parts.
    IMAGE_PARAMETERS getImageParameters() const;
    IMAGE_MEASURE_PARAM getMeasureParam() const;
    IMAGE_BASE_PARAM getImageBaseParam() const;
    IMAGE_MARK_PARAM getMarkParam() const;
    IMAGE_ISO_PARAM getIsoParam() const;
    IMAGE_MAPPING_PARAM getMappingParam() const;
    // The whole picture's maximum, minimum, average and centre.
    IMAGE_MEASURE_TEMP_PARAM getMeasureTempParam() const;
    IMAGE_FAULT_ANALYSIS_PARAM getFaultAnalysisParam() const;
    // Average temperatures in the isotherm band and, for type 4, the lower band.
    float getIsoAvgValue1() const;
    float getIsoAvgValue2() const;
    // A copy of the analysis objects, by ascending object id.
    QMap<qint64, Analyser_T> getAnalysers() const;
    // Each copies its whole array and returns true; false (copying nothing) when the picture is not
    // open or the array is empty: the raw frame (int16), the working temperature matrix (degrees),
    // the 8-bit frame, the display buffer (4 bytes a pixel: blue, green, red, alpha) and the voice
    // note.
    bool getY16Data(qint16* buffer) const;
    bool getTemperatureMatrix(float* buffer) const;
    bool getY8Data(uchar* buffer) const;
    bool getIrImageData(uchar* buffer) const;
    bool getAudioData(char* buffer) const;
    // The voice note's length in bytes (0 when none).
    int getAudioLength() const;
    // The decoded visible picture's byte count (0 when none).
    int getVisibleImageSize() const;
    // The visible picture; null when there is none or the picture is not open.
    QImage getVisibleImage() const;
    // The working temperature at pixel index x + y * width; NaN unless open with a temperature
    // matrix and 0 <= index < its count.
    float getPointTemperature(int index) const;
    // The rendered picture in true colours (RGBA 8888, a deep copy); null when nothing is rendered.
    QImage getIrImage() const;
    // The samples of the last line profile; false (list untouched) when there are none.
    bool getDiagramPointTemps(QList<AnalysePointTemp>& list) const;

    // --- Plain setters ---

    // Not open: false. Else replaces the object map.
    bool setAnalysers(const QMap<qint64, Analyser_T>& analysers);
    // Not open or id absent: false. Else replaces that object; never inserts.
    bool updateAnalyser(qint64 id, const Analyser_T& analyser);
    // Not open: false. Else empties the object map.
    bool clearAnalysers();
    // Not open: false. Else sets the notes.
    bool setTextNotes(const QString& text);
    // Not open: 0, nothing changes. Else sets the importance level to 5 when marked, 0 when not, and
    // returns it.
    int setImportantLevel(bool marked);
    // Stores the fault-analysis result in any state (never written to a file); true.
    bool setFaultAnalysisParam(const IMAGE_FAULT_ANALYSIS_PARAM& result);
    // Stores a deep copy as the annotated picture the writers store with the objects, in any state;
    // true.
    bool setFusionImage(const QImage& picture);

private:
    friend class InfraredImageTestAccess;

    // The open states.
    static constexpr int kNotOpen = 0;
    static constexpr int kOpen = 2;

    // Frees the pixel and byte arrays and empties the object map; keeps the open state, the visible
    // and annotated pictures and the parameters. Every full reader runs it before filling.
    void releaseData();

    // The visible-light companion rule every full reader applies (VisiblePicture.h): a companion
    // that loads becomes the visible picture, with its size and byte count in the base parameters
    // and visible present 1; one that cannot be decoded clears them (present 0); without a companion
    // nothing changes. True when a companion file exists.
    bool loadVisibleCompanion(const QString& path);

    // Inside a still-file scope: makes the measurement file library hold this picture's file with
    // the state the picture last handed to it (its held FileParamInfo and raw frame), reopening the
    // file when another picture or a static read took the slot meanwhile. False when the picture
    // holds no state (it was never read) or the file cannot be reopened; the operation then fails.
    bool useStillFile(StillFileScope& scope);

    // The kind readers and writers. Each kind's file holds them; a kind whose reader and writer are
    // not built yet reports false.
    bool openPictureWithOrvel(const QString& path);
    bool openPictureWithOrvelStaticParam(const QString& path);
    bool savePictureWithOrvel(bool asNewFile, const QString& path, const qint16* y16, int width, int height,
                              bool withData, const QImage& picture);
    bool openPictureWithEletric(const QString& path);
    bool openPictureWithEletricStaticParam(const QString& path);
    bool savePictureWithEletric(bool asNewFile, const QString& path, const float* temperatures, int width, int height,
                                bool withData, const QImage& picture);
    bool saveFusionPictureWithEletric(bool asNewFile, const QString& path, const QImage& picture);
    bool openPictureWithExif(const QString& path);
    bool openPictureWithExifStaticParam(const QString& path);
    bool savePictureWithExif(bool asNewFile, const QString& path, const qint16* y16, int width, int height,
                             bool withData, const QImage& picture);
    bool saveFusionPictureWithExif(const QString& path, const QImage& picture);
    // The protobuf kind's steps (InfraredImageOrvel.cpp). readOrvelFile reads the file whole, sets
    // the kind to 0 once it holds a trailer's bytes and parses the message; *file receives the bytes
    // when not null. fillOrvelParameters stores what both readers take from the base part, the
    // small-module rule included. readOrvelPicture is the full reader after the release.
    bool readOrvelFile(const QString& path, OrvelProto::OrvelIrImageData* message, QByteArray* file = nullptr);
    void fillOrvelParameters(const OrvelProto::OrvelIrImageBaseInfo& base);
    bool readOrvelPicture(const QString& path, const OrvelProto::OrvelIrImageData& message);
    // The module state of the message (InfraredImageOrvelModule.cpp): curves, calibration values,
    // module JSON, family, range, contrast and brightness, and the 8-bit frame's buffer. False when
    // the curves cannot serve the module library or a buffer cannot be had.
    bool readOrvelModuleState(const OrvelProto::OrvelIrImageData& message);
    // The save dispatch shared by saveImage, saveImageAs and saveImageAsWithData.
    bool saveWithKindWriter(bool asNewFile, const QString& path, const qint16* y16, const float* temperatures,
                            int width, int height, bool withData, const QImage& picture);

    const QString m_imageId;
    QString m_filePath;
    int m_fileKind = -1;
    IMAGE_PARAMETERS m_parameters;
    float m_isoAvgValue1 = 0.0f;
    float m_isoAvgValue2 = 0.0f;
    int m_openState = kNotOpen;
    int m_paletteType = -1;
    // The raw frame, and for an enlarged small module its frame before enlargement.
    PictureBuffer<qint16> m_y16;
    PictureBuffer<qint16> m_storedSizeY16;
    // The temperatures every measurement reads, and (grid kind) those stored in the file.
    PictureBuffer<float> m_temperatures;
    PictureBuffer<float> m_fileTemperatures;
    PictureBuffer<uchar> m_y8;
    // The rendered picture, 4 bytes a pixel: blue, green, red, alpha.
    PictureBuffer<uchar> m_display;
    int m_visibleByteCount = 0;
    QImage m_visibleImage;
    PictureBuffer<char> m_audio;
    QMap<qint64, Analyser_T> m_analysers;
    IMAGE_MEASURE_TEMP_PARAM m_measureTempParam;
    IMAGE_FAULT_ANALYSIS_PARAM m_faultAnalysis;
    PictureModuleState m_moduleState;
    // The analysis view with its objects drawn, stored with the objects by the writers.
    QImage m_fusionImage;
    QList<AnalysePointTemp> m_diagramPoints;
    // Radiometric JPEG kind: the parameter record last handed to the measurement file library
    // (read from the file, then every setFileParamInfo), reinstalled with the raw frame whenever the
    // picture takes the library's still file back. Null before a read.
    std::unique_ptr<FileParamInfo> m_heldFileParamInfo;
    // A radiometric JPEG with a grid block: the block and its trailer as read, written back after
    // every save.
    bool m_hasAppendedBlock = false;
    PictureBuffer<uchar> m_appendedBlock;
    // Replaces the files the writers write as a whole or not at all; tests replace its steps.
    calorix::AtomicFileWriter m_fileWriter;
};
