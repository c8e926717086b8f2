#pragma once

#include "OvFileAnalysis.h"

#include "calorix/common/AtomicFileWriter.h"
#include "calorix/fileanalysis/ExifBlock.h"
#include "calorix/fileanalysis/ParamBlock.h"
#include "calorix/fileanalysis/SideLists.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace calorix::livestream {

// The payloads of one snapshot's typed segments.
struct JpegSegmentStore {
    std::optional<fileanalysis::ParamBlock> paramBlock;          // APP2
    std::optional<fileanalysis::PictureBlockForm> keptBlockForm; // the form it was read in
    std::vector<int16_t> curve;                                  // APP3
    std::vector<int16_t> y16;                                    // APP4
    fileanalysis::SideList<::FileVLMarkInfo> items;              // APP5
    std::vector<uint8_t> rawBlock;                               // APP6
    fileanalysis::SideList<::FileAnalyserInfo> analysers;        // APP7
};

// One snapshot file: a JPEG picture that becomes a radiometric JPEG (the format of
// OvFileAnalysis.h, whose EXIF, segment and block code this builds on). The snapshot flow calls,
// in order: rebuildWithExif (a new EXIF segment on the plain picture), open, the setters, write,
// release. One object serves one snapshot on one thread.
//
// Results of open (also the state): 2 radiometric with typed segments after the EXIF segment,
// 1 the ownership marker ("****" or "OVIR") without them, -1 cannot read, -2 empty file, -3 no
// start marker, -4 no valid EXIF segment at byte 2, -5 no ownership marker. The file is read
// whole and kept with its path while the state is positive.
//
// Files are replaced atomically (a temporary file beside them, renamed over them; the writer's
// four attempts 100 ms apart): a failed rebuild or write leaves the file as it was.
class RadiometricJpeg {
public:
    static constexpr size_t kParamBlockBytes = 2236;

    // Rewrites the JPEG at path (null: the opened snapshot's file) with a new EXIF segment built
    // from info (null: an EXIF segment with the ownership marker alone). 1 done; -1 the file
    // cannot be read or written; -2 it is empty (the state becomes -2); -3 it is shorter than 5
    // bytes, or does not begin with 0xFF 0xD8 or end with 0xFF 0xD9 (left untouched); -4 the
    // EXIF segment would pass 65535 bytes (nothing written).
    int rebuildWithExif(const ::ExifSaveInfo* info, const char* path);
    int open(const char* path);
    // open over bytes already read (tests and fuzzing); the path is where write goes.
    int openBytes(std::vector<uint8_t> file, std::string path);

    // A 2236-byte parameter block. The first makes the segment store and is taken whole; with a
    // block held only image bytes 12-43 and 76-1163 and measure words 2-6 are taken. False while
    // the state is not positive.
    bool setParamBlock(const void* block);
    // False while the state is not positive or no segment store exists; replace the payload.
    bool setCurve(const int16_t* values, int count);
    bool setY16(const int16_t* values, int count);
    bool setAnalysers(const ::FileAnalyserInfo* analysers, int count);
    bool setItemList(const ::FileVLMarkInfo* items, int count);
    bool setRawBlock(const uint8_t* bytes, int length);

    // Writes the snapshot over the opened file: start marker, the EXIF segment (built from info,
    // or the file's own when info is null), APP2 (the block in the form it was read in, a new one
    // in its model's form), APP3, APP4, and APP5-APP7 when not empty, then the picture data (the
    // file's other APP and COM segments are dropped). 1 written; -1 the state is not positive or the file cannot be
    // written; -2 no segment store; -3 no block, curve or Y16 frame; -4 the EXIF segment would pass 65535 bytes.
    int write(const ::ExifSaveInfo* info);
    // 1 after freeing the store and the file copy (state positive), else 0.
    int release();

    int state() const { return m_state; }
    const std::vector<fileanalysis::ExifEntry>& exifEntries() const { return m_exifEntries; }
    const JpegSegmentStore* store() const { return m_store.get(); }
    // Test seam: the writer that replaces files.
    AtomicFileWriter& fileWriter() { return m_writer; }

private:
    bool canSetPayload() const { return m_state > 0 && m_store != nullptr; }
    void readSegmentRuns(uint64_t start);
    int replaceFile(const std::string& path, const std::vector<uint8_t>& bytes);

    int m_state = 0;
    std::vector<fileanalysis::ExifEntry> m_exifEntries;
    uint64_t m_exifEnd = 0;
    std::string m_path;
    std::vector<uint8_t> m_file;
    std::unique_ptr<JpegSegmentStore> m_store;
    AtomicFileWriter m_writer;
};

// A copy with A-Z lowered and every other byte unchanged (empty for null).
std::string lowerCaseCopy(const char* text);

} // namespace calorix::livestream
