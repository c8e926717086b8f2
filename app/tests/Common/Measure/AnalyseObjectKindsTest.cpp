/*
 * Checks the mappings between the kind numbers of the canvas and those that are stored, and the id
 * counter. The mappings keep no state, but the counter is shared by the whole process, so tests
 * compare ids relative to one they took themselves or start a new process.
 */
#include "Common/Measure/AnalyseObjectKinds.h"

#include <QSet>

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>
#include <vector>

namespace {

TEST(AnalyseObjectKinds, KindsMapBothWays)
{
    // Kinds 1 to 7 survive a round trip, such as graphics 2 to stored 4 and back. Graphics 8 is
    // stored as 2, like 4, and so returns as 4.
    const int graphicsToStored[] = {0, 1, 4, 6, 2, 3, 5, 7, 2, 0};
    const int storedToGraphics[] = {0, 1, 4, 5, 2, 6, 3, 7, 0, 0};
    for (int kind = 0; kind <= 9; ++kind) {
        EXPECT_EQ(graphicsTypeToAnalyserType(kind), graphicsToStored[kind]) << "graphics " << kind;
        EXPECT_EQ(analyserTypeToGraphicsType(kind), storedToGraphics[kind]) << "stored " << kind;
    }
    EXPECT_EQ(graphicsTypeToAnalyserType(-1), 0);
    EXPECT_EQ(analyserTypeToGraphicsType(-1), 0);
}

// Run in a fresh copy of the test program, where no other test has taken an id yet.
TEST(AnalyseObjectKindsDeathTest, TheFirstIdOfARunIsOne)
{
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    // The exit code carries the result out of the child process.
    EXPECT_EXIT(std::exit(generateObjectId() == 1 ? 0 : 1), testing::ExitedWithCode(0), "");
}

TEST(AnalyseObjectKinds, IdsStayUniqueAcrossThreads)
{
    constexpr int kThreads = 8;
    constexpr int kIdsPerThread = 5000;
    const qint64 before = generateObjectId();
    std::vector<std::vector<qint64>> taken(kThreads);
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        // Each thread appends to its own inner list, and the outer one is sized beforehand, so no
        // lock is needed.
        threads.emplace_back([&taken, thread] {
            for (int index = 0; index < kIdsPerThread; ++index)
                taken[thread].push_back(generateObjectId());
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    QSet<qint64> ids;
    for (const auto& list : taken) {
        for (qint64 id : list)
            ids.insert(id);
    }
    EXPECT_EQ(ids.size(), kThreads * kIdsPerThread);
    // 40000 ids were taken after the first, so if that was 1, this one is 40002.
    EXPECT_EQ(generateObjectId(), before + 1 + kThreads * kIdsPerThread) << "no id skipped";
}

} // namespace
