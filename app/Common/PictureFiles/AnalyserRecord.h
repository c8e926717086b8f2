#pragma once

#include "Common/ImageRecords.h"

#include "OvFileAnalysis.h"

#include <QString>

// Analysis objects as the libraries take them: the measurement file library's record, which the
// camera stream library's screenshots and recordings carry too. Plain functions, any thread.

// text as UTF-8 in a zero-terminated field of capacity bytes: cut before a character that would not
// fit whole, the rest of the field zero.
void copyUtf8Field(const QString& text, char* field, int capacity);

// Whether a record carries the object's measured maximum, average and minimum or zeros.
enum class RecordResults { Zero, Measured };

// The object's record: its name (copyUtf8Field, at most 59 bytes) and its fields in the record's
// order. The points are the caller's to attach: the count is 0 and the pointer null.
FileAnalyserInfo analyserRecord(const Analyser_T& analyser, RecordResults results);
