// Writes pictures for a walk through the real program into a folder, made by testsupport's writers:
// the report fixture pictures (a 160 x 120 radiometric JPEG with objects P1, R1 and L1, its visible
// companion, one without objects) and eight 320 x 240 grid pictures of a joint warming up week by
// week for the trend page. It prints, for a person to put beside what the pages show, each
// radiometric picture's whole-frame maximum, minimum and mean raw value with its temperature as the
// file library's C interface gives them, and each grid picture's values as written (hundredths
// truncated toward zero, as the trend stores them), and a 160 x 120 protobuf-kind picture with its
// whole-frame maximum, minimum and mean from the still-image library. Beside them, videos for the
// video page: a raw record (40 frames, 25 fps) with the raw values of its first frame, a recorder-made
// infrared video and a plain MP4; and a grid picture with a voice note (a tenth of a second of WAVE
// sound). Run by hand:
//   build/bin/calorix_app_walk_pictures <folder>

#include "RecordedVideoFiles.h"
#include "ReportTestSupport.h"

#include "calorix/testsupport/GridPictureFixtures.h"
#include "calorix/testsupport/OrvelPictureFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include "OrvelImageAnalysis.h"
#include "OvFileAnalysis.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kTrendWidth = 320;
constexpr int kTrendHeight = 240;

// 8 kHz, 8-bit mono: a 440 Hz tone for a tenth of a second.
QByteArray tenthOfASecondOfWave()
{
    QByteArray samples;
    for (int index = 0; index < 800; ++index)
        samples.append(char(128 + int(100 * std::sin(2 * M_PI * 440 * index / 8000.0))));
    const auto little = [](quint32 value, int bytes) {
        QByteArray out;
        for (int index = 0; index < bytes; ++index)
            out.append(char((value >> (8 * index)) & 0xff));
        return out;
    };
    return "RIFF" + little(quint32(36 + samples.size()), 4) + "WAVEfmt " + little(16, 4) + little(1, 2) + little(1, 2) +
           little(8000, 4) + little(8000, 4) + little(1, 2) + little(8, 2) + "data" +
           little(quint32(samples.size()), 4) + samples;
}

std::vector<float> trendTemperatures(int week)
{
    std::vector<float> temperatures;
    for (int y = 0; y < kTrendHeight; ++y) {
        for (int x = 0; x < kTrendWidth; ++x) {
            const double joint =
                (30.0 + 6.0 * week) * std::exp(-(std::pow((x - 150.0) / 30.0, 2) + std::pow((y - 110.0) / 24.0, 2)));
            temperatures.push_back(float(18.0 + 0.02 * x + 0.01 * y + joint));
        }
    }
    return temperatures;
}

void printLibraryValues(const QString& path)
{
    if (openFile(QFile::encodeName(path).constData()) != 2) {
        std::printf("%s: not a radiometric picture\n", qPrintable(QFileInfo(path).fileName()));
        return;
    }
    FileParamInfo info{};
    if (getFileParamInfo(&info) == FileResultOk && startMeasure() == FileResultOk) {
        int count = 0;
        const int16_t* raw = getFileY16Info(&count);
        float highest = -1000.0f;
        float lowest = 1000.0f;
        double sum = 0.0;
        for (int y = 0; y < info.height; ++y) {
            for (int x = 0; x < info.width; ++x) {
                const float t = getPointTemperature(x, y);
                highest = std::max(highest, t);
                lowest = std::min(lowest, t);
            }
        }
        for (int i = 0; i < count; ++i)
            sum += raw[i];
        const double mean = count > 0 ? sum / count : 0.0;
        std::printf("%s: %dx%d max %.2f min %.2f, mean raw %.2f -> %.2f (truncated raw %.2f)\n",
                    qPrintable(QFileInfo(path).fileName()), info.width, info.height, double(highest), double(lowest),
                    mean, double(getTemperatureWithY16(int16_t(std::lround(mean)))),
                    double(getTemperatureWithY16(int16_t(mean))));
    }
    closeFile();
}

