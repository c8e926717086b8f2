/*
 * Checks how a picture behaves while new, open and closed, mostly without reading a real file.
 * openPicture sets a path and then fills buffers, parameters and objects through the test access
 * class, so a test knows each value it later expects. From there the tests look at getters and
 * setters, at what a close drops or keeps, and at saves that must be refused. The buffer class
 * underneath has a test of its own, and the last test runs a picture's whole life on another
 * thread.
 */
#include "Common/PictureModel/InfraredImage.h"
#include "Common/PictureFiles/PictureFileKind.h"
#include "Common/PictureModel/PictureBuffer.h"

#include "AppTestSupport.h"
#include "InfraredImageTestAccess.h"
#include "PictureSaves.h"

#include "calorix/testsupport/TempDir.h"

#include <QColor>
#include <QDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

namespace {

using calorix::apptest::MessageCapture;
using calorix::apptest::readFile;
using calorix::apptest::writeFile;
using calorix::picturetest::saveFused;
using calorix::picturetest::saveInPlace;
using Access = InfraredImageTestAccess;

class InfraredImageTest : public testing::Test {
protected:
    // A file of any content at name in the test folder.
    QString makeFile(const char* name, const QByteArray& bytes = QByteArray(64, 'p'))
    {
        const QString path = m_folder + QLatin1Char('/') + QLatin1String(name);
        writeFile(path, bytes);
        return path;
    }

    // An open picture of kind at a file of its own, with some data, objects and statistics.
    void openPicture(InfraredImage& image, int kind)
    {
        // The file holds filler bytes and no picture; only its path and unchanged contents matter.
        // A failure here leaves this helper, not the test that called it.
        ASSERT_TRUE(image.setFilePath(makeFile("IRI_0001.jpg")));
        // Comes before the loop, which writes 4 x 3 = 12 values into buffers that must already
        // have that size.
        Access::open(image, kind, 4, 3);
        for (int pixel = 0; pixel < 12; ++pixel) {
            // Raw values run from 1000 to 1011 and temperatures from 20 to 31, so each pixel can
            // be told from its neighbours.
            Access::y16(image).data()[pixel] = qint16(1000 + pixel);
            Access::temperatures(image).data()[pixel] = 20.0f + pixel;
        }
        Access::parameters(image).measure.emissivityPercent = 95;
        Access::parameters(image).mark.paletteIndex = 3;
        // A single object under key 7 lets tests tell an update of a known key from one of an
        // unknown key.
        Access::analysers(image).insert(7, Analyser_T{});
        Access::measureTempParam(image).maxTemperature = 31.0f;
        Access::setIsoAverages(image, 25.5f, -3.0f);
        Access::audio(image).assign("voice", 5);
        // 8 x 6, unlike the 4 x 3 grid, so that the visible picture cannot be mistaken for the
        // infrared one.
        Access::setVisibleImage(image, QImage(8, 6, QImage::Format_RGB32));
        image.setFusionImage(QImage(4, 3, QImage::Format_RGB32));
        Access::moduleState(image).enlarged = true;
    }

