/*
 * Compares the width of each visible text, in its control's own font, with the room the control's
 * style leaves for it, and reports misfits as gtest failures. The room comes from the style
 * itself, asked with an option filled from the live control. It therefore depends on the size the
 * control has at the call, so the bar has to be laid out before the check. The failures are
 * non-fatal, so one run can report several misfits.
 */
#include "TextFitting.h"

#include "UI/Common/ElidingPushButton.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

#include <gtest/gtest.h>

namespace calorix::apptest {

namespace {

QStyleOptionComboBox comboOption(const QComboBox& combo)
{
    QStyleOptionComboBox option;
    // initFrom copies only what all widgets share (rectangle, state, font metrics); what is
    // particular to a combo box, such as frame and editable, has to be set by hand because a style
    // may place the edit field by it.
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    option.frame = combo.hasFrame();
    option.currentText = combo.currentText();
    option.subControls = QStyle::SC_All;
    return option;
}

} // namespace

int textRoom(const QWidget& control)
{
    if (const auto* combo = qobject_cast<const QComboBox*>(&control)) {
        const QStyleOptionComboBox option = comboOption(*combo);
        return combo->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
            .width();
    }
    QStyleOptionButton option;
    option.initFrom(&control);
    if (const auto* button = qobject_cast<const QPushButton*>(&control))
        option.text = button->text();
    return control.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &control).width();
}

void expectToolBarTextsWhole(const QWidget& bar, const std::string& where)
{
    QSet<QString> seen;
    for (const QPushButton* button : bar.findChildren<QPushButton*>()) {
        // isVisibleTo asks whether the button would show once bar does, so bar itself may still be
        // hidden.
        if (!button->isVisibleTo(&bar) || button->text().isEmpty())
            continue;
        const std::string name =
            where + " " + button->objectName().toStdString() + " \"" + button->text().toStdString() + "\"";
        const int width = QFontMetrics(button->font()).horizontalAdvance(button->text());
        EXPECT_LE(width, textRoom(*button)) << name << " is cut: " << width << " pixels in " << button->width();
        if (const auto* eliding = qobject_cast<const ElidingPushButton*>(button)) {
            EXPECT_FALSE(eliding->isElided()) << name << " is elided";
        }
        // Compared by exact text among the buttons accepted so far; skipped ones never enter the
        // set.
        EXPECT_FALSE(seen.contains(button->text())) << name << " reads like another button";
        seen.insert(button->text());
    }
    for (const QComboBox* combo : bar.findChildren<QComboBox*>()) {
        if (!combo->isVisibleTo(&bar))
            continue;
        const QFontMetrics metrics(combo->font());
        for (int index = 0; index < combo->count(); ++index) {
            const int width = metrics.horizontalAdvance(combo->itemText(index));
            EXPECT_LE(width, textRoom(*combo))
                << where << " " << combo->objectName().toStdString() << " item \""
                << combo->itemText(index).toStdString() << "\" is cut: " << width << " pixels in " << combo->width();
        }
    }
}

} // namespace calorix::apptest
