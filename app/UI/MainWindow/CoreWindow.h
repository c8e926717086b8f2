#pragma once

#include "UI/MainWindow/CoreWindowParts.h"

#include <QPoint>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class MenuWindow;
class QDialog;
class QStackedWidget;

namespace Ui {
class CoreWindow;
}

// Fills the main window: the menu bar above the stack of the pages of CoreWindowParts' list, and the
// four overlays (help, login, settings, update check). The only place the shown page changes: the
// page shown may refuse to be left, and the pages are asked before the program closes. Frame
// requests (minimise, maximise, close, move, cursor reset) go up to the main window as signals. GUI
// thread only.
//
// Built with pages on demand (the program's start-up), it makes the menu bar and the start page at
// once; every other page and overlay is built when it is first shown or asked for, one at a time in
// idle time after the window has first painted, and every page before the first input reaches
// a page, so no request of the user finds a page missing; input meant for the menu bar builds only
// what it asks for, and an overlay is built when it is asked for. A window built otherwise makes
// everything at once.
class CoreWindow : public QWidget {
    Q_OBJECT

public:
    // Builds from CoreWindowParts::current().
    explicit CoreWindow(QWidget* parent = nullptr);
    // Whether the windows made from now on build their pages on demand (false, the default: all at
    // once). Start-up sets it before it makes the main window.
    static void setPagesOnDemand(bool onDemand);
    static bool pagesOnDemand();
    ~CoreWindow() override;

    // The close protocol without closing: false when the page shown or a page with unsaved
    // documents refused. A page with unsaved documents is shown for its questions and stays shown
    // when it refuses; currentIndex and the checked button do not change.
    bool closeAllowed();

    void showHelpPage(bool show);
    void showSettingPage(bool show);
    void showCheckUpdateDialog(bool show);
    void showLoginDialog();

    void setMaxButtonChecked(bool checked);

    int currentIndex() const { return m_currentIndex; }
    MenuWindow* menuWindow() const;
    QStackedWidget* workWindow() const;
    // The page, built first when it was not yet.
    QWidget* page(int index) const;
    // Null when the edition does not show the overlay; built first when it was not yet.
    QDialog* overlay(CoreWindowParts::Overlay which) const;
    // Whether page index, or every page and overlay, has been built (no building).
    bool isPageBuilt(int index) const;
    bool isEverythingBuilt() const { return m_allBuilt; }
    // Builds every page and overlay not built yet.
    void buildEverything();

signals:
    void sglShowMinMainWindow();
    void sglShowMaxMainWindow();
    void sglCloseMainWindow();
    void sglEnterCoreWindow();
    void sglMoveMainWindow(QPoint point);
    void sglDClickMenuWindow();

public slots:
    void onCurrentIndexChanged(int index);
    // An analysis request: the page that answers picture requests, shown without being asked.
    void onToImageAnalyse();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void requestClose();
    // Places an overlay over the stack's middle and runs it; logs when the edition does not show it.
    void runOverlay(CoreWindowParts::Overlay which, const char* name);
    void hideOverlay(CoreWindowParts::Overlay which);
    void connectParts();
    // The window's answers to what an overlay asks.
    OverlayRequests overlayRequests(CoreWindowParts::Overlay which);
    // The handlers of the shared analysis requests; connected after the pages, which handle them first.
    void connectSharedRequests();
    void ensurePage(int index);
    void ensureOverlay(CoreWindowParts::Overlay which);
    // Paints the window's pending changes at once while pages are still being built.
    void showNowWhileBuilding();
    // One step of building what is not built yet (a page, an overlay, a part of a page), then
    // again when the program is idle.
    void buildNextWhenIdle();
    // Once every page is built: the shared requests connected, the input watch gone.
    void noteWhetherEverythingBuilt();
    void buildEveryPage();
    bool onMenuBar(const QPoint& pos) const;
    // Input meant for the menu bar: a press on it or one of its hotkeys. What it asks for (a page,
    // an overlay) is built when asked; anything else builds every page first.
    bool isMenuBarRequest(QObject* watched, QEvent* event) const;
    // Logs the page's next paint when the program was asked to (see CoreWindow.cpp).
    void watchPagePaint(int index);

    QPoint m_pressPos;
    QPoint m_movePos;
    bool m_dragging = false;
    std::array<CoreWindowOverlay, CoreWindowParts::kOverlayCount> m_overlays{};
    std::array<bool, CoreWindowParts::kOverlayCount> m_overlayBuilt{};
    std::vector<CoreWindowPage> m_pages;
    std::vector<bool> m_pageBuilt;
    // Whether the idle building has made every part the page builds when first needed.
    std::vector<bool> m_pagePartsBuilt;
    std::shared_ptr<CoreWindowParts> m_parts;
    bool m_allBuilt = false;
    bool m_allPagesBuilt = false;
    bool m_idleBuildStarted = false;
    int m_currentIndex = 0;
    std::unique_ptr<Ui::CoreWindow> ui;
};
