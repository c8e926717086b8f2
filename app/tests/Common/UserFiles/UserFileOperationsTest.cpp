// What the room does to a user's files besides reading them: a write replaces the file whole or
// leaves it as it was with no temporary file beside it, also when given up; listings, stats and the
// other operations answer what is on the disk and stop when given up.

#include "Common/UserFiles/RoomJob.h"
#include "Common/UserFiles/UserFileOperations.h"
#include "Common/UserFiles/UserFileRoom.h"

#include "calorix/common/AtomicFileWriter.h"
#include "calorix/testsupport/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <initializer_list>
#include <memory>
#include <thread>

#include <sys/stat.h>

namespace calorix::apptest {
namespace {

using namespace std::chrono_literals;

// Paths are built here as QString, while the fixture folder itself lives only as long as the
// TempDir in the test's scope.
QString pathIn(const testsupport::TempDir& dir, const char* name)
{
    return QString::fromStdString(dir.filePath(name));
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as the text "<missing>", so a comparison tells it apart
    // from an empty file. A link that leads nowhere reads the same way, because opening follows
    // the link.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Opening for writing empties an existing file but keeps its permission bits. The ASSERT only
// leaves this helper, so after a failed write the calling test still runs on.
void writeText(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
}

// Whatever runs in the room here, run and waited for.
template <typename Work> auto inRoom(Work work)
{
    // The result type is whatever work returns, and it must be default-constructible. The job
    // shares ownership of the slot, so the slot lives as long as the lambda that writes to it.
    auto result = std::make_shared<decltype(work(std::declval<RoomCall&>()))>();
    EXPECT_EQ(runInRoom([result, work](RoomCall& call) { *result = work(call); }), RoomOutcome::Done);
    return *result;
}

// Goes through three outcomes on one target: a finished write, a write stopped by the writer's own
// watch, and a write stopped through the job's handle. The old text is put back after the first,
// since both later parts compare against it.
TEST(UserFileOperations, AWriteReplacesTheFileWholeOrLeavesItAsItWas)
{
    testsupport::TempDir dir;
    const QString target = pathIn(dir, "picture.jpg");
    writeText(target, "old bytes");
    ::chmod(QFile::encodeName(target).constData(), 0640);

    // Several blocks, so the give-up between them is reached.
    const QByteArray large(int(calorix::AtomicFileWriter::kWatchedBlockBytes * 3 + 5), 'x');
    // The content is three watched blocks and 5 bytes long, so one block cannot hold it.
    EXPECT_EQ(inRoom([&](RoomCall& call) { return userfiles::writeFile(target, large, call); }),
              userfiles::WriteResult::Written);
    EXPECT_EQ(contentOf(target), large);
    // Mode 0640 gives others no access. A replacement made with the common default of 0644 would
    // set the ReadOther bit, and this check would see it.
    EXPECT_EQ(QFileInfo(target).permissions() & QFileDevice::ReadOther, 0) << "its permission bits kept";

    // Given up between two blocks: the old file whole, nothing beside it.
    writeText(target, "old bytes");
    auto result = std::make_shared<userfiles::WriteResult>();
    // Drives the writer directly instead of through writeFile, so that the test can choose the
    // moment of giving up. The lambda owns copies of the path, the bytes and the result slot.
    RoomJob job = RoomJob::start([target, large, result](RoomCall& call) {
        // Given up once its first block was written.
        int blocks = 0;
        calorix::AtomicFileWriter writer;
        calorix::AtomicWriteWatch watch;
        // Each answer is still passed on to the job's call, and is counted here as well.
        watch.answered = [&blocks, &call] {
            call.answered();
            ++blocks;
        };
        // The count is of answered calls: at 1 and 2 the writer may go on, and from 3 on it is
        // told to stop.
        watch.givesUp = [&blocks] { return blocks >= 3; };
        *result = writer.write(QFile::encodeName(target).toStdString(), large.constData(), uint64_t(large.size()),
                               watch) == calorix::AtomicWriteResult::GivenUp
                      ? userfiles::WriteResult::GivenUp
                      : userfiles::WriteResult::Written;
    });
    // The job itself counts as Done, because nobody gave it up: only the watch inside it said
    // stop. The writer's own verdict therefore has to come back through result.
    EXPECT_EQ(job.wait(), RoomOutcome::Done);
    EXPECT_EQ(*result, userfiles::WriteResult::GivenUp);
    EXPECT_EQ(contentOf(target), QByteArray("old bytes"));
    // Hidden files are listed too, so a leftover temporary file would be seen even if its name
    // began with a dot.
    EXPECT_EQ(QDir(QString::fromStdString(dir.path())).entryList(QDir::Files | QDir::Hidden), QStringList{"picture.jpg"});

    // Given up by its waiter before the rename: the same, through the job's own call.
    auto wroteBlock = std::make_shared<std::atomic<bool>>(false);
    // The two flags hold the writer still while the test gives the job up: wroteBlock tells the
    // test that the writer has got going, and mayGoOn lets the writer continue. They are shared
    // pointers copied into the job, so neither side can outlive them.
    auto mayGoOn = std::make_shared<std::atomic<bool>>(false);
    auto answer = std::make_shared<userfiles::WriteResult>();
    RoomJob cancelled = RoomJob::start([=](RoomCall& call) {
        calorix::AtomicFileWriter writer;
        calorix::AtomicWriteWatch watch;
        // The first answer raises the flag and then blocks the job's thread. Once mayGoOn is set,
        // later answers pass straight through the loop.
        watch.answered = [&] {
            *wroteBlock = true;
            while (!mayGoOn->load())
                std::this_thread::sleep_for(1ms);
        };
        // Here the watch asks the job's own call, so giveUp on the handle outside reaches the
        // writer. The job above used a private count instead.
        watch.givesUp = [&call] { return call.givesUp(); };
        // The commit is put to the call as well, which gives a given-up job one more point at
        // which to refuse before the target is replaced.
        watch.beginCommit = [&call] { return call.beginCommit(); };
        *answer = writer.write(QFile::encodeName(target).toStdString(), large.constData(), uint64_t(large.size()),
                               watch) == calorix::AtomicWriteResult::GivenUp
                      ? userfiles::WriteResult::GivenUp
                      : userfiles::WriteResult::Written;
    });
    while (!wroteBlock->load())
        std::this_thread::sleep_for(1ms);
    // giveUp must come before mayGoOn is set. The other way round, the writer could finish its
    // blocks and replace the file before it heard of the give-up.
    cancelled.giveUp();
    *mayGoOn = true;
    EXPECT_EQ(cancelled.wait(), RoomOutcome::GivenUp);
    // The writer's thread fills *answer and clears up the folder, so both are looked at only after
    // the room's jobs have ended. The ASSERT leaves the test if they have not, rather than read
    // the slot while it may still be written.
    ASSERT_TRUE(userfileroom::waitForJobs(60s));
    EXPECT_EQ(*answer, userfiles::WriteResult::GivenUp);
    EXPECT_EQ(contentOf(target), QByteArray("old bytes"));
    EXPECT_EQ(QDir(QString::fromStdString(dir.path())).entryList(QDir::Files | QDir::Hidden), QStringList{"picture.jpg"});

    // A folder that is not there: nothing made, said so.
    EXPECT_EQ(inRoom([&](RoomCall& call) { return userfiles::writeFile(pathIn(dir, "none/a.csv"), "x", call); }),
              userfiles::WriteResult::CannotCreate);
}

// Works through one folder step by step, and later steps build on earlier ones: note.txt has to
// survive two refused renames before the third one moves it, and the file removed at the end is
// the one that rename made.
TEST(UserFileOperations, ListingsStatsAndChangesAnswerWhatIsOnTheDisk)
{
    testsupport::TempDir dir;
    const QString folder = QString::fromStdString(dir.path());
    // The fixture's names each test one rule: an upper-case suffix, a suffix outside the filter, a
    // leading dot, and below them a matching name two folders down. The five bytes here give the
    // size 5 and the head "123" expected later.
    writeText(pathIn(dir, "IRI_1.JPG"), "12345");
    writeText(pathIn(dir, "note.txt"), "n");
    writeText(pathIn(dir, ".hidden.jpg"), "h");
    ASSERT_TRUE(QDir(folder).mkpath(QStringLiteral("sub/deeper")));
    // This name fits the *.jpg filter but lies in sub/deeper, so a listing that went down into
    // subfolders would return two entries instead of one.
    writeText(pathIn(dir, "sub/deeper/IRI_2.jpg"), "2");

    const userfiles::FolderListing pictures = inRoom([&](RoomCall& call) {
        return userfiles::listFolder(folder, {QStringLiteral("*.jpg")}, userfiles::ListWhat::Files, call);
    });
    ASSERT_TRUE(pictures.isListed);
    // An ASSERT, because first() on an empty list is not allowed.
    ASSERT_EQ(pictures.entries.size(), 1) << "case-insensitive, hidden and other names left out";
    EXPECT_EQ(pictures.entries.first().name, QStringLiteral("IRI_1.JPG"));
    EXPECT_EQ(pictures.entries.first().size, 5);
    // With no name filter the listing still holds one entry, sub: the files beside it are left out
    // by kind, and deeper is not at this level.
    const userfiles::FolderListing folders = inRoom([&](RoomCall& call) {
        return userfiles::listFolder(folder, {}, userfiles::ListWhat::Folders, call);
    });
    ASSERT_EQ(folders.entries.size(), 1);
    EXPECT_TRUE(folders.entries.first().isFolder);
    // A folder that is missing answers with isListed false, which keeps it distinct from a folder
    // that was read and held nothing.
    EXPECT_FALSE(inRoom([&](RoomCall& call) {
                     return userfiles::listFolder(pathIn(dir, "none"), {}, userfiles::ListWhat::Files, call);
                 }).isListed);

    const userfiles::FileFacts facts = inRoom([&](RoomCall& call) { return userfiles::factsOf(pathIn(dir, "note.txt"), call); });
    EXPECT_TRUE(facts.exists && facts.isFile && !facts.isFolder && facts.size == 1);
    EXPECT_FALSE(inRoom([&](RoomCall& call) { return userfiles::factsOf(pathIn(dir, "gone"), call); }).exists);

    // A file's first bytes; none of what is not there; an empty file is still one that opened.
    EXPECT_EQ(inRoom([&](RoomCall& call) { return userfiles::readHead(pathIn(dir, "IRI_1.JPG"), 3, call); }),
              QByteArray("123"));
    EXPECT_TRUE(inRoom([&](RoomCall& call) { return userfiles::readHead(pathIn(dir, "gone"), 3, call); }).isNull());
    // Opening for writing creates the file, and writing no bytes passes the helper's check as 0 ==
    // 0.
    writeText(pathIn(dir, "empty.bin"), QByteArray());
    const QByteArray empty = inRoom([&](RoomCall& call) { return userfiles::readHead(pathIn(dir, "empty.bin"), 3, call); });
    // A null and an empty QByteArray compare equal, so only isNull can tell "could not be read"
    // from "read, and empty".
    EXPECT_TRUE(!empty.isNull() && empty.isEmpty());
    EXPECT_TRUE(inRoom([&](RoomCall& call) { return userfiles::readHead(folder, 3, call); }).isNull()) << "no folder";

    // note.txt is on the disk, so the second candidate is the answer.
    EXPECT_EQ(inRoom([&](RoomCall& call) {
                  return userfiles::firstFreePath({pathIn(dir, "note.txt"), pathIn(dir, "note (2).txt")}, call);
              }),
              pathIn(dir, "note (2).txt"));
    EXPECT_FALSE(inRoom([&](RoomCall& call) {
        return userfiles::renamePath(pathIn(dir, "note.txt"), pathIn(dir, "IRI_1.JPG"), call);
    })) << "never over another file";
    // A link that leads nowhere is there too: a rename would replace it.
    ASSERT_TRUE(QFile::link(pathIn(dir, "gone"), pathIn(dir, "dangling")));
    const userfiles::FileFacts link = inRoom([&](RoomCall& call) { return userfiles::factsOf(pathIn(dir, "dangling"), call); });
    // exists follows the link and finds no target, while isSymLink looks at the link itself. Code
    // that asked only exists would take this name for free.
    EXPECT_TRUE(link.isSymLink && !link.exists);
    EXPECT_FALSE(inRoom([&](RoomCall& call) {
        return userfiles::renamePath(pathIn(dir, "note.txt"), pathIn(dir, "dangling"), call);
    }));
    // The refused rename must also have left the link in place, not just returned false.
    EXPECT_TRUE(QFileInfo(pathIn(dir, "dangling")).isSymLink());
    EXPECT_TRUE(inRoom([&](RoomCall& call) {
        return userfiles::renamePath(pathIn(dir, "note.txt"), pathIn(dir, "renamed.txt"), call);
    }));
    EXPECT_TRUE(inRoom([&](RoomCall& call) { return userfiles::makeFolder(pathIn(dir, "new/inner"), call); }));
    EXPECT_TRUE(QFileInfo(pathIn(dir, "new/inner")).isDir());
    // sub still holds deeper and its picture, so this shows that a folder goes together with its
    // contents.
    EXPECT_TRUE(inRoom([&](RoomCall& call) { return userfiles::removeFolder(pathIn(dir, "sub"), call); }));
    EXPECT_FALSE(QFileInfo::exists(pathIn(dir, "sub")));
    EXPECT_TRUE(inRoom([&](RoomCall& call) { return userfiles::removeFile(pathIn(dir, "renamed.txt"), call); }));
    EXPECT_FALSE(QFileInfo::exists(pathIn(dir, "renamed.txt")));

    // Given up: nothing listed, nothing changed.
    RoomJob job = RoomJob::start([folder](RoomCall& call) {
        // Waits until the give-up has arrived, so both calls below are certain to run in a
        // given-up job and not just before it.
        while (!call.givesUp())
            std::this_thread::sleep_for(1ms);
        EXPECT_FALSE(userfiles::listFolder(folder, {}, userfiles::ListWhat::FilesAndFolders, call).isListed);
        EXPECT_FALSE(userfiles::makeFolder(folder + QStringLiteral("/late"), call));
    });
    job.giveUp();
    EXPECT_EQ(job.wait(), RoomOutcome::GivenUp);
    // The jobs must have ended before the check for "late", or a folder made afterwards would be
    // missed. It also keeps the temporary folder from being deleted under a running job.
    ASSERT_TRUE(userfileroom::waitForJobs(60s));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/late")));
}

// The one write of a user's file: its folder made when asked, its free name found or its check made,
// then the bytes (made in the job when asked) written whole; a refusal leaves the disk as it was.
TEST(UserFileOperations, AUserFileIsWrittenAfterItsFolderItsFreeNameOrItsCheck)
{
    testsupport::TempDir dir;
    writeText(pathIn(dir, "taken.jpg"), "old");
    ASSERT_TRUE(QFile::link(pathIn(dir, "nowhere"), pathIn(dir, "dangling.jpg")));
    // Builds the free-name function for a case from plain file names, tried in the order given.
    const auto among = [&dir](std::initializer_list<const char*> names) {
        QStringList paths;
        for (const char* name : names)
            paths << pathIn(dir, name);
        return userfiles::freeNameAmong(paths);
    };
    // One row of the table. An empty freeName means the path is used as it stands, and an empty
    // make means the bytes field is written.
    struct Case {
        const char* name;
        const char* path;
        userfiles::WriteOver over;
        std::function<QString(int)> freeName;
        bool makesFolder;
        std::function<QByteArray()> make;
        userfiles::WriteResult result;
        // Where the bytes went (the free name found), and what the file the case names holds after.
        const char* written;
        QByteArray named;
    };
    // The rows share one folder and run in order. The row that expects a missing a/b must stay
    // ahead of the row that makes it. In "the first free name", taken.jpg is a file and
    // dangling.jpg a link, which counts as taken although its target is missing, so the bytes go
    // to free.jpg and taken.jpg keeps "old".
    const Case cases[] = {
        {"a new file", "new.jpg", userfiles::WriteOver::Anything, {}, false, {}, userfiles::WriteResult::Written,
         "new.jpg", "new"},
        {"over a file", "taken.jpg", userfiles::WriteOver::Anything, {}, false, {}, userfiles::WriteResult::Written,
         "taken.jpg", "new"},
        {"the picture's own file, gone", "gone.jpg", userfiles::WriteOver::Existing, {}, false, {},
         userfiles::WriteResult::Gone, "gone.jpg", "<missing>"},
        {"the picture's own file", "taken.jpg", userfiles::WriteOver::Existing, {}, false, {},
         userfiles::WriteResult::Written, "taken.jpg", "new"},
        {"a new name, taken", "taken.jpg", userfiles::WriteOver::Nothing, {}, false, {}, userfiles::WriteResult::Taken,
         "taken.jpg", "old"},
        {"a new name, a link to nowhere", "dangling.jpg", userfiles::WriteOver::Nothing, {}, false, {},
         userfiles::WriteResult::Taken, "dangling.jpg", "<missing>"},
        {"the first free name", "taken.jpg", userfiles::WriteOver::Anything,
         among({"taken.jpg", "dangling.jpg", "free.jpg"}), false, {}, userfiles::WriteResult::Written, "free.jpg",
         "old"},
        {"no free name left", "taken.jpg", userfiles::WriteOver::Anything, among({"taken.jpg", "dangling.jpg"}), false,
         {}, userfiles::WriteResult::CannotCreate, "taken.jpg", "old"},
        {"a missing folder", "a/b/new.jpg", userfiles::WriteOver::Anything, {}, false, {},
         userfiles::WriteResult::CannotCreate, "a/b/new.jpg", "<missing>"},
        {"a missing folder, made", "a/b/new.jpg", userfiles::WriteOver::Anything, {}, true, {},
         userfiles::WriteResult::Written, "a/b/new.jpg", "new"},
        {"made in the job", "made.jpg", userfiles::WriteOver::Anything, {}, false, [] { return QByteArray("made"); },
         userfiles::WriteResult::Written, "made.jpg", "made"},
        {"not made", "unmade.jpg", userfiles::WriteOver::Anything, {}, false, [] { return QByteArray(); },
         userfiles::WriteResult::CannotWrite, "unmade.jpg", "<missing>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier rows leave "new" in taken.jpg, so the old text is put back before each row that
        // names it. Otherwise a refusal could not be told from a write.
        if (QString::fromLatin1(c.path) == QStringLiteral("taken.jpg"))
            writeText(pathIn(dir, "taken.jpg"), "old");
        userfiles::FileToWrite file;
        file.path = pathIn(dir, c.path);
        // Set for every row, also those with a make function: "made in the job" expects "made" on
        // the disk, so the made bytes win over these. A null result from make ends in CannotWrite
        // with no file.
        file.bytes = "new";
        file.over = c.over;
        file.freeName = c.freeName;
        file.makesFolder = c.makesFolder;
        file.make = c.make;
        const userfiles::FileWritten written = inRoom([file](RoomCall& call) { return userfiles::writeUserFile(file, call); });
        EXPECT_EQ(written.result, c.result);
        // The path is checked for refusals too, where it is the path that was asked for.
        EXPECT_EQ(written.path, pathIn(dir, c.written));
        EXPECT_EQ(contentOf(pathIn(dir, c.path)), c.named);
        // Holds only when a free name was used, as the check above then looked at the untouched
        // file. Wrapping one side in std::string compares the text and not the pointers.
        if (c.result == userfiles::WriteResult::Written && std::string(c.written) != c.path) {
            EXPECT_EQ(contentOf(written.path), QByteArray("new"));
        }
        // Checked after every row, because a write that replaced the link with a regular file
        // would make isSymLink false.
        EXPECT_TRUE(QFileInfo(pathIn(dir, "dangling.jpg")).isSymLink()) << "never written through";
    }
}

} // namespace
} // namespace calorix::apptest
