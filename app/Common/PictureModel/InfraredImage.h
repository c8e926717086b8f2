#pragma once

#include "Common/ImageRecords.h"
#include "Common/PictureModel/PictureBuffer.h"
#include "Common/PictureModel/PictureDisplay.h"
#include "Common/PictureModel/PictureKindAccess.h"

#include "calorix/common/AtomicFileWriter.h"
#include "calorix/common/MeasureValues.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointF>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class PictureKind;
class PictureSnapshot;
class TemperatureHistogram;

// One radiometric still picture: recognises the file's kind, runs the opening sequence with the kind
// object of that kind filling it (PictureKind.h), keeps its raw frame, temperatures, 8-bit and rendered frames,
// visible-light companion, voice note, parameters and analysis objects, answers the pages'
// questions and writes it back through the writer of its kind.
//
// Life cycle: created not open (open state 0); openImage reads everything and moves to open (2);
// closeImage releases the loaded data and moves back to 0, keeping parameters, kind, path, isotherm
// averages and statistics. Static reads and saves leave the state alone. Pictures are created and
// deleted by the registry (ImageManagement); pages keep a QPointer or the id, never a plain pointer
// across event-loop turns. A picture may also live and die on one worker thread (file list, search)
// when no other thread touches it.
//
// Threads: the picture is changed on the thread that owns it. Measurements (statistics of objects,
// conversions, pixel lists, profiles, histograms, the marked picture) may run on worker threads,
// several at once, while no thread opens, closes, transforms, saves or changes the picture; the
// object results getAnalyserTemperature stores and the last profile getDiagram keeps are guarded
// by the picture's own mutex, and their getters copy under it.
class InfraredImage : public QObject, private PictureKindAccess {
    Q_OBJECT

public:
    // A new, unopened picture with a fresh id, default parameters and no file path.
    explicit InfraredImage(QObject* parent = nullptr);
    ~InfraredImage() override;

    // --- Life cycle and dispatch ---

