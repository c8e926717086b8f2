#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class DoubleClickLineEdit;

namespace Ui {
class HotKeyLineEdit;
}

// One key cell of the hotkey page: the capturing line edit (DoubleClickLineEdit) with a warning
// icon beside it, framed by the right and bottom lines of the page's grid. It relays the line
// edit's signals with itself and the cell's shortcut setting name attached. Mouse moves over it
// stop here. GUI thread only.
class HotKeyLineEdit : public QWidget {
    Q_OBJECT

public:
    explicit HotKeyLineEdit(QWidget* parent = nullptr);
    ~HotKeyLineEdit() override;

    // The key the cell holds (portable text), accepted or in conflict.
    QString getHotKey() const;
    // Takes keyText (portable) as the cell's key of the setting hotKeyName and shows it in the
    // language in use; the warning icon stays as it is.
    void setHotKey(const QString& keyText, const QString& hotKeyName);
    // Why the cell refused its last press ("Ctrl+1 cannot be a hotkey..."); empty when it took it.
    QString captureRefusal() const;
    // Whether the warning icon is shown (set), whether or not the page is on screen.
    bool isWarningVisible() const;
    // Shows the warning icon with reason as its tool tip and accessible name (and the key field's
    // accessible description); an empty reason hides it.
    void setWarning(const QString& reason);
    QString warning() const;
    void setWarningVisible(bool visible);
    // The name a screen reader says for the key field.
    void setFieldAccessibleName(const QString& name);
    DoubleClickLineEdit* lineEdit() const;

signals:
    void sigLineEditDoubleClicked(HotKeyLineEdit* obj, QString hotKeyName);
    void sigEditFinished(HotKeyLineEdit* obj, QString text, QString hotKeyName);
    void sigLostFocus(HotKeyLineEdit* obj, QString hotKeyName);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<Ui::HotKeyLineEdit> ui;
};
