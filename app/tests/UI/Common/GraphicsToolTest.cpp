/*
 * Drives the tool bar with mouse clicks, key presses, settings and hub signals, and reads the
 * outcome from its child buttons and two signal spies. Buttons are found by object name, so these
 * names are part of what the tests rely on. Each click on a drawing or action button must send one
 * numeric id, while the collapse button has a signal of its own. Shortcuts and tooltips are
 * checked twice: as built from the stored settings, and after a change announced while the bar is
 * alive.
 */
#include "UI/Common/GraphicsTool.h"

#include "AppTestSupport.h"
#include "Common/GlobalAttribute.h"
#include "Common/Translator.h"
#include "PanelsTestSupport.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using calorix::apptest::MarkingTranslator;
using panelstest::PanelTest;

namespace {

// The checkable buttons, btnThreePhase among them. checkedTools reports in this order, and a
// checkable button left out here would go unnoticed by the checks on what is checked.
const char* const kToolButtons[] = {"btnToolSelect",  "btnToolPoint",   "btnToolSLine",  "btnToolDLine", "btnToolRect",
                                    "btnToolEllipse", "btnToolPolygon", "btnToolStroke", "btnThreePhase"};

// Searches the bar's whole child tree, so a button may move to another container inside the bar
// but must keep its object name.
QPushButton* button(const GraphicsTool& bar, const char* name)
{
    auto* found = bar.findChild<QPushButton*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Returns every checked tool rather than the first, so a comparison with a one-element list also
// proves that the tools exclude each other.
QStringList checkedTools(const GraphicsTool& bar)
{
    QStringList checked;
    for (const char* name : kToolButtons) {
        if (button(bar, name)->isChecked())
            checked << QLatin1String(name);
    }
    return checked;
}

using GraphicsToolTest = PanelTest;

// Walks one bar through all clicks in sequence, so each row also starts from the state that the
// row before it left.
TEST_F(GraphicsToolTest, EveryClickEmitsItsIdAndChecksOnlyATool)
{
    GraphicsTool bar;
    QSignalSpy tools(&bar, &GraphicsTool::sglGraphicsToolChanged);
    QSignalSpy hides(&bar, &GraphicsTool::sglClickHideButton);
    // A null in the last column means that no tool stays checked: btnDeleteChoice after
    // btnToolSelect must uncheck it. btnToolRect stands twice in a row because a click on the tool
    // already checked must send its id 5 again and not toggle it off.
    const struct {
        const char* button;
        int id;
        const char* checked;
    } clicks[] = {
        {"btnToolSelect", 1, "btnToolSelect"},
        {"btnDeleteChoice", 10, nullptr},
        {"btnToolPoint", 2, "btnToolPoint"},
        {"btnToolSLine", 3, "btnToolSLine"},
        {"btnToolDLine", 4, "btnToolDLine"},
        {"btnToolRect", 5, "btnToolRect"},
        {"btnToolRect", 5, "btnToolRect"},
        {"btnToolEllipse", 6, "btnToolEllipse"},
        {"btnToolPolygon", 7, "btnToolPolygon"},
        {"btnToolStroke", 8, "btnToolStroke"},
        {"btnThreePhase", 9, "btnThreePhase"},
        {"btnDeleteAll", 11, nullptr},
        {"btnToolSelect", 1, "btnToolSelect"},
        {"btnLeftRotation", 12, nullptr},
        {"btnRightRotation", 13, nullptr},
        {"btnToolHImage", 14, nullptr},
        {"btnToolVImage", 15, nullptr},
        {"btnToolHVImage", 16, nullptr},
        {"btnResetSize", 17, nullptr},
        {"btnCollection", 18, nullptr},
        {"btnDimming", 19, nullptr},
    };
    for (const auto& click : clicks) {
        // Emptied before each click, so the count of 1 belongs to this click alone.
        tools.clear();
        QTest::mouseClick(button(bar, click.button), Qt::LeftButton);
        // Fatal, because the next line reads the first signal.
        ASSERT_EQ(tools.count(), 1) << click.button;
        EXPECT_EQ(tools.at(0).at(0).toInt(), click.id) << click.button;
        EXPECT_EQ(checkedTools(bar), click.checked ? QStringList{QLatin1String(click.checked)} : QStringList())
            << click.button;
    }
    EXPECT_EQ(hides.count(), 0);

    // Two clicks follow but only btnToolRect may add to this spy; the collapse button must also
    // leave the checked tool as it is.
    tools.clear();
    QTest::mouseClick(button(bar, "btnToolRect"), Qt::LeftButton);
    QTest::mouseClick(button(bar, "btnLeftHide"), Qt::LeftButton);
    EXPECT_EQ(tools.count(), 1) << "the collapse button is no tool";
    EXPECT_EQ(hides.count(), 1);
    EXPECT_EQ(checkedTools(bar), QStringList{"btnToolRect"});

    // Choosing the default tool by code announces id 1 just as a click does. The spy still holds
    // the id of btnToolRect, hence last().
    bar.selectDefaultTool();
    EXPECT_EQ(tools.last().at(0).toInt(), 1);
    EXPECT_EQ(checkedTools(bar), QStringList{"btnToolSelect"});
    // Leaves the same state as an action button does: no tool checked at all.
    bar.uncheckAllTools();
    EXPECT_TRUE(checkedTools(bar).isEmpty());
}

// The keys are stored before the bar is built, so the first checks show what construction reads;
// the later ones show what the signals change.
TEST_F(GraphicsToolTest, ShortcutsComeFromTheSettingsAndShowInTheTooltips)
{
    MarkingTranslator language;
    setShortcut("shortcut_pic_toolbar_paint__tdiff_line", QStringLiteral("Ctrl+D"));
    // An empty stored text stands for no key. A button without a key shows its name alone in the
    // tooltip, without empty brackets.
    setShortcut("shortcut_pic_toolbar_mark_tool", QString());
    GraphicsTool bar;
    const QString rect = MarkingTranslator::marked("GRAPHICS_TOOL_DRAW_RECT");
    // This test stores no key for btnToolRect, so R is what the settings already held.
    EXPECT_EQ(button(bar, "btnToolRect")->shortcut(), QKeySequence(QStringLiteral("R")));
    EXPECT_EQ(button(bar, "btnToolRect")->toolTip(), rect + "(R)");
    EXPECT_EQ(button(bar, "btnToolDLine")->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));
    EXPECT_EQ(button(bar, "btnThreePhase")->shortcut(), QKeySequence());
    EXPECT_EQ(button(bar, "btnThreePhase")->toolTip(), MarkingTranslator::marked("GRAPHICS_TOOL_THREE_PHASE"));
    EXPECT_EQ(button(bar, "btnDeleteAll")->toolTip(), MarkingTranslator::marked("GRAPHICS_TOOL_DELETE_ALL"));
    EXPECT_EQ(button(bar, "btnDeleteAll")->accessibleName(), MarkingTranslator::marked("GRAPHICS_TOOL_DELETE_ALL"));

    // The settings dialog announces new keys through the hub.
    emit GlobalAttribute::instance()->sglUpdateShortcutPicPaintRect(QStringLiteral("Ctrl+R"));
    EXPECT_EQ(button(bar, "btnToolRect")->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
    EXPECT_EQ(button(bar, "btnToolRect")->toolTip(), rect + "(Ctrl+R)");
    // Taking the key away must also remove the bracketed part, otherwise the tooltip would go on
    // naming Ctrl+R.
    emit GlobalAttribute::instance()->sglUpdateShortcutPicPaintRect(QString());
    EXPECT_EQ(button(bar, "btnToolRect")->shortcut(), QKeySequence());
    EXPECT_EQ(button(bar, "btnToolRect")->toolTip(), rect);
    emit GlobalAttribute::instance()->sglUpdateShortcutCustomDelete(QStringLiteral("Del"));
    EXPECT_EQ(button(bar, "btnDeleteChoice")->shortcut(), QKeySequence(QKeySequence::Delete));

    // Off removes every key but leaves the tooltips; on reads the stored keys afresh.
    emit GlobalAttribute::instance()->sglUpdateShortcutEnable(false);
    // Covers btnToolRect, whose key was already empty, as well as tools that still had one, such
    // as btnToolDLine with Ctrl+D.
    for (const char* name : kToolButtons)
        EXPECT_EQ(button(bar, name)->shortcut(), QKeySequence()) << name;
    EXPECT_EQ(button(bar, "btnToolDLine")->toolTip(),
              MarkingTranslator::marked("GRAPHICS_TOOL_DRAW_DLINE") + "(Ctrl+D)");
    // Stored while shortcuts are off and without an update signal, so only a fresh read on
    // switching them on can bring Shift+P to the button.
    setShortcut("shortcut_pic_toolbar_paint_point", QStringLiteral("Shift+P"));
    emit GlobalAttribute::instance()->sglUpdateShortcutEnable(true);
    EXPECT_EQ(button(bar, "btnToolPoint")->shortcut(), QKeySequence(QStringLiteral("Shift+P")));
    // R returns although the hub had emptied this key: the signal changed the button, not the
    // stored setting.
    EXPECT_EQ(button(bar, "btnToolRect")->shortcut(), QKeySequence(QStringLiteral("R")));
    EXPECT_EQ(button(bar, "btnResetSize")->shortcut(), QKeySequence(QStringLiteral("E")));
}

TEST_F(GraphicsToolTest, AKeyPressOfAStoredShortcutPicksTheTool)
{
    GraphicsTool bar;
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    QSignalSpy tools(&bar, &GraphicsTool::sglGraphicsToolChanged);
    // The key goes to the bar and not to the button, so only the stored shortcut can turn it into
    // a click on btnToolRect, whose id is 5.
    QTest::keyClick(&bar, Qt::Key_R);
    // A shortcut clicks its button animated: the click comes with the event loop.
    ASSERT_TRUE(tools.count() == 1 || tools.wait(30000));
    EXPECT_EQ(tools.at(0).at(0).toInt(), 5);
}

TEST_F(GraphicsToolTest, LanguageChangesRewriteTheTooltips)
{
    // Built before the marking translator exists, so the marked text can only come from handling
    // the language signal.
    GraphicsTool bar;
    {
        MarkingTranslator language;
        emit Translator::instance().sglLanguageChanged();
        EXPECT_EQ(button(bar, "btnToolSelect")->toolTip(),
                  MarkingTranslator::marked("GRAPHICS_TOOL_ITEM_SELECT") + "(A)");
    }
    // The translator has gone out of scope, so the lookup yields the bare key; the shortcut part
    // (A) must survive both rewrites.
    emit Translator::instance().sglLanguageChanged();
    EXPECT_EQ(button(bar, "btnToolSelect")->toolTip(), QStringLiteral("GRAPHICS_TOOL_ITEM_SELECT(A)"));
}

TEST_F(GraphicsToolTest, VideoModeHidesWhatOnlyStillPicturesHave)
{
    GraphicsTool bar;
    bar.show();
    bar.setVideoMode(true);
    const QStringList hidden = {"btnToolStroke",    "btnThreePhase", "btnLeftRotation",
                                "btnRightRotation", "btnToolHImage", "btnToolVImage",
                                "btnToolHVImage",   "btnCollection", "btnDimming"};
    // Compares all buttons in both directions: a listed one left showing fails, and so does any
    // other one hidden. isHidden reads the widget's own flag, not whether its parents are visible.
    for (QPushButton* each : bar.findChildren<QPushButton*>())
        EXPECT_EQ(each->isHidden(), hidden.contains(each->objectName())) << each->objectName().toStdString();
    // The third dividing line goes with the buttons; the second still separates visible ones.
    EXPECT_TRUE(bar.findChild<QLabel*>("labelDividingLine3")->isHidden());
    EXPECT_FALSE(bar.findChild<QLabel*>("labelDividingLine2")->isHidden());
    bar.setVideoMode(false);
    EXPECT_TRUE(button(bar, "btnToolStroke")->isHidden()) << "leaving video mode shows nothing again";
}

// The three helpers cover different sets of buttons, and setToolsDisabled takes the opposite sense
// of the other two.
TEST_F(GraphicsToolTest, TheEnablingHelpersCoverTheirButtons)
{
    GraphicsTool bar;
    bar.show();
    bar.setToolsDisabled(true);
    for (QPushButton* each : bar.findChildren<QPushButton*>()) {
        const bool keeps = each->objectName() == "btnCollection" || each->objectName() == "btnLeftHide";
        EXPECT_EQ(each->isEnabled(), keeps) << each->objectName().toStdString();
    }
    // Back to all enabled, since the next loop expects every button outside its list to be
    // enabled.
    bar.setToolsDisabled(false);

    bar.setImageToolsEnabled(false);
    const QStringList image = {"btnLeftRotation", "btnRightRotation", "btnToolHImage",
                               "btnToolVImage",   "btnToolHVImage",   "btnDimming"};
    for (QPushButton* each : bar.findChildren<QPushButton*>())
        EXPECT_EQ(each->isEnabled(), !image.contains(each->objectName())) << each->objectName().toStdString();
    bar.setImageToolsEnabled(true);

    // Unlike setToolsDisabled(true), this also disables btnCollection; only the collapse button
    // stays usable.
    bar.setToolsEnabled(false);
    for (QPushButton* each : bar.findChildren<QPushButton*>())
        EXPECT_EQ(each->isEnabled(), each->objectName() == "btnLeftHide") << each->objectName().toStdString();
    bar.setToolsEnabled(true);
    EXPECT_TRUE(button(bar, "btnToolRect")->isEnabled());
}

TEST_F(GraphicsToolTest, TabReachesEveryButtonButAClickLeavesTheFocusWhereItWas)
{
    QWidget window;
    auto* canvas = new QLineEdit(&window);
    auto* bar = new GraphicsTool(&window);
    auto* layout = new QHBoxLayout(&window);
    layout->addWidget(canvas);
    layout->addWidget(bar);
    window.show();
    // hasFocus is true only in the active window, so without this the check on the canvas could
    // not hold.
    QApplication::setActiveWindow(&window);
    for (QPushButton* each : bar->findChildren<QPushButton*>())
        EXPECT_EQ(each->focusPolicy(), Qt::TabFocus) << each->objectName().toStdString();
    canvas->setFocus();
    // Fatal, because the last check says nothing unless the canvas had the focus before the click.
    ASSERT_TRUE(canvas->hasFocus());
    QTest::mouseClick(button(*bar, "btnToolRect"), Qt::LeftButton);
    EXPECT_TRUE(canvas->hasFocus()) << "the canvas keeps its keys";
}

} // namespace