    // Stores path and returns true, in any open state, without asking the disk: whether a file is
    // there is the answer of its read (the room's, PictureSnapshot.h), so naming a picture never
    // waits on a disk that stopped answering. An empty path changes nothing and returns false. The
    // readers read the file at path from then on, unless the picture itself last wrote path: then
    // what it wrote is their snapshot (setFileSnapshot).
    bool setFilePath(const QString& path);
    // Stores path as setFilePath does, without looking at the file, and snapshot as what the
    // readers read in place of the file at path (PictureSnapshot.h): the room of users' files read
    // it, and nothing reads the user's file again. An in-place save makes what it wrote the
    // snapshot. False, changing nothing, for an empty path or a null snapshot.
    bool setFileSnapshot(const QString& path, std::shared_ptr<const PictureSnapshot> snapshot);
    // The file at the stored path was renamed to path (on the file page): the picture takes path and
    // keeps what its readers read, which is that file's bytes still, so nothing asks the user's disk
    // again. False, changing nothing, for an empty path.
    bool followRenamedFile(const QString& path);
    // What the readers read in place of the file at the path; null when they read the file.
    std::shared_ptr<const PictureSnapshot> fileSnapshot() const;
    // Lets the snapshot go: the readers read the file at the path again. For a picture that is
    // not open and that its page has left (its memory goes with it); a close alone keeps it, so
    // that the picture reopens from what was read.
    void releaseFileSnapshot();
    // The stored path; empty until setFilePath or setFileSnapshot took one.
    QString getFilePath() const;
    // Reads the whole file at the stored path with the reader of its kind. False when the picture is
    // already open (close it first), has no path, its kind is not recognised, or the reader fails;
    // openFailure then says why. One sequence for every kind: the kind recognises the file, the
    // picture releases its data, the kind fills it, then the visible picture (a companion file, else
    // the file's own), the palette family from the device name, the display (the fused picture for
    // fusion types 2 and 9 when the file has one, else the 8-bit frame), the open state and the
    // statistics. A failure after the release leaves none of the picture's data behind.
    bool openImage();
    // Why the last openImage failed, in words for the log (the reader's reason: the library's
    // answer, a missing block, a frame of the wrong size...); empty after a successful read.
    QString openFailure() const;
    // Reads the parameters only (lists, thumbnails, reports), leaving the open state, the pixel
    // buffers and the objects alone. On an open picture it reads nothing and returns true: its
    // parameters are current and may hold unsaved changes.
    bool openImageStaticParam();
    // Releases the loaded data (buffers, visible and annotated pictures, objects) and the file the
    // kind holds outside the object; the appended block is dropped in every state.
    void closeImage();
    // Writes the open picture to path in its own kind, by path (a staged copy in the program's own
    // folder: StagedFile.h); the picture keeps its own path. False when not open (no file is touched)
    // or the kind's writer fails.
    bool saveImageAs(const QString& path);
    // Writes the open picture to path with replacement pixels and picture (the image-algorithm
    // pages): y16 for the protobuf and radiometric JPEG kinds, temperatures for the grid kind, each
    // width x height values; picture becomes the file's front picture.
    bool saveImageAsWithData(const QString& path, int width, int height, const qint16* y16, const float* temperatures,
                             const QImage& picture);
    // A picture file as a save makes it in memory, for the caller to write to target in the room of
    // users' files (UserFileOperations.h) and then hand back through takeWrittenFile.
    struct MadeFile {
        QString target;
        QByteArray bytes;
    };
    // The picture's saves (in place, as another file, with a fused front picture: grid and
    // radiometric JPEG kinds only) made without touching the target's disk, for the caller to write
    // in the room (writeMadePicture of UI/ImageAnalyse/PictureFileWrite.h, as the picture page's Save
    // and the fusion wizard do): the writers read the picture's snapshot, and a library that
    // rewrites a file by path does so in the program's temporary folder. Nothing (logged) when the
    // picture is not open or the writer fails. What a writer that succeeded changed in the
    // picture's state stays whether or not the file is written later: it is the picture's own
    // state (the radiometric JPEG library holds the parameters the picture has).
    std::optional<MadeFile> makeSavedFile();
    std::optional<MadeFile> makeSavedFileAs(const QString& path);
    std::optional<MadeFile> makeFusionFile(const QImage& picture, const QString& path);
    // The same for saveImageAsWithData (the image-algorithm pages' results).
    std::optional<MadeFile> makeSavedFileAsWithData(const QString& path, int width, int height, const qint16* y16,
                                                    const float* temperatures, const QImage& picture);
    // file was written whole to its target: what was written is what the readers read from now
    // on when the target is the picture's file, or once it becomes so (setFilePath). Logs the save.
    void takeWrittenFile(const MadeFile& file);
    // Save as: file, written whole, becomes the picture's own: its path, and what was written what
    // the readers read (when the picture reads a snapshot). Asks no disk.
    void takeWrittenFileAsOwn(const MadeFile& file);
    // The writer whose steps the picture's saves take (tests replace them), for the caller that
    // writes a made file.
    const calorix::AtomicFileWriter& fileWriterSteps() const { return m_fileWriter; }

    // --- Getters. Buffers handed in must have room for the whole array. ---

    // True once a full read succeeded, until closeImage.
    bool isOpened() const;
    // The braced QUuid text made at construction; it never changes.
    QString getImageId() const;
    // 0 protobuf, 1 grid, 2 radiometric JPEG (a radiometric JPEG with a grid block too); -1 before any
    // reader ran. Pages ask the questions below instead.
    int getFileType() const;

    // --- What the pages ask of the picture, answered by its kind (any open state) ---

    // The file stores temperatures, not a raw frame (the grid kind): its algorithm results are
    // written as temperatures (saveImageAsWithData).
    bool storesTemperatures() const;
    // The picture keeps a raw 16-bit frame (the protobuf and radiometric JPEG kinds): frame16 gives
    // raw values.
    bool givesRawFrame() const;
    // The display shows a fused picture (fusion types 2 and 9): its colours are fixed, and the
    // algorithm pages refuse it.
    bool showsFusedPicture() const;
    static bool isFusedPictureType(int fusionType);
    // A fused picture can be made of it: it has a visible picture, its kind stores a fused picture
    // (makeFusionFile) and it does not show one already.
    bool canBeFused() const;
    // Both pictures' files are of one kind (their frames measure alike), in any open state.
    bool isOfSameKindAs(const InfraredImage& other) const;
    // The suffix (without the dot) a copy of the picture is written with: its kind's first suffix;
    // empty before any reader recognised its file.
    QString fileSuffix() const;
    // Whether the front picture of the file at path may be repainted in place with every header byte
    // kept, as its kind says (pictureKindTakesRepaintedFront). False for a file that cannot be read.
    static bool takesRepaintedFront(const QString& path);

