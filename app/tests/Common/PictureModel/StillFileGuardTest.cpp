/*
 * Exercises the sharing of the measurement library's single open file among several pictures and
 * static reads. A StillFileScope is made with an owner's id, and useStillFile then makes the
 * library hold that picture's file, reopening it with the picture's own parameters and raw frame
 * if another owner has used the slot since. The tests look at the library's global state directly,
 * through libraryParameters and libraryFrame, and do so while a scope is alive. An emissivity of
 * -1 there means that no file is held.
 */
#include "Common/PictureModel/StillFileGuard.h"
#include "Common/PictureFiles/PictureFileKind.h"
#include "Common/PictureModel/InfraredImage.h"

#include "InfraredImageTestAccess.h"
#include "RadiometricTestPicture.h"

#include "OvFileAnalysis.h"

#include "calorix/testsupport/JpegFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

using Access = InfraredImageTestAccess;

constexpr int kWidth = 3;
constexpr int kHeight = 2;

// A radiometric JPEG of the file library's writer with the given emissivity (hundredths) and a raw
// frame rising from firstRaw.
QString writeRadiometricPicture(const calorix::testsupport::TempDir& dir, const std::string& name, int emissivity,
                                int firstRaw)
{
    // The frame has six pixels in steps of 50, so firstRaw 400 gives 400, 450, 500, 550, 600 and
    // 650. Different values per pixel let a changed order show up in the temperatures.
    calorix::picturetest::RadiometricPictureRecipe recipe;
    recipe.width = kWidth;
    recipe.height = kHeight;
    recipe.emissivityPercent = emissivity;
    for (int pixel = 0; pixel < kWidth * kHeight; ++pixel)
        recipe.y16.push_back(int16_t(firstRaw + pixel * 50));
    return calorix::picturetest::writeRadiometricPicture(dir, name, recipe);
}

// What the radiometric JPEG reader leaves behind, as far as the guard is concerned.
bool readPicture(InfraredImage& image, const QString& path)
{
    return calorix::picturetest::openRadiometricPicture(image, path);
}

// The parameter record the library holds now; emissivity -1 when it holds none.
FileParamInfo libraryParameters()
{
    FileParamInfo info{};
    // The fixtures use emissivities from 60 to 99 and one test sets 50, so -1 cannot be mistaken
    // for a real record.
    if (getFileParamInfo(&info) != FileResultOk)
        info.emissivity = -1;
    return info;
}

// Copies the library's raw frame out, so the result can be compared as a value; a null frame gives
// an empty vector.
std::vector<int16_t> libraryFrame()
{
    int count = 0;
    const int16_t* y16 = getFileY16Info(&count);
    return y16 ? std::vector<int16_t>(y16, y16 + count) : std::vector<int16_t>();
}

TEST(StillFileGuard, PicturesTakeTheSlotBackWithTheirOwnState)
{
    calorix::testsupport::TempDir dir;
    const QString pathA = writeRadiometricPicture(dir, "IRI_A.jpg", 95, 400);
    const QString pathB = writeRadiometricPicture(dir, "IRI_B.jpg", 90, 1400);
    InfraredImage a;
    ASSERT_TRUE(readPicture(a, pathA));

    // A changes its emissivity and raw frame, as a setter and a transform do.
    float fileTemperature = 0;
    float changedTemperature = 0;
    std::vector<int16_t> changedFrame;
    {
        StillFileScope scope(a.getImageId());
        ASSERT_TRUE(Access::useStillFile(a, scope)) << "A holds its file already";
        fileTemperature = getPointTemperature(1, 1);
        // The change is made in the picture's held record and then handed to the library, so both
        // agree before the slot is lost. The later reopen can restore 50 only from what the
        // picture holds, as the file still says 95.
        FileParamInfo* held = Access::heldFileParamInfo(a);
        held->emissivity = 50;
        ASSERT_EQ(setFileParamInfo(held), FileResultOk);
        qint16* frame = Access::y16(a).data();
        // Working in place, the second half reads values already replaced: 400 to 650 becomes 657,
        // 607, 557, 564, 614, 664, not a plain mirror image. That is why the expected frame is
        // copied from the result.
        for (int pixel = 0; pixel < kWidth * kHeight; ++pixel)
            frame[pixel] = qint16(frame[kWidth * kHeight - 1 - pixel] + 7);
        changedFrame.assign(frame, frame + kWidth * kHeight);
        ASSERT_EQ(setFileY16Info(frame, kWidth * kHeight), FileResultOk);
        changedTemperature = getPointTemperature(1, 1);
    }
    ASSERT_NE(changedTemperature, fileTemperature);

    // A worker reads B's parameters while A is open.
    InfraredImage b;
    // B gets only a path here and is not opened, so the worker's read goes through the scope
    // alone.
    ASSERT_TRUE(b.setFilePath(pathB));
    int staticEmissivity = 0;
    std::thread worker([&] {
        StillFileScope scope(b.getImageId());
        if (scope.openFile(pathB) == FileOpenRadiometric)
            staticEmissivity = libraryParameters().emissivity;
        scope.closeFile();
    });
    // The join comes before the check, so staticEmissivity is read after the worker has finished
    // writing it.
    worker.join();
    EXPECT_EQ(staticEmissivity, 90) << "the static read of B succeeds";

    // A's next use reopens its file with A's changed state.
    {
        StillFileScope scope(a.getImageId());
        // The worker's read took the slot from A, so the scope starts without A's file and
        // useStillFile has to reopen it.
        EXPECT_FALSE(scope.holdsFile());
        ASSERT_TRUE(Access::useStillFile(a, scope));
        EXPECT_TRUE(scope.holdsFile());
        EXPECT_EQ(libraryParameters().emissivity, 50);
        EXPECT_EQ(libraryFrame(), changedFrame);
        EXPECT_EQ(getPointTemperature(1, 1), changedTemperature);
    }

    // Closing B, which does not hold the file, leaves A's file open.
    Access::open(b, PictureFileKindRadiometricJpeg, kWidth, kHeight);
    b.closeImage();
    {
        StillFileScope scope(a.getImageId());
        EXPECT_TRUE(scope.holdsFile());
        EXPECT_EQ(libraryParameters().emissivity, 50);
    }

    a.closeImage();
    EXPECT_EQ(Access::heldFileParamInfo(a), nullptr);
    // B's id serves as a bystander here: the scope asks for no file and just looks at what the
    // library holds.
    StillFileScope scope(b.getImageId());
    EXPECT_EQ(libraryParameters().emissivity, -1) << "closing A released the file";
}

