#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>

#include <memory>

namespace Ui {
class CustomWarningBox;
}

// The frameless modal message box with one confirm button. Title and text are translation keys,
// shown in the language current when they are set and again at every show; an empty key is stored
// but changes no label. exec() always returns 0: the confirm and close buttons hide the box.
// GUI thread only; a box may be reused for any number of runs.
class CustomWarningBox : public QDialog {
    Q_OBJECT

public:
    explicit CustomWarningBox(QWidget* parent = nullptr);
    ~CustomWarningBox() override;

    // The only setter that also sets the window title.
    void setTitle(const QString& title);
    // Shows the text plainly now; in argument mode the next show substitutes the stored numbers.
    void setText(const QString& text);
    // Turns argument mode on for the life of the box: %1 and %2 of the translation become first and
    // second (plain decimal).
    void setTextWithArgs(const QString& text, int first, int second);

    void onPositionChanged(QPoint delta);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void updateTexts();
    QString argumentText() const;

    std::unique_ptr<Ui::CustomWarningBox> ui;
    QString m_title;
    QString m_text;
    bool m_isArgumentMode = false;
    int m_firstArgument = 0;
    int m_secondArgument = 0;
};
