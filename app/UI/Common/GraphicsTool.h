#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class QPushButton;

namespace Ui {
class GraphicsTool;
}

// The narrow vertical tool bar beside the picture canvas: the select tool and the eight drawing
// tools, deletion, rotation and flips of the picture, reset of the view size, collection and the
// palette-to-object action, and a button that collapses the bar. Every click becomes one tool id on
// sglGraphicsToolChanged (1 select, 2-9 draw object kind id - 1, 10 delete selected, 11 delete all,
// 12/13 rotate left/right, 14-16 flip horizontally/vertically/both, 17 reset size, 18 collection,
// 19 palette to object); the bar keeps no state beyond its buttons. Eleven buttons carry the
// keyboard shortcuts of the shortcut settings, shown in their tooltips and updated through the
// hub. GUI thread only.
class GraphicsTool : public QWidget {
    Q_OBJECT

public:
    explicit GraphicsTool(QWidget* parent = nullptr);
    ~GraphicsTool() override;

    // Unchecks the select tool and the eight drawing tools.
    void uncheckAllTools();
    // Checks the select tool and emits sglGraphicsToolChanged(1).
    void selectDefaultTool();
    // Every button but the collapse button.
    void setToolsEnabled(bool enabled);
    // The rotations, the flips and the palette-to-object button.
    void setImageToolsEnabled(bool enabled);
    // true hides what only still pictures have (stroke, three-phase, rotations, flips, collection,
    // palette to object and the divider above the last two); false shows nothing again.
    void setVideoMode(bool videoMode);
    // true disables, false enables every tool and action button except collection and collapse.
    void setToolsDisabled(bool disabled);

signals:
    void sglClickHideButton();
    void sglGraphicsToolChanged(int type);

public slots:
    // Each sets the shortcut of its button (parsed as native text) and its tooltip.
    void onUpdateShortcutPicChooseCurous(QString shortcut);
    void onUpdateShortcutPicPaintPoint(QString shortcut);
    void onUpdateShortcutPicPaintLine(QString shortcut);
    void onUpdateShortcutPicPaintDiffT(QString shortcut);
    void onUpdateShortcutPicPaintRect(QString shortcut);
    void onUpdateShortcutPicPaintRound(QString shortcut);
    void onUpdateShortcutPicPaintPolygon(QString shortcut);
    void onUpdateShortcutPicStrokeTool(QString shortcut);
    void onUpdateShortcutPicMark(QString shortcut);
    void onUpdateShortcutPicRecoverSize(QString shortcut);
    void onUpdateShortcutCustomDelete(QString shortcut);
    // false removes every shortcut (tooltips stay); true applies the stored ones afresh.
    void onUpdateShortcutEnable(bool shortcutEnable);

private:
    struct ButtonEntry;
    static const ButtonEntry* entries();
    static int entryCount();

    QPushButton* buttonOf(const ButtonEntry& entry) const;
    const ButtonEntry& entryOfShortcutSetting(const char* settingName) const;
    void setShortcut(const char* settingName, const QString& shortcut);
    void updateToolTips();
    void applyShortcuts(bool enabled);
    void connectSignals();
    void onButtonClicked(const ButtonEntry& entry);

    std::unique_ptr<Ui::GraphicsTool> ui;
};
