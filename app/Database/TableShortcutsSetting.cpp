/*
 * Defines the ShortcutsSetting table with its built-in keys, and repairs stored keys that are not
 * portable, not readable or held twice. The definition feeds the shared table templates, whose
 * lookups and setters the repair then uses by function name. repairStoredKeys works on a snapshot
 * of the rows, writes each changed key back and finally publishes the list of changes. That list
 * is shared state behind a mutex, and repairsAtStart returns a copy of it.
 */
#include "Database/TableShortcutsSetting.h"

#include "Common/HotkeyText.h"
#include "Database/SettingsTableImpl.h"

#include <algorithm>
#include <mutex>

struct ShortcutsSettingDefinition {
    using Row = ShortcutsSettingData;
    static QString tableName() { return QStringLiteral("ShortcutsSetting"); }
    static QString createStatement()
    {
        // setting_value may be NULL, which stands for a function without a key, while the name
        // must be present.
        return QStringLiteral("CREATE TABLE %1 (setting_id INTEGER PRIMARY KEY NOT NULL,setting_name TEXT NOT "
                              "NULL,setting_value TEXT,setting_value_type INTEGER,setting_module_index "
                              "INTEGER,setting_value_desc TEXT);")
            .arg(tableName());
    }
    // Ends with one blank, as stored statements of this table always have.
    static QString insertStatement()
    {
        return QStringLiteral("INSERT OR IGNORE INTO %1(setting_id, setting_name, setting_value, setting_value_type, "
                              "setting_module_index, setting_value_desc) VALUES (:1, :2, :3, :4, :5, :6) ")
            .arg(tableName());
    }
    static QString selectStatement()
    {
        return QStringLiteral("SELECT setting_id, setting_name, setting_value, setting_value_type, "
                              "setting_module_index, setting_value_desc FROM %1")
            .arg(tableName());
    }
    static constexpr bool addsMissingRows = true;

    static QString nameOf(const ShortcutsSettingData& row) { return row.setting_name; }

    static QVariantList columnValues(const ShortcutsSettingData& row)
    {
        // Same order as the insert's column list; the placeholders are matched by position, not by
        // name.
        return {row.setting_id,         row.setting_name,         row.setting_value,
                row.setting_value_type, row.setting_module_index, row.setting_value_desc};
    }

    static ShortcutsSettingData readRow(const QSqlQuery& query)
    {
        ShortcutsSettingData row;
        row.setting_id = query.value(QStringLiteral("setting_id")).toInt();
        row.setting_name = query.value(QStringLiteral("setting_name")).toString();
        // Kept as a variant without conversion, so a NULL stays a null variant; its toString()
        // gives an empty text, which the repair treats as no key.
        row.setting_value = query.value(QStringLiteral("setting_value"));
        row.setting_value_type = query.value(QStringLiteral("setting_value_type")).toInt();
        row.setting_module_index = query.value(QStringLiteral("setting_module_index")).toInt();
        row.setting_value_desc = query.value(QStringLiteral("setting_value_desc")).toString();
        return row;
    }

