#pragma once

#include "Common/Measure/ShapeMaskCache.h"
#include "Common/OpenableFiles.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/PictureModel/PictureKindAccess.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

class PictureSnapshot;
class PictureTransformBuffers;

// One file kind of a picture: its readers and writers, and what of the measures, the 8-bit frame,
// the settings and the transforms its data decide. A picture (InfraredImage) holds one kind object
// and hands every step that depends on the kind to it; the state all kinds share (raw frame,
// temperatures, 8-bit and display frames, parameters, objects) stays in the picture, which the kind
// sees through the picture's PictureKindAccess alone (the protected members below forward to it),
// and the state of one kind lives in its object.
//
// Reading: the picture runs the opening sequence (InfraredImage::openImage): recognise, release of
// the picture's data, fill, the visible picture, palette family, rendering, endRead, open state
// and statistics; the kind only reads and fills in its steps.
//
// pictureKindFor picks the object for a file's kind when a read starts; a new picture holds the
// kind of no file, which reads nothing and refuses the rest. A kind object is replaced only while
// its picture is not open, and lives no longer than its picture. Its steps run on the threads the
// picture's own operations run on (InfraredImage.h): the const ones, the measures, may run on
// several worker threads at once.
//
// A new kind is one class derived from this one (or from RawFramePictureKind when it measures a
// raw frame through a conversion, or from TemperaturePictureKind when its file stores temperatures),
// whose recognise calls recogniseFile once the file is surely of its kind, and either one row in
// the built-in kinds' list (PictureKind.cpp) or an addPictureKind.
class PictureKind {
public:
    using MeasureValues = calorix::MeasureValues;
    using RawConversion = PictureKindAccess::RawConversion;
    using PixelVisitor = std::function<void(const QPoint& pixel, float temperature)>;

    // What a save writes: the picture in place (asNewFile false: its own file) or at path; with
    // withData the given frame of width x height (y16 for the raw kinds, temperatures for the grid
    // kind) and picture as the file's front picture, without the objects.
    struct SaveRequest {
        bool asNewFile = false;
        QString path;
        const qint16* y16 = nullptr;
        const float* temperatures = nullptr;
        int width = 0;
        int height = 0;
        bool withData = false;
        QImage picture;
    };

    explicit PictureKind(PictureKindAccess& picture);
    virtual ~PictureKind();
    PictureKind(const PictureKind&) = delete;
    PictureKind& operator=(const PictureKind&) = delete;

    // What getFileType reports once a reader recognised a file of this kind (PictureFileKind);
    // -1 for the kind of no file.
    virtual int fileType() const = 0;

    // --- What the pages ask of a picture of this kind ---

    // The file stores temperatures, not a raw frame: the writers take temperatures.
    virtual bool storesTemperatures() const { return false; }
    // The picture keeps a raw 16-bit frame (the 16-bit frame it gives is raw values).
    virtual bool givesRawFrame() const { return false; }
    // The kind writes a fused front picture (saveFusion).
    virtual bool storesFusedPicture() const { return false; }

    // --- Reading: the steps of the picture's opening sequence, in this order ---

    // Reads the file at path far enough to be sure it is of this kind (then recogniseFile) and
    // keeps what fill needs. False with the reason noted (refuseRead): the picture's data is left
    // as it was.
    virtual bool recognise(const QString& path) = 0;
    // After the picture released its data: fills the parameters, voice note, objects, raw frame,
    // temperatures and 8-bit frame from what recognise kept. False with the reason noted.
    virtual bool fill(const QString& path) = 0;
    // When no companion file gave the visible picture: the file's own, if the kind stores one.
    virtual void fillEmbeddedVisible() {}
    // The encoded fused picture the display shows for fusion types 2 and 9; empty when the file
    // has none (the 8-bit frame is rendered then).
    virtual QByteArray fusedPicture() const { return QByteArray(); }
    // Once after every recognise, whatever came of it: drops what the read kept; with isRead the
    // kind keeps hold of what the open picture needs outside the object. The statistics follow.
    virtual void endRead(bool isRead) { Q_UNUSED(isRead); }
    // The parameter-only reader; leaves the open state alone.
    virtual bool openStaticParam(const QString& path) = 0;
    // Frees the kind's own buffers; the picture's release of its data calls it.
    virtual void releaseKindData() {}
    // closeImage, in every state, after the picture released its data when it was open (wasOpen):
    // releases what the kind holds outside the object and what it kept for the open picture.
    virtual void close(bool wasOpen);
    // The picture dies: lets go of what the kind holds outside the object, without close's
    // orderly stops.
    virtual void abandon() {}

