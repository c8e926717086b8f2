#pragma once

#include <QPushButton>

// A push button of a tool bar whose text, when the bar gives it less room than the text needs
// (a long translation, an edition with more buttons), is drawn elided at its end instead of being
// cut at both sides; the whole text stays its text, so its size hint, accessible name and tool tip
// keep asking for the room it needs. GUI thread.
class ElidingPushButton : public QPushButton {
    Q_OBJECT

public:
    explicit ElidingPushButton(QWidget* parent = nullptr);

    // Whether the text is drawn elided at the present width.
    bool isElided() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The text as drawn at the present width.
    QString shownText() const;
};
