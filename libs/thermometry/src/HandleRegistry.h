#pragma once

#include "calorix/thermo/BaseMeasure.h"
#include "calorix/thermo/FrameTemperatures.h"
#include "calorix/thermo/Y16ImageProcessor.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace calorix::thermometry {

// What one handle stands for: the measurement object and the temperature table of its current load.
struct MeasureHandle {
    std::unique_ptr<thermo::baseMeasure> measure;
    thermo::RawTemperatureTable temperatureTable;
    // The frame engine of ImageMappingByY16, kept from frame to frame of one size.
    std::unique_ptr<thermo::Y16ImageProcessor> frameEngine;
};

// Handles are numbers from 1 upwards, never reused and never dereferenced, so a stale or forged
// handle is simply not found. A query holds its own reference, so closing a handle while another
// thread still uses it (a caller's error) cannot free the object under it.
class HandleRegistry {
public:
    static HandleRegistry& instance();

    // Registers the object and returns its new handle (never 0). Throws std::bad_alloc.
    uint64_t add(std::unique_ptr<thermo::baseMeasure> measure);
    // nullptr for 0, unknown and closed handles.
    std::shared_ptr<MeasureHandle> find(uint64_t handle) const;
    void remove(uint64_t handle);

private:
    mutable std::mutex m_mutex;
    std::unordered_map<uint64_t, std::shared_ptr<MeasureHandle>> m_entries;
    uint64_t m_lastHandle = 0;
};

// Runs body on the handle's entry, answering `refused` for unknown handles and for any exception,
// so that no exception leaves an exported function.
template <typename Result, typename Body> Result withHandle(uint64_t handle, Result refused, Body&& body)
{
    try {
        const std::shared_ptr<MeasureHandle> entry = HandleRegistry::instance().find(handle);
        if (!entry)
            return refused;
        return body(*entry);
    } catch (...) {
        return refused;
    }
}

} // namespace calorix::thermometry
