/*
 * Holds the three settings tables to their built-in rows and to the same behaviour on first start,
 * restart, damaged or foreign files and failed writes. A SettingsTableCase describes one table by
 * its expected rows and by functions that reach its class, so each parameterised test is written
 * once and run for the three of them. The fixture turns file rows and expected rows into the same
 * shape for comparison. The remaining tests cover what is particular to single tables, including
 * the menu and edit bar tables. Values loaded from a file are text, whereas built-in values keep
 * their own type, and many checks rest on that difference.
 */
#include "DatabaseTestSupport.h"

#include "Database/SettingsDatabase.h"
#include "Database/TableCommonSetting.h"
#include "Database/TableCtrlEditBar.h"
#include "Database/TableCtrlMenu.h"
#include "Database/TableReportSetting.h"
#include "Database/TableShortcutsSetting.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>

namespace {

using calorix::apptest::MessageCapture;
using calorix::apptest::SettingsDatabaseTest;

// A built-in row as the file must hold it after a first start. The value is the stored text.
struct ExpectedRow {
    // The lists below are in ascending id order, because they are compared with a query sorted by
    // id.
    int id;
    const char* name;
    const char* value;
    // 0 in the rows of the common and report tables, 1 in those of the shortcuts table.
    int valueType;
    int moduleIndex; // ShortcutsSetting only
    // Holds non-ASCII text, so it has to be converted with fromUtf8; a Latin-1 conversion would
    // spoil the comparison.
    const char* description;
};

// One settings table seen through the operations the three tables share.
struct SettingsTableCase {
    const char* tableName;
    QList<ExpectedRow> rows;
    // A value to store, of the type the settings dialog stores, and its text in the file.
    QVariant changedValue;
    // What changedValue must read as after a restart, when the stored text has replaced the value
    // in memory.
    const char* changedText;
    // Ends in a semicolon, which the first-start test cuts off before comparing it with the text
    // SQLite keeps.
    const char* createStatement;
    // These functions hide which class is behind a case. They call static methods, so the state
    // they reach is shared by the whole process and not kept in the case.
    std::function<QVariant(const QString&)> getValue;
    std::function<QVariant(const QString&)> getDefault;
    std::function<bool(const QString&, const QVariant&)> setValue;
    // The type of a built-in value before the file was loaded.
    int builtInValueType;
};

// Names, values and descriptions are compared with the file character by character, so the
// spelling here is part of the expected file content.
QList<ExpectedRow> commonRows()
{
    return {
        {1, "temperature_unit", "0", 0, 0, "温度单位设置"},
        {2, "distance_unit", "0", 0, 0, "距离设置"},
        {3, "precision_level", "1", 0, 0, "温度精度设置"},
        {4, "global_thermo_scale", "0", 0, 0, "全局温标设置"},
        {5, "image_thermo_scale", "0", 0, 0, "图片温标设置"},
        {6, "thermo_scale_color", "7", 0, 0, "温标颜色设置"},
        {7, "thermo_scale_font_size", "3", 0, 0, "温标字体大小设置"},
        {8, "action_redo_count", "1", 0, 0, "操作撤回设置"},
        {9, "file_delete_link", "0", 0, 0, "文件夹删除关联本地"},
        {10, "analyzeobj_position_show", "0", 0, 0, "分析对象坐标显示"},
        {11, "analyzeobj_curous_show", "0", 0, 0, "线分析对象光标"},
        {12, "analyzeobj_curous_pos_default", "0", 0, 0, "分析对象默认位置"},
        {13, "palette_save", "0", 0, 0, "色带条"},
        {14, "thermo_scale_font_color", "7", 0, 0, "分析对象字体颜色设置"},
        {15, "mouse_curous_show", "0", 0, 0, "鼠标跟随点光标"},
    };
}

// The name action_redo_count appears here with value 0 and among the common rows with value 1; the
// test that keeps the two tables apart builds on that.
QList<ExpectedRow> reportRows()
{
    return {
        {1, "reports_format", "1", 0, 0, "报表格式设置"},
        {2, "reports_thermo_scale_type", "0", 0, 0, "报表温标显示设置"},
        {3, "auto_load_smart_analyze_result", "0", 0, 0, "自动加载智能分析数据标识"},
        {4, "use_default_logo", "0", 0, 0, "报表默认图表使用标识"},
        {5, "use_export_auto_save", "1", 0, 0, "报表导出后自动打开报表"},
        {6, "image_embed_file_name", "0", 0, 0, "图像列表文件名显示标识"},
        {7, "image_embed_report_create_date", "1", 0, 0, "图像列表报表生成日期显示标识"},
        {8, "image_embed_report_create_time", "1", 0, 0, "图像列表报表生成时间显示标识"},
        {9, "image_embed_capture_date", "0", 0, 0, "图像列表图片拍摄日期显示标识"},
        {10, "image_embed_capture_time", "0", 0, 0, "图像列表图片拍摄时间显示标识"},
        {11, "image_embed_distance", "1", 0, 0, "图像列表距离显示标识"},
        {12, "image_embed_emissivity", "1", 0, 0, "图像列表发射率显示标识"},
        {13, "image_embed_humidity", "1", 0, 0, "图像列表湿度显示标识"},
        {14, "image_embed_high_temperature", "1", 0, 0, "图像列表最高温显示标识"},
        {15, "image_embed_low_temperature", "1", 0, 0, "图像列表最低温显示标识"},
        {16, "image_embed_gps_info", "1", 0, 0, "图像列表平均温显示标识"},
        {17, "action_redo_count", "0", 0, 0, "图像列表gps数据显示标"},
        {18, "REPORTS_SETTING_IMAGE_EMBED_REFLECTT_TEMP", "0", 0, 0, "图像列表反射温度显示标识"},
        {19, "REPORTS_SETTING_IMAGE_EMBED_ATMOSPHERIC_TRANSMITTANCE", "0", 0, 0, "图像列表大气透过率显示标识"},
        {20, "REPORTS_SETTING_IMAGE_EMBED_OPTICS_TRANSMITTANCE", "0", 0, 0, "图像列表光学透过率显示标"},
        {21, "image_embed_dev_type", "0", 0, 0, "图像列表设备型号显示标识"},
        {22, "object_embed_high_temperature", "1", 0, 0, "对象列表最高温显示标识"},
        {23, "object_embed_low_temperature", "1", 0, 0, "对象列表最低温显示标识"},
        {24, "object_embed_average_temperature", "1", 0, 0, "对象列表平均温显示标识"},
        {25, "object_embed_distance", "0", 0, 0, "对象列表距离显示标识"},
        {26, "object_embed_emissivity", "1", 0, 0, "对象列表发射率显示标识"},
        {27, "object_embed_humidity", "0", 0, 0, "对象列表湿度显示标识"},
        {28, "object_embed_reflect_temperature", "0", 0, 0, "对象列表反射温度显示标识"},
        {29, "object_embed_Atmospheric_transmittance", "0", 0, 0, "对象列表大气透过率显示标识"},
        {30, "object_embed_optics_transmittance", "0", 0, 0, "对象列表光学透过率显示标识"},
    };
}

// The ids run from 1 to 34 without a gap, and other tests count on both: the exported row count,
// the list size in the concurrency test and the check that a list index plus one is the id.
QList<ExpectedRow> shortcutRows()
{
    return {
        {1, "shortcut_custom_save", "Ctrl+S", 1, 0, "通用-保存"},
        {2, "shortcut_custom_saveas", "Ctrl+Shift+S", 1, 0, "通用-另存为"},
        {3, "shortcut_custom_quit", "Alt+F4", 1, 0, "通用-退出"},
        {4, "shortcut_custom_delete", "Delete", 1, 0, "通用-删除选中"},
        {5, "shortcut_menu_file_manage", "F1", 1, 1, "菜单栏-文件管理"},
        {6, "shortcut_menu_pic_analyze", "F2", 1, 1, "菜单栏-图片分析"},
        {7, "shortcut_menu_video_analyze", "F3", 1, 1, "菜单栏-视频分析"},
        {8, "shortcut_menu_report_edit", "F4", 1, 1, "菜单栏-报表编辑"},
        {9, "shortcut_menu_img_algothrim", "F5", 1, 1, "菜单栏-图像优化"},
        {10, "shortcut_menu_setting", "F6", 1, 1, "菜单栏-选项"},
        {11, "shortcut_menu_help", "F7", 1, 1, "菜单栏-帮助"},
        {12, "shortcut_file_manage_choose", "Ctrl+", 1, 2, "文件管理-选择多个对象"},
        {13, "shortcut_pic_toolbar_choose_curous", "A", 1, 3, "图片工具栏-选择温标"},
        {14, "shortcut_pic_toolbar_paint_point", "P", 1, 3, "图片工具栏-画点"},
        {15, "shortcut_pic_toolbar_paint_line", "L", 1, 3, "图片工具栏-画线"},
        {16, "shortcut_pic_toolbar_paint__tdiff_line", "D", 1, 3, "图片工具栏-画温差线"},
        {17, "shortcut_pic_toolbar_paint_rect", "R", 1, 3, "图片工具栏-画矩形"},
        {18, "shortcut_pic_toolbar_paint_round", "C", 1, 3, "图片工具栏-画圆形"},
        {19, "shortcut_pic_toolbar_paint_polygon", "S", 1, 3, "图片工具栏-画多边形"},
        {20, "shortcut_pic_toolbar_stroke_tool", "O", 1, 3, "图片工具栏-描边工具"},
        {21, "shortcut_pic_toolbar_mark_tool", "Q", 1, 3, "图片工具栏-三相标注工具"},
        {22, "shortcut_pic_toolbar_recover_size", "E", 1, 3, "图片工具栏-还原实际大小"},
        {23, "shortcut_video_toolbar_stop", "Ctrl+W", 1, 4, "视频工具栏-停止"},
        {24, "shortcut_video_toolbar_start_pause", "Space", 1, 4, "视频工具栏-开始播放/暂停播放"},
        {25, "shortcut_video_toolbar_pre_frame", "Left", 1, 4, "视频工具栏-上一帧"},
        {26, "shortcut_video_toolbar_next_frame", "Right", 1, 4, "视频工具栏-下一帧"},
        {27, "shortcut_video_toolbar_skip_frame", "Enter", 1, 4, "视频工具栏-帧数跳转"},
        {28, "shortcut_report_edit_insert_pic", "Ctrl+I", 1, 5, "报表编辑栏-插入图片"},
        {29, "shortcut_report_edit_insert_text", "Ctrl+T", 1, 5, "报表编辑栏-插入文本"},
        {30, "shortcut_report_edit_insert_excel", "Ctrl+F", 1, 5, "报表编辑栏-插入表格"},
        {31, "shortcut_report_edit_insert_arrow", "Ctrl+U", 1, 5, "报表编辑栏-插入箭头"},
        {32, "shortcut_report_edit_insert_histogram", "Ctrl+H", 1, 5, "报表编辑栏-插入直方图"},
        {33, "shortcut_report_edit_insert_graph", "Ctrl+J", 1, 5, "报表编辑栏-插入曲线图"},
        {34, "shortcut_report_edit_insert_analyzeobj", "Ctrl+K", 1, 5, "报表编辑栏-插入分析对象"},
    };
}

// Returns a reference to a function-local static. The test parameters are pointers to these cases,
// so a case must exist when the parameters are made and stay at its address until the last test
// has run.
const SettingsTableCase& commonSettingCase()
{
    static const SettingsTableCase table = {
        "CommonSetting",
        commonRows(),
        2,
        "2",
        "CREATE TABLE CommonSetting (setting_id INTEGER PRIMARY KEY NOT NULL,setting_name TEXT NOT NULL,setting_value "
        "TEXT NOT NULL,setting_value_type INTEGER,setting_value_desc TEXT);",
        [](const QString& name) { return TableCommonSetting::getSettingValue(name); },
        [](const QString& name) { return TableCommonSetting::getDefaultValue(name); },
        [](const QString& name, const QVariant& value) { return TableCommonSetting::setSettingValue(name, value); },
        QMetaType::Int,
    };
    return table;
}

// The table has the same columns as CommonSetting, so the two creation statements differ in the
// name alone.
const SettingsTableCase& reportSettingCase()
{
    static const SettingsTableCase table = {
        "ReportSetting",
        reportRows(),
        0,
        "0",
        "CREATE TABLE ReportSetting (setting_id INTEGER PRIMARY KEY NOT NULL,setting_name TEXT NOT NULL,setting_value "
        "TEXT NOT NULL,setting_value_type INTEGER,setting_value_desc TEXT);",
        [](const QString& name) { return TableReportSetting::getSettingValue(name); },
        [](const QString& name) { return TableReportSetting::getDefaultValue(name); },
        [](const QString& name, const QVariant& value) { return TableReportSetting::setSettingValue(name, value); },
        QMetaType::Int,
    };
    return table;
}

// Differs from the other two in three ways: the value column may be NULL, there is a module index
// column, and the built-in values are text already before a file is loaded.
const SettingsTableCase& shortcutsSettingCase()
{
    static const SettingsTableCase table = {
        "ShortcutsSetting",
        shortcutRows(),
        QStringLiteral("Ctrl+Q"),
        "Ctrl+Q",
        "CREATE TABLE ShortcutsSetting (setting_id INTEGER PRIMARY KEY NOT NULL,setting_name TEXT NOT "
        "NULL,setting_value TEXT,setting_value_type INTEGER,setting_module_index INTEGER,setting_value_desc TEXT);",
        [](const QString& name) { return TableShortcutsSetting::getSettingValue(name); },
        [](const QString& name) { return TableShortcutsSetting::getDefaultValue(name); },
        [](const QString& name, const QVariant& value) { return TableShortcutsSetting::setSettingValue(name, value); },
        QMetaType::QString,
    };
    return table;
}

// Gives the parameterised tests the current case through table(), and brings file rows and
// expected rows into one form. It derives from the database fixture as well, so start(), restart()
// and fileSql() are at hand.
class SettingsTables : public SettingsDatabaseTest, public testing::WithParamInterface<const SettingsTableCase*> {
protected:
    const SettingsTableCase& table() const { return *GetParam(); }
    QString tableName() const { return QString::fromLatin1(table().tableName); }
    // Decides whether the module index column takes part, in the query as well as in the expected
    // rows; the two must agree or the row lengths differ.
    bool isShortcuts() const { return tableName() == QLatin1String("ShortcutsSetting"); }

