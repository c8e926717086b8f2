/*
 * Checks the tables that hold the user's records: recent reports, folder paths and the task tree.
 * Rows go in either through the table classes or as plain SQL when a test needs a state those
 * classes would not produce. The results are then read back through the getters. Folder paths and
 * tasks are answered from a loaded list, so the tests reload after a change before they look.
 */
#include "DatabaseTestSupport.h"

#include "Database/TableRecentRecord.h"
#include "Database/TableTask.h"
#include "Database/tablefolderpath.h"

#include <gtest/gtest.h>

namespace {

using calorix::apptest::SettingsDatabaseTest;

constexpr qint64 kBaseTime = 1718000000000; // 13 digits, beyond 32 bits

// A number of stored reports and what one more insert must leave. A worked example: with 35 rows
// the six oldest go, 29 remain, and the new report makes 30.
struct TrimCase {
    const char* description;
    int rowsBefore;
    // Rows 0 and 1 share the oldest save time.
    bool tieAtTheOldest;
    // Counts the newly added report as well.
    int rowsAfter;
    // Rows are numbered from the oldest, so this is also the index of the first row that survives.
    int oldestRowsRemoved;
};

class RecentReportTrim : public SettingsDatabaseTest, public testing::WithParamInterface<TrimCase> {};

TEST_P(RecentReportTrim, RemovesTheOldestBeforeTheInsert)
{
    start();
    const TrimCase& trim = GetParam();
    QStringList inserts;
    for (int row = 0; row < trim.rowsBefore; ++row) {
        // Row n is n milliseconds after the base time. In the tie case row 1 is moved back to the
        // time of row 0, while row 2 and later keep their places.
        const qint64 time = kBaseTime + (trim.tieAtTheOldest && row == 1 ? 0 : row);
        inserts.append(QStringLiteral("INSERT INTO ReportRecentRecord VALUES (0, '/r/%1.docx', '/r/%1.ovc', %2)")
                           .arg(row)
                           .arg(time));
    }
    // Plain SQL goes past the trimming in addReportRecent, which is how 35 rows can be there at
    // all.
    fileSql()->run(inserts);

    // One second after the base time is later than any prepared row, the last of which lies 34
    // milliseconds after it, so the new report must come first.
    ASSERT_TRUE(TableRecentRecord::addReportRecent({1, "/r/new.pdf", "/r/new.ovc", kBaseTime + 1000}));

    const QList<ReportRecentData> records = TableRecentRecord::getRecentRecords();
    ASSERT_EQ(records.size(), trim.rowsAfter);
    EXPECT_EQ(records.first().local_path, QStringLiteral("/r/new.pdf")) << "newest first";
    EXPECT_EQ(records.first().save_time, kBaseTime + 1000);
    EXPECT_EQ(records.first().report_format, 1);
    QStringList kept;
    for (const ReportRecentData& record : records)
        kept.append(record.local_path);
    for (int row = 0; row < trim.rowsBefore; ++row)
        EXPECT_EQ(kept.contains(QStringLiteral("/r/%1.docx").arg(row)), row >= trim.oldestRowsRemoved) << row;
}

// Trimming goes by save time, not by row: in the tie case one row too many leads to the removal of
// both rows with the oldest time, so 28 + 1 = 29 remain instead of 30.
INSTANTIATE_TEST_SUITE_P(, RecentReportTrim,
                         testing::Values(TrimCase{"Empty", 0, false, 1, 0}, TrimCase{"Below", 29, false, 30, 0},
                                         TrimCase{"AtTheLimit", 30, false, 30, 1},
                                         TrimCase{"LeftOverByFailedDeletes", 35, false, 30, 6},
                                         TrimCase{"TieAtTheOldest", 30, true, 29, 2}),
                         [](const testing::TestParamInfo<TrimCase>& info) {
                             return std::string(info.param.description);
                         });

using RecordTables = SettingsDatabaseTest;

TEST_F(RecordTables, RecentReportsComeNewestFirstWithTheirTimesIntact)
{
    start();
    // Added out of order, so that the order of insertion cannot pass for the order by time.
    for (const qint64 time : {kBaseTime + 5, kBaseTime + 123, kBaseTime + 7})
        ASSERT_TRUE(TableRecentRecord::addReportRecent({0, QStringLiteral("/d/%1.docx").arg(time), "/d/a.ovc", time}));
    ASSERT_TRUE(TableRecentRecord::addReportRecent({0, "/d/same.docx", "/d/a.ovc", kBaseTime + 7}));

    const QList<ReportRecentData> records = TableRecentRecord::getRecentRecords();
    ASSERT_EQ(records.size(), 4) << "the same export twice gives two records";
    EXPECT_EQ(records.at(0).save_time, kBaseTime + 123);
    EXPECT_EQ(records.at(1).save_time, kBaseTime + 7);
    // Indexes 1 and 2 share the same time, so which of the two comes first is left open and the
    // check goes on with the oldest.
    EXPECT_EQ(records.at(3).save_time, kBaseTime + 5);
}

TEST_F(RecordTables, FolderPathsMayRepeatAndOneDeleteRemovesThemAll)
{
    start();
    const QString path = QStringLiteral("/data/surveys/2024");
    ASSERT_TRUE(tablefolderpath::addFolderPath(path));
    ASSERT_TRUE(tablefolderpath::addFolderPath(path));
    // Differs from the other path in one capital letter and must survive the delete further down.
    ASSERT_TRUE(tablefolderpath::addFolderPath(QStringLiteral("/data/Surveys/2024")));
    EXPECT_TRUE(tablefolderpath::getFolderPathList().isEmpty()) << "the list changes only on reload";

    ASSERT_TRUE(tablefolderpath::initTable());
    QList<FolderPathData> folders = tablefolderpath::getFolderPathList();
    ASSERT_EQ(folders.size(), 3);
    EXPECT_EQ(folders.at(0).folder_path, path);
    EXPECT_EQ(folders.at(1).folder_path, path);
    EXPECT_LT(folders.at(0).folder_id, folders.at(1).folder_id);

    // One call removes both equal rows; the list in memory is brought up to date by the loadData()
    // that follows.
    ASSERT_TRUE(tablefolderpath::deleteFolderPath(path));
    ASSERT_TRUE(tablefolderpath::loadData());
    folders = tablefolderpath::getFolderPathList();
    ASSERT_EQ(folders.size(), 1);
    EXPECT_EQ(folders.at(0).folder_path, QStringLiteral("/data/Surveys/2024")) << "paths compare case-sensitively";
}

TEST_F(RecordTables, TaskBatchSkipsExistingIdsAndNullNamesAndInsertsTheRest)
{
    start();
    ASSERT_TRUE(TableTask::addTaskData({{"{entry}", QString(), "Old name", "2024-06-01", "Plant A"}}));

    // Of these five rows two are inserted. The first has an Id that exists, the third a null name
    // and the fourth a null Id; an empty name is not null, so the last one counts. The call still
    // returns true, so skipped rows are not reported as a failure.
    ASSERT_TRUE(TableTask::addTaskData({
        {"{entry}", QString(), "New name", "2024-07-01", "Plant B"},
        {"{child-1}", "{entry}", "Transformer 1", QString(), QString()},
        {"{nameless}", QString(), QString(), QString(), QString()},
        {QString(), QString(), "No id", QString(), QString()},
        {"{empty-name}", "{entry}", "", QString(), QString()},
    }));
    // An empty batch counts as success.
    ASSERT_TRUE(TableTask::addTaskData({}));
    ASSERT_TRUE(TableTask::reloadData());

    const QList<TaskData> entries = TableTask::getTopLevelTasks();
    // The nameless row and the one without an Id have no parent, so either would show up as a
    // second top-level entry had it been inserted.
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries.at(0).Name, QStringLiteral("Old name")) << "an existing Id keeps its row";
    EXPECT_EQ(entries.at(0).Place, QStringLiteral("Plant A"));
    const QList<TaskData> children = TableTask::getChildTasks(QStringLiteral("{entry}"));
    ASSERT_EQ(children.size(), 2);
    EXPECT_EQ(children.at(0).Id, QStringLiteral("{child-1}"));
    EXPECT_EQ(children.at(1).Id, QStringLiteral("{empty-name}"));
    EXPECT_TRUE(TableTask::getChildTasks(QStringLiteral("{child-1}")).isEmpty());
}

