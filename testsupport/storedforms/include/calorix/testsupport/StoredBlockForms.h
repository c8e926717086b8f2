#pragma once

// Radiometric JPEG files whose parameter segment is stored in a form the test chooses rather than
// the one the model name picks, as cameras of another generation or rule wrote them: a file of the
// project's writers with its parameter segment stored again, byte by byte. Every writer's tests
// run the same table over them.

#include "calorix/fileanalysis/ParamBlock.h"

#include <cstdint>
#include <string>
#include <vector>

namespace calorix::testsupport {

// A parameter segment of storedLength bytes under a model name, and the length a save writes.
struct StoredBlockCase {
    std::string label;
    std::string model;
    uint64_t storedLength;
    uint64_t savedLength;
};

// The four stored forms, each under a name whose rule picks another form (a save keeps them):
// 2022 under a name of the 2024 rule, 2024 under a D name, 2132 and 2236 under the 2024 rule.
// Then two lengths of no form (2030 under the 2024 rule, 2016 under a D name), read and written
// in the name's form.
std::vector<StoredBlockCase> storedBlockCases();

// Sets the block words that only some forms store, so that a save in a shorter form shows: image
// bytes 1500..1583 (palette base, hue, brightness, saturation, further text), measure words 128,
// 129, 131..135 and 138..154 distinct, transmittances 87 and 93; and a note of noteLength letters
// (1000 fill its area without a closing zero).
void setWordsOnlySomeFormsStore(fileanalysis::ParamBlock& block, size_t noteLength = 1000);

// `file` (a radiometric JPEG) with its parameter segment stored again: the block it holds, named
// c.model and with setWordsOnlySomeFormsStore applied, in c.storedLength bytes (one of the four
// forms, or else the name's form cut or padded with zeros). The other segments and the picture
// stay as they are.
std::string withStoredBlock(const std::string& file, const StoredBlockCase& c, size_t noteLength = 1000);

// The joined payload of the file's parameter segments; empty when it has none.
std::vector<uint8_t> parameterPayloadOf(const std::string& file);

// The payload cut, or padded with zeros, to length bytes.
std::vector<uint8_t> resizedPayload(std::vector<uint8_t> payload, uint64_t length);

} // namespace calorix::testsupport