    // --- Writing. The picture is open. ---

    virtual bool save(const SaveRequest& request) = 0;
    // A new file at path with the fused picture in front; false for a kind that stores none.
    virtual bool saveFusion(const QString& path, const QImage& fused);

    // --- Settings and the 8-bit frame. The picture is open. ---

    // Takes the measurement parameters and recomputes the working temperatures under them (the
    // statistics follow in the picture); false for a kind that has no temperatures to recompute.
    virtual bool setMeasureParam(const IMAGE_MEASURE_PARAM& measure) = 0;
    // The 8-bit frame under the picture's mapping record, automatic mapping writing the limits it
    // used back into the record; false, nothing mapped, when the kind's buffers are missing.
    virtual bool mapY8() = 0;

    // --- Measures ---

    // The whole-picture statistics with border pixels left out at every edge; false, statistics
    // untouched, for a zero size or a missing buffer.
    virtual bool calcStatistics(int border, IMAGE_MEASURE_TEMP_PARAM* statistics) const = 0;
    // Whether objects measure with the picture's secondary parameters (those the user gave a
    // picture whose file stores temperatures) when it has them.
    virtual bool measuresWithSecondaryParameters() const { return false; }
    // Runs use with the kind's conversion of raw values under object's values (null: the
    // picture's own); false, use not run, for a kind without one or when it cannot convert now.
    virtual bool withRawConversion(const MeasureValues* object,
                                   const std::function<void(const RawConversion&)>& use) const;
    // The open picture's pixel at index (within its size) under the object's parameters; NaN
    // when the kind's buffer is missing.
    virtual float pointTemperature(qint64 index, const Analyser_T& analyser) const = 0;
    // Maximum and minimum with their pixels, and the average, of shape's pixels under values into
    // measured, whose positions stay until a pixel replaces them. False when the kind's buffer is
    // missing, no pixel has a value or the values cannot be converted.
    virtual bool measureShape(const AnalyseParam& shape, const MeasureValues& values,
                              IMAGE_MEASURE_TEMP_PARAM* measured) const = 0;
    // Calls visit for every pixel of spans in raster order with its temperature under values (NaN
    // where there is none). False, nothing visited, when the kind's buffer is missing.
    virtual bool visitSpans(const std::vector<PixelSpan>& spans, const MeasureValues& values,
                            const PixelVisitor& visit) const = 0;

    // --- Transforms. The picture is open. ---

    // Adds the buffers the kind's data live in; false when the kind cannot be transformed.
    virtual bool addTransformBuffers(PictureTransformBuffers& buffers) = 0;
    // After the picture moved its data, objects and size: hands them to whatever holds them
    // outside the object.
    virtual void transformed() {}

protected:
    // --- The picture, through its PictureKindAccess ---

    const InfraredImage& picture() const { return m_access.picture(); }
    QString imageId() const;
    QString filePath() const;
    IMAGE_PARAMETERS& parameters() const { return m_access.parameters(); }
    PictureBuffer<qint16>& y16() const { return m_access.y16(); }
    PictureBuffer<float>& temperatures() const { return m_access.temperatures(); }
    PictureBuffer<uchar>& y8() const { return m_access.y8(); }
    PictureBuffer<char>& audio() const { return m_access.audio(); }
    void setVisiblePicture(const QImage& visible, int byteCount) const
    {
        m_access.setVisiblePicture(visible, byteCount);
    }
    void addAnalyser(const Analyser_T& analyser) const { m_access.addAnalyser(analyser); }
    QImage annotatedPicture() const { return m_access.annotatedPicture(); }
    bool transformedSinceRead() const { return m_access.transformedSinceRead(); }
    calorix::AtomicFileWriter& fileWriter() const { return m_access.fileWriter(); }
    // Where the picture's file is read (its snapshot, else its path); filePath stays the target of
    // saves.
    QString readPath() const { return m_access.readPath(); }
    const PictureSnapshot* snapshot() const { return m_access.snapshot(); }
    bool writeFile(const QString& target, const QByteArray& content) const
    {
        return m_access.writeFile(target, content);
    }
    QMap<qint64, Analyser_T> getAnalysers() const;
    QImage getIrImage() const;
    QImage getMarkedIrImage(const QImage& picture) const;

