#pragma once

// Writers of an ExportDocument as a Word document (.docx) and as a PDF file.
//
// Both build the whole file in memory and write it to the device only when it is complete, so a
// failure or a cancel leaves nothing on the device. Neither runs an event loop. They may be called
// from any thread (painting text needs a QGuiApplication to exist); the progress callback runs on the
// calling thread.

#include "calorix/wordexport/ExportModel.h"

#include <QString>

#include <functional>

class QIODevice;

namespace calorix::wordexport {

enum class WriteStatus {
    Written,   // the whole file is on the device
    Cancelled, // the progress callback returned false; nothing was written
    Failed,    // see WriteResult::reason; nothing was written, or the device refused part of it
};

struct WriteResult {
    WriteStatus status = WriteStatus::Failed;
    QString reason; // empty when written; an English sentence for the log otherwise

    bool isWritten() const { return status == WriteStatus::Written; }
};

// Called after each page with the number of pages done so far (1..pageCount); false cancels.
using ExportProgress = std::function<bool(int pagesDone, int pageCount)>;

// WordprocessingML zipped with deflate: one floating table per element, placed relative to the page,
// inline pictures (PNG), arrows as line shapes, header with logo, footer with page numbers, a page
// break after every page but the last. The device must be open for writing.
WriteResult writeDocx(const ExportDocument& document, QIODevice& device, const ExportProgress& progress = {});

// The same pages painted with QPdfWriter at the model's page size, without page margins, in points.
// The device must be open for writing.
WriteResult writePdf(const ExportDocument& document, QIODevice& device, const ExportProgress& progress = {});

} // namespace calorix::wordexport
