// Two tools of the image analysis widget on camera-sized pictures:
// - the full temperature matrix export of a 1280 x 1024 picture: the CSV text built from the
//   matrix and written whole in the room of users' files, as the widget's export writes it (goal at
//   most 1.5 s); the counters give the file's size and the text buffer's, the one large allocation
//   beside the matrix copy (goal: the extra memory at most three times the file);
// - the automatic contour of a stroke on a 640 x 512 grid picture: the frame copy, the contour
//   library and the choice of the hottest outline (goal at most 200 ms).

#include "Common/Palette/LoadPaletteData.h"
#include "Common/UserFiles/RoomJob.h"
#include "Common/UserFiles/UserFileOperations.h"
#include "Common/PictureModel/InfraredImage.h"
#include "UI/Common/AnalyseExportFiles.h"
#include "UI/ImageAnalyse/ImageAnalyseContour.h"

#include "calorix/testsupport/GridPictureFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace benchexportcontour {

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_export_contour";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

// A 640 x 512 grid picture: about 20 degrees with a disk of radius 90 at up to 48 degrees.
InfraredImage* warmPicture()
{
    ensureApplication();
    static calorix::testsupport::TempDir folder;
    static std::unique_ptr<InfraredImage> picture = [] {
        LoadPaletteData::instance()->loadPalettes();
        calorix::testsupport::GridPictureRecipe recipe;
        recipe.width = 640;
        recipe.height = 512;
        for (int y = 0; y < 512; ++y) {
            for (int x = 0; x < 640; ++x) {
                const float radius = std::hypot(float(x - 320), float(y - 256));
                recipe.temperatures.push_back(radius <= 90.0f ? 48.0f - 0.1f * radius : 19.9f + 0.002f * float(x + y));
            }
        }
        auto image = std::make_unique<InfraredImage>();
        image->setFilePath(calorix::testsupport::writeGridPicture(folder, "IRI_warm.jpg", recipe));
        image->openImage();
        return image;
    }();
    return picture->isOpened() ? picture.get() : nullptr;
}

void fullMatrixCsv(benchmark::State& state)
{
    ensureApplication();
    constexpr int kWidth = 1280;
    constexpr int kHeight = 1024;
    std::vector<float> matrix(size_t(kWidth) * kHeight);
    for (size_t i = 0; i < matrix.size(); ++i)
        matrix[i] = 18.0f + 0.01f * float(i % 3000);
    const calorix::testsupport::TempDir folder;
    const QString path = QString::fromStdString(folder.path()) + QStringLiteral("/Full_ Temp_matrix_bench.csv");
    qint64 fileBytes = 0;
    qint64 textCapacity = 0;
    for (auto _ : state) {
        // The export copies the matrix first, as the worker does.
        const std::vector<float> copy = matrix;
        const QByteArray text = analyseexport::fullMatrixCsv(copy.data(), kWidth, kHeight, 0, 1);
        auto result = std::make_shared<userfiles::WriteResult>(userfiles::WriteResult::GivenUp);
        if (runInRoom([path, text, result](RoomCall& call) { *result = userfiles::writeFile(path, text, call); }, {},
                      RoomJobKind::UserWork) != RoomOutcome::Done ||
            *result != userfiles::WriteResult::Written) {
            state.SkipWithError("the file cannot be written");
            return;
        }
        fileBytes = text.size();
        textCapacity = text.capacity();
        state.PauseTiming();
        QFile::remove(path);
        state.ResumeTiming();
    }
    state.counters["file_bytes"] = double(fileBytes);
    state.counters["text_buffer_bytes"] = double(textCapacity);
    state.counters["matrix_copy_bytes"] = double(matrix.size() * sizeof(float));
}
BENCHMARK(fullMatrixCsv)->Unit(benchmark::kMillisecond)->Iterations(5);

void strokeContour(benchmark::State& state)
{
    InfraredImage* picture = warmPicture();
    if (picture == nullptr) {
        state.SkipWithError("the picture does not open");
        return;
    }
    std::size_t points = 0;
    for (auto _ : state) {
        const auto frame = ImageAnalyseContour::copyFrame(*picture);
        if (!frame) {
            state.SkipWithError("no contour frame");
            return;
        }
        const auto outline = ImageAnalyseContour::findContour(*frame, QRect(150, 100, 340, 320), &GetContour);
        points = outline ? outline->size() : 0;
        benchmark::DoNotOptimize(points);
    }
    if (points == 0)
        state.SkipWithError("no outline found");
    state.counters["outline_points"] = double(points);
}
BENCHMARK(strokeContour)->Unit(benchmark::kMillisecond);

} // namespace benchexportcontour
