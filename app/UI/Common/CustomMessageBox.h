#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class QTimer;

namespace Ui {
class CustomMessageBox;
}

// A frameless, stay-on-top notice that is not modal and hides itself 2000 ms after the last
// showMessage. Its title is always the translation of "PUBLIC_MODULE_MESSAGE_TIPS"; its title bar
// cannot be dragged. The text is a translation key, shown when set (unless empty) and again at
// every show. GUI thread only.
class CustomMessageBox : public QDialog {
    Q_OBJECT

public:
    static constexpr int hideDelayMs = 2000;

    explicit CustomMessageBox(QWidget* parent = nullptr);
    ~CustomMessageBox() override;

    void setText(const QString& text);
    // Shows the box and restarts the count to its hiding.
    void showMessage();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void updateTexts();

    std::unique_ptr<Ui::CustomMessageBox> ui;
    QString m_text;
    // Repeating: a later time-out hides a box that is hidden already, which changes nothing.
    QTimer* m_hideTimer = nullptr;
};
