#pragma once

// What the four still-image kinds share: the record, the path and the thermometry handle, reading
// the whole file, and the save road (picture from the caller's JPEG, file built in memory, written
// in one step, the caller's JPEG removed only afterwards). Each kind parses a byte span and builds
// its file into a byte vector, so its reader and writer run in memory.

#include "calorix/common/InfraredParams.h"

#include <cstdint>
#include <string>
#include <vector>

namespace calorix::imageanalysis {

// The readers' error codes.
enum ReadError : int32_t {
    kReadOk = 0,
    kFileEmpty = 0x10001,
    kFileCannotOpen = 0x10002,
    kFileCannotRead = 0x10003,
    kNotJpeg = 0x10004,
    kNotMarkedExif = 0x10005,
    kGridTooShort = 0x10006,
    kProtobufInvalid = 0x10007,
};

// Reads the whole file; on failure prints the reader's message and gives its code. Anything but a
// regular file, and a file larger than maxBytes, cannot be opened and is not read.
int32_t readWholeFile(const std::string& path, std::vector<uint8_t>& bytes, uint64_t maxBytes = UINT64_MAX);

class IRImageBase {
public:
    explicit IRImageBase(int32_t kind);
    virtual ~IRImageBase();
    IRImageBase(const IRImageBase&) = delete;
    IRImageBase& operator=(const IRImageBase&) = delete;

    int32_t kind() const { return m_kind; }
    const std::string& path() const { return m_path; }
    uint64_t thermometryHandle() const { return m_thermometryHandle; }
    void setThermometryHandle(uint64_t handle) { m_thermometryHandle = handle; }
    InfraredImageParam& record() { return m_record; }
    const InfraredImageParam& record() const { return m_record; }

    // Stores the path and parses the file, read whole: 0 or a ReadError.
    int32_t openFile(const std::string& path, const std::vector<uint8_t>& bytes);
    // Parses a whole file held in memory: 0 or a ReadError.
    virtual int32_t openBytes(const uint8_t* data, uint64_t size) = 0;
    // Releases every buffer of the record.
    void close();
    // The whole file this image writes, its picture taken from `jpegFile` (the bytes of the
    // caller's JPEG); false when the picture or the record cannot make a valid file.
    virtual bool encode(const std::vector<uint8_t>& jpegFile, std::vector<uint8_t>& out) const = 0;

    int32_t save(const std::string& jpegPath) const;
    int32_t saveAs(const std::string& jpegPath, const std::string& destPath) const;

private:
    int32_t m_kind;
    std::string m_path;
    uint64_t m_thermometryHandle = 0;
    InfraredImageParam m_record;
};

} // namespace calorix::imageanalysis
