// A save made in memory, for the room of users' files to write, is the file a save writes, byte for
// byte, for every kind and every save: the user's saves (in place and fused, made in memory and
// written in the room) and the writers' own by path (as another file, with data: what the pages
// write to a staged copy); and making it touches no disk: nothing is written beside the target or at
// it.

#include "Common/PictureModel/InfraredImage.h"
#include "Common/PictureModel/PictureSnapshot.h"

#include "AppTestSupport.h"
#include "PictureSaves.h"

#include "calorix/testsupport/GridPictureFixtures.h"
#include "calorix/testsupport/OrvelPictureFixtures.h"
#include "calorix/testsupport/RadiometricJpegFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

using calorix::apptest::readFile;
using calorix::apptest::writeFile;
using calorix::picturetest::saveFused;
using calorix::picturetest::saveInPlace;

enum class Save { InPlace, AsNewFile, Fused, WithData };

struct KindCase {
    const char* name;
    std::function<QByteArray(const calorix::testsupport::TempDir&)> file;
    bool storesFused;
};

QByteArray radiometricJpegFile(const calorix::testsupport::TempDir& dir)
{
    calorix::testsupport::RadiometricJpegRecipe recipe = calorix::testsupport::radiometricJpegRecipe(8, 6);
    return readFile(calorix::testsupport::writeRadiometricJpeg(dir, "fixture.jpg", recipe));
}

QByteArray gridFile(const calorix::testsupport::TempDir&)
{
    calorix::testsupport::GridPictureRecipe recipe =
        calorix::testsupport::gridRecipeWithDocument(calorix::testsupport::sampleGridDocument());
    return calorix::testsupport::makeGridPicture(recipe);
}

QByteArray protobufFile(const calorix::testsupport::TempDir&)
{
    return calorix::testsupport::makeOrvelPictureFile();
}

// A picture of the page: opened from the room's snapshot of path, with a change of its front picture.
std::unique_ptr<InfraredImage> openedWithAChange(const QString& path)
{
    auto picture = std::make_unique<InfraredImage>();
    EXPECT_TRUE(picture->setFileSnapshot(path, PictureSnapshot::make(readFile(path))));
    EXPECT_TRUE(picture->openImage()) << picture->openFailure().toStdString();
    QImage annotated(picture->getWidth(), picture->getHeight(), QImage::Format_RGB32);
    annotated.fill(QColor(200, 40, 10));
    picture->setFusionImage(annotated);
    return picture;
}

QImage fusedPicture(const InfraredImage& picture)
{
    QImage fused(picture.getWidth(), picture.getHeight(), QImage::Format_RGB32);
    fused.fill(QColor(30, 140, 90));
    return fused;
}

// An algorithm page's result: half the picture's size, its raw values and temperatures.
struct Replacement {
    explicit Replacement(const InfraredImage& source)
        : width(std::max(1, source.getWidth() / 2)), height(std::max(1, source.getHeight() / 2)),
          y16(size_t(width) * height), temperatures(size_t(width) * height),
          picture(width, height, QImage::Format_RGB32)
    {
        for (size_t index = 0; index < y16.size(); ++index) {
            y16[index] = qint16(3000 + index % 500);
            temperatures[index] = 21.5f + float(index % 37) * 0.25f;
        }
        picture.fill(QColor(90, 90, 200));
    }
    int width;
    int height;
    std::vector<qint16> y16;
    std::vector<float> temperatures;
    QImage picture;
};

