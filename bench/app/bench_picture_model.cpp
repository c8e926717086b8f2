// The picture model's hot paths: colouring a 640 x 512 frame through a palette (every video frame
// and every palette change), handing out the rendered picture, and recognising a file's kind,
// whose cost must not grow with the file.

#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureFiles/PictureFileKind.h"
#include "Common/PictureModel/InfraredImage.h"

#include "InfraredImageTestAccess.h"

#include "calorix/testsupport/TempDir.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr uint kWidth = 640;
constexpr uint kHeight = 512;

class BenchPaletteStore : public LoadPaletteData {
public:
    BenchPaletteStore() { loadPalettes(); }
};

std::vector<uchar> testFrame()
{
    std::vector<uchar> frame(size_t(kWidth) * kHeight);
    for (size_t pixel = 0; pixel < frame.size(); ++pixel)
        frame[pixel] = uchar((pixel * 7 + pixel / kWidth * 13) & 0xFF);
    return frame;
}

void grayToPalette(benchmark::State& state)
{
    static BenchPaletteStore store;
    const std::vector<uchar> frame = testFrame();
    std::vector<quint32> pixels(frame.size());
    for (auto _ : state) {
        store.grayToPalette(pixels.data(), frame.data(), kWidth, kHeight, PaletteTypeFull, 2);
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(grayToPalette)->Unit(benchmark::kMillisecond);

void getIrImage(benchmark::State& state)
{
    InfraredImage image;
    InfraredImageTestAccess::open(image, PictureFileKindGrid, kWidth, kHeight);
    const std::vector<uchar> frame = testFrame();
    BenchPaletteStore store;
    store.grayToPalette(reinterpret_cast<quint32*>(InfraredImageTestAccess::display(image).data()), frame.data(),
                        kWidth, kHeight, PaletteTypeFull, 2);
    for (auto _ : state) {
        const QImage picture = image.getIrImage();
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(getIrImage)->Unit(benchmark::kMillisecond);

// A grid-kind file of the given size (sparse: only its trailer is written).
void detectPictureFileKindBySize(benchmark::State& state)
{
    calorix::testsupport::TempDir folder;
    const QString path = QString::fromStdString(folder.filePath("IRI_0001.jpg"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(state.range(0) - 16) || !file.seek(state.range(0) - 16) ||
        file.write(reinterpret_cast<const char*>(kGridFileMagic), 16) != 16) {
        state.SkipWithError("cannot write the test file");
        return;
    }
    file.close();
    for (auto _ : state) {
        int kind = -1;
        benchmark::DoNotOptimize(detectPictureFileKind(path, &kind));
        benchmark::DoNotOptimize(kind);
    }
}
BENCHMARK(detectPictureFileKindBySize)->Arg(1 << 10)->Arg(1 << 20)->Arg(256 << 20)->Unit(benchmark::kMicrosecond);

} // namespace
