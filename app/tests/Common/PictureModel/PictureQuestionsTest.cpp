// What the pages ask of a picture, answered by its kind, and the picture as a 16-bit frame: one
// table over the kinds, each picture written by the fixtures' own writers.
#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureFiles/PictureFileKind.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/PictureModel/StillFileGuard.h"
#include "Common/PictureModel/VisiblePicture.h"

#include "MadeUpPictureKind.h"
#include "ProtobufPictureTestSupport.h"

#include "calorix/testsupport/GridPictureFixtures.h"
#include "calorix/testsupport/RadiometricJpegFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <QColor>
#include <QJsonObject>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using calorix::picturetest::plainModuleModel;
using calorix::picturetest::ProtobufPictureFolder;
using calorix::testsupport::GridPictureRecipe;
using calorix::testsupport::gridTemperatures;
using calorix::testsupport::makeOrvelMessage;
using calorix::testsupport::OrvelPictureRecipe;
using calorix::testsupport::radiometricJpegRecipe;

// A conversion no caller uses, so a test sees that the caller's conversion is the one applied.
int16_t tenthsRounded(float celsius)
{
    return int16_t(std::lround(celsius * 10.0f));
}

// Where the writers put their pictures.
struct PictureFolders {
    ProtobufPictureFolder files;
    calorix::testsupport::TempDir still;
};

// Writes a picture of one kind with fusion type fusionType (where the kind keeps one) at name;
// expected receives the 16-bit frame the file stores (raw values), or its temperatures through
// tenthsRounded for the kinds that store temperatures.
using PictureWriter = QString (*)(const PictureFolders& folders, int fusionType, const QString& name,
                                  std::vector<int16_t>* expected);

QString writeProtobuf(const PictureFolders& folders, int fusionType, const QString& name,
                      std::vector<int16_t>* expected)
{
    OrvelPictureRecipe recipe;
    recipe.deviceName = plainModuleModel();
    OrvelProto::OrvelIrImageData message = makeOrvelMessage(recipe);
    message.mutable_imagebaseinfo()->set_fusiontype(fusionType);
    const std::string& stored = message.imagemeasuredata().bufferarray();
    expected->resize(stored.size() / 2);
    qFromLittleEndian<qint16>(stored.data(), qsizetype(expected->size()), expected->data());
    return folders.files.write(name, message);
}

QString writeGrid(const PictureFolders& folders, int fusionType, const QString& name, std::vector<int16_t>* expected)
{
    GridPictureRecipe recipe = calorix::testsupport::gridRecipeWithDocument(
        QJsonObject{{"measure_param", QJsonObject{{"fusion_type", fusionType}}}});
    expected->clear();
    for (float temperature : gridTemperatures(recipe))
        expected->push_back(tenthsRounded(temperature));
    return folders.files.write(name, calorix::testsupport::makeGridPicture(recipe));
}

QString writeRadiometricJpeg(const PictureFolders& folders, int fusionType, const QString& name,
                             std::vector<int16_t>* expected)
{
    auto recipe = radiometricJpegRecipe();
    recipe.image.fields.fusionType = fusionType;
    *expected = recipe.y16;
    return calorix::testsupport::writeRadiometricJpeg(folders.still, name.toStdString(), recipe);
}

QString writeRadiometricJpegWithGrid(const PictureFolders& folders, int fusionType, const QString& name,
                                     std::vector<int16_t>* expected)
{
    const QString path = writeRadiometricJpeg(folders, fusionType, name, expected);
    calorix::testsupport::appendGridBlock(path, GridPictureRecipe());
    return path;
}

// The made-up kind keeps no fusion type.
QString writeMadeUp(const PictureFolders& folders, int, const QString& name, std::vector<int16_t>* expected)
{
    const std::vector<float> temperatures = {-5.25f, 0.0f, 18.5f, 36.75f, 120.0f, 21.04f};
    expected->clear();
    for (float temperature : temperatures)
        expected->push_back(tenthsRounded(temperature));
    return folders.files.write(name, calorix::apptest::makeMadeUpPicture(3, 2, temperatures));
}

// What each kind answers, and the file kind it reports.
struct KindCase {
    const char* name;
    PictureWriter write;
    int fileType;
    bool storesTemperatures;
    bool givesRawFrame;
    bool storesFusedPicture;
    // The file keeps the fusion type it was written with (so 2 and 9 show a fused picture).
    bool keepsFusionType;
};

const KindCase kKinds[] = {
    {"protobuf", &writeProtobuf, PictureFileKindProtobuf, false, true, false, true},
    {"grid", &writeGrid, PictureFileKindGrid, true, false, true, true},
    {"radiometric JPEG", &writeRadiometricJpeg, PictureFileKindRadiometricJpeg, false, true, true, true},
    {"radiometric JPEG with a grid block", &writeRadiometricJpegWithGrid, PictureFileKindRadiometricJpeg, false, true,
     true, true},
    {"made up over the temperature base", &writeMadeUp, calorix::apptest::MadeUpPictureKind::kFileType, true, false,
     false, false},
};

class PictureQuestionsTest : public testing::Test {
protected:
    static void SetUpTestSuite() { LoadPaletteData::instance()->loadPalettes(); }
    void TearDown() override
    {
        StillFileScope scope(QStringLiteral("{teardown}"));
        scope.closeFile();
    }

