#pragma once

#include <QObject>
#include <QPoint>

#include <functional>

class QDialog;
class QWidget;

// What a frameless dialog of the file manager gets from its title bar, as an event filter on the
// dialog: a left-button press inside the title bar's rectangle (its size, taken at the dialog's
// origin) starts a drag, each mouse move shifts the dialog by the distance from the press point,
// the release ends it; the dialog's own handlers still run. While isBusy says so, close requests
// are refused, so the dialog stays while its work runs. A child of the dialog. GUI thread only.
class DialogTitleBar : public QObject {
    Q_OBJECT

public:
    DialogTitleBar(QDialog* dialog, const QWidget* titleBar, std::function<bool()> isBusy);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QDialog* m_dialog;
    const QWidget* m_titleBar;
    std::function<bool()> m_isBusy;
    QPoint m_pressPos;
    QPoint m_movePos;
    bool m_dragging = false;
};
