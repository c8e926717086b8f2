#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class CheckUpdateDialog;
}

// The update check, an inert form: the program has no update service, so the dialog only shows its
// checking notice (page 0 of its four pages) and asks its owner to hide it when its close or cancel
// button is clicked. Dragging its title bar moves nothing; Escape rejects it without the signal.
// Its texts are set once, when it is built. GUI thread only.
class CheckUpdateDialog : public QDialog {
    Q_OBJECT

public:
    explicit CheckUpdateDialog(QWidget* parent = nullptr);
    ~CheckUpdateDialog() override;

signals:
    void sglDoHideCheckUpdateDlg();

public slots:
    void onCloseDialog();
    void onCancelCheck();

private:
    std::unique_ptr<Ui::CheckUpdateDialog> ui;
};
