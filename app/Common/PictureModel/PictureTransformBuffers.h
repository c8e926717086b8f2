#pragma once

#include "Common/PictureModel/PictureBuffer.h"

#include <cstddef>
#include <vector>

// The buffers one transform of a picture moves, each rows x columns elements (the picture's frame
// unless given). The picture's kind adds those its data live in; an empty buffer is left out, and
// one whose count does not match its size makes the whole transform refuse before anything moves.
class PictureTransformBuffers {
public:
    PictureTransformBuffers(int rows, int columns) : m_rows(rows), m_columns(columns) {}

    // One buffer: rows x columns elements of elementSize bytes.
    struct Target {
        void* data = nullptr;
        size_t elementSize = 0;
        int rows = 0;
        int columns = 0;

        size_t byteCount() const { return size_t(rows) * size_t(columns) * elementSize; }
    };

    template <typename T> void add(PictureBuffer<T>& buffer) { add(buffer, m_rows, m_columns); }
    template <typename T> void add(PictureBuffer<T>& buffer, int rows, int columns)
    {
        if (buffer.isEmpty())
            return;
        if (buffer.count() != qint64(rows) * columns) {
            m_isConsistent = false;
            return;
        }
        m_targets.push_back({buffer.data(), sizeof(T), rows, columns});
    }

    bool isConsistent() const { return m_isConsistent; }
    const std::vector<Target>& targets() const { return m_targets; }

private:
    const int m_rows;
    const int m_columns;
    std::vector<Target> m_targets;
    bool m_isConsistent = true;
};
