#pragma once

// Small helpers shared by the camera library's tests.

#include "calorix/common/DebugOutput.h"
#include "calorix/common/ModelCatalogue.h"

#include <mutex>
#include <string>
#include <vector>

namespace calorix::livestream::test {

// The first model of the camera library's table with this family.
inline const char* modelOf(MeasureFamily family)
{
    for (const FamilyRow& row : catalogue::familyRows(FamilyTable::LiveStream)) {
        if (row.family == family)
            return row.model;
    }
    return "";
}

// Collects the debug lines written while it lives (and keeps them off the test's output).
class DebugLines {
public:
    DebugLines()
    {
        setDebugSink([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lines.push_back(line);
        });
    }
    ~DebugLines() { setDebugSink({}); }
    DebugLines(const DebugLines&) = delete;
    DebugLines& operator=(const DebugLines&) = delete;

    std::vector<std::string> lines() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

} // namespace calorix::livestream::test
