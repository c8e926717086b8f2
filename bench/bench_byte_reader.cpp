#include "calorix/common/ByteReader.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Reading a 640x512 Y16 frame value by value, as frame parsers do.
void ByteReaderY16Frame(benchmark::State& state)
{
    const std::vector<uint8_t> frame(640 * 512 * 2, 0x5a);
    for (auto _ : state) {
        calorix::ByteReader reader(frame);
        uint32_t sum = 0;
        while (!reader.atEnd())
            sum += reader.u16();
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(frame.size()));
}
BENCHMARK(ByteReaderY16Frame);

} // namespace
