#pragma once

// Small helpers shared by the camera library's tests.

#include "calorix/common/DebugOutput.h"
#include "calorix/common/ModelCatalogue.h"
#include "calorix/livestream/CameraDevice.h"

#include <gtest/gtest.h>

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

// A device whose declared frame size is broken: the frame is refused each time, counted, and
// nothing of it, its size least of all, reaches the measure record.
inline void expectEveryFrameBad(CameraDevice& device, std::vector<uint8_t>& frame, RawFrameLayout& layout)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(device.parseFrame(frame.data(), frame.size(), layout));
    EXPECT_EQ(device.rejectedFrames(), 3u);
    EXPECT_EQ(device.measureBlock(), nullptr) << "nothing was taken";
    MeasureStreamCallBack record;
    device.fillMeasureRecord(record);
    EXPECT_EQ(record.width, 0);
    EXPECT_EQ(record.height, 0);
    EXPECT_EQ(record.y16Count, 0);
}

// An older camera's fixed-parameter set (its scenario's "fix_params"): for gears 1 to gears and
// lenses 0 and 1, a record and a curve per range 0-3; record value i is 1000 * range + 10 * lens + i,
// curve value i is -200 + 5 i + range + 100 (gear - 1).
inline std::string legacyFixParams(const std::string& model, int width, int height, int gears = 1)
{
    std::string records;
    std::string curves;
    for (int gear = 1; gear <= gears; ++gear) {
        for (int lens = 0; lens < 2; ++lens) {
            for (int range = 0; range < 4; ++range) {
                const std::string keys =
                    std::to_string(gear) + "," + std::to_string(lens) + "," + std::to_string(range);
                records += std::string(records.empty() ? "" : ",") + "[" + keys;
                for (int i = 0; i < 11; ++i)
                    records += "," + std::to_string(1000 * range + 10 * lens + i);
                records += "]";
                curves += std::string(curves.empty() ? "" : ",") + "[" + std::to_string(gear) + "," +
                          std::to_string(range) + "," + std::to_string(lens) + ",[";
                for (int i = 0; i < 600; ++i)
                    curves += (i ? "," : "") + std::to_string(-200 + 5 * i + range + 100 * (gear - 1));
                curves += "]]";
            }
        }
    }
    return R"({"model":")" + model + R"(","fps":9,"width":)" + std::to_string(width) + R"(,"height":)" +
           std::to_string(height) + R"(,"word25":77,"records":[)" + records + "],\"curves\":[" + curves + "]}";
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
