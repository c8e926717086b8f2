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

    // The text the cell shows, accepted or in conflict.
    QString getHotKey() const;
    // Shows text as the cell's key of the setting hotKeyName; the warning icon stays as it is.
    void setHotKey(const QString& text, const QString& hotKeyName);
    // Whether the warning icon is shown (set), whether or not the page is on screen.
    bool isWarningVisible() const;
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