    // The picture as one 16-bit value a pixel, row by row, as the stitching, enlarging and contour
    // libraries take it.
    struct Frame16 {
        int width = 0;
        int height = 0;
        // Raw values (compare them unsigned) when true, else hundredths of a degree.
        bool isRaw = false;
        std::vector<int16_t> values;
    };
    // How a caller's library takes a temperature as hundredths of a degree in 16 bits.
    using HundredthsConversion = int16_t (*)(float celsius);
    // The open picture's raw frame when it gives one (givesRawFrame), else its temperatures through
    // toHundredths. Nothing when not open, for a zero size or when the data cannot be had.
    std::optional<Frame16> frame16(HundredthsConversion toHundredths) const;
    // temperatures (count of them) through toHundredths.
    static std::vector<int16_t> hundredthsFrame(const float* temperatures, size_t count,
                                                HundredthsConversion toHundredths);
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
    // analyser with each of its emissivity (with its type), distance, humidity and reflected
    // temperature that it leaves 0 ("the picture's own") replaced by the value the picture measures
    // with now: the values the object measures with. Analyser_T() gives the picture's own.
    Analyser_T withPictureParameters(const Analyser_T& analyser) const;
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
    // The rendered picture in true colours (ARGB32, shared with the picture until either changes);
    // null when nothing is rendered.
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

    // --- Measurement, palette and isotherm settings (InfraredImage_Settings.cpp). Owning thread. ---

    // Not open or a kind other than 0, 1, 2: false. Else stores the record and recomputes: the
    // protobuf kind's temperatures under the new emissivity, distance and reflected temperature; on
    // a grid picture with secondary parameters the record becomes them (state 1 when emissivity,
    // distance, reflected temperature and humidity equal the primary ones, else 2) and the working
    // temperatures are recalculated from the file's, without secondary parameters it is only
    // stored; the radiometric JPEG kind's temperatures through the file library. The whole-picture
    // statistics follow for every kind; the 8-bit frame and the rendering do not (setMappingParam).
    bool setMeasureParam(const IMAGE_MEASURE_PARAM& measure);
    // Not open: false. Else stores the isotherm; for type 0 nothing more. Otherwise paints its bands
    // over the display buffer as it is (see paintIsotherm, bands from the whole-picture statistics)
    // and sets the band averages (NaN for an empty band; types 1 to 3 keep the second average).
    bool setIsoParam(const IMAGE_ISO_PARAM& iso);
    // Not open: false. For fusion types 2 and 9 nothing changes (not even the stored index); else
    // the palette index is stored and the 8-bit frame rendered with that palette of the picture's
    // family. True.
    bool setPaletteIndex(int index);
    // The same with a custom palette; the stored palette index stays.
    bool setCustomPalette(const PaletteInfo& palette);
    // Not open: nothing. Else stores the mapping and makes the 8-bit frame again: automatic
    // mapping by the kind (protobuf: the module mapping; grid: the device's temperature mapping;
    // radiometric JPEG: the file library's), writing the limits it used back into the record;
    // manual mapping linearly between the record's limits for every kind (mapManualY8). Then renders
    // it with the picture's palette for every fusion type, so a fused display is replaced. A kind
    // whose buffers are missing maps and renders nothing.
    void setMappingParam(const IMAGE_MAPPING_PARAM& mapping);
    // Palette previews: the 8-bit frame rendered into a new zero-filled buffer, returned as
    // getIrImage returns the display; a null picture when not open. The display is not touched.
    QImage getIrImageWithPalette(int index) const;
    QImage getIrImageWithCustomPalette(const PaletteInfo& palette) const;

    // --- Transforms (InfraredImage_Transform.cpp). Owning thread. ---