// The protobuf-kind picture as the still-image library measures it, every pixel at the stored
// parameters.
void printProtobufPictureValues(const QString& path, int width, int height)
{
    void* image = OpenInfraredImage(QFile::encodeName(path).constData());
    if (!image) {
        std::printf("%s: the still-image library does not open it\n", qPrintable(QFileInfo(path).fileName()));
        return;
    }
    const auto handle = reinterpret_cast<uint64_t>(image);
    std::vector<float> temperatures(size_t(width) * size_t(height));
    if (GetImageTemperature(handle, temperatures.data()) == 0) {
        double sum = 0.0;
        for (const float t : temperatures)
            sum += t;
        std::printf("%s: %dx%d max %.2f min %.2f mean %.2f (still-image library)\n",
                    qPrintable(QFileInfo(path).fileName()), width, height,
                    double(*std::max_element(temperatures.begin(), temperatures.end())),
                    double(*std::min_element(temperatures.begin(), temperatures.end())), sum / temperatures.size());
    }
    CloseInfraredImage(handle);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    QDir target(QString::fromLocal8Bit(argv[1]));
    target.mkpath(QStringLiteral("."));
    const calorix::testsupport::TempDir made;
    QString objectPicture;
    QString plainPicture;
    reporttest::writeReportPictures(made, &objectPicture, &plainPicture);
    QStringList written{objectPicture, plainPicture, QString::fromStdString(made.filePath("VIS_20240101_120000.jpg"))};
    for (int week = 0; week < 8; ++week) {
        calorix::testsupport::GridPictureRecipe recipe;
        recipe.width = kTrendWidth;
        recipe.height = kTrendHeight;
        recipe.temperatures = trendTemperatures(week);
        recipe.captureTime =
            QStringLiteral("202405%1").arg(1 + 3 * week, 2, 10, QLatin1Char('0')).toLatin1() + "093000";
        written << calorix::testsupport::writeGridPicture(made, "IRI_week" + std::to_string(week) + ".jpg", recipe);
        int highest = -100000;
        int lowest = 100000;
        double sum = 0.0;
        for (const float t : recipe.temperatures) {
            const int hundredths = int(t * 100.0f);
            highest = std::max(highest, hundredths);
            lowest = std::min(lowest, hundredths);
            sum += hundredths;
        }
        std::printf("IRI_week%d.jpg: %dx%d max %.2f min %.2f mean %.2f (as written)\n", week, kTrendWidth, kTrendHeight,
                    highest / 100.0, lowest / 100.0, sum / recipe.temperatures.size() / 100.0);
    }
    printLibraryValues(objectPicture);
    printLibraryValues(plainPicture);
    const calorix::testsupport::OrvelPictureRecipe protobufRecipe;
    const QString protobufPicture = QString::fromStdString(made.filePath("IRI_20240517_093015.jpg"));
    QFile protobufFile(protobufPicture);
    if (!protobufFile.open(QIODevice::WriteOnly) ||
        protobufFile.write(calorix::testsupport::makeOrvelPictureFile(protobufRecipe)) <= 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(protobufPicture));
        return 1;
    }
    protobufFile.close();
    written << protobufPicture;
    printProtobufPictureValues(protobufPicture, protobufRecipe.width, protobufRecipe.height);
    calorix::apptest::RawRecordRecipe recordRecipe;
    recordRecipe.frames = 40;
    written << QString::fromStdString(calorix::apptest::writeRawRecord(made, "IRV_walk.irov", recordRecipe));
    const std::vector<int16_t> firstFrame =
        calorix::apptest::rawRecordFrame(recordRecipe.width, recordRecipe.height, 0);
    const auto [lowestRaw, highestRaw] = std::minmax_element(firstFrame.begin(), firstFrame.end());
    std::printf("IRV_walk.irov: %dx%d, %d frames at %d fps, %s, first frame raw max %d min %d\n", recordRecipe.width,
                recordRecipe.height, recordRecipe.frames, recordRecipe.frameRate, recordRecipe.model.c_str(),
                int(*highestRaw), int(*lowestRaw));
    calorix::testsupport::GridPictureRecipe voiceRecipe;
    voiceRecipe.width = 160;
    voiceRecipe.height = 120;
    voiceRecipe.document.insert(QStringLiteral("mark_param"),
                                QJsonObject{{"audio_data", QString::fromLatin1(tenthOfASecondOfWave().toBase64())}});
    written << calorix::testsupport::writeGridPicture(made, "IRI_voice.jpg", voiceRecipe);
    std::printf("IRI_voice.jpg: 160x120 grid picture with a 0.1 s WAVE voice note\n");
    written << QString::fromStdString(calorix::apptest::writeInfraredMp4(made, "IRV_clip.irov", 50));
    written << QString::fromStdString(calorix::apptest::writePlainMp4(made, "clip.mp4", 50));
    bool ok = !::testing::Test::HasFailure();
    for (const QString& path : written) {
        const QString copy = target.filePath(QFileInfo(path).fileName());
        QFile::remove(copy);
        ok &= QFile::copy(path, copy);
    }
    return ok ? 0 : 1;
}
