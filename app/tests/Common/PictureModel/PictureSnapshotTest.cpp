// A snapshot's readers see the bytes as the room read them, however the snapshot keeps them, for as
// long as it lives: the caller's later changes to its own copy do not reach them.

#include "Common/PictureModel/PictureSnapshot.h"

#include "Common/PictureModel/InfraredImage.h"

#include "RadiometricTestPicture.h"

#include "calorix/testsupport/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>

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

} // namespace