    calorix::testsupport::TempDir m_temporary;
    // Built from m_temporary and therefore declared after it.
    const QString m_folder = QString::fromStdString(m_temporary.path());
};

TEST_F(InfraredImageTest, NewPictureIsEmptyAndNotOpen)
{
    InfraredImage image;
    EXPECT_TRUE(image.getImageId().startsWith(QLatin1Char('{')));
    // The id belongs to the object and not to its content: two empty pictures already differ.
    EXPECT_NE(image.getImageId(), InfraredImage().getImageId());
    EXPECT_FALSE(image.isOpened());
    EXPECT_TRUE(image.getFilePath().isEmpty());
    EXPECT_EQ(image.getImageParameters(), IMAGE_PARAMETERS());
    EXPECT_TRUE(image.getAnalysers().isEmpty());
    EXPECT_FALSE(image.openImage()) << "no path";
    EXPECT_FALSE(image.openImageStaticParam());
}

TEST_F(InfraredImageTest, APathIsTakenWithoutAskingTheDiskAndOnlyAnEmptyOneIsRefused)
{
    InfraredImage image;
    const QString first = makeFile("IRI_0001.jpg");
    ASSERT_TRUE(image.setFilePath(first));
    // Starts after the first path was accepted and covers both the refused empty path and the path
    // without a file, neither of which may warn.
    MessageCapture capture;
    EXPECT_FALSE(image.setFilePath(QString()));
    EXPECT_EQ(image.getFilePath(), first);
    // Whether a file is there is its read's answer.
    const QString missing = m_folder + QStringLiteral("/IRI_0002.jpg");
    EXPECT_TRUE(image.setFilePath(missing));
    EXPECT_EQ(image.getFilePath(), missing);
    EXPECT_TRUE(capture.warnings().isEmpty()) << capture.warnings().join('|').toStdString();
    // The missing file shows only now, at the read, which also leaves a reason behind in
    // openFailure().
    EXPECT_FALSE(image.openImage());
    EXPECT_FALSE(image.openFailure().isEmpty());
}

// Fills a picture, closes it and goes through the getters: data is gone and sizes read -1, while
// parameters, path and statistics keep their last values. Callers must therefore ask isOpened(),
// not the parameters, to learn whether there is data.
TEST_F(InfraredImageTest, ClosedPictureAnswersWithEmptyResults)
{
    InfraredImage image;
    openPicture(image, PictureFileKindGrid);
    image.closeImage();

    EXPECT_FALSE(image.isOpened());
    EXPECT_EQ(image.getWidth(), -1);
    EXPECT_EQ(image.getHeight(), -1);
    EXPECT_EQ(image.getPaletteIndex(), -1);
    qint16 y16[12];
    float temperatures[12];
    // Four bytes for each of the 12 pixels, the size the rendered picture would need.
    uchar bytes[48];
    char audio[5];
    EXPECT_FALSE(image.getY16Data(y16));
    EXPECT_FALSE(image.getTemperatureMatrix(temperatures));
    EXPECT_FALSE(image.getY8Data(bytes));
    EXPECT_FALSE(image.getIrImageData(bytes));
    EXPECT_FALSE(image.getAudioData(audio));
    EXPECT_EQ(image.getAudioLength(), 0);
    EXPECT_EQ(image.getVisibleImageSize(), 0);
    EXPECT_TRUE(image.getVisibleImage().isNull());
    EXPECT_TRUE(image.getIrImage().isNull());
    // NaN marks "no value", since any ordinary number, 0 included, could be a real temperature.
    EXPECT_TRUE(std::isnan(image.getPointTemperature(0)));
    EXPECT_TRUE(image.getAnalysers().isEmpty());
    EXPECT_TRUE(Access::fusionImage(image).isNull());
    EXPECT_FALSE(Access::moduleState(image).enlarged);

    // What survives a close: parameters, kind, path, isotherm averages and statistics.
    EXPECT_EQ(image.getImageParameters().base.width, 4) << "the values of the last read";
    EXPECT_EQ(image.getMeasureParam().emissivityPercent, 95);
    EXPECT_EQ(image.getMarkParam().paletteIndex, 3);
    EXPECT_EQ(image.getFileType(), PictureFileKindGrid);
    EXPECT_TRUE(image.getFilePath().endsWith(QStringLiteral("IRI_0001.jpg")));
    EXPECT_EQ(image.getIsoAvgValue1(), 25.5f);
    EXPECT_EQ(image.getIsoAvgValue2(), -3.0f);
    EXPECT_EQ(image.getMeasureTempParam().maxTemperature, 31.0f);

    // Plain setters refuse a closed picture, except the two that check no state.
    EXPECT_FALSE(image.setAnalysers({{1, Analyser_T{}}}));
    EXPECT_FALSE(image.updateAnalyser(7, Analyser_T{}));
    EXPECT_FALSE(image.clearAnalysers());
    EXPECT_FALSE(image.setTextNotes(QStringLiteral("note")));
    // The result is the level in force after the call. On a closed picture it stays 0, where an
    // open one would answer 5.
    EXPECT_EQ(image.setImportantLevel(true), 0);
    EXPECT_EQ(image.getMarkParam().importantLevel, 0);
    IMAGE_FAULT_ANALYSIS_PARAM fault;
    fault.adviceText = QStringLiteral("check the joint");
    EXPECT_TRUE(image.setFaultAnalysisParam(fault));
    EXPECT_EQ(image.getFaultAnalysisParam(), fault);
    // Accepted although the picture is closed, unlike the object and note setters above.
    EXPECT_TRUE(image.setFusionImage(QImage(2, 2, QImage::Format_RGB32)));
}

TEST_F(InfraredImageTest, OpenPictureGettersAndSetters)
{
    InfraredImage image;
    openPicture(image, PictureFileKindRadiometricJpeg);
    EXPECT_TRUE(image.isOpened());
    EXPECT_EQ(image.getWidth(), 4);
    EXPECT_EQ(image.getPaletteIndex(), 3);
    qint16 y16[12] = {};
    ASSERT_TRUE(image.getY16Data(y16));
    EXPECT_EQ(y16[11], 1011);
    char audio[5];
    ASSERT_TRUE(image.getAudioData(audio));
    EXPECT_EQ(QByteArray(audio, 5), QByteArray("voice"));
    EXPECT_EQ(image.getVisibleImage().size(), QSize(8, 6));
    // 8 x 6 pixels at four bytes each, 192 in all: the size in memory, not that of an encoded
    // file.
    EXPECT_EQ(image.getVisibleImageSize(), 8 * 6 * 4);

    // The valid indexes are 0 to 11. The table takes both ends, where 20 + 11 gives 31, and the
    // first index outside on either side.
    const struct {
        int index;
        bool hasValue;
        float value;
    } points[] = {{0, true, 20.0f}, {11, true, 31.0f}, {-1, false, 0}, {12, false, 0}};
    for (const auto& p : points) {
        const float temperature = image.getPointTemperature(p.index);
        // NaN is not equal even to itself, so it is tested with isnan, and the value is compared
        // only where one is expected.
        EXPECT_EQ(std::isnan(temperature), !p.hasValue) << p.index;
        if (p.hasValue) {
            EXPECT_EQ(temperature, p.value) << p.index;
        }
    }

    // Key 8 is unknown and the call must fail without adding it; the size of 1 checked below
    // confirms that.
    EXPECT_FALSE(image.updateAnalyser(8, Analyser_T{})) << "never inserts";
    Analyser_T changed;
    changed.name = QStringLiteral("P1");
    EXPECT_TRUE(image.updateAnalyser(7, changed));
    EXPECT_EQ(image.getAnalysers().value(7).name, QStringLiteral("P1"));
    EXPECT_EQ(image.getAnalysers().size(), 1);
    // The flag is stored as a level: true becomes 5 and false becomes 0.
    EXPECT_EQ(image.setImportantLevel(true), 5);
    EXPECT_EQ(image.getMarkParam().importantLevel, 5);
    EXPECT_EQ(image.setImportantLevel(false), 0);
    EXPECT_TRUE(image.setTextNotes(QStringLiteral("north wall")));
    EXPECT_EQ(image.getImageParameters().mark.textNotes, QStringLiteral("north wall"));
    EXPECT_TRUE(image.clearAnalysers());
    EXPECT_TRUE(image.getAnalysers().isEmpty());

    QImage annotated(2, 2, QImage::Format_RGB32);
    annotated.fill(Qt::red);
    image.setFusionImage(annotated);
    // The caller may go on drawing on its own picture after handing it over, without changing the
    // one that is kept.
    annotated.fill(Qt::blue);
    EXPECT_EQ(Access::fusionImage(image).pixelColor(0, 0), QColor(Qt::red)) << "a deep copy";
}

TEST(PictureBufferTest, ABufferToBeOverwrittenKeepsItsBlockForTheSameCount)
{
    PictureBuffer<quint32> buffer;
    EXPECT_FALSE(buffer.allocateForOverwrite(0));
    EXPECT_FALSE(buffer.allocateForOverwrite(-4));
    ASSERT_TRUE(buffer.allocateForOverwrite(12));
    // The address is kept so that the second request for 12 values can be shown to reuse the same
    // memory.
    const quint32* block = buffer.data();
    ASSERT_TRUE(buffer.allocateForOverwrite(12));
    EXPECT_EQ(buffer.data(), block) << "the same count keeps the block";
    const quint32 values[3] = {7, 8, 9};
    // Assigning replaces the old count as well: 12 values become 3.
    ASSERT_TRUE(buffer.assign(values, 3));
    EXPECT_EQ(buffer.count(), 3);
    EXPECT_EQ(buffer.data()[2], 9u);
    EXPECT_FALSE(buffer.assign(nullptr, 3));
    // A refused request does not keep the earlier contents, so a caller that gets false must not
    // rely on them.
    EXPECT_FALSE(buffer.allocateForOverwrite(-1));
    EXPECT_TRUE(buffer.isEmpty()) << "a refused count leaves it empty, as allocate does";
    // allocate still zeroes.
    ASSERT_TRUE(buffer.allocate(5));
    for (qint64 i = 0; i < buffer.count(); ++i)
        EXPECT_EQ(buffer.data()[i], 0u);
}

TEST_F(InfraredImageTest, RenderedPictureIsATrueColourCopy)
{
    InfraredImage image;
    openPicture(image, PictureFileKindGrid);
    // Each pixel takes four bytes in the order blue, green, red, alpha, which is how a 32-bit ARGB
    // value lies in little-endian memory.
    uchar* display = Access::display(image).data();
    for (int pixel = 0; pixel < 12; ++pixel) {
        display[pixel * 4] = 10;      // blue
        display[pixel * 4 + 1] = 20;  // green
        display[pixel * 4 + 2] = 200; // red
        display[pixel * 4 + 3] = 255;
    }
    const QImage picture = image.getIrImage();
    ASSERT_EQ(picture.size(), QSize(4, 3));
    EXPECT_EQ(picture.format(), QImage::Format_ARGB32);
    EXPECT_EQ(picture.pixelColor(3, 2), QColor(200, 20, 10));
    // A write through the display after the picture was taken does not reach the picture.
    display = Access::display(image).data();
    display[0] = 99;
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(200, 20, 10)) << "not a view on the buffer";
    // Only blue changes, from 10 to 99, because byte 0 was written. A newly taken picture sees the
    // write, the earlier one does not.
    EXPECT_EQ(image.getIrImage().pixelColor(0, 0), QColor(200, 20, 99));

