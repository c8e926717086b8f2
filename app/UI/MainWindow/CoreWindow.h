#pragma once

#include "UI/MainWindow/CoreWindowParts.h"

#include <QPoint>
#include <QWidget>

#include <memory>

class MenuWindow;
class QDialog;
class QStackedWidget;

namespace Ui {
class CoreWindow;
}

// Fills the main window: the menu bar above the stack of six pages, and the four overlays (help,
// login, settings, update check). The only place the shown page changes: the image page may refuse
// to be left, and it and the report editor are asked before the program closes. Frame requests
// (minimise, maximise, close, move, cursor reset) go up to the main window as signals. GUI thread
// only.
class CoreWindow : public QWidget {
    Q_OBJECT

public:
    // Builds from CoreWindowParts::current().
    explicit CoreWindow(QWidget* parent = nullptr);
    ~CoreWindow() override;

    // The close protocol without closing: false when the image page (only while shown) or the
    // report editor refused. The report editor is shown for its questions and stays shown when it
    // refuses; currentIndex and the checked button do not change.
    bool closeAllowed();

    void showHelpPage(bool show);
    void showSettingPage(bool show);
    void showCheckUpdateDialog(bool show);
    void showLoginDialog();

    void setMaxButtonChecked(bool checked);

    int currentIndex() const { return m_currentIndex; }
    MenuWindow* menuWindow() const;
    QStackedWidget* workWindow() const;
    QWidget* page(int index) const;
    // Null when the overlay is not in this build.
    QDialog* overlay(CoreWindowParts::Overlay which) const;

signals:
    void sglShowMinMainWindow();
    void sglShowMaxMainWindow();
    void sglCloseMainWindow();
    void sglEnterCoreWindow();
    void sglMoveMainWindow(QPoint point);
    void sglDClickMenuWindow();

public slots:
    void onCurrentIndexChanged(int index);
    void onToImageAnalyse();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;

private slots:
    void onHideHelpPage();
    void onHelpAsksUpdateCheck();
    void onHideCheckUpdateDialog();
    void onHideLoginDialog();
    void onHideSettingPage();

private:
    void requestClose();
    // Places an overlay over the stack's middle and runs it; logs when it is not in this build.
    void runOverlay(CoreWindowParts::Overlay which, const char* name);
    void hideOverlay(CoreWindowParts::Overlay which);
    void connectParts();
    bool onMenuBar(const QPoint& pos) const;

    QPoint m_pressPos;
    QPoint m_movePos;
    bool m_dragging = false;
    QDialog* m_overlays[4] = {nullptr, nullptr, nullptr, nullptr};
    CoreWindowPage m_pages[CoreWindowParts::kPageCount];
    int m_currentIndex = 0;
    std::unique_ptr<Ui::CoreWindow> ui;
};