    // Names are data of stored files, kept letter for letter ("algothrim", "curous",
    // "paint__tdiff_line"). Row 12's key is a modifier alone.
    static const QList<ShortcutsSettingData>& defaultRows()
    {
        // The number before the description is the interface group, as the description's prefix
        // shows: 0 general, 1 menu bar, 2 file management, 3 picture tool bar, 4 video tool bar, 5
        // report editing. Give no two rows the same key, or the repair would take it from one of
        // them even with untouched settings.
        static const QList<ShortcutsSettingData> rows = {
            {1, "shortcut_custom_save", QStringLiteral("Ctrl+S"), 1, 0, "通用-保存"},
            {2, "shortcut_custom_saveas", QStringLiteral("Ctrl+Shift+S"), 1, 0, "通用-另存为"},
            {3, "shortcut_custom_quit", QStringLiteral("Alt+F4"), 1, 0, "通用-退出"},
            {4, "shortcut_custom_delete", QStringLiteral("Delete"), 1, 0, "通用-删除选中"},
            {5, "shortcut_menu_file_manage", QStringLiteral("F1"), 1, 1, "菜单栏-文件管理"},
            {6, "shortcut_menu_pic_analyze", QStringLiteral("F2"), 1, 1, "菜单栏-图片分析"},
            {7, "shortcut_menu_video_analyze", QStringLiteral("F3"), 1, 1, "菜单栏-视频分析"},
            {8, "shortcut_menu_report_edit", QStringLiteral("F4"), 1, 1, "菜单栏-报表编辑"},
            {9, "shortcut_menu_img_algothrim", QStringLiteral("F5"), 1, 1, "菜单栏-图像优化"},
            {10, "shortcut_menu_setting", QStringLiteral("F6"), 1, 1, "菜单栏-选项"},
            {11, "shortcut_menu_help", QStringLiteral("F7"), 1, 1, "菜单栏-帮助"},
            {12, "shortcut_file_manage_choose", QStringLiteral("Ctrl+"), 1, 2, "文件管理-选择多个对象"},
            {13, "shortcut_pic_toolbar_choose_curous", QStringLiteral("A"), 1, 3, "图片工具栏-选择温标"},
            {14, "shortcut_pic_toolbar_paint_point", QStringLiteral("P"), 1, 3, "图片工具栏-画点"},
            {15, "shortcut_pic_toolbar_paint_line", QStringLiteral("L"), 1, 3, "图片工具栏-画线"},
            {16, "shortcut_pic_toolbar_paint__tdiff_line", QStringLiteral("D"), 1, 3, "图片工具栏-画温差线"},
            {17, "shortcut_pic_toolbar_paint_rect", QStringLiteral("R"), 1, 3, "图片工具栏-画矩形"},
            {18, "shortcut_pic_toolbar_paint_round", QStringLiteral("C"), 1, 3, "图片工具栏-画圆形"},
            {19, "shortcut_pic_toolbar_paint_polygon", QStringLiteral("S"), 1, 3, "图片工具栏-画多边形"},
            {20, "shortcut_pic_toolbar_stroke_tool", QStringLiteral("O"), 1, 3, "图片工具栏-描边工具"},
            {21, "shortcut_pic_toolbar_mark_tool", QStringLiteral("Q"), 1, 3, "图片工具栏-三相标注工具"},
            {22, "shortcut_pic_toolbar_recover_size", QStringLiteral("E"), 1, 3, "图片工具栏-还原实际大小"},
            {23, "shortcut_video_toolbar_stop", QStringLiteral("Ctrl+W"), 1, 4, "视频工具栏-停止"},
            {24, "shortcut_video_toolbar_start_pause", QStringLiteral("Space"), 1, 4, "视频工具栏-开始播放/暂停播放"},
            {25, "shortcut_video_toolbar_pre_frame", QStringLiteral("Left"), 1, 4, "视频工具栏-上一帧"},
            {26, "shortcut_video_toolbar_next_frame", QStringLiteral("Right"), 1, 4, "视频工具栏-下一帧"},
            {27, "shortcut_video_toolbar_skip_frame", QStringLiteral("Enter"), 1, 4, "视频工具栏-帧数跳转"},
            {28, "shortcut_report_edit_insert_pic", QStringLiteral("Ctrl+I"), 1, 5, "报表编辑栏-插入图片"},
            {29, "shortcut_report_edit_insert_text", QStringLiteral("Ctrl+T"), 1, 5, "报表编辑栏-插入文本"},
            {30, "shortcut_report_edit_insert_excel", QStringLiteral("Ctrl+F"), 1, 5, "报表编辑栏-插入表格"},
            {31, "shortcut_report_edit_insert_arrow", QStringLiteral("Ctrl+U"), 1, 5, "报表编辑栏-插入箭头"},
            {32, "shortcut_report_edit_insert_histogram", QStringLiteral("Ctrl+H"), 1, 5, "报表编辑栏-插入直方图"},
            {33, "shortcut_report_edit_insert_graph", QStringLiteral("Ctrl+J"), 1, 5, "报表编辑栏-插入曲线图"},
            {34, "shortcut_report_edit_insert_analyzeobj", QStringLiteral("Ctrl+K"), 1, 5, "报表编辑栏-插入分析对象"},
        };
        return rows;
    }
};

// Both classes are declared extern in the header, so their members for this table are emitted
// here, after the complete definition.
template class SettingsTable<ShortcutsSettingDefinition, ShortcutsSettingData>;
template class ValueSettingsTable<ShortcutsSettingDefinition, ShortcutsSettingData>;

namespace {

// Guards the list returned by lastRepairs. Being a local static, it exists as soon as the first
// caller needs it.
std::mutex& repairsMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Hands out a reference without locking; the caller must hold repairsMutex for as long as it uses
// it.
QList<TableShortcutsSetting::Repair>& lastRepairs()
{
    static QList<TableShortcutsSetting::Repair> repairs;
    return repairs;
}

} // namespace

