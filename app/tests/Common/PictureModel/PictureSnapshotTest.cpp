// A snapshot's readers see the bytes as the room read them, however the snapshot keeps them, for as
// long as it lives: the caller's later changes to its own copy do not reach them.

#include "Common/PictureModel/PictureSnapshot.h"

#include "Common/PictureModel/InfraredImage.h"

#include "AppTestSupport.h"
#include "RadiometricTestPicture.h"

#include "calorix/testsupport/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>

namespace {

const char* keptName(SnapshotBytes kept)
{
    return kept == SnapshotBytes::Held ? "held" : "mapped";
}

TEST(PictureSnapshot, ItsReadersSeeTheBytesAsReadWhateverTheCallerDoesAfter)
{
    const QByteArray pictureBytes = QByteArray("\xff\xd8\xff\xe1", 4) + QByteArray(70000, 'p') + "end";
    for (const SnapshotBytes kept : {SnapshotBytes::Mapped, SnapshotBytes::Held}) {
        for (const QByteArray& asRead : {pictureBytes, QByteArray()}) {
            SCOPED_TRACE(std::string(keptName(kept)) + ", " + std::to_string(asRead.size()) + " bytes");
            // The caller's own copy, shared with nobody else.
            QByteArray callers(asRead.constData(), asRead.size());
            std::shared_ptr<const PictureSnapshot> snapshot = PictureSnapshot::make(callers, kept);
            ASSERT_NE(snapshot, nullptr);
            // The caller writes into its copy and then lets it go.
            if (!callers.isEmpty())
                callers[0] = 'x';
            callers.append("more");
            callers.clear();

            EXPECT_EQ(snapshot->size(), asRead.size());
            EXPECT_EQ(snapshot->bytes(), asRead);
            if (!asRead.isEmpty()) {
                EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(snapshot->data()), int(snapshot->size())), asRead);
            }
            QFile byPath(snapshot->readPath());
            ASSERT_TRUE(byPath.open(QIODevice::ReadOnly));
            EXPECT_EQ(byPath.readAll(), asRead);
        }
    }
}

// The scan parses held snapshots; a page keeps mapped ones: the picture is the same.
TEST(PictureSnapshot, APictureOpensTheSameFromAHeldSnapshotAsFromAMappedOne)
{
    calorix::testsupport::TempDir dir;
    calorix::picturetest::RadiometricPictureRecipe recipe;
    recipe.width = 16;
    recipe.height = 12;
    for (int pixel = 0; pixel < recipe.width * recipe.height; ++pixel)
        recipe.y16.push_back(int16_t(600 + pixel * 7));
    const QString path = calorix::picturetest::writeRadiometricPicture(dir, "IRI_0001.jpg", recipe);
    ASSERT_FALSE(path.isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();

    QImage renderings[2];
    for (const SnapshotBytes kept : {SnapshotBytes::Mapped, SnapshotBytes::Held}) {
        SCOPED_TRACE(keptName(kept));
        InfraredImage picture;
        ASSERT_TRUE(picture.setFileSnapshot(path, PictureSnapshot::make(bytes, kept)));
        ASSERT_TRUE(picture.openImage()) << picture.openFailure().toStdString();
        EXPECT_EQ(picture.getWidth(), recipe.width);
        EXPECT_EQ(picture.getHeight(), recipe.height);
        renderings[kept == SnapshotBytes::Held ? 1 : 0] = picture.getIrImage();
        picture.closeImage();
    }
    EXPECT_FALSE(renderings[0].isNull());
    EXPECT_EQ(renderings[1], renderings[0]);
}

// The room's read of a page's picture goes straight into the snapshot's memory file: what the readers
// see is the file as read, sealed against every writer, and a file that reads shorter than its size
// gives a snapshot of what was read.
TEST(PictureSnapshot, TheRoomsReadGoesIntoTheMemoryFileSealed)
{
    calorix::testsupport::TempDir dir;
    const QByteArray content = QByteArray("\xff\xd8\xff\xe1", 4) + QByteArray(3 << 20, 'p') + "end";
    const QString path = QString::fromStdString(dir.writeFile("IRI_0001.jpg", content.toStdString()));
    for (const bool readsShorter : {false, true}) {
        SCOPED_TRACE(readsShorter ? "reads shorter" : "whole");
        if (readsShorter) {
            setFileReadForTesting([](int descriptor, uint8_t* buffer, size_t length, int64_t offset) -> int64_t {
                const int64_t left = std::max<int64_t>(0, 70000 - offset);
                const ssize_t count =
                    ::pread(descriptor, buffer, std::min<int64_t>(int64_t(length), left), off_t(offset));
                return count >= 0 ? count : -errno;
            });
        }
        const QByteArray expected = readsShorter ? content.left(70000) : content;
        FileReadThrough reader;
        const PictureSnapshotRead read = readPictureSnapshot(reader, path, {}, SnapshotBytes::Mapped);
        setFileReadForTesting({});
        ASSERT_EQ(read.result, ReadThroughResult::Read);
        ASSERT_NE(read.snapshot, nullptr);
        EXPECT_EQ(read.snapshot->size(), expected.size());
        EXPECT_TRUE(read.snapshot->bytes() == expected);
        // The file changes after the read: the snapshot does not.
        calorix::apptest::writeFile(path, QByteArray("changed"));
        QFile byPath(read.snapshot->readPath());
        ASSERT_TRUE(byPath.open(QIODevice::ReadOnly));
        EXPECT_TRUE(byPath.readAll() == expected);
        // Nobody writes it, through its path or a new mapping.
        QFile writer(read.snapshot->readPath());
        if (writer.open(QIODevice::ReadWrite)) {
            EXPECT_EQ(::pwrite(writer.handle(), "x", 1, 0), -1);
            EXPECT_EQ(::mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_SHARED, writer.handle(), 0), MAP_FAILED);
        }
        calorix::apptest::writeFile(path, content);
    }
}

} // namespace
