/*
 * Checks reading whole files under a size limit, into a plain vector and into FileBytes, and the
 * refusal of paths that are no ordinary files. Failed reads are expected to leave the buffer
 * empty, so old content cannot pass for new.
 */
#include "calorix/common/RegularFile.h"

#include "calorix/testsupport/OddPaths.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

namespace calorix {
namespace {

using testsupport::callInChild;
using testsupport::makeOddPaths;
using testsupport::TempDir;

TEST(RegularFile, ReadsARegularFileWithinItsLimit)
{
    TempDir dir;
    const std::string path = dir.writeFile("picture.jpg", "abcdef");
    std::vector<uint8_t> bytes;
    EXPECT_EQ(readRegularFile(path, 6, bytes), RegularFileResult::Opened);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "abcdef");
    // The limit is inclusive: six bytes pass with a limit of 6 and fail with 5, and the failure
    // clears what the previous read left.
    EXPECT_EQ(readRegularFile(path, 5, bytes), RegularFileResult::TooLarge);
    EXPECT_TRUE(bytes.empty());
    // An empty file is a success with no bytes, so callers must tell it from a failure by the
    // result.
    EXPECT_EQ(readRegularFile(dir.writeFile("empty.jpg", ""), 5, bytes), RegularFileResult::Opened);
    EXPECT_TRUE(bytes.empty());
    EXPECT_TRUE(isReadableRegularFile(path));

    RegularFile file;
    ASSERT_EQ(file.open(path), RegularFileResult::Opened);
    EXPECT_EQ(file.size(), 6u);
    RegularFile moved = std::move(file);
    EXPECT_FALSE(file.isOpen());
    EXPECT_TRUE(moved.isOpen());
}

TEST(RegularFile, ReadsIntoUnclearedBytesAsIntoAVector)
{
    TempDir dir;
    const std::string path = dir.writeFile("picture.jpg", "abcdef");
    FileBytes bytes(10, uint8_t('x')); // nothing of an earlier content stays
    EXPECT_EQ(readRegularFile(path, 6, bytes), RegularFileResult::Opened);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "abcdef");
    EXPECT_EQ(readRegularFile(path, 5, bytes), RegularFileResult::TooLarge);
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(readRegularFile(dir.writeFile("empty.jpg", ""), 5, bytes), RegularFileResult::Opened);
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(readRegularFile(dir.filePath("missing.jpg"), 5, bytes), RegularFileResult::CannotOpen);
    EXPECT_TRUE(bytes.empty());
}

TEST(RegularFile, RefusesWhatIsNoRegularFileWithoutWaiting)
{
    TempDir dir;
    for (const testsupport::OddPath& odd : makeOddPaths(dir, "jpg", uint64_t(1) << 30)) {
        SCOPED_TRACE(odd.name);
        // Runs in a child so that a blocking read gives an empty result instead of stopping the
        // whole test run.
        const std::optional<int64_t> result = callInChild([&] {
            std::vector<uint8_t> bytes;
            return int64_t(readRegularFile(odd.path, uint64_t(1) << 20, bytes));
        });
        ASSERT_TRUE(result.has_value()) << "the read hung";
        EXPECT_NE(*result, int64_t(RegularFileResult::Opened));
        // Names beginning with "sparse" are readable regular files, yet reading them with the
        // limit of 1 << 20 bytes must still fail.
        EXPECT_EQ(isReadableRegularFile(odd.path), odd.name.rfind("sparse", 0) == 0);
    }
    EXPECT_FALSE(isReadableRegularFile(""));
}

} // namespace
} // namespace calorix