    // Flips (1 top to bottom, 2 left to right), turns by 180 degrees (3) or a quarter turn clockwise
    // (4) or counter-clockwise (5) the measurement data (raw frame, stored-size frame of an enlarged
    // module, working and file temperatures), the points of every object and the size; a
    // radiometric JPEG hands the new raw frame and size to the file library too. The 8-bit frame,
    // display, statistics, isotherm averages and last profile are left for the caller to rebuild
    // (setMeasureParam, setMappingParam, palette, isotherm). False, changing nothing, when not
    // open, for another type or kind, or when a buffer does not match the size.
    bool transformImage(int type);
    // Transform a rows x columns buffer in place and report its new size (columns x rows after a
    // quarter turn); elements are moved, never converted. False, buffer untouched, for a null
    // buffer, a size not above 0, another type or no memory for the scratch copy.
    static bool transformBuffer16(qint16* buffer, int rows, int columns, int* newRows, int* newColumns, int type);
    static bool transformBuffer32(float* buffer, int rows, int columns, int* newRows, int* newColumns, int type);

    // --- Statistics and object measures (InfraredImage_Measure.cpp, InfraredImage_Charts.cpp) ---
    //
    // Temperatures are degrees Celsius; NaN means "no value" (a pixel the library cannot measure,
    // a conversion that does not apply). An object measures with its own emissivity, distance,
    // humidity and reflected temperature; an emissivity, distance or humidity of 0 or less stands
    // for the picture's own value.

    // Recomputes the whole-picture statistics from the kind's data: maximum and minimum with their
    // first pixels, average and the centre element (height / 2) x width + width / 2. Pictures of
    // the catalogue's border models leave 10 pixels out at each edge, radiometric JPEG pictures ten
    // more at the bottom and right. An empty scan stores NaN maximum, minimum and average; a zero
    // size or a missing buffer keeps the previous record. Readers and setMeasureParam call it.
    void calcTemperatureStatistics();
    // One raw value under the object's parameters; NaN unless open with data, and for the grid kind.
    float getY16Temperature(quint16 raw, const Analyser_T& analyser) const;
    // The pixel at index (x + y x width) under the object's parameters; NaN unless open with data
    // and 0 <= index < width x height. Leaves the picture's own state alone.
    float getPointTemperatureWithParam(int index, const Analyser_T& analyser) const;
    // Maximum and minimum with positions and the average inside the object's shape (the centre
    // field stays as the caller set it), and stores them in the object as tenths
    // (int(roundToOneDecimal(t) x 10)). False, with result and object untouched, for an absent id,
    // a kind without a shape, a missing buffer, a shape without valued pixels, or a result without
    // a value.
    bool getAnalyserTemperature(qint64 id, IMAGE_MEASURE_TEMP_PARAM& result);
    // Every pixel of the object's shape in raster order with its temperature. False, result
    // untouched, as getAnalyserTemperature or when the shape holds no pixel.
    bool getAnalyserTempMatrix(qint64 id, QList<AnalysePointTemp>& result) const;
    // The profile along a line object (type 4) in raster order: (index, temperature rounded to one
    // decimal). Unless all, reduced to about 60 points keeping every point at the object's stored
    // maximum or minimum (so compute its statistics first); the kept samples become the last
    // profile (getDiagramPointTemps). False, with points and the last profile untouched, when not
    // open, for another type or when the line covers no pixel.
    bool getDiagram(qint64 id, bool all, QList<QPointF>& points);
    // The share of the object's pixels per tenth of a degree over its stored minimum to maximum:
    // (temperature, percent, not rounded), 0 where none; pixels outside the range still count in
    // the total; one pixel gives (stored maximum, 100). Unless all, grouped into at most 50 points
    // as getHistogramCurve does, the bars of the page and of the report alike. False, points
    // untouched, when not open, for an absent object or one without a shape, without valued
    // pixels, or with a stored range 0..0 or empty.
    bool getHistogram(qint64 id, bool all, QList<QPointF>& points) const;
    // The same histogram as a curve of at most maxPoints points that describes every pixel: the
    // points thinning the whole series would keep, each holding the unrounded share of its tenth
    // and of the tenths up to the next point (TemperatureHistogram::groupedSeries). False as
    // getHistogram.
    bool getHistogramCurve(qint64 id, int maxPoints, QList<QPointF>& points) const;
    // A copy of the rendered picture (picture null) or of picture, with the whole-picture maximum
    // and/or minimum marked as the setting "global_thermo_scale" asks (SpotMarks.h), at the
    // infrared positions whatever the picture's size.
    QImage getMarkedIrImage(const QImage& picture) const;

private:
    friend class InfraredImageTestAccess;

