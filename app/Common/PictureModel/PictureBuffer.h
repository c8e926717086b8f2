#pragma once

#include <QtGlobal>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <type_traits>

// One owned pixel or byte array of a picture with its element count. Allocation never throws: a
// failed allocation leaves the buffer empty and reports false, so readers can fail cleanly.
template <typename T> class PictureBuffer {
    static_assert(std::is_trivially_copyable<T>::value, "plain pixel values only");

public:
    // count zeroed elements; false (and empty) when count is not above 0 or memory runs out.
    bool allocate(qint64 count)
    {
        release();
        if (count <= 0 || quint64(count) > quint64(std::numeric_limits<std::ptrdiff_t>::max()) / sizeof(T))
            return false;
        m_data.reset(new (std::nothrow) T[size_t(count)]());
        if (!m_data)
            return false;
        m_count = count;
        return true;
    }
    // count elements the caller writes in full before reading any: the block held is kept when it
    // has that count already, and a new one is not zeroed. False (and empty) as allocate.
    bool allocateForOverwrite(qint64 count)
    {
        if (count > 0 && count == m_count)
            return true;
        release();
        if (count <= 0 || quint64(count) > quint64(std::numeric_limits<std::ptrdiff_t>::max()) / sizeof(T))
            return false;
        m_data.reset(new (std::nothrow) T[size_t(count)]);
        if (!m_data)
            return false;
        m_count = count;
        return true;
    }
    // A copy of count elements of source; false (and empty) as allocate; false for a null source.
    bool assign(const T* source, qint64 count)
    {
        if (!source || !allocateForOverwrite(count))
            return false;
        std::memcpy(m_data.get(), source, size_t(count) * sizeof(T));
        return true;
    }
    void release()
    {
        m_data.reset();
        m_count = 0;
    }

    T* data() { return m_data.get(); }
    const T* data() const { return m_data.get(); }
    qint64 count() const { return m_count; }
    qint64 byteCount() const { return m_count * qint64(sizeof(T)); }
    bool isEmpty() const { return m_count == 0; }

    // Copies every element into destination (room for count() elements); false when empty or the
    // destination is null.
    bool copyTo(void* destination) const
    {
        if (isEmpty() || !destination)
            return false;
        std::memcpy(destination, m_data.get(), size_t(byteCount()));
        return true;
    }

private:
    std::unique_ptr<T[]> m_data;
    qint64 m_count = 0;
};
