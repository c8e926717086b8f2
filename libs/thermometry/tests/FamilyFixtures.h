#pragma once

// Parameter blocks of families J, J2, J3 and L whose every scale is 1, shared by their tests and
// the guard tests. On the synthetic curve raw 1000 then reads curve entry 1000.

#include "MeasureFixtures.h"

#include "calorix/thermo/CompactModuleRecord.h"

#include <vector>

namespace calorix::thermo::testing {

// A fresh block with the family's words, then the case's changes.
inline MeasureParamBlock blockWith(const WordChanges& family, const WordChanges& changes)
{
    MeasureParamBlock block = MeasureParamBlock::withDefaults();
    for (const WordChanges* words : {&family, &changes}) {
        for (const auto& [word, value] : *words)
            block.words[word] = value;
    }
    return block;
}

// E 100, H 60, D 5.0 m, R = A = B = 20.0, gain 1 (K13 100, P48 10000), M 100, W 23.0, S below
// the curve.
inline MeasureParamBlock familyJBlock(const WordChanges& changes = {})
{
    const WordChanges words = {{2, 100},  {4, 60},     {5, 50},   {6, 200},  {46, 200}, {47, 200},
                               {13, 100}, {48, 10000}, {54, 100}, {10, 230}, {45, -401}};
    return blockWith(words, changes);
}

// Family L: Dv = 1 (word 153), K = 1 (words 13 and 152), B = 1 (word 17), focal index 0,
// humidity 60, emissivity 1.00, distance 1.0 m.
inline MeasureParamBlock familyLBlock(const WordChanges& changes = {})
{
    const WordChanges words = {{2, 100},     {4, 60},     {5, 10},    {6, 200},     {13, 100},
                               {152, 10000}, {153, 1000}, {154, 100}, {158, -4010}, {17, 10000}};
    return blockWith(words, changes);
}

// --- J2 and J3: a packed record at block byte 192 ---

struct RecordField {
    int offset;
    int size; // bytes: 1, 2 or 4
    int32_t value;
};

inline MeasureParamBlock recordBlock(const std::vector<RecordField>& fields, const WordChanges& words = {})
{
    MeasureParamBlock block = MeasureParamBlock::withDefaults();
    for (const auto& [word, value] : words)
        block.words[word] = value;
    for (const RecordField& field : fields) {
        if (field.size == 1)
            compact::write<uint8_t>(&block, field.offset, static_cast<uint8_t>(field.value));
        else if (field.size == 2)
            compact::write<int16_t>(&block, field.offset, static_cast<int16_t>(field.value));
        else
            compact::write<int32_t>(&block, field.offset, field.value);
    }
    return block;
}

inline std::vector<RecordField> withFields(std::vector<RecordField> fields, const std::vector<RecordField>& changes)
{
    fields.insert(fields.end(), changes.begin(), changes.end());
    return fields;
}

// Start value below the curve, gain factors 1, scale numerator 5060 - 60 = 5000, denominator
// (5 - 5) * ... + 10000, background 20.0 degrees, emissivity 1.00.
inline const std::vector<RecordField> kJ2Record = {{0, 2, -401}, {84, 2, 10000}, {86, 2, 100}, {92, 2, 60},
                                                   {102, 2, 5},  {124, 2, 200},  {194, 2, 99}};
// The same for J3's layout; its start value is compared divided by 10.
inline const std::vector<RecordField> kJ3Record = {{0, 2, -4010}, {76, 2, 10000}, {78, 2, 100}, {84, 2, 60},
                                                   {94, 2, 5},    {116, 2, 200},  {186, 2, 99}};

} // namespace calorix::thermo::testing