// First brings all keys into portable text, then walks the rows in list order and settles each key
// against those already settled. Suppose the first three menu functions, listed in order with
// built-in F1, F2 and F3, all hold F3. The first keeps it, the second falls back to F2, and the
// third gets no key, because its built-in F3 is taken.
QList<TableShortcutsSetting::Repair> TableShortcutsSetting::repairStoredKeys()
{
    // A snapshot: the setters called in the loop change the table but not these rows, so the
    // stored text compared and reported is the one from before the repair.
    const QList<ShortcutsSettingData> rows = getSettingList();
    // Runs parallel to rows by index and holds the current state of each key. It has to be
    // complete before the loop, since a fallback key must also be checked against rows not yet
    // visited.
    QStringList keys;
    for (const ShortcutsSettingData& row : rows)
        keys.append(hotkeytext::portableFromStored(row.setting_value.toString()));
    // Searches the whole list, including later rows and the asking row itself. A row that clashes
    // over its own built-in key therefore can't get it back and ends without a key.
    const auto isHeldByAny = [&keys](const QString& key) {
        return std::any_of(keys.cbegin(), keys.cend(),
                           [&key](const QString& held) { return hotkeytext::isSameKey(held, key); });
    };
    QList<Repair> repairs;
    // Key (as compared) -> the function listed first that holds it.
    QHash<QString, QString> holderOf;
    for (int index = 0; index < rows.size(); ++index) {
        const QString name = rows.at(index).setting_name;
        const QString stored = rows.at(index).setting_value.toString();
        // Goes through the same conversion as the stored keys, so that the comparison below sets
        // like against like.
        const QString builtIn = hotkeytext::portableFromStored(getDefaultValue(name).toString());
        QString key = keys.at(index);
        QString holder;
        // A text that names no key (left by a fault of an earlier version, or edited by hand) works
        // as no key while the cell shows it; only a row's own built-in text ("Ctrl+") stays.
        const bool isUnreadable = !key.isEmpty() && key != builtIn && hotkeytext::keySequence(key).isEmpty();
        // Empty keys are left out, as several functions may have none. Unreadable ones are left
        // out too, so their holder stays empty and the two kinds of repair can be told apart.
        if (!isUnreadable && !key.isEmpty())
            holder = holderOf.value(hotkeytext::keyIdentity(key));
        if (isUnreadable || !holder.isEmpty()) {
            // A built-in key that another row holds is not taken from it, even if that row is
            // listed later; the function goes without a key instead.
            key = builtIn.isEmpty() || isHeldByAny(builtIn) ? QString() : builtIn;
            // Later rows must see the new state: the key given here is now taken, and the
            // unreadable text is gone.
            keys[index] = key;
        }
        // Registered only after the repair, under the final key, so a later clash names the
        // function that really has the key. An existing holder is not replaced, which lets the
        // first one listed win.
        if (!key.isEmpty() && !holderOf.contains(hotkeytext::keyIdentity(key)))
            holderOf.insert(hotkeytext::keyIdentity(key), name);
        // Compares with the raw stored text rather than its portable form, so a change of spelling
        // alone, "ctrl+s" to "Ctrl+S", is written too. A null text equals an empty one in Qt, so a
        // function without a key causes no write.
        if (key == stored)
            continue;
        const QString now = key.isEmpty() ? QStringLiteral("no key") : key;
        if (isUnreadable)
            qWarning().noquote() << "hotkey" << name << "held" << stored << "which names no key; it has" << now
                                 << "now";
        else if (!holder.isEmpty())
            qWarning().noquote() << "hotkey" << name << "held" << stored << "which" << holder
                                 << "holds too and keeps; it has" << now << "now";
        else
            qInfo().noquote() << "hotkey" << name << "was stored as" << stored << "and is stored as" << key << "now";
        if (!setSettingValue(name, key)) {
            qWarning().noquote() << "hotkey" << name << "could not be stored anew; it works as" << key << "this time";
            // With the file unchanged, the repaired key is set in memory alone; the old text is
            // still stored and will be found again by a later repair.
            setMemoryValue(name, key);
        }
        repairs.append({name, stored, key, holder, isUnreadable});
    }
    // The lock covers only the handover, not the loop with its database writes. A run without
    // changes also replaces the list, with an empty one.
    std::lock_guard<std::mutex> lock(repairsMutex());
    lastRepairs() = repairs;
    return repairs;
}

QList<TableShortcutsSetting::Repair> TableShortcutsSetting::repairsAtStart()
{
    // The returned copy is made before the lock is released at the end of the scope.
    std::lock_guard<std::mutex> lock(repairsMutex());
    return lastRepairs();
}
