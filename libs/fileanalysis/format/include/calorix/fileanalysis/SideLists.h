#pragma once

// The three list items a picture carries beside its frame (visible-light marks, analysis objects,
// doodles) share one shape: a head the library stores as given, an int32 count and a pointer to
// that many units (bytes of a mark, points of an object or doodle). SideList owns deep copies of
// such items and converts them to and from their payload:
//   uint16 item count, then per item: head bytes, int32 count, count units
// with integers little-endian. Decoding stops at the first item that does not fit the payload or
// claims a negative count, keeping the whole items before it.

#include "OvFileAnalysis.h"

#include "calorix/common/ByteReader.h"
#include "calorix/common/ByteWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace calorix::fileanalysis {

template <typename Item> struct SideItemTraits;

// Items are packed to 4 bytes, so their pointers may be misaligned: the traits read and write the
// fields by value, never through references.
template <> struct SideItemTraits<FileVLMarkInfo> {
    using Unit = uint8_t;
    static constexpr size_t kHeadBytes = 0;
    static int32_t count(const FileVLMarkInfo& item) { return item.length; }
    static void setCount(FileVLMarkInfo& item, int32_t count) { item.length = count; }
    static const Unit* units(const FileVLMarkInfo& item) { return item.data; }
    static void setUnits(FileVLMarkInfo& item, const Unit* units) { item.data = units; }
};

template <> struct SideItemTraits<FileAnalyserInfo> {
    using Unit = FilePoint;
    static constexpr size_t kHeadBytes = offsetof(FileAnalyserInfo, pointCount); // 120
    static int32_t count(const FileAnalyserInfo& item) { return item.pointCount; }
    static void setCount(FileAnalyserInfo& item, int32_t count) { item.pointCount = count; }
    static const Unit* units(const FileAnalyserInfo& item) { return item.points; }
    static void setUnits(FileAnalyserInfo& item, const Unit* units) { item.points = units; }
};

template <> struct SideItemTraits<FileDoodleInfo> {
    using Unit = FilePoint;
    static constexpr size_t kHeadBytes = offsetof(FileDoodleInfo, pointCount); // 8
    static int32_t count(const FileDoodleInfo& item) { return item.pointCount; }
    static void setCount(FileDoodleInfo& item, int32_t count) { item.pointCount = count; }
    static const Unit* units(const FileDoodleInfo& item) { return item.points; }
    static void setUnits(FileDoodleInfo& item, const Unit* units) { item.points = units; }
};

template <typename Item> class SideList {
public:
    using Traits = SideItemTraits<Item>;
    using Unit = typename Traits::Unit;
    static_assert(sizeof(FilePoint) == 8, "points are stored as 8 bytes");

    SideList() = default;
    // The items point into the list's own storage, so a list is copied only through assign().
    SideList(const SideList&) = delete;
    SideList& operator=(const SideList&) = delete;
    SideList(SideList&&) noexcept = default;
    SideList& operator=(SideList&&) noexcept = default;

    // The items handed out: heads as given, pointers into the list's own storage (null for an
    // item without units). Valid until the list changes.
    const Item* items() const { return m_items.empty() ? nullptr : m_items.data(); }
    int count() const { return static_cast<int>(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }
    void clear()
    {
        m_items.clear();
        m_units.clear();
    }

    // Replaces the list with copies of `count` items, of which the stored count keeps the low 16
    // bits; 0 or less empties it. An item that claims units but has none makes the call fail and
    // change nothing; a negative unit count is taken as 0.
    bool assign(const Item* items, int count)
    {
        const size_t kept = count > 0 ? static_cast<uint16_t>(count) : 0;
        if (kept > 0 && items == nullptr)
            return false;
        for (size_t i = 0; i < kept; ++i) {
            if (Traits::count(items[i]) > 0 && Traits::units(items[i]) == nullptr)
                return false;
        }
        SideList copy;
        copy.m_items.reserve(kept);
        copy.m_units.reserve(kept);
        for (size_t i = 0; i < kept; ++i) {
            const int32_t units = Traits::count(items[i]) > 0 ? Traits::count(items[i]) : 0;
            copy.append(items[i], Traits::units(items[i]), static_cast<size_t>(units));
        }
        *this = std::move(copy);
        return true;
    }

    void decode(const uint8_t* payload, uint64_t length)
    {
        SideList decoded;
        ByteReader reader(payload, length);
        const uint16_t itemCount = reader.u16();
        for (uint16_t i = 0; i < itemCount && reader.ok(); ++i) {
            Item item{};
            int32_t units = 0;
            if (!reader.readBytes(&item, Traits::kHeadBytes) || !reader.readI32(units) || units < 0 ||
                !reader.canRead(static_cast<uint64_t>(units) * sizeof(Unit)))
                break;
            decoded.append(item, reinterpret_cast<const Unit*>(reader.current()), static_cast<size_t>(units));
            reader.skip(static_cast<uint64_t>(units) * sizeof(Unit));
        }
        *this = std::move(decoded);
    }

    // The payload; empty for an empty list.
    std::vector<uint8_t> encode() const
    {
        std::vector<uint8_t> payload;
        if (m_items.empty())
            return payload;
        uint64_t size = 2;
        for (const std::vector<Unit>& units : m_units)
            size += Traits::kHeadBytes + 4 + units.size() * sizeof(Unit);
        payload.reserve(size);
        ByteWriter writer(payload);
        writer.writeU16(static_cast<uint16_t>(m_items.size()));
        for (size_t i = 0; i < m_items.size(); ++i) {
            writer.writeBytes(&m_items[i], Traits::kHeadBytes);
            writer.writeI32(static_cast<int32_t>(m_units[i].size()));
            writer.writeBytes(m_units[i].data(), m_units[i].size() * sizeof(Unit));
        }
        return payload;
    }

private:
    void append(Item item, const Unit* units, size_t unitCount)
    {
        std::vector<Unit> storage(unitCount);
        if (unitCount > 0)
            std::memcpy(storage.data(), units, unitCount * sizeof(Unit));
        Traits::setCount(item, static_cast<int32_t>(unitCount));
        Traits::setUnits(item, unitCount > 0 ? storage.data() : nullptr);
        m_units.push_back(std::move(storage));
        m_items.push_back(item);
    }

    std::vector<Item> m_items;
    // The units of each item; moving a vector keeps its buffer, so the items' pointers stay.
    std::vector<std::vector<Unit>> m_units;
};

} // namespace calorix::fileanalysis
