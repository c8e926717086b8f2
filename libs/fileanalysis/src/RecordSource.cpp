#include "RecordSource.h"

#include "calorix/common/ByteReader.h"
#include "calorix/common/RegularFile.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace calorix::fileanalysis {

namespace record_source {

class FileSource final : public RecordSource {
public:
    FileSource(int descriptor, uint64_t size) : m_descriptor(descriptor), m_size(size) {}
    ~FileSource() override { ::close(m_descriptor); }
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    uint64_t size() const override { return m_size; }

    bool readAt(uint64_t offset, void* destination, uint64_t count) override
    {
        auto* bytes = static_cast<uint8_t*>(destination);
        while (count > 0) {
            const ssize_t got = ::pread(m_descriptor, bytes, static_cast<size_t>(count), static_cast<off_t>(offset));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return false; // an error, or the file became shorter
            bytes += got;
            offset += static_cast<uint64_t>(got);
            count -= static_cast<uint64_t>(got);
        }
        return true;
    }

private:
    int m_descriptor;
    uint64_t m_size;
};

class MemorySource final : public RecordSource {
public:
    explicit MemorySource(std::vector<uint8_t> bytes) : m_bytes(std::move(bytes)) {}

    uint64_t size() const override { return m_bytes.size(); }

    bool readAt(uint64_t offset, void* destination, uint64_t count) override
    {
        if (!rangeFits(offset, count, m_bytes.size()))
            return false;
        if (count > 0)
            std::memcpy(destination, m_bytes.data() + offset, static_cast<size_t>(count));
        return true;
    }

private:
    std::vector<uint8_t> m_bytes;
};

} // namespace record_source

std::unique_ptr<RecordSource> openRecordFile(const std::string& path)
{
    RegularFile file;
    if (file.open(path) != RegularFileResult::Opened)
        return nullptr;
    const uint64_t size = file.size();
    const int descriptor = file.release();
    try {
        return std::make_unique<record_source::FileSource>(descriptor, size);
    } catch (...) {
        ::close(descriptor);
        throw;
    }
}

std::unique_ptr<RecordSource> recordInMemory(std::vector<uint8_t> bytes)
{
    return std::make_unique<record_source::MemorySource>(std::move(bytes));
}

} // namespace calorix::fileanalysis
