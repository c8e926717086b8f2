/*
 * Checks a registry that hands out one picture object per path and finds it again by id or path.
 * Removing a picture takes it out of the registry at once, but the object lives on until Qt's
 * deferred deletion runs. As no event loop runs here, the tests trigger that deletion themselves
 * and watch the objects through QPointer. Most expectations concern paths alone, because
 * registration does not depend on a file being there.
 */
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"

#include "AppTestSupport.h"

#include "calorix/testsupport/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

using calorix::apptest::MessageCapture;
using calorix::apptest::writeFile;

// A private registry per test; the program's one lives in instance().
class Registry : public ImageManagement {
public:
    Registry() = default;
    ~Registry() override = default;
};

class ImageManagementTest : public testing::Test {
protected:
    // A file at base + relative, made with its folders.
    QString makeFile(const QString& relative)
    {
        const QString path = m_base + relative;
        // Everything before the last slash is the folder to create, so relative has to begin with
        // a slash: "/a/b/c.jpg" creates a/b under the base.
        QDir().mkpath(path.left(path.lastIndexOf(QLatin1Char('/'))));
        writeFile(path, "picture");
        return path;
    }

    // deleteLater only queues an event. The null receiver makes this call deliver such events for
    // all objects of the current thread.
    static void runDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    calorix::testsupport::TempDir m_folder;
    // Initialised from m_folder, so it must stay declared after it; members are built in the order
    // of their declaration.
    const QString m_base = QString::fromStdString(m_folder.path());
    Registry m_registry;
};

TEST_F(ImageManagementTest, OnePicturePerPath)
{
    const QString path = makeFile(QStringLiteral("/a/IRI_1.jpg"));
    InfraredImage* first = m_registry.getImage(path);
    InfraredImage* second = m_registry.getImage(path);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->getFilePath(), path);
    EXPECT_EQ(m_registry.getImageMap().size(), 1);
    EXPECT_EQ(m_registry.findImage(first->getImageId()), first);
    EXPECT_TRUE(first->getImageId().startsWith(QLatin1Char('{'))) << "braced QUuid text";
    EXPECT_NE(m_registry.getImage(makeFile(QStringLiteral("/a/IRI_2.jpg"))), first);
    EXPECT_EQ(ImageManagement::instance(), ImageManagement::instance());
}

TEST_F(ImageManagementTest, RegistrationTakesThePathWithoutAskingTheDisk)
{
    // A file that is not there (yet): the registry does not look, its read answers later.
    const QString path = m_base + QStringLiteral("/later/IRI_3.jpg");
    // Set up before the path is registered, so that a warning about the missing file would be
    // caught.
    MessageCapture capture;
    InfraredImage* picture = m_registry.getImage(path);
    EXPECT_EQ(picture->getFilePath(), path);
    EXPECT_TRUE(capture.warnings().isEmpty()) << capture.warnings().join('|').toStdString();
    EXPECT_EQ(m_registry.getImage(path), picture) << "asking again makes no new picture";
    EXPECT_EQ(m_registry.findImageByPath(path), picture);
    EXPECT_FALSE(picture->openImageStaticParam()) << "the read finds no file";
    EXPECT_FALSE(picture->openImage());

    // The file now exists, yet the same object must come back: its path decides, not the state of
    // the disk.
    makeFile(QStringLiteral("/later/IRI_3.jpg"));
    EXPECT_EQ(m_registry.getImage(path), picture);
    EXPECT_EQ(picture->getFilePath(), path);

    // An empty path names nothing: one placeholder, found by nothing else.
    InfraredImage* placeholder = m_registry.getImage(QString());
    EXPECT_TRUE(placeholder->getFilePath().isEmpty());
    EXPECT_EQ(m_registry.getImage(QString()), placeholder);
    // One entry for the path and one for the placeholder; the repeated calls above added none.
    EXPECT_EQ(m_registry.getImageMap().size(), 2);
    EXPECT_EQ(m_registry.findImage(QString()), nullptr) << "an empty id finds nothing, not the placeholder";
    EXPECT_EQ(m_registry.findImage(QStringLiteral("{not-registered}")), nullptr);
}

TEST_F(ImageManagementTest, RemovalUnderAFolderMatchesWholeNames)
{
    // "/a/b" is the beginning of "/a/bc.jpg" but not a folder above it, so that picture stays. A
    // trailing slash makes no difference, a full file path removes that one picture, and an empty
    // path removes nothing. The missing file goes with its folder, since matching uses registered
    // paths.
    const struct {
        const char* folder;
        QStringList removed;
    } cases[] = {
        {"/a/b", {"/a/b/c.jpg", "/a/b/d/e.jpg", "/a/b/missing.jpg"}},
        {"/a/b/", {"/a/b/c.jpg", "/a/b/d/e.jpg", "/a/b/missing.jpg"}},
        {"/a/bc.jpg", {"/a/bc.jpg"}},
        {"", {}},
        {"/a", {"/a/b/c.jpg", "/a/b/d/e.jpg", "/a/bc.jpg", "/a/b/missing.jpg"}},
    };
    for (const auto& c : cases) {
        // A fresh registry per case, as the removals of one case would otherwise shrink the next.
        Registry registry;
        QMap<QString, QPointer<InfraredImage>> pictures;
        for (const char* relative : {"/a/b/c.jpg", "/a/b/d/e.jpg", "/a/bc.jpg"})
            pictures.insert(QLatin1String(relative), registry.getImage(makeFile(QLatin1String(relative))));
        pictures.insert(QStringLiteral("/a/b/missing.jpg"),
                        registry.getImage(m_base + QStringLiteral("/a/b/missing.jpg")));

        const QString folder = QLatin1String(c.folder);
        // An empty folder is passed on as it is; with the base in front it would name the whole
        // test folder.
        registry.removeImagesUnderPath(folder.isEmpty() ? folder : m_base + folder);
        for (auto picture = pictures.constBegin(); picture != pictures.constEnd(); ++picture) {
            const bool isRemoved = c.removed.contains(picture.key());
            EXPECT_EQ(registry.findImage(picture.value()->getImageId()) == nullptr, isRemoved)
                << "folder '" << c.folder << "', " << picture.key().toStdString();
            EXPECT_FALSE(picture.value().isNull()) << "valid until the event loop runs";
        }
        // The loop above still reads ids through the pointers, so this must come after it. From
        // here on a removed picture's QPointer is null.
        runDeferredDeletes();
        for (auto picture = pictures.constBegin(); picture != pictures.constEnd(); ++picture)
            EXPECT_EQ(picture.value().isNull(), c.removed.contains(picture.key())) << picture.key().toStdString();
    }
}

TEST_F(ImageManagementTest, RemoveImageTakesThatPathOnly)
{
    // The two names share the beginning "IRI_1", so a loose match on the text would take the wrong
    // picture too.
    const QString kept = makeFile(QStringLiteral("/x/IRI_1.jpg"));
    const QString removed = makeFile(QStringLiteral("/x/IRI_10.jpg"));
    m_registry.getImage(kept);
    const QPointer<InfraredImage> picture = m_registry.getImage(removed);
    m_registry.removeImage(removed);
    EXPECT_EQ(m_registry.getImageMap().size(), 1);
    // Fatal on purpose, because the next line dereferences the pointer.
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture->getFilePath(), removed) << "still usable until the event loop runs";
    runDeferredDeletes();
    EXPECT_TRUE(picture.isNull());
    EXPECT_NE(m_registry.getImage(removed), nullptr) << "asking again registers a new picture";
}

} // namespace
