/*
 * Exercises AtomicFileWriter against real files, with a fresh TempDir in each test, checking both
 * the returned result and what is left in the folder. The cases cover new and replaced files, a
 * symbolic link as target, creation that fails for good or for a while, and a rename that cannot
 * succeed. Tests of the retry path install a ManualClock before writing, so the waits between
 * attempts are read from the clock. A replaced creator callback stands in for the system call
 * there and follows its convention: a descriptor on success, or -1 with errno set.
 */
#include "calorix/common/AtomicFileWriter.h"

#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace calorix {
namespace {

using namespace std::chrono_literals;
using testsupport::readFileBytes;
using testsupport::TempDir;

// Directory iteration has no defined order, so callers compare the whole list only when a single
// entry is expected and otherwise check just the size.
std::vector<std::string> folderEntries(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

// Masking with 07777 drops the file type bits of st_mode and keeps the permission, set-id and
// sticky bits, so the result compares directly with an octal mode.
mode_t permissionsOf(const std::string& path)
{
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0);
    return status.st_mode & 07777;
}

AtomicWriteResult writeText(const AtomicFileWriter& writer, const std::string& path, const std::string& text)
{
    return writer.write(path, text.data(), text.size());
}

TEST(AtomicFileWriter, WritesNewFilesWithUmaskAndReplacesOldOnesKeepingTheirPermissions)
{
    TempDir folder;
    AtomicFileWriter writer;
    const std::string path = folder.filePath("picture.jpg");

    // umask can only be read by setting it, so the first call fetches the old value and the second
    // puts it back before a file is made. With a mask of 022 the new file is expected to have 0666
    // & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ASSERT_EQ(writeText(writer, path, "first"), AtomicWriteResult::Written);
    EXPECT_EQ(readFileBytes(path), "first");
    EXPECT_EQ(permissionsOf(path), 0666u & ~mask);

    // 0640 differs from what the common masks would yield, so finding it after the second write
    // shows that the mode was carried over from the replaced file.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_EQ(writeText(writer, path, "second, longer"), AtomicWriteResult::Written);
    EXPECT_EQ(readFileBytes(path), "second, longer");
    EXPECT_EQ(permissionsOf(path), 0640u);
    EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string>{"picture.jpg"}) << "no temporary file left";

    // A null pointer with size zero is a valid write: it empties the file instead of being
    // refused.
    ASSERT_EQ(writer.write(path, nullptr, 0), AtomicWriteResult::Written);
    EXPECT_EQ(readFileBytes(path), "");
}

TEST(AtomicFileWriter, FollowsSymbolicLinks)
{
    TempDir folder;
    AtomicFileWriter writer;
    const std::string target = folder.writeFile("target.jpg", "old");
    const std::string link = folder.filePath("link.jpg");
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);

    ASSERT_EQ(writeText(writer, link, "new"), AtomicWriteResult::Written);
    // Renaming onto the link's own path would have replaced the link with a regular file, so the
    // link must survive while its target changes.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(readFileBytes(target), "new");
}

TEST(AtomicFileWriter, GivesUpAfterFourCreationAttemptsAHundredMillisecondsApart)
{
    TempDir folder;
    ManualClock clock;
    AtomicFileWriter writer;
    writer.setClock(clock);

    // A parent that is a regular file refuses every creation, even for root.
    const std::string notAFolder = folder.writeFile("plain", "x");
    EXPECT_EQ(writeText(writer, notAFolder + "/new.jpg", "data"), AtomicWriteResult::CannotCreate);
    // Four attempts have three waits between them, 3 * 100 ms = 300; there is no wait after the
    // last one.
    EXPECT_EQ(clock.nowMs(), 300);

    // The creation seam: the old file stays byte for byte, and nothing else appears.
    const std::string path = folder.writeFile("picture.jpg", "old bytes");
    std::vector<std::string> attempts;
    writer.setTemporaryCreator([&](const std::string& temporaryPath) {
        attempts.push_back(temporaryPath);
        errno = EACCES;
        return -1;
    });
    // The clock still stands at 300 from the first half, so it is set back to make the next
    // reading count from zero.
    clock.set(0ms);
    EXPECT_EQ(writeText(writer, path, "new bytes"), AtomicWriteResult::CannotCreate);
    ASSERT_EQ(attempts.size(), 4u);
    EXPECT_EQ(std::filesystem::path(attempts[0]).parent_path(), std::filesystem::path(folder.path()))
        << "the temporary file is made beside the target";
    EXPECT_EQ(clock.nowMs(), 300);
    EXPECT_EQ(readFileBytes(path), "old bytes");
    // The two entries are "plain" and "picture.jpg".
    EXPECT_EQ(folderEntries(folder.path()).size(), 2u);
}

TEST(AtomicFileWriter, SucceedsWhenALaterAttemptCreatesTheFile)
{
    TempDir folder;
    ManualClock clock;
    AtomicFileWriter writer;
    writer.setClock(clock);
    int calls = 0;
    writer.setTemporaryCreator([&](const std::string& temporaryPath) {
        // Calls one and two fail and the third opens the file, so two waits of 100 ms pass and the
        // clock reads 200.
        if (++calls < 3) {
            errno = EBUSY;
            return -1;
        }
        return ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    });
    const std::string path = folder.filePath("late.jpg");
    EXPECT_EQ(writeText(writer, path, "made"), AtomicWriteResult::Written);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(clock.nowMs(), 200);
    EXPECT_EQ(readFileBytes(path), "made");
}

TEST(AtomicFileWriter, AFailedRenameRemovesTheTemporaryFile)
{
    TempDir folder;
    AtomicFileWriter writer;
    const std::string path = folder.filePath("a-folder.jpg");
    // A regular file cannot be renamed over a directory, so creation and writing succeed and only
    // the last step fails. That gives CannotWrite, not CannotCreate.
    std::filesystem::create_directory(path);
    EXPECT_EQ(writeText(writer, path, "data"), AtomicWriteResult::CannotWrite);
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string>{"a-folder.jpg"});
}

} // namespace
} // namespace calorix