    uchar copy[48] = {};
    ASSERT_TRUE(image.getIrImageData(copy));
    EXPECT_EQ(copy[0], 99);
    EXPECT_EQ(copy[2], 200);
}

// The two calls answer differently for an open picture: a full read is refused, while the
// parameter read reports success without reading. Neither may replace the unsaved 80 with a value
// from the file.
TEST_F(InfraredImageTest, OpenAndStaticReadsLeaveAnOpenPictureAlone)
{
    InfraredImage image;
    openPicture(image, PictureFileKindRadiometricJpeg);
    Access::parameters(image).measure.emissivityPercent = 80; // an unsaved change
    EXPECT_FALSE(image.openImage()) << "a picture is not read twice";
    EXPECT_TRUE(image.openImageStaticParam()) << "its parameters are current";
    EXPECT_TRUE(image.isOpened());
    EXPECT_EQ(image.getMeasureParam().emissivityPercent, 80);
    EXPECT_EQ(Access::y16(image).count(), 12);
    EXPECT_EQ(image.getAnalysers().size(), 1);
    EXPECT_FALSE(image.getVisibleImage().isNull());
}

TEST_F(InfraredImageTest, SavesOfAClosedPictureTouchNoFile)
{
    InfraredImage image;
    openPicture(image, PictureFileKindGrid);
    // Remembered before the close and compared at the end to show that no refused save wrote to
    // the file. The path itself survives the close.
    const QByteArray original = readFile(image.getFilePath());
    image.closeImage();
    const QString target = m_folder + QStringLiteral("/IRI_copy.jpg");
    const qint16 y16[12] = {};
    const float temperatures[12] = {};
    const QImage picture(4, 3, QImage::Format_RGB32);
    EXPECT_FALSE(saveInPlace(image));
    EXPECT_FALSE(image.saveImageAs(target));
    EXPECT_FALSE(image.saveImageAsWithData(target, 4, 3, y16, temperatures, picture));
    EXPECT_FALSE(saveFused(image, picture, target));
    EXPECT_EQ(readFile(image.getFilePath()), original);
    // The folder still holds just the one file, so the refused saves created neither the target
    // nor anything temporary.
    EXPECT_EQ(QDir(m_folder).entryList(QDir::Files), QStringList({QStringLiteral("IRI_0001.jpg")}));
}

