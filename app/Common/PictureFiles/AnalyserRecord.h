#pragma once

#include "Common/ImageRecords.h"

#include "OvFileAnalysis.h"
#include "calorix/common/InfraredParams.h"

#include <QString>
#include <QVector>

#include <vector>

// Analysis objects as the libraries take them: the measurement file library's record, which the
// camera stream library's screenshots and recordings carry too. Plain functions, any thread.

// text as UTF-8 in a zero-terminated field of capacity bytes: cut before a character that would not
// fit whole, the rest of the field zero.
void copyUtf8Field(const QString& text, char* field, int capacity);

// The object's record: its name (copyUtf8Field, at most 59 bytes) and its fields in the record's
// order, its last maximum, average and minimum among them (tenths). The points are the caller's to
// attach: the count is 0 and the pointer null.
FileAnalyserInfo analyserRecord(const Analyser_T& analyser);

// The object as the still-image library's 152-byte record (the video library's screenshots pass
// these through): name as above, the fields in the record's order, the measured results, the
// reserved words zero. The points are the caller's to attach.
calorix::ImageAnalyserRecord imageAnalyserRecord(const Analyser_T& analyser);

// Objects as one call of a library takes them: the records with their measured results, each with
// its points in an array of its own, all kept while the list lives.
class FileAnalyserList {
public:
    explicit FileAnalyserList(const QVector<Analyser_T>& analysers);
    FileAnalyserList(const FileAnalyserList&) = delete;
    FileAnalyserList& operator=(const FileAnalyserList&) = delete;

    // Null when there are no objects.
    const FileAnalyserInfo* records() const { return m_records.empty() ? nullptr : m_records.data(); }
    int count() const { return int(m_records.size()); }

private:
    std::vector<FileAnalyserInfo> m_records;
    std::vector<std::vector<FilePoint>> m_points;
};

class ImageAnalyserList {
public:
    explicit ImageAnalyserList(const QVector<Analyser_T>& analysers);
    ImageAnalyserList(const ImageAnalyserList&) = delete;
    ImageAnalyserList& operator=(const ImageAnalyserList&) = delete;

    const calorix::ImageAnalyserRecord* records() const { return m_records.empty() ? nullptr : m_records.data(); }
    int count() const { return int(m_records.size()); }
    // The records' length in bytes, as the video library's screenshot takes it.
    int byteLength() const { return count() * int(sizeof(calorix::ImageAnalyserRecord)); }

private:
    std::vector<calorix::ImageAnalyserRecord> m_records;
    std::vector<std::vector<calorix::ImagePoint>> m_points;
};