    QString write(const KindCase& kind, int fusionType, const QString& name, std::vector<int16_t>* expected)
    {
        return kind.write(m_folders, fusionType, name, expected);
    }

    std::unique_ptr<InfraredImage> open(const QString& path)
    {
        auto image = std::make_unique<InfraredImage>();
        EXPECT_TRUE(image->setFilePath(path) && image->openImage()) << path.toStdString();
        return image;
    }

    calorix::apptest::ScopedMadeUpPictureKind m_madeUpKind;
    PictureFolders m_folders;
};

TEST_F(PictureQuestionsTest, EveryKindAnswersForItself)
{
    for (const KindCase& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        std::vector<int16_t> stored;
        const std::unique_ptr<InfraredImage> image = open(write(kind, 0, QStringLiteral("IRI_0001.jpg"), &stored));
        EXPECT_EQ(image->getFileType(), kind.fileType);
        EXPECT_EQ(image->storesTemperatures(), kind.storesTemperatures);
        EXPECT_EQ(image->givesRawFrame(), kind.givesRawFrame);
        EXPECT_FALSE(image->showsFusedPicture());
        // No visible picture, so nothing to fuse with.
        EXPECT_FALSE(image->canBeFused());

        // The frame is the file's own: raw values as stored, or the temperatures through the
        // caller's conversion.
        const std::optional<InfraredImage::Frame16> frame = image->frame16(&tenthsRounded);
        ASSERT_TRUE(frame.has_value());
        EXPECT_EQ(frame->width, image->getWidth());
        EXPECT_EQ(frame->height, image->getHeight());
        EXPECT_EQ(frame->isRaw, kind.givesRawFrame);
        EXPECT_EQ(frame->values, stored);

        // The answers stay with the closed picture; the frame does not.
        image->closeImage();
        EXPECT_EQ(image->storesTemperatures(), kind.storesTemperatures);
        EXPECT_EQ(image->givesRawFrame(), kind.givesRawFrame);
        EXPECT_FALSE(image->frame16(&tenthsRounded).has_value());
    }
}

TEST_F(PictureQuestionsTest, FusedPicturesAndPicturesThatCanBeFused)
{
    // A companion visible picture beside each file; fusion types 2 and 9 show a fused picture where
    // the file keeps them.
    for (const KindCase& kind : kKinds) {
        for (const int fusionType : {0, 1, 2, 9}) {
            SCOPED_TRACE(std::string(kind.name) + ", fusion type " + std::to_string(fusionType));
            const QString name = QStringLiteral("IRI_%1.jpg").arg(fusionType);
            std::vector<int16_t> stored;
            const QString path = write(kind, fusionType, name, &stored);
            QImage visible(16, 12, QImage::Format_RGB32);
            visible.fill(QColor(40, 90, 160));
            ASSERT_TRUE(visible.save(visibleCompanionPath(path), "JPEG"));
            const std::unique_ptr<InfraredImage> image = open(path);
            const bool isFusedType = fusionType == 2 || fusionType == 9;
            const bool isFused = isFusedType && kind.keepsFusionType;
            EXPECT_EQ(image->showsFusedPicture(), isFused);
            EXPECT_EQ(InfraredImage::isFusedPictureType(fusionType), isFusedType);
            EXPECT_EQ(image->canBeFused(), kind.storesFusedPicture && !isFused);
        }
    }
}

TEST_F(PictureQuestionsTest, KindsCompareAcrossPictures)
{
    std::vector<std::unique_ptr<InfraredImage>> pictures;
    for (const KindCase& kind : kKinds) {
        std::vector<int16_t> stored;
        pictures.push_back(open(write(kind, 0, QStringLiteral("IRI_%1.jpg").arg(pictures.size()), &stored)));
    }
    for (size_t first = 0; first < pictures.size(); ++first)
        for (size_t second = 0; second < pictures.size(); ++second)
            EXPECT_EQ(pictures[first]->isOfSameKindAs(*pictures[second]),
                      kKinds[first].fileType == kKinds[second].fileType)
                << kKinds[first].name << " / " << kKinds[second].name;
}

TEST_F(PictureQuestionsTest, NewPictureAnswersNoAndGivesNoFrame)
{
    InfraredImage image;
    EXPECT_FALSE(image.storesTemperatures());
    EXPECT_FALSE(image.givesRawFrame());
    EXPECT_FALSE(image.showsFusedPicture());
    EXPECT_FALSE(image.canBeFused());
    EXPECT_FALSE(image.frame16(&tenthsRounded).has_value());
}

TEST(PictureHundredthsFrameTest, EveryCellGoesThroughTheCallersConversion)
{
    const float temperatures[] = {-81.93f, 0.0f, 23.45f, 327.68f};
    const std::vector<int16_t> values = InfraredImage::hundredthsFrame(temperatures, 4, &tenthsRounded);
    EXPECT_EQ(values, (std::vector<int16_t>{-819, 0, 235, 3277}));
    EXPECT_TRUE(InfraredImage::hundredthsFrame(temperatures, 0, &tenthsRounded).empty());
}

} // namespace
