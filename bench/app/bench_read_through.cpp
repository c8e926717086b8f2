// Reading users' files through (ReadThrough.h), as the room's reads and a folder's thumbnails do: 200
// files of 64 KB each read whole in a row through one FileReadThrough (its reader thread opens and
// reads each, under the stall limit), 16 files of 4 MB the same way, and the small files as picture
// snapshots, each in a room job of its own. The files lie in the system's cache after the first
// round: what is measured is the hand-over to and from the reader thread and the copies, not the disk.

#include "Common/PictureModel/PictureSnapshot.h"
#include "Common/UserFiles/ReadThrough.h"
#include "Common/UserFiles/RoomJob.h"

#include "calorix/common/RegularFile.h"
#include "calorix/testsupport/TempDir.h"

#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kFiles = 200;
constexpr size_t kFileBytes = size_t(64) << 10;

QStringList writeFiles(const char* prefix, int count, size_t size)
{
    static calorix::testsupport::TempDir folder;
    QStringList made;
    const std::string bytes(size, 'x');
    for (int i = 0; i < count; ++i)
        made << QString::fromStdString(folder.writeFile(prefix + std::to_string(i) + ".bin", bytes));
    return made;
}

const QStringList& files()
{
    static const QStringList paths = writeFiles("small", kFiles, kFileBytes);
    return paths;
}

void readInARow(benchmark::State& state, const QStringList& paths, size_t size)
{
    FileReadThrough reader;
    for (auto _ : state) {
        for (const QString& path : paths) {
            QByteArray bytes;
            if (reader.readAtMost(path, calorix::kLargestStillBytes, {}, &bytes) != ReadThroughResult::Read ||
                size_t(bytes.size()) != size) {
                state.SkipWithError("a file was not read");
                return;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * paths.size());
}

void BM_ReadThroughFilesInARow(benchmark::State& state)
{
    readInARow(state, files(), kFileBytes);
}
BENCHMARK(BM_ReadThroughFilesInARow)->Unit(benchmark::kMillisecond);

void BM_ReadThroughLargeFilesInARow(benchmark::State& state)
{
    constexpr size_t kLargeBytes = size_t(4) << 20;
    static const QStringList paths = writeFiles("large", 16, kLargeBytes);
    readInARow(state, paths, kLargeBytes);
}
BENCHMARK(BM_ReadThroughLargeFilesInARow)->Unit(benchmark::kMillisecond);

void BM_PictureSnapshotsInRoomJobs(benchmark::State& state)
{
    const QStringList& paths = files();
    for (auto _ : state) {
        for (const QString& path : paths) {
            auto read = std::make_shared<PictureSnapshotRead>();
            if (runInRoom([path, read](RoomCall& call) { *read = readPictureSnapshot(path, call.givesUpFunction()); }) !=
                    RoomOutcome::Done ||
                read->result != ReadThroughResult::Read) {
                state.SkipWithError("a file was not read");
                return;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}
BENCHMARK(BM_PictureSnapshotsInRoomJobs)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
