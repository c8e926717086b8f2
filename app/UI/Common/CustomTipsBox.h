#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>

#include <memory>

namespace Ui {
class CustomTipsBox;
}

// The frameless modal question box: confirm, cancel and a title-bar close button. Texts are
// translation keys, shown when set (unless empty) and again at every show, so the box follows the
// language current at showing time. exec() gives 1 for confirm, 0 for cancel, -1 for the close
// button, each after its signal; Escape gives 0 and emits nothing. GUI thread only.
class CustomTipsBox : public QDialog {
    Q_OBJECT

public:
    explicit CustomTipsBox(QWidget* parent = nullptr);
    ~CustomTipsBox() override;

    void setTitle(const QString& title);
    void setText(const QString& text);
    void setConfirmText(const QString& text);
    void setCancelText(const QString& text);

public slots:
    // Focuses the confirm button, so Enter confirms, then runs the box modally.
    int exec() override;
    void onSelectConfirm();
    void onSelectCancel();
    void onSelectClose();
    void onPositionChanged(QPoint delta);

signals:
    void sglSelectConfirm();
    void sglSelectCancel();
    void sglSelectClose();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void updateTexts();

    std::unique_ptr<Ui::CustomTipsBox> ui;
    QString m_title;
    QString m_text;
    QString m_confirmText;
    QString m_cancelText;
};
