#include "calorix/testsupport/RadiometricJpegFixtures.h"

#include "calorix/testsupport/JpegFixtures.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace calorix::testsupport {

RadiometricJpegSpec radiometricJpegSpec(int width, int height, const std::string& model)
{
    RadiometricJpegSpec spec;
    FileImageFields& fields = spec.image.fields;
    std::memcpy(fields.model, model.data(), std::min(model.size(), sizeof fields.model));
    fields.paletteIndex = 3;
    fields.rangeUpper = 500;
    fields.rangeLower = -200;
    const int32_t captureTime[6] = {2024, 3, 5, 6, 7, 8};
    std::memcpy(fields.captureTime, captureTime, sizeof captureTime);
    std::strcpy(fields.notes, "roof, north side");

    int32_t* words = spec.measure.words;
    words[0] = width;
    words[1] = height;
    words[2] = 95;  // emissivity
    words[4] = 70;  // humidity
    words[5] = 20;  // 2 m
    words[6] = 200; // reflected 20.0
    words[9] = 230; // ambient 23.0
    words[10] = -401;
    words[11] = 10;
    words[12] = 20;
    words[13] = 78;
    for (int i = 0; i < 3000; ++i)
        spec.curve.push_back(int16_t(-400 + i));
    for (int i = 0; i < width * height; ++i)
        spec.y16.push_back(int16_t(500 + 7 * i));
    spec.exif.orientation = -1;
    spec.exif.xResolution = -1;
    spec.exif.yResolution = -1;
    spec.exif.resolutionUnit = -1;
    spec.exif.altitudeRef = -1;
    return spec;
}

FileAnalyserInfo analyserRecord(const std::string& name, int type, int showType)
{
    FileAnalyserInfo record{};
    std::memcpy(record.name, name.data(), std::min(name.size(), sizeof record.name - 1));
    record.type = type;
    record.showType = showType;
    return record;
}

QString writeRadiometricJpeg(const TempDir& dir, const std::string& name, const RadiometricJpegSpec& spec)
{
    const std::string path = dir.writeFile(name, spec.frontJpeg.empty() ? makeBaselineJpeg(16, 8) : spec.frontJpeg);
    std::vector<FileVLMarkInfo> marks;
    for (const auto& mark : spec.visibleMarks)
        marks.push_back({int32_t(mark.size()), mark.data()});
    std::vector<FileAnalyserInfo> analysers = spec.analysers;
    for (size_t index = 0; index < analysers.size() && index < spec.analyserPoints.size(); ++index) {
        analysers[index].pointCount = int32_t(spec.analyserPoints[index].size());
        analysers[index].points = spec.analyserPoints[index].data();
    }
    const int result = saveFileWithExifAndMeasureInfo(
        path.c_str(), &spec.exif, &spec.image, &spec.measure, spec.curve.data(), int(spec.curve.size()),
        spec.y16.data(), int(spec.y16.size()), marks.data(), int(marks.size()), spec.audio.data(),
        int(spec.audio.size()), analysers.data(), int(analysers.size()), nullptr, 0, nullptr, 0);
    EXPECT_EQ(result, 1) << name;
    return QString::fromStdString(path);
}

QByteArray appendGridBlock(const QString& path, const GridPictureSpec& spec)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append)) {
        ADD_FAILURE() << "cannot append to " << path.toStdString();
        return QByteArray();
    }
    const QByteArray appended = makeGridBlock(spec) + makeGridTrailer(qint32(file.size()));
    EXPECT_EQ(file.write(appended), appended.size());
    return appended;
}

} // namespace calorix::testsupport
