/*
 * Writes a small radiometric JPEG through the file library, and opens one straight into an
 * InfraredImage through the test access. Opening runs in a fixed order: path, library file, raw
 * frame, start of measuring, parameters, and the hold last. Once the library has been asked to
 * open the file, each refusal closes it again before returning false.
 */
#include "RadiometricTestPicture.h"

#include "Common/PictureFiles/PictureFileKind.h"
#include "Common/PictureModel/StillFileGuard.h"

#include "InfraredImageTestAccess.h"

#include "OvFileAnalysis.h"

#include "calorix/common/ParamBlockWords.h"
#include "calorix/testsupport/JpegFixtures.h"

#include <gtest/gtest.h>

#include <cstring>

namespace calorix::picturetest {

QString writeRadiometricPicture(const testsupport::TempDir& dir, const std::string& name,
                                const RadiometricPictureRecipe& recipe)
{
    const std::string path = dir.writeFile(name, testsupport::makeBaselineJpeg(8, 8));
    FileImageParamInfo image{};
    std::memcpy(image.fields.model, "QXa-05", 6);
    MeasureParamInfo measure{};
    measure.words[BlockWord::Width] = recipe.width;
    measure.words[BlockWord::Height] = recipe.height;
    measure.words[BlockWord::Emissivity] = recipe.emissivityPercent;
    measure.words[BlockWord::Humidity] = recipe.humidityPercent;
    measure.words[BlockWord::Distance] = recipe.distanceDecimetres;
    measure.words[BlockWord::Reflected] = recipe.reflectedTenths;
    measure.words[BlockWord::CurveStartValue] = -401;
    measure.words[BlockWord::GainCoefficient] = 78;
    // 2000 entries rising by one from -400 to 1599, so no value occurs twice.
    std::vector<int16_t> curve;
    for (int i = 0; i < 2000; ++i)
        curve.push_back(int16_t(-400 + i));
    ExifSaveInfo exif{};
    exif.orientation = -1;
    exif.altitudeRef = -1;
    const int result = saveFileWithExifAndMeasureInfo(path.c_str(), &exif, &image, &measure, curve.data(),
                                                      int(curve.size()), recipe.y16.data(), int(recipe.y16.size()),
                                                      nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0);
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value; the
    // caller has to check for the empty path.
    EXPECT_EQ(result, FileResultOk);
    return result == FileResultOk ? QString::fromStdString(path) : QString();
}

bool openRadiometricPicture(InfraredImage& image, const QString& path)
{
    if (!image.setFilePath(path))
        return false;
    StillFileScope scope(image.getImageId());
    FileParamInfo info{};
    int count = 0;
    // The parameters are asked for only once the file has opened as radiometric, since || stops at
    // the first refusal.
    if (scope.openFile(path) != FileOpenRadiometric || getFileParamInfo(&info) != FileResultOk) {
        scope.closeFile();
        return false;
    }
    const int16_t* y16 = getFileY16Info(&count);
    // From here on a refusal leaves the image already opened at the file's size, so a caller must
    // not go on with it after false.
    InfraredImageTestAccess::open(image, PictureFileKindRadiometricJpeg, info.width, info.height);
    // The frame must fill the picture exactly (3 x 2 needs 6 values). It is checked before it is
    // copied, and measuring starts only after the copy succeeded.
    if (!y16 || count != info.width * info.height || !InfraredImageTestAccess::y16(image).assign(y16, count) ||
        startMeasure() != FileResultOk) {
        scope.closeFile();
        return false;
    }
    // The values are copied unscaled: both sides count in the same units.
    IMAGE_MEASURE_PARAM& measure = InfraredImageTestAccess::parameters(image).measure;
    measure.emissivityPercent = info.emissivity;
    measure.distanceDecimetres = info.distance;
    measure.humidityPercent = info.humidity;
    measure.reflectedTenths = info.reflectedTemperature;
    measure.ambientTenths = info.ambientTemperature;
    InfraredImageTestAccess::setHeldFileParamInfo(image, info);
    // Last, when nothing can fail any more, so a refused picture never takes the hold.
    scope.takeHold();
    return true;
}

} // namespace calorix::picturetest