TEST(SavesMadeInMemory, AreTheFilesTheWritersWriteByteForByte)
{
    const KindCase kinds[] = {
        {"radiometric JPEG", radiometricJpegFile, true}, {"grid", gridFile, true}, {"protobuf", protobufFile, false}};
    for (const KindCase& kind : kinds) {
        for (const Save save : {Save::InPlace, Save::AsNewFile, Save::Fused, Save::WithData}) {
            if (save == Save::Fused && !kind.storesFused)
                continue;
            SCOPED_TRACE(testing::Message() << kind.name << ", save " << int(save));
            calorix::testsupport::TempDir dir;
            const QString folder = QString::fromStdString(dir.path());
            const QByteArray original = kind.file(dir);
            ASSERT_FALSE(original.isEmpty());
            const QString written = folder + QStringLiteral("/IRI_written.jpg");
            const QString made = folder + QStringLiteral("/IRI_made.jpg");
            writeFile(written, original);
            writeFile(made, original);
            const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden);

            // The file a save writes: the user's saves through the room, the others by the writers
            // themselves.
            std::unique_ptr<InfraredImage> writer = openedWithAChange(written);
            const QString writtenTarget =
                save == Save::InPlace ? written : folder + QStringLiteral("/written_copy.jpg");
            switch (save) {
            case Save::InPlace:
                ASSERT_TRUE(saveInPlace(*writer));
                break;
            case Save::AsNewFile:
                ASSERT_TRUE(writer->saveImageAs(writtenTarget));
                break;
            case Save::Fused:
                ASSERT_TRUE(saveFused(*writer, fusedPicture(*writer), writtenTarget));
                break;
            case Save::WithData: {
                const Replacement data(*writer);
                ASSERT_TRUE(writer->saveImageAsWithData(writtenTarget, data.width, data.height, data.y16.data(),
                                                        data.temperatures.data(), data.picture));
                break;
            }
            }
            writer->closeImage();
            const QByteArray expected = readFile(writtenTarget);
            ASSERT_NE(expected, original);

            // The same save made in memory.
            std::unique_ptr<InfraredImage> maker = openedWithAChange(made);
            const QString madeTarget = save == Save::InPlace ? made : folder + QStringLiteral("/made_copy.jpg");
            std::optional<InfraredImage::MadeFile> file;
            switch (save) {
            case Save::InPlace:
                file = maker->makeSavedFile();
                break;
            case Save::AsNewFile:
                file = maker->makeSavedFileAs(madeTarget);
                break;
            case Save::Fused:
                file = maker->makeFusionFile(fusedPicture(*maker), madeTarget);
                break;
            case Save::WithData: {
                const Replacement data(*maker);
                file = maker->makeSavedFileAsWithData(madeTarget, data.width, data.height, data.y16.data(),
                                                      data.temperatures.data(), data.picture);
                break;
            }
            }
            ASSERT_TRUE(file.has_value());
            EXPECT_EQ(file->target, madeTarget);
            EXPECT_TRUE(file->bytes == expected)
                << "made " << file->bytes.size() << " bytes, written " << expected.size();
            // Nothing of the made save reached the disk: the file as it was, no other file.
            EXPECT_EQ(readFile(made), original);
            QStringList now = QDir(folder).entryList(QDir::Files | QDir::Hidden);
            now.removeAll(QStringLiteral("written_copy.jpg"));
            EXPECT_EQ(now, before);
            // What the picture reads changes only once the file was written.
            EXPECT_EQ(maker->fileSnapshot()->bytes(), original);
            maker->takeWrittenFile(*file);
            if (save == Save::InPlace)
                EXPECT_EQ(maker->fileSnapshot()->bytes(), expected);
            else
                EXPECT_EQ(maker->fileSnapshot()->bytes(), original);
            maker->closeImage();
        }
    }
}

// Save as: the file written becomes the picture's own, and what the picture reads, without a look at
// the disk (the target need not exist for it).
TEST(SavesMadeInMemory, ASaveAsWrittenBecomesThePicturesFileAndSnapshot)
{
    calorix::testsupport::TempDir dir;
    const QString path = QString::fromStdString(dir.filePath("IRI_own.jpg"));
    writeFile(path, gridFile(dir));
    std::unique_ptr<InfraredImage> picture = openedWithAChange(path);
    const QString target = QString::fromStdString(dir.filePath("nowhere/IRI_copy.jpg"));
    const std::optional<InfraredImage::MadeFile> file = picture->makeSavedFileAs(target);
    ASSERT_TRUE(file.has_value());

    picture->takeWrittenFileAsOwn(*file);

    EXPECT_EQ(picture->getFilePath(), target);
    ASSERT_NE(picture->fileSnapshot(), nullptr);
    EXPECT_EQ(picture->fileSnapshot()->bytes(), file->bytes);
    picture->closeImage();
    ASSERT_TRUE(picture->openImage()) << picture->openFailure().toStdString();
}

} // namespace
