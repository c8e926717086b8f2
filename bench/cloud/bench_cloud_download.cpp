// Downloads from the loopback fake storage through DownLoadFiles: throughput, and how far the
// process's peak resident memory rises during one download (bounded by the chunk size, whatever
// the object's size).

#include "OrvelOss.h"
#include "TestHooks.h"

#include "calorix/testsupport/FakeCloud.h"
#include "calorix/testsupport/TempDir.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

namespace {

using calorix::testsupport::FakeCloud;

const std::string kKeyId = "Zt4Pq8Lm2Xc6Vb1N";
const std::string kKeySecret = "kR8vN2qL5tY9wE3uI6oP1aS4dF7gH0";

// A /proc/self/status value in KiB ("VmHWM", "VmRSS").
long statusKib(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(prefix, 0) == 0)
            return std::stol(line.substr(prefix.size()));
    }
    return -1;
}

// Starts the peak over from the current resident size.
void resetPeakResident()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

void BM_DownloadObject(benchmark::State& state)
{
    const auto size = static_cast<uint64_t>(state.range(0)) << 20;
    const bool tls = state.range(1) != 0;
    FakeCloud::Options options;
    options.role = FakeCloud::Role::Storage;
    options.transport = tls ? FakeCloud::Transport::Tls : FakeCloud::Transport::Plain;
    options.keyId = kKeyId;
    options.keySecret = kKeySecret;
    options.lifetimeSeconds = 900;
    FakeCloud storage(options);
    storage.setScenario("{\"objects\": {\"bench/IRI_big.bin\": {\"size\": " + std::to_string(size) + "}}}");
    orveloss::testhooks::resetStorage();
    orveloss::testhooks::setExtraTrustedCertificateFile(storage.certificateFile());
    OrvelOss::SetStorageSettings(storage.serviceText(), kKeyId, kKeySecret);
    OrvelOss oss;
    oss.InitOss();
    calorix::testsupport::TempDir folder;

    long worstGrowthKib = 0;
    for (auto _ : state) {
        resetPeakResident();
        const long startKib = statusKib("VmRSS");
        if (oss.DownLoadFiles("bench", "IRI_big.bin", folder.path()) != 0) {
            state.SkipWithError("the download failed");
            break;
        }
        worstGrowthKib = std::max(worstGrowthKib, statusKib("VmHWM") - startKib);
        state.PauseTiming();
        std::remove(folder.filePath("IRI_big.bin").c_str());
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
    state.counters["peak_rss_growth_MiB"] = static_cast<double>(worstGrowthKib) / 1024.0;
    orveloss::testhooks::resetStorage();
    orveloss::testhooks::setExtraTrustedCertificateFile("");
}

} // namespace

// Object size in MiB, then 0 for http or 1 for https.
BENCHMARK(BM_DownloadObject)
    ->ArgNames({"MiB", "tls"})
    ->Args({64, 0})
    ->Args({256, 0})
    ->Args({256, 1})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
