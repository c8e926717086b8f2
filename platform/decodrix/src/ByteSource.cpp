#include "ByteSource.h"

#include "calorix/common/RegularFile.h"

extern "C" {
#include <libavformat/avio.h>
#include <libavutil/error.h>
}

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <unistd.h>

namespace decodrix::detail {

int64_t ByteSource::seek(int64_t offset, int whence)
{
    whence &= ~AVSEEK_FORCE;
    if (whence == AVSEEK_SIZE)
        return m_size;
    int64_t base = 0;
    if (whence == SEEK_CUR)
        base = m_position;
    else if (whence == SEEK_END)
        base = m_size;
    else if (whence != SEEK_SET)
        return AVERROR(EINVAL);
    if ((offset > 0 && base > std::numeric_limits<int64_t>::max() - offset) || base + offset < 0 ||
        base + offset > m_size)
        return AVERROR(EINVAL);
    if (!moveTo(base + offset))
        return AVERROR(EIO);
    m_position = base + offset;
    return m_position;
}

void ByteSource::endAt(int64_t end)
{
    if (end >= 0 && end < m_size) {
        m_size = end;
        m_isEnded = true;
    }
}

namespace {

class FileSource final : public ByteSource {
public:
    FileSource(int descriptor, int64_t size) : m_descriptor(descriptor) { m_size = size; }
    ~FileSource() override { ::close(m_descriptor); }

    int read(uint8_t* buffer, int size) override
    {
        if (size <= 0)
            return 0;
        // A whole file is read as the system gives it; a file shown in part stops at its end.
        if (m_isEnded && m_position >= m_size)
            return AVERROR_EOF;
        const auto wanted = size_t(m_isEnded ? std::min<int64_t>(size, m_size - m_position) : size);
        for (;;) {
            const ssize_t got = ::read(m_descriptor, buffer, wanted);
            if (got > 0) {
                m_position += got;
                return int(got);
            }
            if (got == 0)
                return AVERROR_EOF;
            if (errno != EINTR)
                return AVERROR(errno);
        }
    }

protected:
    bool moveTo(int64_t position) override { return ::lseek(m_descriptor, off_t(position), SEEK_SET) == position; }

private:
    int m_descriptor;
};

class MemorySource final : public ByteSource {
public:
    MemorySource(const uint8_t* data, size_t size) : m_data(data) { m_size = int64_t(size); }

    int read(uint8_t* buffer, int size) override
    {
        if (m_position >= m_size)
            return AVERROR_EOF;
        const int64_t count = std::min<int64_t>(std::max(size, 0), m_size - m_position);
        std::memcpy(buffer, m_data + m_position, size_t(count));
        m_position += count;
        return int(count);
    }

protected:
    bool moveTo(int64_t) override { return true; }

private:
    const uint8_t* m_data;
};

} // namespace

std::unique_ptr<ByteSource> openFileSource(const std::string& path, std::string& reason)
{
    calorix::RegularFile file;
    if (file.open(path) != calorix::RegularFileResult::Opened) {
        reason = "not a readable regular file";
        return nullptr;
    }
    const auto size = int64_t(file.size());
    return std::make_unique<FileSource>(file.release(), size);
}

std::unique_ptr<ByteSource> openMemorySource(const uint8_t* data, size_t size)
{
    if (!data)
        size = 0;
    static const uint8_t nothing = 0;
    return std::make_unique<MemorySource>(data ? data : &nothing, size);
}

} // namespace decodrix::detail
