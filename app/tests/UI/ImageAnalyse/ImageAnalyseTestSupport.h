#pragma once

#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

class QLineEdit;

namespace calorix::apptest {

// The settings database of a first start in the test's private home, for widgets that read the
// user's units and precision when they are built. Opened on first use, kept for the run.
class DisplaySettings {
public:
    // Stores the units and the precision ("temperature_unit", "distance_unit", "precision_level").
    static void set(int tempUnit, int distanceUnit, int precision);
    // Stores one row of the table of common settings.
    static void setValue(const char* name, int value);
};

// The child of parent with that object name, failing the test when there is none.
template <typename Widget> Widget* child(const QWidget& parent, const char* name)
{
    auto* widget = parent.findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// A text as a user types it into a line edit: the old text is selected and replaced key by key
// (an empty text deletes it), then Return finishes the entry.
void typeAndFinish(QLineEdit* edit, const QString& text);
// The same without Return: the edit still holds the keyboard focus.
void typeOnly(QLineEdit* edit, const QString& text);

} // namespace calorix::apptest
