#pragma once

#include "Common/ImageRecords.h"
#include "Common/PictureModel/PictureBuffer.h"

#include "calorix/common/AtomicFileWriter.h"
#include "calorix/common/MeasureValues.h"

#include <QImage>
#include <QString>

#include <functional>

class InfraredImage;
class PictureSnapshot;

// What a picture's kind object (PictureKind.h) sees of its picture: the state its readers fill, its
// measures read and its writers store, and the picture's steps the kinds share. The picture
// implements it privately and hands it to its kind alone, so no kind reaches the picture's fields.
class PictureKindAccess {
public:
    using MeasureValues = calorix::MeasureValues;
    // A conversion of raw values (read as signed 16-bit) to degrees, NaN for no value. Pure for as
    // long as it is handed out, so a batch may table it by raw value.
    using RawConversion = std::function<float(qint16 raw)>;

    // The picture's public face: its id, path, objects, renderings and conversions.
    virtual const InfraredImage& picture() = 0;

    // --- The state the kind reads and fills ---

    virtual IMAGE_PARAMETERS& parameters() = 0;
    // The raw frame (the raw kinds), the temperatures every measurement reads, the 8-bit frame and
    // the voice note.
    virtual PictureBuffer<qint16>& y16() = 0;
    virtual PictureBuffer<float>& temperatures() = 0;
    virtual PictureBuffer<uchar>& y8() = 0;
    virtual PictureBuffer<char>& audio() = 0;
    // The visible picture and its byte count as the file stores it.
    virtual void setVisiblePicture(const QImage& picture, int byteCount) = 0;
    // A reader's object, under a new object id (none when the ids ran out).
    virtual void addAnalyser(const Analyser_T& analyser) = 0;
    // The analysis view with its objects drawn, which the writers store with the objects; null
    // when none was set.
    virtual QImage annotatedPicture() = 0;
    // A transform moved the data since the file was read, so the file's own picture no longer shows
    // it.
    virtual bool transformedSinceRead() = 0;
    // Replaces the files the writers write as a whole or not at all.
    virtual calorix::AtomicFileWriter& fileWriter() = 0;
    // Where the readers read the picture's file: a snapshot of what the room read
    // (PictureSnapshot.h), else the picture's path. The path stays the target of saves.
    virtual QString readPath() = 0;
    // The snapshot the picture reads from; null when it reads its file by path.
    virtual const PictureSnapshot* snapshot() = 0;
    // Replaces target with content through fileWriter, keeping what was written as the
    // picture's snapshot when it has one and target is (or may become) its file. False when the
    // write failed.
    virtual bool writeFile(const QString& target, const QByteArray& content) = 0;

    // --- The picture's steps ---

    // The reader is sure the file is of fileKind (PictureFileKind): getFileType reports it from now
    // on, also when the read fails later.
    virtual void recogniseFile(int fileKind) = 0;
    // Notes reason as why the read failed, unless a step below gave its own already; false.
    virtual bool refuseRead(const QString& reason) = 0;
    // Manual mapping of the temperatures into the 8-bit frame, the same for every kind.
    virtual bool mapManualY8() = 0;
    // The picture's own (primary) values, and an object's with the picture's in place of those it
    // leaves 0.
    virtual MeasureValues pictureMeasureValues() const = 0;
    virtual MeasureValues objectMeasureValues(const Analyser_T& analyser) const = 0;
    // The kind's raw conversion, for an open picture only (InfraredImage.h).
    virtual bool withRawConversion(const MeasureValues* object,
                                   const std::function<void(const RawConversion&)>& use) const = 0;

protected:
    ~PictureKindAccess() = default;
};
