// A 200 MB download from pyftpdlib on a loopback address: throughput, and how much the resident
// memory grows while the bytes stream through (read on every readyRead, as the import does). The
// growth must stay under 16 MiB; more fails the benchmark.

#include "calorix/ftp/FtpClient.h"
#include "calorix/testsupport/LoopbackAddress.h"
#include "calorix/testsupport/PeerProcess.h"
#include "calorix/testsupport/TempDir.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace {

using calorix::testsupport::LoopbackLease;
using calorix::testsupport::PeerProcess;
using calorix::testsupport::TempDir;

constexpr quint16 kPort = 21210;
// Decimal megabytes, 200,000,000 bytes, while the growth limit below is binary: 16,777,216 bytes.
constexpr qint64 kFileBytes = 200LL * 1000 * 1000;
constexpr qint64 kGrowthLimitBytes = 16LL * 1024 * 1024;

// The second number in statm is the resident set in pages, so it is multiplied by the page size:
// 5000 pages of 4096 bytes give 20,480,000. If the file cannot be read, the result is 0.
qint64 residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long long pages = 0;
    long long resident = 0;
    statm >> pages >> resident;
    return resident * ::sysconf(_SC_PAGESIZE);
}

// QCoreApplication keeps using argc and argv for as long as it lives, so they are static like the
// instance itself. It must exist before the event loop runs.
QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "bench_ftp";
    static char* argv[] = {name, nullptr};
    static QCoreApplication instance(argc, argv);
    return instance;
}

void BM_FtpDownload200MB(benchmark::State& state)
{
    application();
    TempDir root;
    std::filesystem::create_directory(root.filePath("SourceVideo"));
    {
        std::ofstream(root.filePath("SourceVideo/IRI_big.mp4")).close();
        // Growing the empty file makes it read as zeros, without writing 200 MB first.
        std::filesystem::resize_file(root.filePath("SourceVideo/IRI_big.mp4"), kFileBytes);
    }
    // Declared after the folder and before the server, so on return the server object goes first,
    // then the address, then the folder it serves.
    const LoopbackLease lease = LoopbackLease::acquire({kPort});
    PeerProcess peer({"ftp/ftp_server.py",
                      {"--address", lease.address(), "--port", std::to_string(kPort), "--root", root.path(), "--user",
                       "qzk", "--password", "bench"},
                      600});
    if (!peer.waitReady()) {
        state.SkipWithError("the FTP server did not start");
        return;
    }

    qint64 largestGrowth = 0;
    for (auto _ : state) {
        const qint64 before = residentBytes();
        qint64 received = 0;
        qint64 sampledAt = 0;
        bool failed = false;
        {
            FtpClient client;
            QEventLoop loop;
            QObject::connect(&client, &FtpClient::readyRead, [&] {
                received += client.readAll().size();
                // Samples memory after every 4 MiB or more received, at most 47 times per
                // download, so that reading statm does not weigh on the throughput.
                if (received - sampledAt >= 4 * 1024 * 1024) {
                    sampledAt = received;
                    largestGrowth = qMax(largestGrowth, residentBytes() - before);
                }
            });
            QObject::connect(&client, &FtpClient::commandFinished, [&](int, bool error) { failed |= error; });
            QObject::connect(&client, &FtpClient::done, &loop, &QEventLoop::quit);
            // Ends a stalled download after two minutes; the byte count below then comes short and
            // fails the run. With the loop as receiver, a timer left over from a finished pass is
            // dropped together with that loop.
            QTimer::singleShot(120000, &loop, &QEventLoop::quit);
            client.connectToHost(QString::fromStdString(lease.address()), kPort);
            client.login(QStringLiteral("qzk"), QStringLiteral("bench"));
            client.get(QStringLiteral("SourceVideo/IRI_big.mp4"));
            client.close();
            loop.exec();
        }
        if (failed || received != kFileBytes) {
            state.SkipWithError("the download failed or came short");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * kFileBytes);
    // The rate multiplies by the iterations: 3 downloads in 1.5 s give 200 * 3 / 1.5 = 400 MB/s.
    state.counters["MB/s"] =
        benchmark::Counter(static_cast<double>(kFileBytes) / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["rss_growth_MiB"] = static_cast<double>(largestGrowth) / (1024.0 * 1024.0);
    if (largestGrowth >= kGrowthLimitBytes)
        state.SkipWithError("resident memory grew by 16 MiB or more");
}

// Real time, because this thread mostly waits for the socket while the server works in another
// process.
BENCHMARK(BM_FtpDownload200MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
