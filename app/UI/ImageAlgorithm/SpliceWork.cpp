/*
 * Turns a list of picture files into one stitched and coloured panorama. runSplice reads and
 * checks the pictures in order, hands pointers to their 16-bit frames to the stitching call, lets
 * takeResult verify and crop the answer, and colours the 8-bit plane. The first picture that opens
 * sets the size, kind and palette for the rest. A run that ends early says so in the outcome, by
 * the cancelled flag, by message keys or by a splice code, and failureKeys turns such a code into
 * message keys.
 */
#include "UI/ImageAlgorithm/SpliceWork.h"

#include "Common/Modules/AlgorithmModules.h"
#include "Common/Modules/PluginModule.h"
#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/PictureModel/PictureSnapshot.h"
#include "Common/UserFiles/UserFileRoom.h"

#include "Seamora.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

namespace splicework {

namespace {

bool isCancelled(const SpliceJob& job)
{
    // A job without a flag counts as not cancelled, so callers that offer no Cancel can leave the
    // pointer null.
    return job.cancelled && job.cancelled->load();
}

// The picture at path read in the room of users' files while this worker waits for it or for the
// job's Cancel: an open or a read blocked in the kernel is left behind there, never waited out here.
PictureSnapshotRead readInRoom(const QString& path, const SpliceJob& job)
{
    return readPictureSnapshotInRoom(path, [&job] { return isCancelled(job); });
}

// The picture's frame as 16-bit values; false when the kind's data cannot be had.
bool readFrame(const InfraredImage& picture, std::vector<int16_t>* frame)
{
    // Kinds that hold temperatures need a converter to 16-bit values, hence toHundredths. On
    // failure frame is left untouched.
    std::optional<InfraredImage::Frame16> values = picture.frame16(&toHundredths);
    if (!values)
        return false;
    *frame = std::move(values->values);
    return true;
}

// The sums are made in 64 bits, so a large x plus a width cannot wrap round to a negative number
// and pass. In a frame 640 wide, x 600 with width 40 fits, while width 41 gives 641 and is
// refused.
bool insideFrame(const CutRect& rect, int width, int height)
{
    return rect.x >= 0 && rect.y >= 0 && rect.width >= 1 && rect.height >= 1 && int64_t(rect.x) + rect.width <= width &&
           int64_t(rect.y) + rect.height <= height;
}

// Checks the library's record and moves it, cropped when asked, into the outcome.
bool takeResult(SpliceResult& result, const SpliceJob& job, SpliceOutcome* outcome)
{
    const int width = result.width;
    const int height = result.height;
    // The sides are checked before they are multiplied: a negative one would turn into a huge
    // size_t.
    if (width <= 0 || height <= 0 || width > SEAMORA_MAX_SIDE || height > SEAMORA_MAX_SIDE)
        return false;
    const size_t count = size_t(width) * size_t(height);
    // Both planes must hold exactly one value per pixel, since the row copies below compute their
    // offsets from width and height alone.
    if (result.y16.size() != count || result.y8.size() != count)
        return false;
    CutRect rect{0, 0, width, height};
    if (job.autoCut) {
        // The cut call takes a writable pointer, so it gets a copy and the plane that goes into
        // the outcome stays as it was stitched.
        std::vector<uint8_t> y8 = result.y8;
        // The start value is itself refused by insideFrame, so a call that answers OK without
        // filling in the rectangle still counts as a failure.
        CutRect found{-1, -1, 0, 0};
        if (job.calls.cut(y8.data(), &found, height, width) != SEAMORA_OK || !insideFrame(found, width, height))
            return false;
        rect = found;
    }
    AlgorithmResultData& data = outcome->data;
    data.width = rect.width;
    data.height = rect.height;
    data.hasY16 = !outcome->storesTemperatures;
    // Without a crop the planes are moved, not copied, and result is used up afterwards.
    if (!job.autoCut) {
        data.values = std::move(result.y16);
        outcome->y8 = std::move(result.y8);
        return true;
    }
    data.values.resize(size_t(rect.width) * size_t(rect.height));
    outcome->y8.resize(data.values.size());
    for (int row = 0; row < rect.height; ++row) {
        // With a frame 640 wide and a rectangle at x 10, y 5 that is 100 wide, row 2 is read from
        // (5 + 2) * 640 + 10 = 4490 and written to 2 * 100 = 200.
        const size_t from = size_t(rect.y + row) * size_t(width) + size_t(rect.x);
        const size_t to = size_t(row) * size_t(rect.width);
        std::copy_n(result.y16.begin() + ptrdiff_t(from), rect.width, data.values.begin() + ptrdiff_t(to));
        std::copy_n(result.y8.begin() + ptrdiff_t(from), rect.width, outcome->y8.begin() + ptrdiff_t(to));
    }
    return true;
}

} // namespace

SpliceCalls libraryCalls()
{
    return {&Y16Seamora, &Y8ImageCut};
}

SpliceOutcome runSplice(const SpliceJob& job)
{
    SpliceOutcome outcome;
    const int total = job.paths.size();
    std::vector<std::vector<int16_t>> frames;
    // The reference picture, closed, to compare the others' kind with.
    std::unique_ptr<InfraredImage> reference;
    int width = 0;
    int height = 0;
    for (int index = 0; index < total; ++index) {
        // Tested before the progress call, so a cancelled job announces no further picture.
        if (isCancelled(job)) {
            outcome.cancelled = true;
            return outcome;
        }
        if (job.progress)
            job.progress(index, total);
        const QString& path = job.paths.at(index);
        // Held on the heap so that the first picture can be handed over to reference at the end of
        // the loop body.
        auto opened = std::make_unique<InfraredImage>();
        InfraredImage& picture = *opened;
        const PictureSnapshotRead read = readInRoom(path, job);
        if (read.result == ReadThroughResult::GivenUp) {
            outcome.cancelled = true;
            return outcome;
        }
        // A disk that stopped answering ends the run (the next pictures are most likely on it): no
        // panorama of the pictures that happened to come before.
        if (read.result == ReadThroughResult::Stalled) {
            outcome.spliceCode = SpliceTooFewPictures;
            return outcome;
        }
        // Pictures that do not open are left out; the stitching needs two that do.
        if (read.result != ReadThroughResult::Read || !picture.setFileSnapshot(path, read.snapshot) ||
            !picture.openImage())
            continue;
        // A fused picture ends the whole run with a message, unlike one that does not open, which
        // is merely skipped. Each way out after openImage closes the picture first.
        if (picture.showsFusedPicture()) {
            picture.closeImage();
            outcome.errorKeys << QStringLiteral("IMAGE_ALGORITHM_TIPS_SPLIT_ERROR5");
            return outcome;
        }
        // An empty path means that no picture has opened yet. When the first of three fails to
        // open, the second becomes the reference.
        if (outcome.referencePath.isEmpty()) {
            const IMAGE_PARAMETERS parameters = picture.getImageParameters();
            outcome.referencePath = path;
            outcome.referenceSnapshot = read.snapshot;
            outcome.storesTemperatures = picture.storesTemperatures();
            outcome.paletteIndex = parameters.mark.paletteIndex;
            outcome.paletteType = LoadPaletteData::getPaletteType(parameters.base.deviceTypeName);
            width = picture.getWidth();
            height = picture.getHeight();
        } else {
            // reference is set by now: the first opened picture either reached the end of the loop
            // body and was kept, or ended the run. Kind and size are both tested before returning,
            // so the user can get both messages at once.
            if (!picture.isOfSameKindAs(*reference))
                outcome.errorKeys << QStringLiteral("IMAGE_ALGORITHM_TIPS_SPLIT_ERROR1");
            if (picture.getWidth() != width || picture.getHeight() != height)
                outcome.errorKeys << QStringLiteral("IMAGE_ALGORITHM_TIPS_SPLIT_ERROR2");
            if (!outcome.errorKeys.isEmpty()) {
                picture.closeImage();
                return outcome;
            }
        }
        std::vector<int16_t> frame;
        // Negative sides are raised to 0 before the cast, and a picture without pixels is treated
        // like one whose data cannot be had.
        const size_t count = size_t(qMax(0, width)) * size_t(qMax(0, height));
        if (count == 0 || !readFrame(picture, &frame)) {
            picture.closeImage();
            outcome.errorKeys << (outcome.storesTemperatures ? QStringLiteral("IMAGE_ALGORITHM_TIPS_SPLIT_ERROR3")
                                                             : QStringLiteral("IMAGE_ALGORITHM_TIPS_SPLIT_ERROR4"));
            return outcome;
        }
        picture.closeImage();
        frames.push_back(std::move(frame));
        // Only the first picture is kept; later ones are destroyed at the end of their pass, with
        // just their frame remaining.
        if (!reference)
            reference = std::move(opened);
    }
    // Catches a cancel that came during the last picture, which the test at the top of the loop no
    // longer sees.
    if (isCancelled(job)) {
        outcome.cancelled = true;
        return outcome;
    }
    // Counts the frames read, not the paths given: five paths of which four do not open leave one
    // frame, too few to stitch.
    if (frames.size() < SEAMORA_MIN_FRAMES) {
        outcome.spliceCode = SpliceTooFewPictures;
        return outcome;
    }
    if (job.progress)
        job.progress(total, total);

    // These point into the buffers owned by frames, which must stay alive and unresized until the
    // stitching call returns.
    std::vector<int16_t*> pointers;
    for (std::vector<int16_t>& frame : frames)
        pointers.push_back(frame.data());
    SpliceResult result{0, 0, {}, {}, {}};
    // Height goes before width here and in the cut call. Both have the same type, so the compiler
    // would not notice a swap.
    outcome.spliceCode = job.calls.stitch(pointers, &result, height, width);
    // Frees the input frames before the cropping and colouring need memory; pointers must not be
    // used from here on.
    frames.clear();
    // The library call cannot be stopped; a cancel while it ran drops what it gave.
    if (isCancelled(job)) {
        outcome.cancelled = true;
        return outcome;
    }
    if (outcome.spliceCode != SEAMORA_OK)
        return outcome;
    // spliceCode is 0 at this point, so it has to be replaced when the record fails the checks, or
    // the outcome would pass for a finished one.
    if (!takeResult(result, job, &outcome)) {
        outcome.spliceCode = SpliceInvalidResult;
        outcome.data = AlgorithmResultData();
        outcome.y8.clear();
        return outcome;
    }
    // Sized from the possibly cropped data. With 32 bits a pixel QImage lines have no padding, so
    // the palette call can fill the picture as one run of width * height values.
    QImage coloured(outcome.data.width, outcome.data.height, QImage::Format_ARGB32);
    coloured.fill(Qt::black);
    LoadPaletteData::instance()->grayToPalette(reinterpret_cast<quint32*>(coloured.bits()), outcome.y8.data(),
                                               uint(outcome.data.width), uint(outcome.data.height),
                                               PaletteType(outcome.paletteType), outcome.paletteIndex);
    outcome.picture = coloured;
    return outcome;
}

QStringList failureKeys(int spliceCode)
{
    QStringList keys{QStringLiteral("IMAGE_ALGORITHM_TIPS_SPLIT_FAIL")};
    switch (spliceCode) {
    case SpliceTooFewPictures:
        keys << QStringLiteral("IMAGE_ALGORITHM_TIPS_SPLIT_FAIL_OPEN");
        break;
    case SEAMORA_ERROR_UNPLACED:
        keys << QStringLiteral("IMAGE_ALGORITHM_TIPS_SPLIT_FAIL_OVERLAP");
        break;
    case SEAMORA_ERROR_TOO_LARGE:
        keys << QStringLiteral("IMAGE_ALGORITHM_TIPS_SPLIT_FAIL_SIZE");
        break;
    case SEAMORA_ERROR_INTERNAL:
        // What the calls answer when their library cannot be loaded.
        if (isPluginModuleMissing(kSeamoraModule))
            keys << QStringLiteral("IMAGE_ALGORITHM_TIPS_SPLIT_FAIL_MODULE");
        break;
    // SpliceInvalidResult and codes without a case of their own give the general message alone.
    default:
        break;
    }
    return keys;
}

} // namespace splicework
