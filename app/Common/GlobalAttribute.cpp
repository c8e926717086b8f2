/*
 * Creates the one signal hub, places it in the application's thread and wires its hotkey signals
 * together. The constructor connects each named signal of a fixed table to a relay that emits
 * sglUpdateShortcut with the matching setting name. The relay runs one way: emitting
 * sglUpdateShortcut directly triggers no named signal. The main window pointer and rectangle are
 * plain fields without a lock or change notice.
 */
#include "Common/GlobalAttribute.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QThread>

GlobalAttribute* GlobalAttribute::instance()
{
    static GlobalAttribute hub;
    return &hub;
}

GlobalAttribute::GlobalAttribute()
{
    // The settings worker emits the report maps; queued delivery needs the type by this name.
    qRegisterMetaType<QMap<QString, bool>>("QMap<QString,bool>");
    // A first call from a worker would otherwise tie the hub to that thread, and receivers would be
    // called directly on it.
    if (QCoreApplication* application = QCoreApplication::instance())
        moveToThread(application->thread());
    // Done before instance() can hand out the hub, so these relays are the first connections of
    // their signals. Qt calls receivers in connection order, so the keyed notice goes out ahead of
    // the named signal's other receivers.
    announceNamedHotkeysByKey();
}

// Emitting sglUpdateShortcutCustomSave("Ctrl+S"), for example, also emits
// sglUpdateShortcut("shortcut_custom_save", "Ctrl+S"). A new named signal needs a row here to be
// repeated.
void GlobalAttribute::announceNamedHotkeysByKey()
{
    using Hub = GlobalAttribute;
    // The named signals of the ShortcutsSetting rows and the rows' setting names.
    const struct {
        // The pointer type admits only signals that take a single QString, so
        // sglUpdateShortcutEnable, which carries a bool, cannot be a row.
        void (Hub::*signal)(QString);
        // Sent out unchanged as settingName, so receivers have to compare with exactly this
        // spelling, including the double underscore in "shortcut_pic_toolbar_paint__tdiff_line".
        const char* settingName;
    } rows[] = {
        {&Hub::sglUpdateShortcutCustomSave, "shortcut_custom_save"},
        {&Hub::sglUpdateShortcutCustomSaveAs, "shortcut_custom_saveas"},
        {&Hub::sglUpdateShortcutCustomQuit, "shortcut_custom_quit"},
        {&Hub::sglUpdateShortcutCustomDelete, "shortcut_custom_delete"},
        {&Hub::sglUpdateShortcutMenuFileManage, "shortcut_menu_file_manage"},
        {&Hub::sglUpdateShortcutMenuPicAnalyze, "shortcut_menu_pic_analyze"},
        {&Hub::sglUpdateShortcutMenuVideoAnalyze, "shortcut_menu_video_analyze"},
        {&Hub::sglUpdateShortcutMenuReportEdit, "shortcut_menu_report_edit"},
        {&Hub::sglUpdateShortcutMenuImgAlgorithm, "shortcut_menu_img_algothrim"},
        {&Hub::sglUpdateShortcutMenuSetting, "shortcut_menu_setting"},
        {&Hub::sglUpdateShortcutMenuHelp, "shortcut_menu_help"},
        {&Hub::sglUpdateShortcutFileChooseMultipleObj, "shortcut_file_manage_choose"},
        {&Hub::sglUpdateShortcutPicChooseCurous, "shortcut_pic_toolbar_choose_curous"},
        {&Hub::sglUpdateShortcutPicPaintPoint, "shortcut_pic_toolbar_paint_point"},
        {&Hub::sglUpdateShortcutPicPaintLine, "shortcut_pic_toolbar_paint_line"},
        {&Hub::sglUpdateShortcutPicPaintDiffT, "shortcut_pic_toolbar_paint__tdiff_line"},
        {&Hub::sglUpdateShortcutPicPaintRect, "shortcut_pic_toolbar_paint_rect"},
        {&Hub::sglUpdateShortcutPicPaintRound, "shortcut_pic_toolbar_paint_round"},
        {&Hub::sglUpdateShortcutPicPaintPolygon, "shortcut_pic_toolbar_paint_polygon"},
        {&Hub::sglUpdateShortcutPicStrokeTool, "shortcut_pic_toolbar_stroke_tool"},
        {&Hub::sglUpdateShortcutPicMark, "shortcut_pic_toolbar_mark_tool"},
        {&Hub::sglUpdateShortcutPicRecoverSize, "shortcut_pic_toolbar_recover_size"},
        {&Hub::sglUpdateShortcutVideoStop, "shortcut_video_toolbar_stop"},
        {&Hub::sglUpdateShortcutVideoStartOrPause, "shortcut_video_toolbar_start_pause"},
        {&Hub::sglUpdateShortcutVideoPreFrame, "shortcut_video_toolbar_pre_frame"},
        {&Hub::sglUpdateShortcutVideoNextFrame, "shortcut_video_toolbar_next_frame"},
        {&Hub::sglUpdateShortcutVideoSkipFrame, "shortcut_video_toolbar_skip_frame"},
        {&Hub::sglUpdateShortcutReportInsertPic, "shortcut_report_edit_insert_pic"},
        {&Hub::sglUpdateShortcutReportInsertText, "shortcut_report_edit_insert_text"},
        {&Hub::sglUpdateShortcutReportInsertExcel, "shortcut_report_edit_insert_excel"},
        {&Hub::sglUpdateShortcutReportInsertArrow, "shortcut_report_edit_insert_arrow"},
        {&Hub::sglUpdateShortcutReportInsertHistogram, "shortcut_report_edit_insert_histogram"},
        {&Hub::sglUpdateShortcutReportInsertGraph, "shortcut_report_edit_insert_graph"},
        {&Hub::sglUpdateShortcutReportInsertAnalyzeObj, "shortcut_report_edit_insert_analyzeobj"},
    };
    for (const auto& row : rows) {
        // The lambda keeps its own copy of the name, because the rows array is gone once this
        // function returns while the connections last as long as the hub.
        const QString name = QLatin1String(row.settingName);
        // Direct: the keyed notice leaves on the emitting thread, so receivers of both get them in
        // the order of emission.
        connect(
            this, row.signal, this, [this, name](const QString& shortcut) { emit sglUpdateShortcut(name, shortcut); },
            Qt::DirectConnection);
    }
}

QWidget* GlobalAttribute::getMainWindow() const
{
    return m_mainWindow;
}

void GlobalAttribute::setMainWindow(QWidget* window)
{
    m_mainWindow = window;
}

// Only records the rectangle; it neither moves the window nor emits a signal.
void GlobalAttribute::setMainWindowRect(const QRect& rect)
{
    m_mainWindowRect = rect;
}

// Before the first setMainWindowRect this is the default 1920 x 1080 at the origin, whose QRect
// centre is (959, 539), so centring a dialog works even then.
QRect GlobalAttribute::getMainWindowRect() const
{
    return m_mainWindowRect;
}
