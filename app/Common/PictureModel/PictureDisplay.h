#pragma once

#include <QImage>

#include <cstring>

// The rendered picture: one word a pixel, 0xAARRGGBB as the palettes write it (blue, green, red,
// alpha bytes on this machine), held as an ARGB32 image so that callers take it as it is, shared,
// without a copy. A picture a caller has taken keeps its pixels: writing through data() detaches
// this one from it first.
class PictureDisplay {
public:
    // width x height pixels the caller writes in full before reading any: the image held is kept
    // when it has that size and no caller shares it, and a new one is not cleared. False (and
    // empty) when a side is not above 0 or memory runs out.
    bool allocateForOverwrite(int width, int height)
    {
        if (width > 0 && height > 0 && m_image.width() == width && m_image.height() == height && m_image.isDetached())
            return true;
        release();
        if (width <= 0 || height <= 0)
            return false;
        m_image = QImage(width, height, QImage::Format_ARGB32);
        return !m_image.isNull();
    }
    // width x height pixels of zero bytes; false (and empty) as allocateForOverwrite.
    bool allocate(int width, int height)
    {
        if (!allocateForOverwrite(width, height))
            return false;
        m_image.fill(0u);
        return true;
    }
    void release() { m_image = QImage(); }
    // The same bytes as width x height pixels, for a picture whose sides were swapped; false (the
    // image unchanged) when the pixel count differs or memory runs out.
    bool reshape(int width, int height)
    {
        if (m_image.width() == width && m_image.height() == height)
            return true;
        if (width <= 0 || height <= 0 || qint64(width) * height * 4 != count())
            return false;
        QImage reshaped(width, height, QImage::Format_ARGB32);
        if (reshaped.isNull())
            return false;
        std::memcpy(reshaped.bits(), m_image.constBits(), size_t(count()));
        m_image = reshaped;
        return true;
    }

    // The pixels for writing, rows without gaps; null when empty.
    uchar* data() { return m_image.isNull() ? nullptr : m_image.bits(); }
    const uchar* data() const { return m_image.constBits(); }
    // Bytes, 4 a pixel.
    qint64 count() const { return m_image.isNull() ? 0 : qint64(m_image.sizeInBytes()); }
    bool isEmpty() const { return m_image.isNull(); }
    // The picture, shared with this display until either is written.
    const QImage& image() const { return m_image; }

    // Copies every byte into destination (room for count() bytes); false when empty or the
    // destination is null.
    bool copyTo(void* destination) const
    {
        if (isEmpty() || !destination)
            return false;
        std::memcpy(destination, m_image.constBits(), size_t(count()));
        return true;
    }

private:
    QImage m_image;
};
