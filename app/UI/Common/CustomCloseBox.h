#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>

#include <memory>

namespace Ui {
class CustomCloseBox;
}

// The frameless modal save question: save, don't save, cancel and a title-bar close button. Texts
// are translation keys, shown when set (unless empty) and again at every show, except that the
// don't-save button keeps the form's text until setUnSaveText. exec() gives 1 save, 2 don't save,
// 3 cancel, 0 for the close button and for Escape; callers treat 3 and 0 alike (nothing is closed,
// nothing is lost). The box may be widened; its height is fixed. GUI thread only.
class CustomCloseBox : public QDialog {
    Q_OBJECT

public:
    // What exec() returns.
    enum Result { Dismissed = 0, Save = 1, UnSave = 2, Cancel = 3 };

    explicit CustomCloseBox(QWidget* parent = nullptr);
    ~CustomCloseBox() override;

    void setTitle(const QString& title);
    void setText(const QString& text);
    void setSaveText(const QString& text);
    void setUnSaveText(const QString& text);
    void setCancelText(const QString& text);

public slots:
    // Focuses the save button, then runs the box modally.
    int exec() override;
    // Each emits its signal (the close button has none), then ends the box with its result.
    void onSelectSave();
    void onSelectUnSave();
    void onSelectCancel();
    void onSelectReject();
    void onPositionChanged(QPoint delta);

signals:
    void sglSelectSave();
    void sglSelectUnSave();
    void sglSelectCancel();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void updateTexts();

    std::unique_ptr<Ui::CustomCloseBox> ui;
    QString m_title;
    QString m_text;
    QString m_saveText;
    QString m_unSaveText;
    QString m_cancelText;
};
