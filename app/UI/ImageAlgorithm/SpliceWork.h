#pragma once

#include "UI/ImageAlgorithm/AlgorithmResultFile.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class PictureSnapshot;
struct CutRect;
struct SpliceResult;

// The stitching tool's work off the GUI thread: pictures read from their files once, with the stall
// limit and the job's Cancel, and parsed from what was read (private pictures, so one open on
// another page stays as it is), their 16-bit frames stitched by the stitching
// library, optionally cropped to the covered rectangle, and the result coloured. Plain data in,
// plain data out; nothing here touches a widget.
namespace splicework {

// The stitching library's two calls; tests put their own in place.
struct SpliceCalls {
    std::function<int(std::vector<int16_t*> frames, SpliceResult* result, int32_t height, int32_t width)> stitch;
    std::function<int(uint8_t* y8, CutRect* rect, int32_t height, int32_t width)> cut;
};
// Y16Seamora and Y8ImageCut.
SpliceCalls libraryCalls();

// spliceCode values of the page's own, beside the library's codes (0 success, negative failures).
enum : int {
    // Fewer than two of the pictures opened: the library did not run.
    SpliceTooFewPictures = -100,
    // The library answered 0 with a record or crop rectangle that does not fit together.
    SpliceInvalidResult = -101,
};

struct SpliceJob {
    // Picture paths in tile order.
    QStringList paths;
    bool autoCut = false;
    SpliceCalls calls;
    // Set from the GUI thread; checked before each picture and after the library call.
    std::shared_ptr<std::atomic<bool>> cancelled;
    // Called on the worker: before picture done + 1 of total, and with done == total before the
    // stitching starts.
    std::function<void(int done, int total)> progress;
};

struct SpliceOutcome {
    bool cancelled = false;
    // Keys of the messages of a failed picture check, in order; empty when the pictures passed.
    QStringList errorKeys;
    // 0 when the result below is ready; a library code, SpliceTooFewPictures or SpliceInvalidResult.
    int spliceCode = SpliceTooFewPictures;
    // The reference picture (the first that opened): its path, whether it stores temperatures, and
    // its palette.
    QString referencePath;
    // What was read of the reference picture: the save writes through it.
    std::shared_ptr<const PictureSnapshot> referenceSnapshot;
    bool storesTemperatures = false;
    int paletteType = 0;
    int paletteIndex = 0;
    // The stitched (or cropped) frame: raw Y16, or temperatures x 100 for the grid kind.
    AlgorithmResultData data;
    std::vector<uint8_t> y8;
    // y8 coloured with the reference picture's palette.
    QImage picture;
};

SpliceOutcome runSplice(const SpliceJob& job);

// The message keys of a failed stitching: the general one, then what the user can do about it.
QStringList failureKeys(int spliceCode);

} // namespace splicework