    // The reader is sure the file is of this kind: getFileType reports it from now on, also when
    // the read fails later.
    void recogniseFile() const { m_access.recogniseFile(fileType()); }
    bool refuseRead(const QString& reason) const { return m_access.refuseRead(reason); }
    bool mapManualY8() const { return m_access.mapManualY8(); }
    MeasureValues pictureMeasureValues() const { return m_access.pictureMeasureValues(); }
    MeasureValues objectMeasureValues(const Analyser_T& analyser) const
    {
        return m_access.objectMeasureValues(analyser);
    }
    // The picture's raw conversion: the kind's, for an open picture only.
    bool pictureRawConversion(const MeasureValues* object, const std::function<void(const RawConversion&)>& use) const
    {
        return m_access.withRawConversion(object, use);
    }

    // A shape scan's statistics seeded with measured's positions, and its results taken into
    // measured through convert (raw values or file temperatures to degrees).
    template <typename Statistics> static Statistics seededStatistics(const IMAGE_MEASURE_TEMP_PARAM& measured)
    {
        Statistics statistics;
        statistics.maxPos = measured.maxPosition;
        statistics.minPos = measured.minPosition;
        return statistics;
    }
    template <typename Statistics, typename Convert>
    static void takeStatistics(const Statistics& statistics, const Convert& convert, IMAGE_MEASURE_TEMP_PARAM* measured)
    {
        measured->maxPosition = statistics.maxPos;
        measured->minPosition = statistics.minPos;
        measured->maxTemperature = convert(statistics.max);
        measured->minTemperature = convert(statistics.min);
        measured->avgTemperature = convert(statistics.avg);
    }
    // Calls visit for every pixel of spans in a frame width pixels wide, with temperatureAt of its
    // index.
    template <typename TemperatureAt>
    static void visitEachPixel(const std::vector<PixelSpan>& spans, int width, const PixelVisitor& visit,
                               TemperatureAt temperatureAt)
    {
        for (const PixelSpan& span : spans) {
            const qint64 rowStart = qint64(span.y) * width;
            for (int x = span.firstX; x <= span.lastX; ++x)
                visit(QPoint(x, span.y), temperatureAt(rowStart + x));
        }
    }

private:
    PictureKindAccess& m_access;
};

// A picture kind beside the built-in ones (PictureFileKind): what its pictures report as their file
// kind (a number none of PictureFileKind takes), whether the file at path is of it, judged from its
// bytes (cheaply: every picture that is read asks the added kinds first), how to make its object
// and what the program opens of it. The program adds its own at start-up in registerOpenableFiles
// (app/Startup/ProgramFiles.cpp); a test adds its kinds for a scope (ScopedMadeUpPictureKind).
struct AddedPictureKind {
    int fileType = -1;
    std::function<bool(const QString& path)> holdsFile;
    std::function<std::unique_ptr<PictureKind>(PictureKindAccess& picture)> make;
    OpenableFileKind file;
    // Whether its file's front picture may be repainted in place (see pictureKindTakesRepaintedFront).
    bool takesRepaintedFront = false;
};

// Adds kind, replacing an added kind of its fileType, and its file to the registry of what the
// program opens (OpenableFiles). Any thread; pictures read from then on may be of it. False, with
// nothing added and a warning logged, for a negative fileType or one a built-in kind has (a
// PictureFileKind value), which would never reach the added kind.
bool addPictureKind(const AddedPictureKind& kind);
// Takes out the added kind of fileType and its file; false when there is none.
bool removePictureKind(int fileType);

// The kind of the file at path: the first added kind that holds it, else as detectPictureFileKind
// tells it. False when the file cannot be read or holds fewer than 16 bytes.
bool detectPictureKind(const QString& path, int* kind);

// The kind object that reads a file of fileKind (as detectPictureKind gives it) for picture:
// current when it is of that kind's class already, so that what it kept of an earlier read stays,
// else a new one; the kind of no file for any other value. A full read (fullRead) of a radiometric
// JPEG with a grid block keeps the block. The one place that picks a kind.
std::unique_ptr<PictureKind> pictureKindFor(int fileKind, bool fullRead, std::unique_ptr<PictureKind> current,
                                            PictureKindAccess& picture);

// Whether the front picture of a file of fileKind may be repainted in place with every header byte
// kept: a kind whose file holds nothing behind its picture that such a splice would lose. Of the
// built-in kinds only the radiometric JPEG without another kind's block.
bool pictureKindTakesRepaintedFront(int fileKind);

// The suffix (without the dot) a file of fileKind (as detectPictureKind gives it) is written with:
// the first of its kind's suffixes, "jpg" for every built-in kind; empty for a kind none knows.
QString pictureFileSuffix(int fileKind);

// What the program opens of every built-in kind, each kind's own (one entry for kinds one class
// reads), from the built-in kinds' list: the start-up puts them into the registry of openable
// files (OpenableFiles).
QVector<OpenableFileKind> pictureKindFiles();
