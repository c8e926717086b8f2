// The older cameras' answers: reply keys and values, the base64 variant, the fixed-parameter set
// in both layouts and the parameter cache file, over arbitrary bytes.

#include "calorix/common/DebugOutput.h"
#include "calorix/common/ModelCatalogue.h"
#include "calorix/livestream/LegacyProtocol.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using namespace calorix;
using namespace calorix::livestream;

// Passes the same bytes through the key search, the base64 decoder, the parameter-set decoder and
// the cache reader. Decoded base64 joins the raw input as a second source for the parameter set,
// and a set that decodes must survive a trip through the cache format. Parsers may refuse
// anything; only broken results abort.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A static initialiser runs once per process, so the silent sink is installed on the first
    // input only.
    static const bool isQuiet = [] {
        setDebugSink([](const std::string&) {});
        return true;
    }();
    (void)isQuiet;
    const std::vector<uint8_t> reply(data, data + size);
    for (const char* key : {"OK&get_fix_params=", "OK&set_shutter=", "OK&get_gps="}) {
        if (const std::optional<size_t> value = legacy::findReplyKey(reply, key)) {
            // The value starts after a non-empty key, so 0 is impossible; an offset equal to the
            // size is allowed, for a key that ends the reply.
            if (*value == 0 || *value > reply.size())
                std::abort();
            legacy::decimalValueAt(reply, *value);
        }
    }
    const std::vector<uint8_t> decoded = legacy::decodeBase64Variant(data, size, catalogue::legacyBase64Alphabet());
    // Only whole groups of four count: 10 bytes must give 10 / 4 * 3 = 6.
    if (decoded.size() != size / 4 * 3)
        std::abort();
    const std::string rangeKeyed = catalogue::models(ModelList::LiveRangeKeyed)[0];
    for (const std::vector<uint8_t>* input : {&reply, &decoded}) {
        if (const std::optional<FixParamSet> set =
                legacy::decodeFixParamSet(input->data(), input->size(), rangeKeyed)) {
            for (const FixCurve& curve : set->curves) {
                if (curve.values.size() > FixCurve::kMaxValues)
                    std::abort();
            }
            // What decodes writes as a cache file that reads back whole.
            const std::vector<uint8_t> file = legacy::encodeCacheFile(*set);
            FixParamSet read;
            if (!legacy::decodeCacheFile(file.data(), file.size(), read) || read.curves.size() != set->curves.size())
                std::abort();
        }
    }
    // Here the input itself is the cache file, so malformed ones are reached too; either outcome
    // is accepted.
    FixParamSet fromFile;
    legacy::decodeCacheFile(data, size, fromFile);
    return 0;
}