TEST(StillFileGuard, AFailedReopenLeavesNothingOpen)
{
    calorix::testsupport::TempDir dir;
    const QString path = writeRadiometricPicture(dir, "IRI_C.jpg", 95, 400);
    InfraredImage picture;
    ASSERT_TRUE(readPicture(picture, path));
    {
        // Another owner opens and closes the file, which pushes the picture out of the slot and
        // forces its next use to reopen.
        StillFileScope scope(QStringLiteral("{a static read}"));
        scope.openFile(path);
        scope.closeFile();
    }

    // The file on disk turned into a plain picture: the picture cannot take the slot back.
    dir.writeFile("IRI_C.jpg", calorix::testsupport::makeBaselineJpeg(8, 8));
    {
        StillFileScope scope(picture.getImageId());
        // The reopen finds a JPEG without radiometric data. It must fail and also leave no
        // half-opened file behind, or the next measurement would use the wrong one.
        EXPECT_FALSE(Access::useStillFile(picture, scope));
        EXPECT_FALSE(scope.holdsFile());
        EXPECT_EQ(libraryParameters().emissivity, -1);
    }

    // A picture that was never read has no state to install.
    InfraredImage unread;
    // Setting the path reads nothing, so although the file on disk is good, there are no
    // parameters or raw frame to hand to the library.
    ASSERT_TRUE(unread.setFilePath(writeRadiometricPicture(dir, "IRI_D.jpg", 95, 400)));
    StillFileScope scope(unread.getImageId());
    EXPECT_FALSE(Access::useStillFile(unread, scope));
    EXPECT_EQ(libraryParameters().emissivity, -1);
}

TEST(StillFileGuard, APictureDyingOnAWorkerReleasesItsFile)
{
    calorix::testsupport::TempDir dir;
    const QString path = writeRadiometricPicture(dir, "IRI_E.jpg", 95, 400);
    bool read = false;
    std::thread worker([&] {
        // The picture is destroyed at the end of the lambda with no closeImage call, so its
        // destructor must release the file, and on the worker's thread.
        InfraredImage picture;
        read = readPicture(picture, path);
    });
    worker.join();
    ASSERT_TRUE(read);
    StillFileScope scope(QStringLiteral("{observer}"));
    EXPECT_EQ(libraryParameters().emissivity, -1);
}

TEST(StillFileGuard, ConcurrentScopesEachMeasureTheirOwnPicture)
{
    // Pictures on several threads use the one slot in turn, with static reads in between; each
    // scope must find its own picture's parameters and temperatures.
    calorix::testsupport::TempDir dir;
    constexpr int kPictures = 3;
    std::vector<std::unique_ptr<InfraredImage>> pictures;
    std::vector<float> expected;
    for (int index = 0; index < kPictures; ++index) {
        pictures.push_back(std::make_unique<InfraredImage>());
        // Emissivities 60, 70 and 80 and first raw values 500, 800 and 1100 keep the pictures
        // apart, so a scope that finds another's state is noticed.
        const QString path =
            writeRadiometricPicture(dir, "IRI_" + std::to_string(index) + ".jpg", 60 + index * 10, 500 + index * 300);
        ASSERT_TRUE(readPicture(*pictures.back(), path));
        StillFileScope scope(pictures.back()->getImageId());
        ASSERT_TRUE(Access::useStillFile(*pictures.back(), scope));
        expected.push_back(getPointTemperature(2, 1));
    }
    const QString other = writeRadiometricPicture(dir, "IRI_other.jpg", 99, 900);

    // Atomic because four threads count into it; the threads only count, and the one expectation
    // runs after they are joined.
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int index = 0; index < kPictures; ++index) {
        threads.emplace_back([&, index] {
            InfraredImage& picture = *pictures[size_t(index)];
            for (int round = 0; round < 100; ++round) {
                StillFileScope scope(picture.getImageId());
                // The checks run in order, so the library is not asked for values when the picture
                // could not get its file back.
                if (!Access::useStillFile(picture, scope) || libraryParameters().emissivity != 60 + index * 10 ||
                    getPointTemperature(2, 1) != expected[size_t(index)])
                    ++mismatches;
            }
        });
    }
    // The static reader keeps taking the slot with a fourth file, so the pictures have to reopen
    // theirs again and again.
    threads.emplace_back([&] {
        for (int round = 0; round < 100; ++round) {
            StillFileScope scope(QStringLiteral("{static reader}"));
            if (scope.openFile(other) != FileOpenRadiometric || libraryParameters().emissivity != 99)
                ++mismatches;
            scope.closeFile();
        }
    });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(mismatches.load(), 0);
    // Destroying the pictures releases whatever file one of them still holds; the threads that use
    // them are already joined.
    pictures.clear();
    StillFileScope scope(QStringLiteral("{observer}"));
    EXPECT_EQ(libraryParameters().emissivity, -1) << "whoever held it last released it";
}

} // namespace
