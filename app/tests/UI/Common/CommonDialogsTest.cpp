/*
 * Drives the warning, tips and close boxes through their answers, texts, window flags and
 * title-bar dragging. Most tests build a box through makeDialog, set up a DialogAnswerer and then
 * call exec(), which blocks until the prepared click or Escape closes the box. What the box looked
 * like while open is read afterwards from the answerer's snapshots. A MarkingTranslator puts
 * square brackets around translated text, so a test can tell a translated string from a raw one.
 * The drag tests use show() instead and send mouse events straight to the title bar.
 */
#include "UI/Common/CustomCloseBox.h"
#include "UI/Common/CustomMoveable.h"
#include "UI/Common/CustomTipsBox.h"
#include "UI/Common/CustomWarningBox.h"

#include "AppTestSupport.h"
#include "calorix/testsupport/DialogAnswerer.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using calorix::apptest::MarkingTranslator;
using calorix::testsupport::DialogAnswerer;
using calorix::testsupport::DialogSnapshot;

namespace {

// The order matters only for failure labels, which print the number: 0 is Warning, 1 is Tips, 2 is
// Close.
enum class DialogKind { Warning, Tips, Close };

// Gives the caller sole ownership through the base class, so that tables can mix the three kinds.
// The setters are not reachable through QDialog and need a cast back to the kind that was asked
// for.
std::unique_ptr<QDialog> makeDialog(DialogKind kind)
{
    switch (kind) {
    case DialogKind::Warning:
        return std::make_unique<CustomWarningBox>();
    case DialogKind::Tips:
        return std::make_unique<CustomTipsBox>();
    case DialogKind::Close:
        return std::make_unique<CustomCloseBox>();
    }
    // Reached only for a value outside the enumerators, since each of them returns inside the
    // switch.
    return nullptr;
}

// Records each signal of the box with whether the box was still open when it came.
void recordSignals(QDialog* dialog, QStringList* record)
{
    // Builds one slot per signal name. The inner lambda captures by value, because it runs long
    // after note and this function have gone out of scope. The visibility is read at the moment of
    // the signal, so a box that hid first would record "confirm (after close)" and fail the exact
    // comparison in the test.
    auto note = [dialog, record](const char* name) {
        return [dialog, record, name] {
            record->append(QString::fromLatin1(name) + (dialog->isVisible() ? "" : " (after close)"));
        };
    };
    // The cast gives null for the other kinds, so a warning box gets no connections and its record
    // stays empty.
    if (auto* tips = qobject_cast<CustomTipsBox*>(dialog)) {
        QObject::connect(tips, &CustomTipsBox::sglSelectConfirm, note("confirm"));
        QObject::connect(tips, &CustomTipsBox::sglSelectCancel, note("cancel"));
        QObject::connect(tips, &CustomTipsBox::sglSelectClose, note("close"));
    }
    if (auto* close = qobject_cast<CustomCloseBox*>(dialog)) {
        QObject::connect(close, &CustomCloseBox::sglSelectSave, note("save"));
        QObject::connect(close, &CustomCloseBox::sglSelectUnSave, note("unsave"));
        QObject::connect(close, &CustomCloseBox::sglSelectCancel, note("cancel"));
    }
}

// One way of answering a box and what must come of it: the value exec() returns and the one signal
// expected on the way.
struct ResultCase {
    DialogKind kind;
    const char* button; // nullptr: Escape
    int result;
    const char* signal; // nullptr: none
};

TEST(CommonDialogsTest, EveryAnswerGivesItsResultAfterItsSignal)
{
    // The corner button and Escape are not the same answer everywhere. On the tips box the corner
    // button gives -1 with a signal, while Escape gives 0 without one. On the close box both give
    // 0 silently, and the cancel button gives 3, so a caller can tell a chosen cancel from a
    // dismissed box.
    const ResultCase cases[] = {
        {DialogKind::Warning, "btnCWBConfirm", 0, nullptr},
        {DialogKind::Warning, "btnCWBClose", 0, nullptr},
        {DialogKind::Warning, nullptr, 0, nullptr},
        {DialogKind::Tips, "btnCTBConfirm", 1, "confirm"},
        {DialogKind::Tips, "btnCTBCancel", 0, "cancel"},
        {DialogKind::Tips, "btnCTBClose", -1, "close"},
        {DialogKind::Tips, nullptr, 0, nullptr},
        {DialogKind::Close, "btnCTBSave", 1, "save"},
        {DialogKind::Close, "btnCTBUnSave", 2, "unsave"},
        {DialogKind::Close, "btnCTBCancel", 3, "cancel"},
        {DialogKind::Close, "btnCTBClose", 0, nullptr},
        {DialogKind::Close, nullptr, 0, nullptr},
    };
    for (const ResultCase& c : cases) {
        // Names the failing row, for example "2 btnCTBSave" for the save button of the close box
        // or "1 Escape" for the tips box.
        const std::string label = std::to_string(static_cast<int>(c.kind)) + " " + (c.button ? c.button : "Escape");
        std::unique_ptr<QDialog> dialog = makeDialog(c.kind);
        QStringList record;
        recordSignals(dialog.get(), &record);
        // The answer has to be arranged before exec(), because exec() does not return until
        // something closes the box.
        DialogAnswerer answerer;
        if (c.button)
            answerer.clickButton(QString::fromLatin1(c.button));
        else
            answerer.pressEscape();

        EXPECT_EQ(dialog->exec(), c.result) << label;
        EXPECT_FALSE(dialog->isVisible()) << label;
        // Comparing whole lists checks three things at once: the right signal came, it came once,
        // and it came while the box was still visible.
        EXPECT_EQ(record, c.signal ? QStringList{QString::fromLatin1(c.signal)} : QStringList()) << label;
        EXPECT_TRUE(answerer.errors().isEmpty()) << label;
    }
}

// The focus can only be judged while the box is open, so it is taken from the snapshot the
// answerer made before its Escape closed the box.
TEST(CommonDialogsTest, ExecFocusesTheAnswerThatGoesOn)
{
    const std::pair<DialogKind, const char*> cases[] = {{DialogKind::Tips, "btnCTBConfirm"},
                                                        {DialogKind::Close, "btnCTBSave"}};
    for (const auto& [kind, focused] : cases) {
        std::unique_ptr<QDialog> dialog = makeDialog(kind);
        DialogAnswerer answerer;
        answerer.pressEscape();
        dialog->exec();
        // An assertion and not an expectation, because the next line reads element 0 and must not
        // run on an empty list.
        ASSERT_EQ(answerer.seen().size(), 1);
        EXPECT_EQ(answerer.seen().at(0).focusObjectName, QString::fromLatin1(focused));
    }
}

TEST(CommonDialogsTest, WithoutTextsTheBoxesShowTheirDefaults)
{
    // Created before the boxes and alive until the test ends, so the default texts are expected in
    // their marked form. A default that was shown as its bare key would not match.
    MarkingTranslator language;
    const QString warn = MarkingTranslator::marked(QStringLiteral("PUBLIC_MODULE_MESSAGE_WARN"));
    const QString tips = MarkingTranslator::marked(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    const QString confirm = MarkingTranslator::marked(QStringLiteral("PUBLIC_MODULE_APP_CONFIRM"));
    const QString cancel = MarkingTranslator::marked(QStringLiteral("PUBLIC_MODULE_APP_CANCEL"));
    // The map goes from a widget's object name to the text it must show. An expected empty string
    // is checked like any other, as for labelCWBText of a warning box that was given no text.
    struct Expected {
        DialogKind kind;
        QMap<QString, QString> texts;
        QString objectName;
    };
    const Expected cases[] = {
        {DialogKind::Warning,
         {{"labelCWBTitle", warn}, {"btnCWBConfirm", confirm}, {"labelCWBText", ""}, {"btnCWBClose", ""}},
         "CustomWarningBox"},
        {DialogKind::Tips,
         {{"labelCTBTitle", tips}, {"btnCTBConfirm", confirm}, {"btnCTBCancel", cancel}},
         "CustomTipsBox"},
        // The don't-save button keeps the form's own text.
        {DialogKind::Close,
         {{"labelCTBTitle", tips}, {"btnCTBSave", confirm}, {"btnCTBCancel", cancel}, {"btnCTBUnSave", "不保存"}},
         "CustomCloseBox"},
    };
    for (const Expected& expected : cases) {
        std::unique_ptr<QDialog> dialog = makeDialog(expected.kind);
        DialogAnswerer answerer;
        answerer.pressEscape();
        dialog->exec();
        ASSERT_EQ(answerer.seen().size(), 1);
        // Refers into the answerer's own list, so the answerer must outlive it; both end with this
        // round of the loop.
        const DialogSnapshot& shown = answerer.seen().at(0);
        EXPECT_EQ(shown.dialogObjectName, expected.objectName);
        EXPECT_EQ(shown.windowTitle, QStringLiteral("Dialog")) << "only setTitle of the warning box sets it";
        for (auto it = expected.texts.cbegin(); it != expected.texts.cend(); ++it)
            EXPECT_EQ(shown.text(it.key()), it.value()) << it.key().toStdString();
    }
}

// Sets a text through the box's own setter and names the label that shows it.
struct TextSetter {
    // The label is the object name of the widget, which may also be a button. The setter takes a
    // plain QDialog and casts it without a check, so it must only be given a box made for the kind
    // in the same entry.
    DialogKind kind;
    QString label;
    std::function<void(QDialog*, const QString&)> set;
};

// The eleven text setters of the three boxes in one table, so that the tests below put each
// through the same steps. The tests pick out entries by their object names: the prefix "label",
// the suffix "Title" and the name btnCTBUnSave have a meaning there.
std::vector<TextSetter> textSetters()
{
    return {
        {DialogKind::Warning, "labelCWBText",
         [](QDialog* d, const QString& t) { static_cast<CustomWarningBox*>(d)->setText(t); }},
        {DialogKind::Warning, "labelCWBTitle",
         [](QDialog* d, const QString& t) { static_cast<CustomWarningBox*>(d)->setTitle(t); }},
        {DialogKind::Tips, "labelCTBText",
         [](QDialog* d, const QString& t) { static_cast<CustomTipsBox*>(d)->setText(t); }},
        {DialogKind::Tips, "labelCTBTitle",
         [](QDialog* d, const QString& t) { static_cast<CustomTipsBox*>(d)->setTitle(t); }},
        {DialogKind::Tips, "btnCTBConfirm",
         [](QDialog* d, const QString& t) { static_cast<CustomTipsBox*>(d)->setConfirmText(t); }},
        {DialogKind::Tips, "btnCTBCancel",
         [](QDialog* d, const QString& t) { static_cast<CustomTipsBox*>(d)->setCancelText(t); }},
        {DialogKind::Close, "labelCTBText",
         [](QDialog* d, const QString& t) { static_cast<CustomCloseBox*>(d)->setText(t); }},
        {DialogKind::Close, "labelCTBTitle",
         [](QDialog* d, const QString& t) { static_cast<CustomCloseBox*>(d)->setTitle(t); }},
        {DialogKind::Close, "btnCTBSave",
         [](QDialog* d, const QString& t) { static_cast<CustomCloseBox*>(d)->setSaveText(t); }},
        {DialogKind::Close, "btnCTBUnSave",
         [](QDialog* d, const QString& t) { static_cast<CustomCloseBox*>(d)->setUnSaveText(t); }},
        {DialogKind::Close, "btnCTBCancel",
         [](QDialog* d, const QString& t) { static_cast<CustomCloseBox*>(d)->setCancelText(t); }},
    };
}

// Reads the live widget, unlike a snapshot, so it works before the box was ever shown. Labels are
// tried first and buttons second; the name must belong to one of the two, as the button lookup is
// used without a null check.
QString shownText(const QDialog* dialog, const QString& objectName)
{
    if (const auto* label = dialog->findChild<QLabel*>(objectName))
        return label->text();
    return dialog->findChild<QAbstractButton*>(objectName)->text();
}

// Follows one text through three moments: set without a translator, a translator added afterwards,
// and the next show. "disk full" stays as it is through the first two and becomes "[disk full]" at
// the third, which means the box keeps the untranslated text and translates it again when shown.
TEST(CommonDialogsTest, TextsAreShownWhenSetAndFollowTheLanguageAtTheNextShow)
{
    for (const TextSetter& setter : textSetters()) {
        const std::string label = setter.label.toStdString();
        std::unique_ptr<QDialog> dialog = makeDialog(setter.kind);
        setter.set(dialog.get(), QStringLiteral("disk full"));
        EXPECT_EQ(shownText(dialog.get(), setter.label), QStringLiteral("disk full")) << label << ": at once";

        // Must come after the setter, or the first check would already see a marked text. It ends
        // with each round, so the next box again starts without a translator.
        MarkingTranslator language;
        EXPECT_EQ(shownText(dialog.get(), setter.label), QStringLiteral("disk full"))
            << label << ": not before the show";
        DialogAnswerer answerer;
        answerer.pressEscape();
        dialog->exec();
        ASSERT_EQ(answerer.seen().size(), 1) << label;
        // The don't-save button is the exception: nothing refreshes it.
        const QString expected = setter.label == "btnCTBUnSave"
                                     ? QStringLiteral("disk full")
                                     : MarkingTranslator::marked(QStringLiteral("disk full"));
        EXPECT_EQ(answerer.seen().at(0).text(setter.label), expected) << label << ": at the show";
    }
}

TEST(CommonDialogsTest, AnEmptyTextIsStoredButKeepsTheLabel)
{
    for (const TextSetter& setter : textSetters()) {
        // Leaves the message texts alone: labelCWBText once and labelCTBText for the tips and the
        // close box. Titles and buttons are not covered by this rule.
        if (!setter.label.startsWith(QStringLiteral("label")) || setter.label.endsWith(QStringLiteral("Title")))
            continue;
        std::unique_ptr<QDialog> dialog = makeDialog(setter.kind);
        setter.set(dialog.get(), QStringLiteral("disk full"));
        // The empty text must not blank the label now, and the refresh at the show must not blank
        // it either, so the earlier "disk full" is checked at both moments.
        setter.set(dialog.get(), QString());
        EXPECT_EQ(shownText(dialog.get(), setter.label), QStringLiteral("disk full"));
        DialogAnswerer answerer;
        answerer.pressEscape();
        dialog->exec();
        EXPECT_EQ(answerer.seen().at(0).text(setter.label), QStringLiteral("disk full")) << "also after the show";
    }
}

TEST(CommonDialogsTest, OnlyTheWarningBoxTitleSetsTheWindowTitle)
{
    // With the translator in place the window title must come out as "[backup]", which shows that
    // setTitle passes on the translated title and not the raw one. The empty title that follows
    // leaves it as it was.
    MarkingTranslator language;
    CustomWarningBox warning;
    warning.setTitle(QStringLiteral("backup"));
    EXPECT_EQ(warning.windowTitle(), MarkingTranslator::marked(QStringLiteral("backup")));
    warning.setTitle(QString());
    EXPECT_EQ(warning.windowTitle(), MarkingTranslator::marked(QStringLiteral("backup")));

    CustomTipsBox tips;
    tips.setTitle(QStringLiteral("backup"));
    EXPECT_EQ(tips.windowTitle(), QStringLiteral("Dialog"));
}

// Traces the two ways of showing a text. setTextWithArgs fills 3 and 12 into the placeholders. A
// later setText shows its placeholders untouched, but the numbers are still stored, so the refresh
// at the next show fills them in again.
TEST(CommonDialogsTest, ArgumentModeStaysOnOnceSet)
{
    MarkingTranslator language;
    CustomWarningBox box;
    box.setTextWithArgs(QStringLiteral("%1 of %2 saved"), 3, 12);
    auto* text = box.findChild<QLabel*>(QStringLiteral("labelCWBText"));
    EXPECT_EQ(text->text(), QStringLiteral("[3 of 12 saved]"));

    box.setText(QStringLiteral("%1 files and %2 folders"));
    EXPECT_EQ(text->text(), QStringLiteral("[%1 files and %2 folders]")) << "shown plainly at once";
    DialogAnswerer answerer;
    answerer.clickButton(QStringLiteral("btnCWBConfirm"));
    EXPECT_EQ(box.exec(), 0);
    EXPECT_EQ(answerer.seen().at(0).text(QStringLiteral("labelCWBText")), QStringLiteral("[3 files and 12 folders]"))
        << "the stored numbers come back at the next show";
}

TEST(CommonDialogsTest, BoxesAreFramelessAndOnlyTheCloseBoxWidens)
{
    // The number is the width left after asking for 800 by 400. The height comes back as 320 for
    // each kind, so only the width tells the close box from the others.
    const std::pair<DialogKind, int> cases[] = {
        {DialogKind::Warning, 600}, {DialogKind::Tips, 600}, {DialogKind::Close, 800}};
    for (const auto& [kind, widenedWidth] : cases) {
        std::unique_ptr<QDialog> dialog = makeDialog(kind);
        EXPECT_EQ(dialog->size(), QSize(600, 320));
        EXPECT_TRUE(dialog->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(dialog->windowType(), Qt::Dialog) << "frameless is added to the dialog's own flags";
        dialog->resize(800, 400);
        EXPECT_EQ(dialog->size(), QSize(widenedWidth, 320));
    }
}

// Sends one mouse event to the title bar at pos (widget coordinates).
void sendMouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

TEST(CommonDialogsTest, DraggingTheTitleBarMovesTheBoxByEachDelta)
{
    CustomTipsBox box;
    box.move(100, 100);
    box.show();
    auto* titleBar = box.findChild<CustomMoveable*>(QStringLiteral("ctbTitleWidget"));
    ASSERT_NE(titleBar, nullptr);
    QSignalSpy moved(titleBar, &CustomMoveable::sglPositionChanged);

    sendMouse(titleBar, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    // From the press at (10, 10) to (25, 17) is a delta of (15, 7), which takes the box from (100,
    // 100) to (115, 107).
    sendMouse(titleBar, QEvent::MouseMove, {25, 17}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(box.pos(), QPoint(115, 107));
    // Only press and release decide: a move that reports other buttons as well still drags.
    sendMouse(titleBar, QEvent::MouseMove, {8, 13}, Qt::NoButton, Qt::LeftButton | Qt::RightButton);
    // The delta is (8, 13) less (10, 10), so (-2, 3), and the box goes to (113, 110). Measured
    // from the last move instead, it would be (-17, -4) and the box would end at (98, 103).
    EXPECT_EQ(box.pos(), QPoint(113, 110)) << "each delta is taken from the unchanged press point";
    sendMouse(titleBar, QEvent::MouseMove, {10, 10}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(moved.count(), 2) << "back at the press point: nothing to report";
    sendMouse(titleBar, QEvent::MouseButtonRelease, {10, 10}, Qt::LeftButton, Qt::NoButton);
    // The left button is reported as held, yet no press came after the release, so this move must
    // not start a drag.
    sendMouse(titleBar, QEvent::MouseMove, {40, 20}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(moved.count(), 2) << "the release ended the drag";
    EXPECT_EQ(box.pos(), QPoint(113, 110));
}

TEST(CommonDialogsTest, ARightDragOrAPressOutsideTheTitleBarMovesNothing)
{
    CustomWarningBox box;
    box.move(100, 100);
    box.show();
    auto* titleBar = box.findChild<CustomMoveable*>(QStringLiteral("cwbTitleWidget"));
    QSignalSpy moved(titleBar, &CustomMoveable::sglPositionChanged);

    // A full right-button press, move and release comes first, to show that it neither drags nor
    // leaves a state behind for the left press below.
    sendMouse(titleBar, QEvent::MouseButtonPress, {10, 10}, Qt::RightButton, Qt::RightButton);
    sendMouse(titleBar, QEvent::MouseMove, {30, 20}, Qt::NoButton, Qt::RightButton);
    sendMouse(titleBar, QEvent::MouseButtonRelease, {30, 20}, Qt::RightButton, Qt::NoButton);
    // The event goes directly to the title bar whatever its position, so the bar itself has to
    // turn down a left press at y 45. The move after it then has no drag to continue.
    sendMouse(titleBar, QEvent::MouseButtonPress, {10, 45}, Qt::LeftButton, Qt::LeftButton);
    sendMouse(titleBar, QEvent::MouseMove, {30, 60}, Qt::NoButton, Qt::LeftButton);

    EXPECT_EQ(moved.count(), 0);
    EXPECT_EQ(box.pos(), QPoint(100, 100));
}

} // namespace
