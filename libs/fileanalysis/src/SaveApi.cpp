// The six save exports. Each builds the complete new file in memory and hands it to the atomic
// writer once, so a failure leaves the old file as it was.

#include "ApiGuard.h"
#include "FileAnalysisApi.h"
#include "StillFileSaves.h"

#include "calorix/fileanalysis/JpegLayout.h"

namespace calorix::fileanalysis::api {

namespace save_api {

bool writeFile(LibraryState& state, const std::string& path, const std::vector<uint8_t>& bytes)
{
    // A file opened from memory has no path to write back to.
    return !path.empty() && state.writer.write(path, bytes.data(), bytes.size()) == AtomicWriteResult::Written;
}

// Writes the open file back and closes it, whatever the outcome.
int closeAndSaveSegments(LibraryState& state, const ExifSaveInfo* exif)
{
    // Starts as the failure and becomes FileResultOk only after the writer has reported success,
    // so a segment that cannot be built, an empty path and a failed write need no branches of
    // their own.
    int result = FileSaveUnwritable;
    // Caught here, because an exception that escaped would skip the reset below and leave the file
    // open.
    try {
        StillFile& file = *state.stillFile;
        // A null exif means keep the file's own EXIF segment. buildExifSegment can come back
        // empty, and the test before the write keeps that empty optional from being dereferenced.
        const std::optional<std::vector<uint8_t>> exifSegment =
            exif != nullptr ? buildExifSegment(*exif) : file.originalExifSegment();
        if (exifSegment && writeFile(state, file.path(), segmentSaveBytes(file, *exifSegment)))
            result = FileResultOk;
    } catch (const std::exception&) {
        result = FileSaveUnwritable;
    }
    // The path and the bytes written belong to the file, so it is released after the write.
    state.stillFile.reset();
    return result;
}

// The EXIF replacement of the JPEG at path, built in memory: 1 with the new file in `replaced`;
// -1 when the file cannot be read (or the segment cannot be built), -2 when it is empty, -3 when
// it is not a complete JPEG.
int replaceExif(const char* path, const ExifSaveInfo& exif, std::vector<uint8_t>& replaced)
{
    std::vector<uint8_t> bytes;
    // path must not be null by now, since a std::string is made from it. A failed read passes on
    // its own code and leaves `replaced` untouched.
    const int read = readWholeFile(path, bytes);
    return read != FileResultOk ? read : replaceExifSegment(bytes, exif, replaced);
}

} // namespace save_api

// Having no open file gives 0 here. The null passed on keeps the EXIF segment as the file had it.
int closeFileAndSaveMeasureParams()
{
    return underLibraryLock(int{FileSaveUnwritable}, [&](LibraryState& state) -> int {
        return state.stillFile == nullptr ? 0 : save_api::closeAndSaveSegments(state, nullptr);
    });
}

int closeFileAndSaveMeasureParamsWithExifInfo(const ExifSaveInfo* exif)
{
    return underLibraryLock(int{FileSaveUnwritable}, [&](LibraryState& state) -> int {
        if (state.stillFile == nullptr)
            return FileResultNotApplicable;
        // A null exif must be stopped here, because closeAndSaveSegments would take it as a
        // request to keep the old EXIF segment. The file stays open in that case.
        return exif == nullptr ? int{FileResultFailed} : save_api::closeAndSaveSegments(state, exif);
    });
}

// Replaces the EXIF in the bytes as they were read and does not consult the record, so changes
// made to the record since opening are dropped when the file closes. A null exif returns before
// that, with the file still open.
int closeFileAndSaveExifInfo(const ExifSaveInfo* exif)
{
    return underLibraryLock(int{FileResultFailed}, [&](LibraryState& state) -> int {
        if (state.stillFile == nullptr)
            return FileResultNotApplicable;
        if (exif == nullptr)
            return FileResultFailed;
        int result = -1;
        try {
            const std::optional<std::vector<uint8_t>> exifSegment = buildExifSegment(*exif);
            if (exifSegment &&
                save_api::writeFile(state, state.stillFile->path(),
                                    replaceAppSegments(state.stillFile->data(), state.stillFile->size(), *exifSegment)))
                result = 1;
        } catch (const std::exception&) {
            result = -1;
        }
        state.stillFile.reset();
        return result;
    });
}

int saveFileWithExifInfo(const char* path, const ExifSaveInfo* exif)
{
    return underLibraryLock(int{FileResultFailed}, [&](LibraryState& state) -> int {
        if (!hasExtension(path, "jpg"))
            return FileResultNotApplicable;
        if (exif == nullptr)
            return FileResultFailed;
        std::vector<uint8_t> replaced;
        const int result = save_api::replaceExif(path, *exif, replaced);
        if (result != FileResultOk)
            return result;
        return save_api::writeFile(state, path, replaced) ? FileResultOk : FileResultFailed;
    });
}

// Carries the open file's EXIF values, and for a radiometric file its parameters and side data,
// into a JPEG that already exists at destPath. The open file stays open.
int saveToAnotherFile(const char* destPath)
{
    return underLibraryLock(int{FileSaveUnwritable}, [&](LibraryState& state) -> int {
        const StillFile* source = state.stillFile.get();
        if (source == nullptr)
            return FileResultNotApplicable;
        if (destPath == nullptr)
            return FileSaveDestinationUnusable;
        std::vector<uint8_t> bytes;
        if (readWholeFile(destPath, bytes) != FileResultOk)
            return FileSaveDestinationUnusable;
        std::unique_ptr<StillFile> target;
        // parse gets a copy, because the bytes are needed again below. A JPEG it turns down, say
        // for having no EXIF block, is still a usable destination as long as it is complete.
        const int opened = StillFile::parse(bytes, destPath, target);
        if (opened == FileOpenPlain || opened == FileOpenRadiometric)
            return FileResultFailed; // a picture with the marker is never overwritten this way
        if (!isCompleteJpeg(bytes))
            return FileSaveDestinationUnusable;

        // Defaults come first, since fillExifInfo sets just the fields whose tags the file has.
        // The texts it sets point into the open file, which must therefore outlive the call to
        // buildExifSegment.
        FileExifInfo exifInfo = defaultFileExifInfo();
        state.stillFile->fillExifInfo(exifInfo);
        const std::optional<std::vector<uint8_t>> exifSegment = buildExifSegment(exifSaveInfoFrom(exifInfo));
        if (!exifSegment)
            return FileSaveUnwritable;
        std::vector<uint8_t> rewritten = replaceAppSegments(bytes, *exifSegment);
        if (source->isRadiometric()) {
            // Parsing the rewritten bytes gives a target whose record can be filled. Plain is the
            // one acceptable kind: the new EXIF block was recognised and no parameter run is left
            // over from the destination.
            if (StillFile::parse(std::move(rewritten), destPath, target) != FileOpenPlain)
                return FileSaveDestinationUnusable;
            const OpenFileRecord& from = source->record();
            OpenFileRecord& to = target->record();
            if (from.block() != nullptr) {
                to.installBlock(*from.block(), BlockSource::ParamView);
                to.keepBlockForm(from.keptBlockForm()); // a copy of the same picture keeps its form
            }
            to.setCurve(from.curve().data(), static_cast<int>(from.curve().size()));
            to.setY16(from.y16().data(), static_cast<int>(from.y16().size()));
            to.marks().assign(from.marks().items(), from.marks().count());
            to.audio() = from.audio();
            to.analysers().assign(from.analysers().items(), from.analysers().count());
            to.doodles().assign(from.doodles().items(), from.doodles().count());
            // The target was parsed from the rewritten bytes, so its original EXIF segment is the
            // one built above, not the one destPath had.
            rewritten = segmentSaveBytes(*target, target->originalExifSegment());
        }
        return save_api::writeFile(state, destPath, rewritten) ? int{FileResultOk} : int{FileSaveUnwritable};
    });
}

// Replaces the EXIF, parameters and side data of the file at path in a single write at the end;
// the steps before it work in memory, so an early return leaves the file as it was. On success the
// result is the kind that parse found before the new block went in, so a plain picture gives
// FileOpenPlain.
int saveFileWithExifAndMeasureInfo(const char* path, const ExifSaveInfo* exif, const FileImageParamInfo* image,
                                   const MeasureParamInfo* measure, const int16_t* curve, int curveCount,
                                   const int16_t* y16, int y16Count, const FileVLMarkInfo* marks, int markCount,
                                   const uint8_t* audio, int audioLength, const FileAnalyserInfo* analysers,
                                   int analyserCount, const FileDoodleInfo* doodles, int doodleCount,
                                   const uint8_t* custom, int customLength)
{
    return underLibraryLock(int{FileResultFailed}, [&](LibraryState& state) -> int {
        if (!hasExtension(path, "jpg"))
            return FileResultNotApplicable;
        if (curve == nullptr || curveCount <= 0 || y16 == nullptr || y16Count <= 0 || exif == nullptr)
            return FileResultFailed;
        // Null is fine for a list without entries: marks null with markCount 0 passes, with
        // markCount 2 it fails. Negative counts pass too and are clamped for audio and custom
        // below.
        const auto lacksData = [](const void* data, int count) { return data == nullptr && count > 0; };
        if (lacksData(marks, markCount) || lacksData(audio, audioLength) || lacksData(analysers, analyserCount) ||
            lacksData(doodles, doodleCount) || lacksData(custom, customLength))
            return FileResultFailed;
        std::vector<uint8_t> replaced;
        const int result = save_api::replaceExif(path, *exif, replaced);
        if (result != FileResultOk)
            return result;
        std::unique_ptr<StillFile> target;
        const int opened = StillFile::parse(std::move(replaced), path, target);
        if (opened <= 0)
            return opened;
        // Tested after the file was read and parsed, so a bad file reports its own code ahead of
        // this one.
        if (image == nullptr || measure == nullptr)
            return FileResultNotApplicable;
        OpenFileRecord& record = target->record();
        record.installBlock(buildBlock(*image, *measure), BlockSource::ImageAndMeasure);
        record.setY16(y16, y16Count);
        record.setCurve(curve, curveCount);
        // Adding 0 is valid even for a null pointer, so a length of 0 or less gives an empty range
        // and clears the audio.
        record.audio().assign(audio, audio + (audioLength > 0 ? audioLength : 0));
        if (!record.marks().assign(marks, markCount) || !record.analysers().assign(analysers, analyserCount) ||
            !record.doodles().assign(doodles, doodleCount))
            return FileResultFailed;
        record.custom().assign(custom, custom + (customLength > 0 ? customLength : 0));
        return save_api::writeFile(state, path, segmentSaveBytes(*target, target->originalExifSegment()))
                   ? opened
                   : int{FileResultFailed};
    });
}

} // namespace calorix::fileanalysis::api