TEST_F(RecordTables, TaskTreeTreatsNullParentsAsTopLevelAndDeletesOneLevelAtATime)
{
    start();
    // Written as plain SQL to have both forms of a missing parent, NULL and empty text, side by
    // side.
    fileSql()->run({QStringLiteral("INSERT INTO Task VALUES ('{a}', NULL, 'Entry A', '2024-06-01', 'Plant A')"),
                    QStringLiteral("INSERT INTO Task VALUES ('{b}', '', 'Entry B', '2024-06-02', 'Plant B')"),
                    QStringLiteral("INSERT INTO Task VALUES ('{a1}', '{a}', 'Task A1', NULL, NULL)"),
                    QStringLiteral("INSERT INTO Task VALUES ('{a2}', '{a}', 'Task A2', NULL, NULL)"),
                    QStringLiteral("INSERT INTO Task VALUES ('{a1x}', '{a1}', 'Below A1', NULL, NULL)")});
    ASSERT_TRUE(TableTask::reloadData());
    QStringList entryIds;
    for (const TaskData& task : TableTask::getTopLevelTasks())
        entryIds.append(task.Id);
    EXPECT_EQ(entryIds, (QStringList{"{a}", "{b}"}));

    // Removing an entry takes two calls: one deletes the rows whose parent is {a}, the other the
    // row {a} itself. Neither descends further, so {a1x} stays although its parent {a1} is gone.
    ASSERT_TRUE(TableTask::deletePidTaskData(QStringLiteral("{a}")));
    ASSERT_TRUE(TableTask::deleteIdTaskData(QStringLiteral("{a}")));
    ASSERT_TRUE(TableTask::reloadData());
    QStringList remaining;
    for (const TaskData& task : TableTask::getTopLevelTasks())
        remaining.append(task.Id);
    EXPECT_EQ(remaining, QStringList{"{b}"});
    EXPECT_TRUE(TableTask::getChildTasks(QStringLiteral("{a}")).isEmpty());
    EXPECT_EQ(TableTask::getChildTasks(QStringLiteral("{a1}")).size(), 1) << "grandchildren stay";
}

} // namespace