    // The open states.
    static constexpr int kNotOpen = 0;
    static constexpr int kOpen = 2;

    // Frees the pixel and byte arrays and empties the object map; keeps the open state, the visible
    // and annotated pictures and the parameters. The opening sequence runs it before the kind fills.
    void releaseData();

    // Fills the display buffer (width x height pixels) the way every full read ends: with the
    // fused picture fusedMark (encoded bytes, scaled to the size ignoring the aspect ratio) when
    // the fusion type is 2 or 9 and it decodes, otherwise with the 8-bit frame through the
    // picture's palette. False when memory runs out.
    bool renderDisplayBuffer(const QByteArray& fusedMark);

    // The visible-light companion rule of every full read (VisiblePicture.h): a companion
    // that loads becomes the visible picture, with its size and byte count in the base parameters
    // and visible present 1; one that cannot be decoded clears them (present 0); without a companion
    // nothing changes. True when a companion file exists. The snapshot's companion when the
    // picture has a snapshot, else the file beside the path.
    bool loadVisibleCompanion();
    // Where the readers read the picture's file: its snapshot's path, else the path.
    QString readPath() const;

    // Measurement parameters in the picture's units (hundredths, tenths of a metre, percent,
    // tenths of a degree), with their conversions.
    using MeasureValues = calorix::MeasureValues;
    // The picture's own (primary) values, which its file's temperatures were taken with; and an
    // object's, with the values the picture measures with now in place of those it leaves 0.
    MeasureValues pictureMeasureValues() const override;
    MeasureValues objectMeasureValues(const Analyser_T& analyser) const override;

    using RawConversion = PictureKindAccess::RawConversion;
    // Runs use with the raw conversion of this picture's kind under object's values (null: the
    // picture's own), inside whatever the conversion needs held (the still-file scope of a
    // radiometric JPEG). False, use not run, when the picture has no raw conversion now.
    bool withRawConversion(const MeasureValues* object,
                           const std::function<void(const RawConversion&)>& use) const override;

    // --- What the kinds share, which their readers, writers and measures call ---

    // Manual mapping for every kind, from the working temperatures: at or below the record's lower
    // limit 0 (the palette's first colour), at or above its upper limit 255 (the last), linear
    // between, so each colour means the temperature the colour bar gives it. The libraries' own
    // manual curves centre the frame's mean instead. A pixel without a value maps to 0. False,
    // nothing changed, without a temperature matrix and an 8-bit frame of the picture's size.
    bool mapManualY8() override;

    // A copy of the object with id, or a default object (type 0, no shape) when there is none.
    Analyser_T analyserCopy(qint64 id) const;
    // The histogram queries' common part: false for an object without valued pixels or with a stored
    // range 0..0, the single point (stored maximum, 100) for one valued pixel, else what take makes of
    // the filled histogram (its points into the caller's list; false when it has none).
    bool histogramPoints(qint64 id, QList<QPointF>& points,
                         const std::function<bool(const TemperatureHistogram&)>& take) const;
    // Calls visit for every pixel of the object's shape in raster order with its temperature under
    // the object's parameters (NaN where there is none). False, nothing visited, when not open, for
    // a type without a shape, a missing buffer or a shape without pixels.
    bool forEachObjectPixel(const Analyser_T& analyser,
                            const std::function<void(const QPoint& pixel, float temperature)>& visit) const;
    // Renders the 8-bit frame into display (width x height pixels of 4 bytes) with the custom
    // palette, or when that is null with built-in palette paletteIndex of the picture's family. False,
    // nothing written, without an 8-bit frame of the picture's size.
    bool renderY8(uchar* display, int paletteIndex, const PaletteInfo* customPalette) const;
    // The display buffer when it holds the picture's pixels, else null.
    uchar* displayForRendering();
    // A new display-sized buffer rendered so, as a true-colour picture; null when not open.
    QImage renderPreview(int paletteIndex, const PaletteInfo* customPalette) const;

