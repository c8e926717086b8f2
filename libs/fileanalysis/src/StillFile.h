#pragma once

// One opened radiometric or plain JPEG: the whole file as read, its EXIF entries and its record.
// The library's open still file is one of these; saves make temporary ones.

#include "OpenFileRecord.h"

#include "calorix/common/RegularFile.h"
#include "calorix/fileanalysis/ExifBlock.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace calorix::fileanalysis {

// The results of opening; only Plain and Radiometric leave a file open.
class StillFile {
public:
    StillFile(const StillFile&) = delete;
    StillFile& operator=(const StillFile&) = delete;

    // Opens a file held in memory. On Plain or Radiometric, `opened` holds it (with `path` as the
    // place it saves to); otherwise `opened` is left empty and the result says why.
    static int parse(std::vector<uint8_t> bytes, std::string path, std::unique_ptr<StillFile>& opened);
    // Reads the file at path and parses it.
    static int open(const std::string& path, std::unique_ptr<StillFile>& opened);

    int kind() const { return m_kind; }
    bool isRadiometric() const { return m_kind == FileOpenRadiometric; }
    const std::string& path() const { return m_path; }
    // The whole file as read or given.
    const uint8_t* data() const { return m_readBytes.empty() ? m_bytes.data() : m_readBytes.data(); }
    uint64_t size() const { return m_readBytes.empty() ? m_bytes.size() : m_readBytes.size(); }
    const std::vector<ExifEntry>& exifEntries() const { return m_exif.entries; }
    // The EXIF segment exactly as the file has it (marker and length included).
    std::vector<uint8_t> originalExifSegment() const;

    // Fills the fields of out whose tags the file has; texts point into this file.
    void fillExifInfo(FileExifInfo& out);

    OpenFileRecord& record() { return m_record; }
    const OpenFileRecord& record() const { return m_record; }

private:
    StillFile() = default;
    // Parses the bytes file holds; on Plain or Radiometric `opened` takes the file.
    static int parseHeld(std::unique_ptr<StillFile> file, std::string path, std::unique_ptr<StillFile>& opened);

    int m_kind = 0;
    std::string m_path;
    // One of the two holds the file: the bytes given to parse, or those open read.
    std::vector<uint8_t> m_bytes;
    FileBytes m_readBytes;
    ExifBlock m_exif;
    GpsVersionText m_gpsVersion = {};
    OpenFileRecord m_record;
};

// 1 with the whole file in bytes, or FileOpenUnreadable (also for anything but a regular file and
// for a file larger than maxBytes, neither of which is read) or FileOpenEmpty.
int readWholeFile(const std::string& path, std::vector<uint8_t>& bytes, uint64_t maxBytes = UINT64_MAX);

} // namespace calorix::fileanalysis
