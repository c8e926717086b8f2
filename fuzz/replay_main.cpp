// Runs one fuzz target's entry point without libFuzzer: over every file named on the command line
// (folders are walked) and over a fixed series of pseudo-random inputs, so each target builds and
// runs in every test run. The first argument names the target among those the runner holds.
#include "FuzzReplay.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

namespace {

using TestOneInput = int (*)(const uint8_t* data, size_t size);

void runFile(TestOneInput testOneInput, const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    testOneInput(bytes.data(), bytes.size());
}

TestOneInput findTarget(const char* name)
{
    for (const calorix::fuzzreplay::Entry* entry = calorix::fuzzreplay::entries; entry->name; ++entry) {
        if (std::strcmp(entry->name, name) == 0)
            return entry->testOneInput;
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    const TestOneInput testOneInput = argc > 1 ? findTarget(argv[1]) : nullptr;
    if (!testOneInput) {
        std::fprintf(stderr, "usage: %s <target> [corpus file or folder]...\ntargets:", argv[0]);
        for (const calorix::fuzzreplay::Entry* entry = calorix::fuzzreplay::entries; entry->name; ++entry)
            std::fprintf(stderr, " %s", entry->name);
        std::fprintf(stderr, "\n");
        return 2;
    }
    size_t files = 0;
    for (int i = 2; i < argc; ++i) {
        const std::filesystem::path path(argv[i]);
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
                if (entry.is_regular_file()) {
                    runFile(testOneInput, entry.path());
                    ++files;
                }
            }
        } else {
            runFile(testOneInput, path);
            ++files;
        }
    }
    std::mt19937 generator(20261214u);
    std::vector<uint8_t> input;
    for (int round = 0; round < 2000; ++round) {
        input.resize(generator() % 4096);
        for (uint8_t& byte : input)
            byte = static_cast<uint8_t>(generator());
        testOneInput(input.data(), input.size());
    }
    std::printf("%s: replayed %zu files and 2000 generated inputs\n", argv[1], files);
    return 0;
}
