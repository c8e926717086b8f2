/*
 * Describes radiometric JPEG files and has the measurement library write them, so tests read what
 * that writer really stores. A test takes the recipe from radiometricJpegRecipe, changes what it
 * needs and passes it to writeRadiometricJpeg; appendGridBlock can then turn the file into the
 * combined kind. Failures are reported to the running test without ending it.
 */
#include "calorix/testsupport/RadiometricJpegFixtures.h"

#include "calorix/common/ParamBlockWords.h"
#include "calorix/testsupport/JpegFixtures.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace calorix::testsupport {

RadiometricJpegRecipe radiometricJpegRecipe(int width, int height, const std::string& model)
{
    RadiometricJpegRecipe recipe;
    FileImageFields& fields = recipe.image.fields;
    // The recipe starts zeroed, so a shorter name is followed by zeros; one that fills the field
    // has no closing zero.
    std::memcpy(fields.model, model.data(), std::min(model.size(), sizeof fields.model));
    fields.paletteIndex = 3;
    // The range is in tenths of a degree: 500 is 50.0 and -200 is -20.0.
    fields.rangeUpper = 500;
    fields.rangeLower = -200;
    const int32_t captureTime[6] = {2024, 3, 5, 6, 7, 8};
    std::memcpy(fields.captureTime, captureTime, sizeof captureTime);
    std::strcpy(fields.notes, "roof, north side");

    int32_t* words = recipe.measure.words;
    words[BlockWord::Width] = width;
    words[BlockWord::Height] = height;
    words[BlockWord::Emissivity] = 95; // emissivity
    words[BlockWord::Humidity] = 70;   // humidity
    words[BlockWord::Distance] = 20;   // 2 m
    words[BlockWord::Reflected] = 200; // reflected 20.0
    words[BlockWord::Ambient] = 230;   // ambient 23.0
    words[BlockWord::CurveStartValue] = -401;
    words[BlockWord::CurveOffsetA] = 10;
    words[BlockWord::CurveOffsetB] = 20;
    words[BlockWord::GainCoefficient] = 78;
    // Also tenths: the 3000 entries run from -40.0 to 259.9 degrees.
    for (int i = 0; i < 3000; ++i)
        recipe.curve.push_back(int16_t(-400 + i));
    for (int i = 0; i < width * height; ++i)
        recipe.y16.push_back(int16_t(500 + 7 * i));
    recipe.exif.orientation = -1;
    recipe.exif.xResolution = -1;
    recipe.exif.yResolution = -1;
    recipe.exif.resolutionUnit = -1;
    recipe.exif.altitudeRef = -1;
    return recipe;
}

FileAnalyserInfo analyserRecord(const std::string& name, int type, int showType)
{
    FileAnalyserInfo record{};
    // One byte less than the field is copied, so the zeroed record always keeps a closing zero.
    std::memcpy(record.name, name.data(), std::min(name.size(), sizeof record.name - 1));
    record.type = type;
    record.showType = showType;
    return record;
}

QString writeRadiometricJpeg(const TempDir& dir, const std::string& name, const RadiometricJpegRecipe& recipe)
{
    // The save call gets a path but no picture, so the front picture is put there first.
    const std::string path = dir.writeFile(name, recipe.frontJpeg.empty() ? makeBaselineJpeg(16, 8) : recipe.frontJpeg);
    // The marks point into the recipe's own data, as do the points below; nothing is copied, so
    // the recipe must outlive the save call.
    std::vector<FileVLMarkInfo> marks;
    for (const auto& mark : recipe.visibleMarks)
        marks.push_back({int32_t(mark.size()), mark.data()});
    std::vector<FileAnalyserInfo> analysers = recipe.analysers;
    // Stops at the shorter list: with three objects and one point list, the last two keep the
    // count and pointer of their records.
    for (size_t index = 0; index < analysers.size() && index < recipe.analyserPoints.size(); ++index) {
        analysers[index].pointCount = int32_t(recipe.analyserPoints[index].size());
        analysers[index].points = recipe.analyserPoints[index].data();
    }
    const int result = saveFileWithExifAndMeasureInfo(
        path.c_str(), &recipe.exif, &recipe.image, &recipe.measure, recipe.curve.data(), int(recipe.curve.size()),
        recipe.y16.data(), int(recipe.y16.size()), marks.data(), int(marks.size()), recipe.audio.data(),
        int(recipe.audio.size()), analysers.data(), int(analysers.size()), nullptr, 0, nullptr, 0);
    EXPECT_EQ(result, 1) << name;
    return QString::fromStdString(path);
}

QByteArray appendGridBlock(const QString& path, const GridPictureRecipe& recipe)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append)) {
        ADD_FAILURE() << "cannot append to " << path.toStdString();
        return QByteArray();
    }
    // The size is taken before writing, so it is where the block will start.
    const QByteArray appended = makeGridBlock(recipe) + makeGridTrailer(qint32(file.size()));
    EXPECT_EQ(file.write(appended), appended.size());
    return appended;
}

} // namespace calorix::testsupport
