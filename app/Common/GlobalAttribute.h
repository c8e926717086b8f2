#pragma once

#include <QMap>
#include <QObject>
#include <QPointF>
#include <QRect>
#include <QString>

class QWidget;

// The program-wide signal hub: parts of the program that do not know one another meet here. The
// settings dialog announces every changed setting through it (from its worker thread), the main
// window the files dropped on it, and the canvas undo commands replay object moves and resizes
// through it so that the object with the id acts wherever it lives. It also keeps the main window,
// the parent and centring reference of dialogs.
//
// The one instance lives in the application's thread whichever thread asks first, so signals
// emitted on another thread reach the GUI thread's receivers queued, in the order of emission.
// The main-window fields are read and written on the GUI thread only.
class GlobalAttribute : public QObject {
    Q_OBJECT

public:
    // The hub, created on first use (any thread) and kept until exit.
    static GlobalAttribute* instance();

    // The stored main window; null before setMainWindow (callers then make top-level dialogs).
    QWidget* getMainWindow() const;
    // The main window calls it once from its constructor. The hub does not own it.
    void setMainWindow(QWidget* window);
    // The main window's last geometry: after construction, every move, maximise and restore.
    void setMainWindowRect(const QRect& rect);
    QRect getMainWindowRect() const;

signals:
    // Undo and redo of analysis-object changes: the object with this id repeats the change.
    void sglGraphicsItemResize(qlonglong id, QPointF delta, int index);
    void sglGraphicsItemMoved(qlonglong id, QPointF delta);

    // A single local file dropped on the main window, by the page that opens it (OpenableFiles):
    // a file a picture kind opens, or one a video source opens.
    void sglPictureDropped(QString fileName);
    void sglDragVideoFileInApp(QString fileName);

    // Display, unit and editing settings: the new value of the setting.
    void sglUpdateTempUnit(int tempUnit);
    void sglUpdateDistanceUnit(int distanceUnit);
    void sglUpdatePrecisionUnit(int precisionUnit);
    void sglUpdateGlobalCurousType(int curousType);
    void sglUpdatePicCurousType(int curousType);
    void sglUpdateCurousColor(int colorIndex);
    void sglUpdateFontColor(int colorIndex);
    void sglUpdateCurousFontSize(int fontsize);
    void sglUpdateAnalyzeObjPosShow(int isShow);
    void sglUpdateAnalyzeObjCurousShow(int isShow);
    void sglUpdateMouseCurousShow(int isShow);
    void sglUpdateAnalyzeObjPosDefault(int isDefault);
    void sglUpdatePaletteSaveShow(int isShow);
    void sglUpdateRetractNum(int retractNum);
    void sglUpdateDeleteFileLinkLocal(bool isLinked);

    // Report settings.
    void sglUpdateReportFormat(int reportFormat);
    void sglUpdateReportTempType(int tempType);
    void sglUpdateReportLoadSmartAnalyze(bool isLoaded);
    void sglUpdateReportLoadDefaultLogo(bool isLoaded);
    void sglUpdateReportExportAutoSave(bool isSave);
    void sglUpdateReportDefaultPicParam(QMap<QString, bool> picParamMap);
    void sglUpdateReportDefaultObjectParam(QMap<QString, bool> objectParamMap);

    // Any hotkey row of the ShortcutsSetting table: its setting name and new key sequence as text.
    // Each named hotkey signal below is announced here too, at once and on the same thread; a row
    // without a named signal (a page added later) is announced here alone.
    void sglUpdateShortcut(QString settingName, QString shortcut);

    // Hotkeys by name, for their receivers: the new key sequence as text.
    void sglUpdateShortcutCustomSave(QString shortcut);
    void sglUpdateShortcutCustomSaveAs(QString shortcut);
    void sglUpdateShortcutCustomQuit(QString shortcut);
    void sglUpdateShortcutCustomDelete(QString shortcut);
    void sglUpdateShortcutMenuFileManage(QString shortcut);
    void sglUpdateShortcutMenuPicAnalyze(QString shortcut);
    void sglUpdateShortcutMenuVideoAnalyze(QString shortcut);
    void sglUpdateShortcutMenuReportEdit(QString shortcut);
    void sglUpdateShortcutMenuImgAlgorithm(QString shortcut);
    void sglUpdateShortcutMenuSetting(QString shortcut);
    void sglUpdateShortcutMenuHelp(QString shortcut);
    void sglUpdateShortcutFileChooseMultipleObj(QString shortcut);
    void sglUpdateShortcutPicChooseCurous(QString shortcut);
    void sglUpdateShortcutPicPaintPoint(QString shortcut);
    void sglUpdateShortcutPicPaintLine(QString shortcut);
    void sglUpdateShortcutPicPaintDiffT(QString shortcut);
    void sglUpdateShortcutPicPaintRect(QString shortcut);
    void sglUpdateShortcutPicPaintRound(QString shortcut);
    void sglUpdateShortcutPicPaintPolygon(QString shortcut);
    void sglUpdateShortcutPicStrokeTool(QString shortcut);
    void sglUpdateShortcutPicMark(QString shortcut);
    void sglUpdateShortcutPicRecoverSize(QString shortcut);
    void sglUpdateShortcutVideoStop(QString shortcut);
    void sglUpdateShortcutVideoStartOrPause(QString shortcut);
    void sglUpdateShortcutVideoPreFrame(QString shortcut);
    void sglUpdateShortcutVideoNextFrame(QString shortcut);
    void sglUpdateShortcutVideoSkipFrame(QString shortcut);
    void sglUpdateShortcutReportInsertPic(QString shortcut);
    void sglUpdateShortcutReportInsertLogo(QString shortcut);
    void sglUpdateShortcutReportInsertNote(QString shortcut);
    void sglUpdateShortcutReportInsertText(QString shortcut);
    void sglUpdateShortcutReportInsertExcel(QString shortcut);
    void sglUpdateShortcutReportInsertArrow(QString shortcut);
    void sglUpdateShortcutReportInsertHistogram(QString shortcut);
    void sglUpdateShortcutReportInsertGraph(QString shortcut);
    void sglUpdateShortcutReportInsertAnalyzeObj(QString shortcut);
    // At the end of every settings save: whether hotkeys are active.
    void sglUpdateShortcutEnable(bool shortcutEnable);

private:
    GlobalAttribute();
    // Repeats every named hotkey signal as sglUpdateShortcut.
    void announceNamedHotkeysByKey();

    QRect m_mainWindowRect{0, 0, 1920, 1080};
    QWidget* m_mainWindow = nullptr;
};