    // The file's rows as (id, name, value text, type, [module,] description).
    QList<QVariantList> fileRows()
    {
        const QString columns = isShortcuts() ? QStringLiteral("setting_id, setting_name, setting_value, "
                                                               "setting_value_type, setting_module_index, "
                                                               "setting_value_desc")
                                              : QStringLiteral("setting_id, setting_name, setting_value, "
                                                               "setting_value_type, setting_value_desc");
        // Sorted explicitly, since SQL promises no order without it and the result is compared
        // position by position.
        return fileSql()->rows(QStringLiteral("SELECT %1 FROM %2 ORDER BY setting_id").arg(columns, tableName()));
    }

    QList<QVariantList> expectedRows(const QList<ExpectedRow>& rows) const
    {
        QList<QVariantList> expected;
        for (const ExpectedRow& row : rows) {
            // The order must match the column list in fileRows(): the module index goes in before
            // the description, which stays last.
            QVariantList values = {row.id, QString::fromUtf8(row.name), QString::fromUtf8(row.value), row.valueType};
            if (isShortcuts())
                values.append(row.moduleIndex);
            values.append(QString::fromUtf8(row.description));
            expected.append(values);
        }
        return expected;
    }

    // The file's rows in the shape of expectedRows (integers and texts as such).
    QList<QVariantList> normalisedFileRows()
    {
        // The conversion gives both sides plain int and QString values, so that the integer type
        // the SQL driver happens to return has no part in the comparison.
        QList<QVariantList> rows = fileRows();
        for (QVariantList& row : rows) {
            for (int column = 0; column < row.size(); ++column) {
                // Columns 1 and 2 are name and value, and the last is the description: index 5 of
                // six for shortcuts, index 4 of five otherwise. The columns left over are
                // integers.
                const bool isText = column == 1 || column == 2 || column == row.size() - 1;
                row[column] = isText ? QVariant(row.at(column).toString()) : QVariant(row.at(column).toInt());
            }
        }
        return rows;
    }
};

TEST_P(SettingsTables, FirstStartWritesExactlyTheBuiltInRows)
{
    start();

    // The file keeps the creation statement (without its semicolon): other builds read it.
    QString created = QString::fromUtf8(table().createStatement);
    created.chop(1);
    EXPECT_EQ(
        fileSql()->rows(
            QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = '%1'").arg(tableName())),
        (QList<QVariantList>{{created}}));
    // Compares whole lists, so a missing, additional or renumbered row fails as surely as a wrong
    // value.
    EXPECT_EQ(normalisedFileRows(), expectedRows(table().rows));
    for (const ExpectedRow& row : table().rows) {
        const QString name = QString::fromUtf8(row.name);
        // After a start the value comes from the file as text, even where the built-in one is an
        // integer. Callers have to convert it instead of relying on its type.
        const QVariant loaded = table().getValue(name);
        EXPECT_EQ(loaded.userType(), QMetaType::QString) << row.name << ": a loaded value is the file's text";
        EXPECT_EQ(loaded.toString(), QString::fromUtf8(row.value)) << row.name;
        const QVariant builtIn = table().getDefault(name);
        EXPECT_EQ(builtIn.userType(), table().builtInValueType) << row.name;
        EXPECT_EQ(builtIn.toString(), QString::fromUtf8(row.value)) << row.name;
        // Either form must give the same number to a caller using toInt(). For a shortcut such as
        // Ctrl+S that is 0 on both sides.
        EXPECT_EQ(builtIn.toInt(), loaded.toInt()) << row.name;
    }
}

TEST_P(SettingsTables, SecondStartRewritesNothingAndReadsStoredValuesAsText)
{
    start();
    // Two rows take different routes: index 2 is changed through the table class, index 5 by SQL
    // directly in the file. Both must come through the restart.
    const ExpectedRow& changed = table().rows.at(2);
    const ExpectedRow& editedInFile = table().rows.at(5);
    ASSERT_TRUE(table().setValue(QString::fromUtf8(changed.name), table().changedValue));
    // Until the restart memory holds the value as it was passed in, with its type; after it the
    // same setting reads as text.
    EXPECT_EQ(table().getValue(QString::fromUtf8(changed.name)), table().changedValue) << "memory changes at once";
    // The running program is not told of this change, so it can become visible only through the
    // load at the next start.
    fileSql()->run({QStringLiteral("UPDATE %1 SET setting_value = '5' WHERE setting_id = %2")
                        .arg(tableName())
                        .arg(editedInFile.id)});

    restart();

    const QVariant stored = table().getValue(QString::fromUtf8(changed.name));
    EXPECT_EQ(stored.userType(), QMetaType::QString);
    EXPECT_EQ(stored.toString(), QString::fromLatin1(table().changedText));
    EXPECT_EQ(stored.toInt(), table().changedValue.toInt());
    EXPECT_EQ(table().getValue(QString::fromUtf8(editedInFile.name)).toString(), QStringLiteral("5"))
        << "a second start never resets values";
    // Storing a value must leave the built-in one alone, since that is what a default is read
    // from.
    EXPECT_EQ(table().getDefault(QString::fromUtf8(changed.name)).toString(), QString::fromUtf8(changed.value));
    // The same number of rows as after the first start: the second one has not inserted the
    // built-in rows again.
    EXPECT_EQ(fileRows().size(), table().rows.size());
}

TEST_P(SettingsTables, ForeignTableOfTheSameNameLeavesTheBuiltInRowsAnswering)
{
    // The table is put into the file before start(), so the program finds its name taken by a
    // table that lacks the columns it needs.
    fileSql()->run({QStringLiteral("CREATE TABLE %1 (foreign_key TEXT, foreign_value TEXT)").arg(tableName()),
                    QStringLiteral("INSERT INTO %1 VALUES ('temperature_unit', '9')").arg(tableName())});
    // Set up before start(), because the messages of interest may already come while the tables
    // are loaded.
    MessageCapture capture;
    start();

    for (const ExpectedRow& row : table().rows)
        EXPECT_EQ(table().getValue(QString::fromUtf8(row.name)).toString(), QString::fromUtf8(row.value)) << row.name;
    // The file cannot take the value, so the call must fail and leave the built-in value in
    // memory, which the next check reads.
    EXPECT_FALSE(table().setValue(QString::fromUtf8(table().rows.at(0).name), table().changedValue));
    EXPECT_EQ(table().getValue(QString::fromUtf8(table().rows.at(0).name)).toString(),
              QString::fromUtf8(table().rows.at(0).value));
    EXPECT_EQ(fileSql()->rows(QStringLiteral("SELECT * FROM %1").arg(tableName())),
              (QList<QVariantList>{{QStringLiteral("temperature_unit"), QStringLiteral("9")}}))
        << "nothing is created or inserted into a foreign table";
    // At least one warning is asked for and no exact number, as several statements can fail on
    // such a table.
    EXPECT_TRUE(capture.warnings().filter(QRegularExpression(QStringLiteral("^xxxx "))).size() >= 1);
}

TEST_P(SettingsTables, OlderFileLackingARowGetsItWithItsBuiltInValue)
{
    // The file to be built lacks the last built-in row and holds a value of its own, 4, in the
    // second. That shows apart from each other that gaps are filled and that existing values are
    // kept.
    const ExpectedRow& kept = table().rows.at(1);
    const ExpectedRow& lacking = table().rows.last();
    auto sql = fileSql();
    sql->run({QString::fromUtf8(table().createStatement)});
    for (const ExpectedRow& row : table().rows) {
        if (row.id == lacking.id)
            continue;
        const QString value = row.id == kept.id ? QStringLiteral("4") : QString::fromUtf8(row.value);
        // The descriptions are left empty here. The full description expected in the added row
        // further down can therefore only have come from the program.
        sql->run({isShortcuts() ? QStringLiteral("INSERT INTO ShortcutsSetting VALUES (%1, '%2', '%3', 1, %4, '')")
                                      .arg(row.id)
                                      .arg(QString::fromUtf8(row.name), value)
                                      .arg(row.moduleIndex)
                                : QStringLiteral("INSERT INTO %1 VALUES (%2, '%3', '%4', 0, '')")
                                      .arg(tableName())
                                      .arg(row.id)
                                      .arg(QString::fromUtf8(row.name), value)});
    }
    // Lets go of the test's own connection before the program opens the same file, so the two do
    // not hold it at once.
    sql.reset();

    start();

    const QString lackingName = QString::fromUtf8(lacking.name);
    EXPECT_EQ(table().getValue(lackingName).toString(), QString::fromUtf8(lacking.value));
    EXPECT_EQ(table().getValue(QString::fromUtf8(kept.name)).toString(), QStringLiteral("4"))
        << "rows the file has keep their values";
    const QList<QVariantList> added = fileSql()->rows(
        QStringLiteral("SELECT setting_id, setting_value, setting_value_desc FROM %1 WHERE setting_name = '%2'")
            .arg(tableName(), lackingName));
    // The added row must carry the built-in id too, not just the next free one, since other checks
    // look rows up by id.
    EXPECT_EQ(added, (QList<QVariantList>{
                         {lacking.id, QString::fromUtf8(lacking.value), QString::fromUtf8(lacking.description)}}));

    // An added row must be a full member of the table: it can be changed at once, and the restart
    // shows that the change went to the file and not just to memory.
    EXPECT_TRUE(table().setValue(lackingName, table().changedValue));
    restart();
    EXPECT_EQ(table().getValue(lackingName).toString(), QString::fromLatin1(table().changedText));
}

TEST_P(SettingsTables, UnknownNameReadsInvalidAndIsNeverWritten)
{
    start();
    // For the common table this is TEMPERATURE_UNIT. It must count as unknown, so names are
    // matched with regard to case.
    const QString differentCase = QString::fromUtf8(table().rows.at(0).name).toUpper();
    for (const QString& name : {QStringLiteral("no_such_setting"), differentCase}) {
        EXPECT_FALSE(table().getValue(name).isValid()) << name.toStdString();
        // An invalid QVariant converts to 0. A caller that goes straight to toInt() cannot tell an
        // unknown name from a stored 0 and has to ask isValid() first.
        EXPECT_EQ(table().getValue(name).toInt(), 0);
        EXPECT_FALSE(table().getDefault(name).isValid());
        // Setting an unknown name is refused and does not create a row; the count after the loop
        // confirms it for the file.
        EXPECT_FALSE(table().setValue(name, table().changedValue));
    }
    EXPECT_EQ(fileRows().size(), table().rows.size()) << "no row is added";
}

TEST_P(SettingsTables, FailedUpdateReturnsFalseAndKeepsTheOldValueInMemoryAndFile)
{
    start();
    // The trigger makes SQLite abort updates to this table while reads go on working, so the write
    // fails and its effects can still be looked up. It is added after start(), which therefore
    // runs undisturbed.
    fileSql()->run({QStringLiteral("CREATE TRIGGER refuse_update BEFORE UPDATE ON %1 BEGIN SELECT RAISE(ABORT, "
                                   "'refused by test'); END")
                        .arg(tableName())});
    const ExpectedRow& row = table().rows.at(2);
    const QString name = QString::fromUtf8(row.name);
    // Begins after start() and the preparation, so the single warning expected below belongs to
    // the failed setValue().
    MessageCapture capture;

    EXPECT_FALSE(table().setValue(name, table().changedValue));

    // Memory must not run ahead of the file: if it took the new value first, readers would see a
    // setting that is lost at the next start.
    EXPECT_EQ(table().getValue(name).toString(), QString::fromUtf8(row.value));
    EXPECT_EQ(fileSql()->rows(
                  QStringLiteral("SELECT setting_value FROM %1 WHERE setting_id = %2").arg(tableName()).arg(row.id)),
              (QList<QVariantList>{{QString::fromUtf8(row.value)}}));
    const QStringList warnings = capture.warnings();
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.at(0).startsWith(QStringLiteral("xxxx "))) << warnings.at(0).toStdString();
    // The text given to RAISE has to reach the log, so the warning passes on the database's own
    // reason.
    EXPECT_TRUE(warnings.at(0).contains(QStringLiteral("refused by test")));
}

// Passes addresses of the static cases, not copies. The table name serves as the test name, which
// works because it consists of letters alone.
INSTANTIATE_TEST_SUITE_P(, SettingsTables,
                         testing::Values(&commonSettingCase(), &reportSettingCase(), &shortcutsSettingCase()),
                         [](const testing::TestParamInfo<const SettingsTableCase*>& info) {
                             return std::string(info.param->tableName);
                         });

using SettingsTablesExtras = SettingsDatabaseTest;

TEST_F(SettingsTablesExtras, FirstStartCreatesAllNineTables)
{
    start();
    // The tenth name, sqlite_sequence, is a table SQLite creates by itself once a table uses
    // AUTOINCREMENT. It comes last because capitals sort before small letters.
    EXPECT_EQ(fileSql()->tableNames(),
              (QStringList{"CommonSetting", "CtrlEditBar", "CtrlMenu", "FolderPath", "ReportRecentRecord",
                           "ReportSetting", "ShortcutsSetting", "Task", "UserInfo", "sqlite_sequence"}));
}

TEST_F(SettingsTablesExtras, DefaultRowsAnswerWithTheBuiltInIntegers)
{
    // What readers get until the file is loaded, and when it cannot be.
    TableCommonSetting::loadDefaultRows();
    // This test does not call start(), so the value is the built-in integer 3 and compares equal
    // to QVariant(3) without a conversion.
    EXPECT_EQ(TableCommonSetting::getSettingValue(QStringLiteral("thermo_scale_font_size")), QVariant(3));
    EXPECT_EQ(TableReportSetting::getSettingValue(QStringLiteral("reports_format")).toInt(), 1);
}

TEST_F(SettingsTablesExtras, SettingDataOfAnUnknownNameIsTheZeroedRow)
{
    start();
    // Built-in ids begin at 1, so an id of 0 or an empty name tells a caller that the setting was
    // not found.
    for (const SettingData& row : {TableCommonSetting::getSettingData(QStringLiteral("nothing")),
                                   TableReportSetting::getSettingData(QStringLiteral("nothing"))}) {
        EXPECT_EQ(row.setting_id, 0);
        EXPECT_TRUE(row.setting_name.isEmpty());
        EXPECT_FALSE(row.setting_value.isValid());
        EXPECT_EQ(row.setting_value_type, 0);
        EXPECT_TRUE(row.setting_value_desc.isEmpty());
    }
    const SettingData reportFormat = TableReportSetting::getSettingData(QStringLiteral("use_export_auto_save"));
    EXPECT_EQ(reportFormat.setting_id, 5);
    // The loaded value is the text "1", which QVariant converts to true; the text "0" would give
    // false.
    EXPECT_TRUE(reportFormat.setting_value.toBool());
}

TEST_F(SettingsTablesExtras, SameNameInTwoTablesNeverMeets)
{
    start();
    // Three different numbers are in play: 3 as the new common value, 1 as the common default and
    // 0 in the report table. A mix-up between tables, or between value and default, would show at
    // once.
    ASSERT_TRUE(TableCommonSetting::setSettingValue(QStringLiteral("action_redo_count"), 3));
    EXPECT_EQ(TableReportSetting::getSettingValue(QStringLiteral("action_redo_count")).toInt(), 0);
    EXPECT_EQ(TableCommonSetting::getDefaultValue(QStringLiteral("action_redo_count")), QVariant(1));
    EXPECT_EQ(TableCommonSetting::getSettingValue(QStringLiteral("action_redo_count")).toInt(), 3);
}

TEST_F(SettingsTablesExtras, ShortcutListIsACopyInLoadOrderAndANullKeyReadsEmpty)
{
    start();
    // The SQL stores a real NULL, which the column permits, and the restart is needed for the
    // program to load it.
    fileSql()->run(
        {QStringLiteral("UPDATE ShortcutsSetting SET setting_value = NULL WHERE setting_name = 'shortcut_menu_help'")});
    restart();

    QList<ShortcutsSettingData> list = TableShortcutsSetting::getSettingList();
    ASSERT_EQ(list.size(), 34);
    for (int index = 0; index < list.size(); ++index)
        EXPECT_EQ(list.at(index).setting_id, index + 1);
    // Index 10 is the row with id 11, shortcut_menu_help, which belongs to module 1.
    EXPECT_EQ(list.at(10).setting_module_index, 1);
    // A key that is NULL in the file reads as empty and is not replaced by the default F7, so a
    // shortcut that was cleared stays cleared.
    EXPECT_TRUE(TableShortcutsSetting::getSettingValue(QStringLiteral("shortcut_menu_help")).toString().isEmpty());
    EXPECT_EQ(TableShortcutsSetting::getDefaultValue(QStringLiteral("shortcut_menu_help")).toString(),
              QStringLiteral("F7"));

    // Changes the caller's list alone. Ctrl+S must still be the answer, or else the list would
    // share its rows with the table.
    list[0].setting_value = QStringLiteral("F12");
    EXPECT_EQ(TableShortcutsSetting::getSettingValue(QStringLiteral("shortcut_custom_save")).toString(),
              QStringLiteral("Ctrl+S"));

    // Clearing a key through the class, with a null QString, must succeed and last over a restart
    // just like the NULL written by SQL.
    ASSERT_TRUE(TableShortcutsSetting::setSettingValue(QStringLiteral("shortcut_menu_help"), QString()));
    restart();
    EXPECT_TRUE(TableShortcutsSetting::getSettingValue(QStringLiteral("shortcut_menu_help")).toString().isEmpty());
}

TEST_F(SettingsTablesExtras, MenuAndEditBarHoldTheirBuiltInRowsAndAreWrittenOnce)
{
    start();
    auto sql = fileSql();
    EXPECT_EQ(sql->rows(QStringLiteral("SELECT menu_id, menu_name, menu_status, menu_desc FROM CtrlMenu")),
              (QList<QVariantList>{{1, "file_manager", 1, "文件管理"},
                                   {2, "image_analysis", 1, "图片分析"},
                                   {3, "video_analysis", 1, "视频分析"},
                                   {4, "report", 1, "报表编辑"},
                                   {5, "image_optimization", 1, "图像优化"},
                                   {6, "option", 1, "选项"},
                                   {7, "help", 1, "帮助"}}));

    // Read without a sort order in the statement, and the checks on first, last and index 23 below
    // take the rows in ascending id order.
    const QList<QVariantList> bar =
        sql->rows(QStringLiteral("SELECT editbar_id, editbar_name, menu_id, editbar_position, editbar_status_id, "
                                 "editbar_desc FROM CtrlEditBar"));
    // The total agrees with the counts per menu checked below: 12 + 15 + 12 + 16 + 6 = 61.
    ASSERT_EQ(bar.size(), 61);
    QMap<int, int> entriesPerMenu;
    // A set drops repeated names, so its size reaches 61 only if no name occurs twice.
    QSet<QString> names;
    for (const QVariantList& row : bar) {
        // The id is derived from menu and position: menu x 1000 + position + 1, with positions
        // counted from 0. Menu 2, position 11 gives 2012. A menu can hold up to 999 entries before
        // its ids would run into the next one's.
        EXPECT_EQ(row.at(0).toInt(), row.at(2).toInt() * 1000 + row.at(3).toInt() + 1)
            << row.at(1).toString().toStdString();
        EXPECT_EQ(row.at(4).toInt(), 1);
        // QMap creates a missing entry with the value 0, so the first row of a menu counts as 1.
        ++entriesPerMenu[row.at(2).toInt()];
        names.insert(row.at(1).toString());
    }
    EXPECT_EQ(entriesPerMenu, (QMap<int, int>{{1, 12}, {2, 15}, {3, 12}, {4, 16}, {5, 6}}));
    EXPECT_EQ(names.size(), 61) << "names do not repeat";
    EXPECT_EQ(bar.first(), (QVariantList{1001, "file_mod_import_fold", 1, 0, 1, "导入文件夹"}));
    // Menu 1 fills indexes 0 to 11, so position 11 of menu 2 is found at 12 + 11 = 23.
    EXPECT_EQ(bar.at(23), (QVariantList{2012, "image_mod_show_mode", 2, 11, 1, "3d模式"}));
    EXPECT_EQ(bar.last(), (QVariantList{5006, "optimization_mod_trend_analysis", 5, 5, 1, "趋势分析"}));

    // Nothing reads these tables, so a file's rows stay as they are, even a missing one.
    sql->run({QStringLiteral("DELETE FROM CtrlMenu WHERE menu_id = 7"),
              QStringLiteral("UPDATE CtrlEditBar SET editbar_status_id = 0 WHERE editbar_id = 1001")});
    // The connection is given up before the restart and a new one is taken afterwards, so the
    // reads below see the file as the second start has left it.
    sql.reset();
    restart();
    sql = fileSql();
    // Six rows and not seven: unlike the settings tables, which get a lacking row back at the next
    // start, this one is not filled up again.
    EXPECT_EQ(sql->rows(QStringLiteral("SELECT count(*) FROM CtrlMenu")), (QList<QVariantList>{{6}}));
    EXPECT_EQ(sql->rows(QStringLiteral("SELECT editbar_status_id FROM CtrlEditBar WHERE editbar_id = 1001")),
              (QList<QVariantList>{{0}}));
}

} // namespace