    // Notes reason as why the read failed, unless a step below gave its own already; false, so
    // that the readers return refuseRead(...).
    bool refuseRead(const QString& reason) override;
    // The opening sequence (openImage) with the kind object already picked; path is where the
    // file is read.
    bool readWithKind(const QString& path);

    // What the kind sees of the picture (PictureKindAccess.h).
    const InfraredImage& picture() override { return *this; }
    IMAGE_PARAMETERS& parameters() override { return m_parameters; }
    PictureBuffer<qint16>& y16() override { return m_y16; }
    PictureBuffer<float>& temperatures() override { return m_temperatures; }
    PictureBuffer<uchar>& y8() override { return m_y8; }
    PictureBuffer<char>& audio() override { return m_audio; }
    void setVisiblePicture(const QImage& picture, int byteCount) override;
    void addAnalyser(const Analyser_T& analyser) override;
    QImage annotatedPicture() override { return m_fusionImage; }
    bool transformedSinceRead() override { return m_transformedSinceRead; }
    calorix::AtomicFileWriter& fileWriter() override { return m_fileWriter; }
    void recogniseFile(int fileKind) override { m_fileKind = fileKind; }
    QString readPath() override { return static_cast<const InfraredImage*>(this)->readPath(); }
    const PictureSnapshot* snapshot() override { return m_snapshot.get(); }
    bool writeFile(const QString& target, const QByteArray& content) override;

    // The save dispatch of saveImageAs and saveImageAsWithData.
    bool saveWithKindWriter(const QString& path, const qint16* y16, const float* temperatures, int width, int height,
                            bool withData, const QImage& picture);
    // Runs save with the writers' file kept in memory instead of written; target names it in the log.
    std::optional<MadeFile> makeFile(const QString& target, const std::function<bool()>& save);
    // What the readers read after the file at target was written with bytes (writeFile's rule).
    void keepWrittenSnapshot(const QString& target, const QByteArray& bytes);

    const QString m_imageId;
    QString m_filePath;
    // What the readers read in place of the file at m_filePath; null: the file itself.
    std::shared_ptr<const PictureSnapshot> m_snapshot;
    // What the picture last wrote to another file, should that become its file (setFilePath).
    QString m_writtenPath;
    std::shared_ptr<const PictureSnapshot> m_writtenSnapshot;
    // While a save is made in memory (makeFile): where writeFile puts the file instead of the disk.
    std::optional<MadeFile>* m_madeFile = nullptr;
    QString m_openFailure;
    // What getFileType reports: the kind of the file a reader last recognised (PictureFileKind).
    int m_fileKind = -1;
    // The kind object every step that depends on the file's kind goes to (PictureKind.h); the kind
    // of no file until a read picks one.
    std::unique_ptr<PictureKind> m_kind;
    IMAGE_PARAMETERS m_parameters;
    float m_isoAvgValue1 = 0.0f;
    float m_isoAvgValue2 = 0.0f;
    int m_openState = kNotOpen;
    int m_paletteType = -1;
    // The raw frame (the raw kinds).
    PictureBuffer<qint16> m_y16;
    // The temperatures every measurement reads.
    PictureBuffer<float> m_temperatures;
    PictureBuffer<uchar> m_y8;
    // The rendered picture, 4 bytes a pixel: blue, green, red, alpha.
    PictureDisplay m_display;
    int m_visibleByteCount = 0;
    QImage m_visibleImage;
    PictureBuffer<char> m_audio;
    QMap<qint64, Analyser_T> m_analysers;
    IMAGE_MEASURE_TEMP_PARAM m_measureTempParam;
    IMAGE_FAULT_ANALYSIS_PARAM m_faultAnalysis;
    // The analysis view with its objects drawn, stored with the objects by the writers.
    QImage m_fusionImage;
    // A transform moved the data since the file was read, so the file's own picture no longer
    // shows it.
    bool m_transformedSinceRead = false;
    QList<AnalysePointTemp> m_diagramPoints;
    // Guards m_analysers and m_diagramPoints, which measures on worker threads write.
    mutable std::mutex m_measureMutex;
    // Replaces the files the writers write as a whole or not at all; tests replace its steps.
    calorix::AtomicFileWriter m_fileWriter;
};