TEST_F(InfraredImageTest, FusionSavesNeedAKindThatStoresThem)
{
    InfraredImage image;
    // The picture is open and filled like the others, so the refusal comes from the kind of file
    // and not from missing data.
    openPicture(image, PictureFileKindProtobuf);
    const QString target = m_folder + QStringLiteral("/IRI_fused.jpg");
    EXPECT_FALSE(saveFused(image, QImage(4, 3, QImage::Format_RGB32), target));
    EXPECT_FALSE(QFile::exists(target));
}

// The first bytes are given with their length, 20, because they contain zeros. The literal is
// split before "Exif" since E is a hex digit and would otherwise become part of the escape in
// front of it.
TEST_F(InfraredImageTest, AppendedBlockIsDroppedInEveryState)
{
    // A radiometric JPEG with a grid block sets the flag before its reader runs.
    QByteArray bytes("\xFF\xD8\xFF\xE1\x00\x10"
                     "Exif\0\0MM\x00\x2A\x00\x00\x00\x08",
                     20);
    // The file ends with the 16 bytes of the grid marker, by which the appended block is
    // recognised.
    bytes += QByteArray(40, '\x11') + QByteArray(reinterpret_cast<const char*>(kGridFileMagic), 16);
    InfraredImage image;
    ASSERT_TRUE(image.setFilePath(makeFile("IRI_0003.jpg", bytes)));
    // The result is ignored, as this stub holds no readable picture; only the flag set on the way
    // matters.
    image.openImage();
    EXPECT_TRUE(Access::hasAppendedBlock(image));
    image.closeImage();
    EXPECT_FALSE(Access::hasAppendedBlock(image)) << "dropped by a close that found nothing open";

    // The second half repeats the close on a picture that is open and has a block of 30 bytes, so
    // both the flag and the data must go.
    Access::open(image, PictureFileKindRadiometricJpeg, 2, 2);
    Access::setAppendedBlock(image, QByteArray(30, 'g'));
    image.closeImage();
    EXPECT_FALSE(Access::hasAppendedBlock(image));
    EXPECT_EQ(Access::appendedBlockSize(image), 0);
}

TEST_F(InfraredImageTest, LivesAndDiesOnAWorkerThread)
{
    // The file list makes its own pictures on its worker thread.
    const QString path = makeFile("IRI_0004.jpg");
    bool answered = false;
    // The picture is created, used, closed and destroyed inside the lambda, so its whole life
    // belongs to the worker. The outcome is gathered in one bool and judged on the test's thread.
    std::thread worker([&] {
        InfraredImage image;
        // The path is taken, but the filler bytes are no picture, so the parameter read fails and
        // the width stays -1.
        answered = image.setFilePath(path) && !image.openImageStaticParam() && image.getWidth() == -1;
        Access::open(image, PictureFileKindGrid, 2, 2);
        answered = answered && !image.getIrImage().isNull();
        image.closeImage();
    });
    // Joining before the check makes the worker's write to answered visible here, so a plain bool
    // is enough.
    worker.join();
    EXPECT_TRUE(answered);
}

} // namespace
