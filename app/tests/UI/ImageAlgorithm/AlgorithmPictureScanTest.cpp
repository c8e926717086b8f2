#include "UI/ImageAlgorithm/AlgorithmPictureScan.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"

#include "AlgorithmTestSupport.h"
#include "StallingFileReads.h"

#include "Common/UserFiles/ReadThrough.h"
#include "Common/UserFiles/UserFileRoom.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace calorix::algorithmtest;
using calorix::apptest::StallingFileReads;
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
    QStringList made;
    {
        // A disk that holds a read after a few pictures, so the scan cannot run to the end before the
        // window has seen the third one; only the Cancel frees it.
        StallingFileReads disk(StallingFileReads::StallClock::StandsStill, false, 60);
        scan.start(many, QSize(20, 20));
        ASSERT_TRUE(finished.wait(60000));
        EXPECT_TRUE(finished.at(0).at(1).toBool());
        made = pathsOf(finishedPictures(finished));
    }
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
    // The dropped and cancelled scans' jobs give up by themselves, the picture in hand at most.
    EXPECT_TRUE(QTest::qWaitFor([] { return userfileroom::runningJobs() == 0; }, 60000));
}

TEST(AlgorithmPictureScan, ADiskThatStopsAnsweringNeverHoldsTheScanItsCancelOrItsEnd)
{
    TempDir dir;
    const QStringList pictures = writeAlgorithmPictures(dir, 3, "s", 24, 18);
    // How many reads one picture takes, so that the disk can stop answering at the second.
    int readsOfOne = 0;
    {
        StallingFileReads counting(StallingFileReads::StallClock::StandsStill, false, 1 << 30);
        AlgorithmPictureScan scan;
        QSignalSpy finished(&scan, &AlgorithmPictureScan::sigFinished);
        scan.start(pictures.mid(0, 1), QSize(20, 20));
        ASSERT_TRUE(finished.wait(20000));
        ASSERT_EQ(pathsOf(finishedPictures(finished)), pictures.mid(0, 1));
        readsOfOne = counting.reads();
    }

    {
        // The stall limit gives up on the second picture; the third, on the same disk, is not tried.
        StallingFileReads disk(StallingFileReads::StallClock::PassesTheLimit, false, readsOfOne);
        AlgorithmPictureScan scan;
        QSignalSpy progress(&scan, &AlgorithmPictureScan::sigProgress);
        QSignalSpy finished(&scan, &AlgorithmPictureScan::sigFinished);
        scan.start(pictures, QSize(20, 20));
        ASSERT_TRUE(finished.wait(20000));
        EXPECT_FALSE(finished.at(0).at(1).toBool());
        EXPECT_EQ(pathsOf(finishedPictures(finished)), pictures.mid(0, 1));
        ASSERT_FALSE(progress.isEmpty());
        EXPECT_EQ(progress.last().at(0).toInt(), 2);
        EXPECT_EQ(progress.last().at(1).toInt(), 3);
    }

    // With a limit that never passes, a read blocked in the kernel: the user's Cancel ends the scan at once
    // with what it made, and a scan destroyed meanwhile does not wait for its read either (it would
    // never return here: the disk answers only once it is gone).
    StallingFileReads disk(StallingFileReads::StallClock::StandsStill, false, readsOfOne);
    AlgorithmPictureScan scan;
    QSignalSpy progress(&scan, &AlgorithmPictureScan::sigProgress);
    QSignalSpy finished(&scan, &AlgorithmPictureScan::sigFinished);
    scan.start(pictures, QSize(20, 20));
    ASSERT_TRUE(disk.waitUntilBlocked());
    ASSERT_TRUE(progress.count() > 0 || progress.wait(20000))
        << "the first picture is handed on while the second waits";
    scan.cancel();
    ASSERT_EQ(finished.size(), 1);
    EXPECT_TRUE(finished.at(0).at(1).toBool());
    EXPECT_EQ(pathsOf(finishedPictures(finished)), pictures.mid(0, 1));
    EXPECT_FALSE(scan.isRunning());

    auto destroyed = std::make_unique<AlgorithmPictureScan>();
    QSignalSpy destroyedFinished(destroyed.get(), &AlgorithmPictureScan::sigFinished);
    destroyed->start(pictures.mid(1), QSize(20, 20));
    destroyed.reset();
    EXPECT_TRUE(disk.isBlocked());
    QCoreApplication::processEvents();
    EXPECT_TRUE(QTest::qWaitFor([] { return userfileroom::runningJobs() == 0; }, 20000))
        << "the jobs left behind give up without the disk";
}

} // namespace
