#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "UI/ImageAlgorithm/AlgorithmPictureScan.h"

#include "AlgorithmTestSupport.h"

#include <QDir>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace calorix::algorithmtest;
using calorix::testsupport::TempDir;

namespace {

QList<ScannedPicture> finishedPictures(const QSignalSpy& finished, int index = 0)
{
    return finished.at(index).at(0).value<QList<ScannedPicture>>();
}

QStringList pathsOf(const QList<ScannedPicture>& pictures)
{
    QStringList paths;
    for (const ScannedPicture& picture : pictures)
        paths << picture.path;
    return paths;
}

TEST(AlgorithmPictureScan, RendersThePicturesThatOpenInOrderWithFittedIcons)
{
    TempDir dir;
    const QString wide = writeAlgorithmPicture(dir, "IRI_wide.jpg", 40, 20);
    const QString tall = writeAlgorithmPicture(dir, "IRI_tall.jpg", 12, 30);
    const QString broken = QString::fromStdString(dir.writeFile("IRI_broken.jpg", "not a picture"));
    const QString missing = QString::fromStdString(dir.filePath("IRI_missing.jpg"));

    AlgorithmPictureScan scan;
    QSignalSpy progress(&scan, &AlgorithmPictureScan::sigProgress);
    QSignalSpy finished(&scan, &AlgorithmPictureScan::sigFinished);
    scan.start({wide, broken, missing, QStringLiteral("/"), tall}, QSize(118, 90));
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_FALSE(finished.at(0).at(1).toBool());
    const QList<ScannedPicture> pictures = finishedPictures(finished);
    EXPECT_EQ(pathsOf(pictures), QStringList({wide, tall}));
    ASSERT_EQ(pictures.size(), 2);
    EXPECT_EQ(pictures.at(0).rendering.size(), QSize(40, 20));
    EXPECT_EQ(pictures.at(0).icon.size(), QSize(118, 59));
    EXPECT_EQ(pictures.at(1).icon.size(), QSize(36, 90));
    // The display buffer's blue, green, red bytes come out as the picture's own colours.
    InfraredImage reference;
    ASSERT_TRUE(reference.setFilePath(wide) && reference.openImage());
    EXPECT_EQ(pictures.at(0).rendering.convertToFormat(QImage::Format_RGB32),
              reference.getIrImage().convertToFormat(QImage::Format_RGB32));
    QCoreApplication::processEvents();
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.last().at(0).toInt(), 5);
    EXPECT_EQ(progress.last().at(1).toInt(), 5);

    EXPECT_TRUE(AlgorithmPictureScan::fitIcon(QImage(), QSize(20, 20)).isNull());
    EXPECT_EQ(AlgorithmPictureScan::fitIcon(pictures.at(0).rendering, QSize(20, 20)).size(), QSize(20, 10));
}

TEST(AlgorithmPictureScan, APictureOpenOnAPageIsListedAndStaysOpen)
{
    TempDir dir;
    const QString path = writeAlgorithmPicture(dir, "IRI_open.jpg");
    InfraredImage* onPage = ImageManagement::instance()->getImage(path);
    ASSERT_TRUE(onPage->openImage());

    AlgorithmPictureScan scan;
    QSignalSpy finished(&scan, &AlgorithmPictureScan::sigFinished);
    scan.start({path}, QSize(20, 20));
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_EQ(pathsOf(finishedPictures(finished)), QStringList({path}));
    EXPECT_TRUE(onPage->isOpened());
    EXPECT_EQ(ImageManagement::instance()->getImage(path), onPage);
    onPage->closeImage();
    ImageManagement::instance()->removeImage(path);
}

TEST(AlgorithmPictureScan, CancelStopsBetweenPicturesAndANewScanDropsTheOldOne)
{
    TempDir dir;
    const QStringList many = writeAlgorithmPictures(dir, 100, "c", 24, 18);
    AlgorithmPictureScan scan;
    QSignalSpy finished(&scan, &AlgorithmPictureScan::sigFinished);
    // Cancel once the third picture was looked at.
    QObject::connect(&scan, &AlgorithmPictureScan::sigProgress, &scan, [&scan](int done, int) {
        if (done == 3)
            scan.cancel();
    });
    scan.start(many, QSize(20, 20));
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_TRUE(finished.at(0).at(1).toBool());
    const QStringList made = pathsOf(finishedPictures(finished));
    EXPECT_GE(made.size(), 3);
    EXPECT_LT(made.size(), 100);
    EXPECT_EQ(made, many.mid(0, made.size())) << "what was made so far, in order";

    // A scan replaced by a newer one never reports.
    QObject::disconnect(&scan, &AlgorithmPictureScan::sigProgress, &scan, nullptr);
    finished.clear();
    scan.start(many, QSize(20, 20));
    scan.start(many.mid(0, 2), QSize(20, 20));
    ASSERT_TRUE(finished.wait(20000));
    QCoreApplication::processEvents();
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(pathsOf(finishedPictures(finished)), many.mid(0, 2));
}

TEST(AlgorithmPictureScan, DestroyingTheScanMidwayWaitsForItsWorker)
{
    TempDir dir;
    const QStringList many = writeAlgorithmPictures(dir, 100, "d", 24, 18);
    auto scan = std::make_unique<AlgorithmPictureScan>();
    QSignalSpy progress(scan.get(), &AlgorithmPictureScan::sigProgress);
    scan->start(many, QSize(118, 90));
    ASSERT_TRUE(progress.wait(20000));
    scan.reset();
    // Posted reports of the dead scan go nowhere.
    QCoreApplication::processEvents();
    SUCCEED();
}

} // namespace
