// Runs a fuzz target's entry point without libFuzzer: over every file named on the command line
// (folders are walked) and over a fixed series of pseudo-random inputs, so each target builds and
// runs in every test run.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

void runFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
}

} // namespace

int main(int argc, char** argv)
{
    size_t files = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path(argv[i]);
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
                if (entry.is_regular_file()) {
                    runFile(entry.path());
                    ++files;
                }
            }
        } else {
            runFile(path);
            ++files;
        }
    }
    std::mt19937 generator(20261214u);
    std::vector<uint8_t> input;
    for (int round = 0; round < 2000; ++round) {
        input.resize(generator() % 4096);
        for (uint8_t& byte : input)
            byte = static_cast<uint8_t>(generator());
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    std::printf("replayed %zu files and 2000 generated inputs\n", files);
    return 0;
}
