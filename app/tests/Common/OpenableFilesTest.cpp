// The registry of what the program opens: what the picture kinds and the video sources add, how
// a path finds its page, and the open dialogs' filters.

#include "MadeUpFileKinds.h"

#include "Common/OpenableFiles.h"
#include "Common/TranslateKey.h"
#include "DeviceManage/VideoSourceFactory.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace calorix::apptest {
namespace {

// "-" for no page.
QString pageText(const QString& path)
{
    // The starting value is never reported by itself: page is read only after pageFor has returned
    // true, so a path without a page gives "-" and not "picture".
    OpeningPage page = OpeningPage::Picture;
    if (!OpenableFiles::instance().pageFor(path, &page))
        return QStringLiteral("-");
    return page == OpeningPage::Picture ? QStringLiteral("picture") : QStringLiteral("video");
}

// Only what follows the last dot of the file name counts. "/p/a.jpg.txt" is a txt file, "/p/jpg"
// has no dot and so no suffix, and the dot in "/p.jpg/notes" belongs to the folder.
TEST(OpenableFilesTest, PathsFindTheirPageBySuffixInAnyCase)
{
    const struct {
        const char* path;
        const char* page;
    } cases[] = {
        {"/p/IRI_1.jpg", "picture"},
        {"/p/IRI_1.JPG", "picture"},
        {"/v/walk.irov", "video"},
        {"/v/walk.IroV", "video"},
        {"/v/clip.mp4", "video"},
        {"/p/a.png", "-"},
        {"/p/jpg", "-"},
        {"/p/a.jpg.txt", "-"},
        {"/p.jpg/notes", "-"},
        {"", "-"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pageText(QString::fromLatin1(c.path)), QString::fromLatin1(c.page)) << c.path;
}

TEST(OpenableFilesTest, FiltersAndPatternsComeFromTheKindsAndSources)
{
    OpenableFiles& files = OpenableFiles::instance();
    // Three picture kinds share the JPEG suffix; the dialog names it once.
    EXPECT_EQ(files.kinds(OpeningPage::Picture).size(), 3);
    EXPECT_EQ(files.namePatterns(OpeningPage::Picture), QStringList{QStringLiteral("*.jpg")});
    EXPECT_EQ(files.openFilter(OpeningPage::Picture), QStringLiteral("(*.jpg)"));
    EXPECT_EQ(files.openFilter(OpeningPage::Picture, QStringLiteral("Image ")), QStringLiteral("Image (*.jpg)"));
    const QString label = translateKey("VIDEO_ANALYSE_RECORD_FILE");
    // Two video kinds give two entries joined by ";;", the separator Qt's file dialogs expect, and
    // each entry carries its own label. The picture kinds have none, so their filter is the bare
    // pattern.
    EXPECT_EQ(files.openFilter(OpeningPage::Video), label + "(*.irov);;" + label + "(*.mp4)");
    EXPECT_EQ(files.suffixes(OpeningPage::Video), (QStringList{QStringLiteral("irov"), QStringLiteral("mp4")}));

    {
        // The registry is one shared instance, so the kind is added for this block only; left in,
        // it would change the filters that later tests compare.
        const ScopedOpenableKind madeUp(madeUpPictureKind());
        EXPECT_EQ(files.openFilter(OpeningPage::Picture), QStringLiteral("(*.jpg);;(*.thz)"));
        EXPECT_EQ(files.namePatterns(OpeningPage::Picture),
                  (QStringList{QStringLiteral("*.jpg"), QStringLiteral("*.thz")}));
        EXPECT_TRUE(files.opens(OpeningPage::Picture, QStringLiteral("/p/IRI_1.THZ")));
        EXPECT_FALSE(files.opens(OpeningPage::Video, QStringLiteral("/p/IRI_1.thz")));
    }
    EXPECT_EQ(files.openFilter(OpeningPage::Picture), QStringLiteral("(*.jpg)")) << "taken out again";
    // False because the id is already gone: the end of the block took out the kind itself, not
    // just its pattern in the filter.
    EXPECT_FALSE(files.remove(QStringLiteral("made-up-picture")));
}

TEST(OpenableFilesTest, TheSourcesListTriesAFileInOrderAndTakesOnlyItsOwnSuffixes)
{
    QStringList ids;
    for (const VideoSourceFactory& factory : videoSourceFactories())
        ids << factory.id;
    // The order matters as much as the ids: infrared-video and raw-record both take .irov, so
    // their places in this list decide which is tried first.
    EXPECT_EQ(ids, (QStringList{QStringLiteral("live"), QStringLiteral("infrared-video"), QStringLiteral("raw-record"),
                                QStringLiteral("mp4")}));

    // The takers are listed in the order of the factories. The live source is in no row: it does
    // not take the address as a file to open, nor any of the paths.
    const struct {
        const char* path;
        const char* takers;
    } cases[] = {
        {"/v/walk.irov", "infrared-video raw-record"},
        {"/v/WALK.IROV", "infrared-video raw-record"},
        {"/v/clip.Mp4", "mp4"},
        {"/v/clip.mp4.part", ""},
        {"127.0.0.9", ""},
    };
    for (const auto& c : cases) {
        QStringList takers;
        for (const VideoSourceFactory& factory : videoSourceFactories()) {
            if (factory.opens(QString::fromLatin1(c.path)))
                takers << factory.id;
        }
        EXPECT_EQ(takers.join(QLatin1Char(' ')), QString::fromLatin1(c.takers)) << c.path;
    }

    VideoSourceFactory fake;
    fake.id = QStringLiteral("fake");
    // The source brings its own file kind, so adding the factory alone must make pageFor find the
    // suffix, with no separate entry in the registry.
    fake.files = {{QStringLiteral("fake-video"), {QStringLiteral("fkv")}, QString(), OpeningPage::Video}};
    {
        const ScopedVideoSourceFactory added(fake);
        EXPECT_EQ(pageText(QStringLiteral("/v/a.fkv")), QStringLiteral("video"));
        EXPECT_EQ(videoSourceFactories().back().id, QStringLiteral("fake"));
    }
    // Taking the factory out must also take out the file kind it brought, or the path would still
    // lead to the video page with no source to open it.
    EXPECT_EQ(pageText(QStringLiteral("/v/a.fkv")), QStringLiteral("-"));
    EXPECT_EQ(videoSourceFactories().size(), 4u);
}

} // namespace
} // namespace calorix::apptest
