/*
 * Sets up a settings database in a data home of its own for the file manager's tests and makes the
 * folders and pictures they work on. The picture writers take a path relative to the test's
 * folder, make its parent folders and return where the picture was written, so a test can pass the
 * result straight to the panel under test. The free helpers drive a widget: they wait for the list
 * to be filled, send a drop, or read the rows back.
 */
#include "FileManagerTestSupport.h"

#include "Common/AppResources.h"
#include "Common/ConfigInfo.h"
#include "Common/Translator.h"
#include "Database/SettingsDatabase.h"
#include "Database/tablefolderpath.h"
#include "UI/FileManage/FileManager.h"

#include "calorix/testsupport/ExifRecipe.h"
#include "calorix/testsupport/JpegFixtures.h"
#include "calorix/testsupport/RadiometricJpegFixtures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

namespace calorix::apptest {

namespace {

// An APP1 Exif segment holding only the orientation tag, big-endian.
QByteArray orientationSegment(int orientation)
{
    QByteArray tiff;
    // The lengths are spelled out because these literals hold zero bytes, at which a plain C
    // string would end.
    tiff.append("MM\0\x2A", 4);
    tiff.append("\0\0\0\x08", 4);          // first directory at 8
    tiff.append("\0\x01", 2);              // one entry
    tiff.append("\x01\x12\0\x03", 4);      // orientation, SHORT
    tiff.append("\0\0\0\x01", 4);          // one value
    // A SHORT fills the first two of the four value bytes and the rest is padding: orientation 6
    // gives 00 06 00 00.
    tiff.append(char(0)).append(char(orientation)).append("\0\0", 2);
    tiff.append("\0\0\0\0", 4);            // no next directory
    QByteArray body("Exif\0\0", 6);
    body.append(tiff);
    QByteArray segment("\xFF\xE1", 2);
    // The length counts its own two bytes but not the marker: 6 for the Exif header and 26 for the
    // directory make 32, so 34 is written as 00 22.
    const int length = body.size() + 2;
    segment.append(char(length >> 8)).append(char(length & 0xFF));
    return segment + body;
}

} // namespace

// The data home is a member, so it stands before this body opens the database; the folder table
// can only be made once that is open.
FileManagerTest::FileManagerTest()
{
    initAppResources();
    Translator::instance().loadLanguage(QStringLiteral("english"));
    EXPECT_TRUE(SettingsDatabase::openDatabase());
    EXPECT_TRUE(tablefolderpath::initTable());
    ConfigInfo::instance().setFirstSetup(0);
}

// Pool work may still use the database or the pictures, so it is waited for before the connections
// go; the temporary folders are removed after this body, with the members.
FileManagerTest::~FileManagerTest()
{
    QThreadPool::globalInstance()->waitForDone(20000);
    SettingsDatabase::removeAllConnections();
}

QString FileManagerTest::folderPath(const QString& relativePath) const
{
    const QString root = QString::fromStdString(m_folders.path());
    return relativePath.isEmpty() ? root : root + QLatin1Char('/') + relativePath;
}

QString FileManagerTest::makeFolders(const QStringList& relativePaths) const
{
    for (const QString& path : relativePaths)
        EXPECT_TRUE(QDir().mkpath(folderPath(path))) << path.toStdString();
    return relativePaths.isEmpty() ? QString() : folderPath(relativePaths.first());
}

namespace {

// The fixture writer takes a name relative to the temporary folder, so the full path is turned
// back into one once its parent exists.
QString writeRecipe(const testsupport::TempDir& dir, const QString& root, const QString& path,
                    const testsupport::RadiometricJpegRecipe& recipe)
{
    const QFileInfo target(path);
    EXPECT_TRUE(QDir().mkpath(target.path()));
    const std::string relative = QDir(root).relativeFilePath(target.filePath()).toStdString();
    return testsupport::writeRadiometricJpeg(dir, relative, recipe);
}

} // namespace

QString FileManagerTest::writePictureWithVoice(const QString& relativePath, const QByteArray& voice) const
{
    testsupport::RadiometricJpegRecipe recipe = testsupport::radiometricJpegRecipe(8, 6);
    recipe.frontJpeg = testsupport::makeBaselineJpeg(160, 120);
    recipe.audio.assign(voice.begin(), voice.end());
    return writeRecipe(m_folders, folderPath(QString()), folderPath(relativePath), recipe);
}

QString FileManagerTest::writePicture(const QString& relativePath, int viewWidth, int viewHeight, bool voice,
                                      bool position) const
{
    testsupport::RadiometricJpegRecipe recipe = testsupport::radiometricJpegRecipe(8, 6);
    recipe.frontJpeg = testsupport::makeBaselineJpeg(viewWidth, viewHeight);
    if (position)
        recipe.exif = testsupport::exampleExif<ExifSaveInfo>();
    if (voice) {
        // Only the start of a WAVE file, without samples; the count of 16 keeps its zero bytes.
        const QByteArray wave("RIFF\x24\0\0\0WAVEfmt ", 16);
        recipe.audio.assign(wave.begin(), wave.end());
    }
    return writeRecipe(m_folders, folderPath(QString()), folderPath(relativePath), recipe);
}

QString FileManagerTest::writeVisible(const QString& relativePath, int width, int height, QColor colour,
                                      int orientation) const
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return writeVisibleImage(relativePath, image, orientation);
}

QString FileManagerTest::writeVisibleImage(const QString& relativePath, const QImage& image, int orientation) const
{
    const QString path = folderPath(relativePath);
    EXPECT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "JPG", 95));
    // Offset 2 is just behind the JPEG's two-byte start marker, where an Exif segment belongs;
    // orientation 0 writes none.
    if (orientation > 0)
        bytes.insert(2, orientationSegment(orientation));
    writeFile(path, bytes);
    return path;
}

bool fillAfter(FileManager& list, const std::function<void()>& action, int timeoutMs)
{
    // The spy is set before the action, so a list filled while the action still runs is counted
    // and not waited for in vain.
    QSignalSpy filled(&list, &FileManager::sigFillCompleted);
    action();
    return filled.count() > 0 || filled.wait(timeoutMs);
}

// The enter event comes first because Qt widgets accept or refuse a drag there. Both events are
// handled before sendEvent returns, so the data can live on the stack.
void dropUrls(QWidget* target, const QList<QUrl>& urls)
{
    QMimeData data;
    data.setUrls(urls);
    const QPoint at(5, 5);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}

QStringList rowTexts(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

} // namespace calorix::apptest
