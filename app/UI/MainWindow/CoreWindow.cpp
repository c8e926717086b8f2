#include "UI/MainWindow/CoreWindow.h"

#include "Common/GlobalAttribute.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/UserManagement.h"
#include "UI/MainWindow/MenuWindow.h"
#include "UI/MainWindow/PagePaintLog.h"
#include "ui_CoreWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QList>
#include <QMouseEvent>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace corewindow {

// An empty question means that the page has no objection, so a page without leavePage can be left
// freely.
bool askOrYes(const std::function<bool()>& question)
{
    return question ? question() : true;
}

void callIfSet(const std::function<void()>& action)
{
    if (action)
        action();
}

// The window's constructor reads this once; a change made later does not affect a window that
// already exists.
bool& pagesOnDemandSetting()
{
    static bool onDemand = false;
    return onDemand;
}

// The page shown when the window opens.
int startPage()
{
    // A negative answer means that no page claims the request; the first page is then shown.
    const int index = CoreWindowParts::pageAnswering(PageRequest::Start);
    return index < 0 ? 0 : index;
}

bool isPageIndex(int index)
{
    return index >= 0 && index < CoreWindowParts::kPageCount;
}

// Built in this order (the order of a window built at once).
constexpr CoreWindowParts::Overlay kOverlayOrder[] = {CoreWindowParts::Help, CoreWindowParts::Login,
                                                      CoreWindowParts::Setting, CoreWindowParts::CheckUpdate};

// Events through which the user can ask something of a page.
bool isUserRequest(QEvent::Type type)
{
    // Mouse moves and releases are left out, as they would set off the building without a real
    // request. ShortcutOverride is in because Qt sends it before the key is matched against
    // shortcuts, so the pages' own shortcuts exist in time.
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::DragEnter:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

} // namespace corewindow

void CoreWindow::setPagesOnDemand(bool onDemand)
{
    corewindow::pagesOnDemandSetting() = onDemand;
}

bool CoreWindow::pagesOnDemand()
{
    return corewindow::pagesOnDemandSetting();
}

CoreWindow::CoreWindow(QWidget* parent)
    : QWidget(parent), m_parts(CoreWindowParts::current()), ui(std::make_unique<Ui::CoreWindow>())
{
    // The menu bar is built first: its handlers of the shared signals run before the pages'.
    ui->setupUi(this);
    const bool onDemand = pagesOnDemand();
    const int startPage = corewindow::startPage();
    m_pages.resize(CoreWindowParts::kPageCount);
    m_pageBuilt.resize(CoreWindowParts::kPageCount);
    m_pagePartsBuilt.resize(CoreWindowParts::kPageCount);
    for (int index = 0; index < CoreWindowParts::kPageCount; ++index) {
        if (!onDemand || index == startPage) {
            m_pages[index] = m_parts->createPageIn(index, ui->workWindow);
            m_pageBuilt[index] = true;
        } else {
            // Holds the page's place in the stack until the page is built.
            m_pages[index].widget = new QWidget;
        }
        ui->workWindow->addWidget(m_pages[index].widget);
    }

    setAttribute(Qt::WA_StyledBackground);
    if (!onDemand) {
        for (CoreWindowParts::Overlay which : corewindow::kOverlayOrder)
            ensureOverlay(which);
    }
    ui->workWindow->setCurrentIndex(startPage);
    m_currentIndex = startPage;
    m_pressPos = m_movePos = QPoint();
    m_dragging = false;
    connectParts();
    if (onDemand)
        qApp->installEventFilter(this);
    else
        noteWhetherEverythingBuilt();
}

CoreWindow::~CoreWindow() = default;

void CoreWindow::connectParts()
{
    MenuWindow* menu = ui->menuWindow;
    connect(menu, &MenuWindow::sglCurrentIndexChanged, this, &CoreWindow::onCurrentIndexChanged);
    connect(menu, &MenuWindow::sglShowMinMainWindow, this, &CoreWindow::sglShowMinMainWindow);
    connect(menu, &MenuWindow::sglShowMaxMainWindow, this, &CoreWindow::sglShowMaxMainWindow);
    // Minimising and maximising are passed straight on, but closing goes through requestClose so
    // that pages can object.
    connect(menu, &MenuWindow::sglCloseMainWindow, this, &CoreWindow::requestClose);
    connect(menu, &MenuWindow::sglDoShowHelpPage, this, [this] { showHelpPage(true); });
    connect(menu, &MenuWindow::sglDoShowLoginDialog, this, &CoreWindow::showLoginDialog);
    connect(menu, &MenuWindow::sglDoShowSettingDialog, this, [this] { showSettingPage(true); });
    connect(UserManagement::instance(), &UserManagement::sigShowLoginDialog, this, &CoreWindow::showLoginDialog);
}

// The callbacks capture this window, so they must not be called after it is destroyed.
OverlayRequests CoreWindow::overlayRequests(CoreWindowParts::Overlay which)
{
    OverlayRequests requests;
    requests.hide = [this, which] { hideOverlay(which); };
    requests.checkForUpdate = [this] {
        // Hidden first, as the next call runs a modal loop and returns only when the update dialog
        // is done.
        hideOverlay(CoreWindowParts::Help);
        showCheckUpdateDialog(true);
    };
    requests.loggedIn = [this](const QString& name) { ui->menuWindow->onLoginSuccess(name); };
    return requests;
}

// Must run only once, or each request would be handled twice; m_allPagesBuilt sees to that.
void CoreWindow::connectSharedRequests()
{
    connect(ImageManagement::instance(), &ImageManagement::sigImageSingleAnalysis, this, &CoreWindow::onToImageAnalyse);
    connect(ImageManagement::instance(), &ImageManagement::sigImageBatchAnalysis, this, &CoreWindow::onToImageAnalyse);
}

bool CoreWindow::isPageBuilt(int index) const
{
    return corewindow::isPageIndex(index) && m_pageBuilt[index];
}

void CoreWindow::ensurePage(int index)
{
    if (!corewindow::isPageIndex(index) || m_pageBuilt[index])
        return;
    m_pageBuilt[index] = true;
    CoreWindowPage built = m_parts->createPageIn(index, ui->workWindow);
    QStackedWidget* stack = ui->workWindow;
    QWidget* standIn = m_pages[index].widget;
    // Has to be asked before the stack is changed, because taking out the current widget makes the
    // stack choose another.
    const bool standInShown = stack->currentWidget() == standIn;
    stack->insertWidget(index, built.widget);
    stack->removeWidget(standIn);
    // removeWidget only takes the widget out of the stack and does not delete it.
    delete standIn;
    m_pages[index] = std::move(built);
    if (standInShown)
        stack->setCurrentIndex(index);
    noteWhetherEverythingBuilt();
}

void CoreWindow::ensureOverlay(CoreWindowParts::Overlay which)
{
    if (m_overlayBuilt[which])
        return;
    // Set first for the same reason as in ensurePage. An overlay whose dialog is null counts as
    // built too, so it is not asked for again.
    m_overlayBuilt[which] = true;
    m_overlays[which] = m_parts->createOverlay(which, this, overlayRequests(which));
    if (QDialog* dialog = m_overlays[which].dialog)
        dialog->setAttribute(Qt::WA_StyledBackground);
    noteWhetherEverythingBuilt();
}

// Called after each build and has two thresholds: all pages, which is acted on once, and all pages
// and overlays, after which the calls return at once.
void CoreWindow::noteWhetherEverythingBuilt()
{
    if (m_allBuilt)
        return;
    for (bool built : m_pageBuilt) {
        if (!built)
            return;
    }
    if (!m_allPagesBuilt) {
        m_allPagesBuilt = true;
        // After every page: the pages handle a shared request before the stack switches to theirs.
        connectSharedRequests();
        // Input then finds every page it may ask for; the overlays are built when asked for.
        qApp->removeEventFilter(this);
    }
    for (bool built : m_overlayBuilt) {
        if (!built)
            return;
    }
    m_allBuilt = true;
}

void CoreWindow::buildEveryPage()
{
    for (int index = 0; index < CoreWindowParts::kPageCount; ++index)
        ensurePage(index);
}

void CoreWindow::buildEverything()
{
    buildEveryPage();
    for (CoreWindowParts::Overlay which : corewindow::kOverlayOrder)
        ensureOverlay(which);
}

void CoreWindow::showNowWhileBuilding()
{
    // The next idle step is queued ahead of the window's repaint, which waits at low priority: the
    // page asked for is painted before the building goes on.
    if (!m_allBuilt)
        QCoreApplication::sendPostedEvents(window(), QEvent::UpdateRequest);
}

// Does at most one step and then posts itself again with a zero timer, so waiting events are
// handled in between. Each pass looks from the start, so whatever a click has built meanwhile is
// skipped. When nothing is left, no timer is started and the chain ends.
void CoreWindow::buildNextWhenIdle()
{
    const IdleStepLog log;
    // One step each: a page, an overlay, then the parts pages build when first needed, so that a
    // click waits for one short step at most and every page is there before any part.
    for (int index = 0; index < CoreWindowParts::kPageCount; ++index) {
        if (!m_pageBuilt[index]) {
            ensurePage(index);
            log.done("built", m_pages[index].widget->objectName());
            QTimer::singleShot(0, this, &CoreWindow::buildNextWhenIdle);
            return;
        }
    }
    for (CoreWindowParts::Overlay which : corewindow::kOverlayOrder) {
        if (!m_overlayBuilt[which]) {
            ensureOverlay(which);
            const QDialog* dialog = m_overlays[which].dialog;
            log.done("built", dialog ? QString::fromLatin1(dialog->metaObject()->className()) : QString());
            QTimer::singleShot(0, this, &CoreWindow::buildNextWhenIdle);
            return;
        }
    }
    for (int index = 0; index < CoreWindowParts::kPageCount; ++index) {
        if (m_pagePartsBuilt[index])
            continue;
        const CoreWindowPage& page = m_pages[index];
        // True means that a part was built and there may be more; false means that the page has
        // none left. A page with three parts takes three steps, and the fourth question marks it
        // as finished.
        if (page.buildPartWhenIdle && page.buildPartWhenIdle()) {
            log.done("built a part of", page.widget->objectName());
            QTimer::singleShot(0, this, &CoreWindow::buildNextWhenIdle);
            return;
        }
        m_pagePartsBuilt[index] = true;
    }
    // Then the overlays' later parts, as the pages' above.
    for (CoreWindowParts::Overlay which : corewindow::kOverlayOrder) {
        // No flag is kept for overlays: each pass asks them again, and the chain ends in the pass
        // where none builds anything.
        const CoreWindowOverlay& overlay = m_overlays[which];
        if (overlay.buildPartWhenIdle && overlay.buildPartWhenIdle()) {
            log.done("built a part of", overlay.dialog ? overlay.dialog->objectName() : QString());
            QTimer::singleShot(0, this, &CoreWindow::buildNextWhenIdle);
            return;
        }
    }
}

bool CoreWindow::event(QEvent* event)
{
    // The rest is built once the window has painted, so it comes up first.
    if (event->type() == QEvent::Paint && !m_allBuilt && !m_idleBuildStarted) {
        // Keeps later paints from starting a second chain. The timer fires only after this paint
        // has been handled. A window that is complete before its first paint starts no chain.
        m_idleBuildStarted = true;
        QTimer::singleShot(0, this, &CoreWindow::buildNextWhenIdle);
    }
    return QWidget::event(event);
}

void CoreWindow::watchPagePaint(int index)
{
    if (PagePaintWatch::isOn())
        new PagePaintWatch(m_pages[index].widget);
}

// Builds the pages before the event reaches its target, then lets it through. Input for the menu
// bar is left out because its click names one page, which onCurrentIndexChanged builds alone.
bool CoreWindow::eventFilter(QObject* watched, QEvent* event)
{
    // What a page does with input may reach any other page (an analysis request, a dropped file);
    // the overlays are built when they are asked for.
    if (!m_allPagesBuilt && corewindow::isUserRequest(event->type()) && !isMenuBarRequest(watched, event))
        buildEveryPage();
    return QWidget::eventFilter(watched, event);
}

void CoreWindow::onCurrentIndexChanged(int index)
{
    if (!corewindow::isPageIndex(index))
        return;
    ensurePage(index);
    // The same page again is neither left nor entered.
    if (index != m_currentIndex) {
        if (!corewindow::askOrYes(m_pages[m_currentIndex].leavePage)) {
            // The menu bar already marks the new page. If page 1 refuses to be left for page 3,
            // the mark goes back to 1; page 3 has been built but is not shown.
            ui->menuWindow->setPageChecked(m_currentIndex);
            return;
        }
        corewindow::callIfSet(m_pages[index].enterPage);
    }
    m_currentIndex = index;
    ui->workWindow->setCurrentIndex(index);
    watchPagePaint(index);
    showNowWhileBuilding();
}

void CoreWindow::onToImageAnalyse()
{
    const int index = CoreWindowParts::pageAnswering(PageRequest::Pictures);
    if (index < 0)
        return;
    ensurePage(index);
    // Set before the menu bar and the stack follow, so an index change reported meanwhile counts
    // as the same page and asks nothing.
    m_currentIndex = index;
    ui->menuWindow->setPageChecked(index);
    ui->workWindow->setCurrentIndex(index);
    corewindow::callIfSet(m_pages[index].singleAnalysis);
}

// Asks in two rounds: the current page about closing, then each page that reports unsaved
// documents, the current one included. The first refusal ends it, and the pages after that are not
// asked.
bool CoreWindow::closeAllowed()
{
    if (!corewindow::askOrYes(m_pages[m_currentIndex].checkSaveBeforeClose))
        return false;
    for (int index = 0; index < CoreWindowParts::kPageCount; ++index) {
        const CoreWindowPage& page = m_pages[index];
        if (!page.hasUnsavedDocument || !page.hasUnsavedDocument())
            continue;
        // The questions name documents of the page: show it, leaving the menu bar's state alone.
        ui->workWindow->setCurrentIndex(index);
        if (!corewindow::askOrYes(page.saveDocumentsBeforeClose))
            return false;
    }
    return true;
}

void CoreWindow::requestClose()
{
    if (closeAllowed())
        emit sglCloseMainWindow();
}

// Blocks until the dialog is closed or hidden. The name is used only for the log line of an
// edition without this dialog.
void CoreWindow::runOverlay(CoreWindowParts::Overlay which, const char* name)
{
    ensureOverlay(which);
    QDialog* dialog = m_overlays[which].dialog;
    if (dialog == nullptr) {
        qInfo("the %s is not shown in this edition", name);
        return;
    }
    QWidget* mainWindow = GlobalAttribute::instance()->getMainWindow();
    const QPoint p = mainWindow ? mainWindow->pos() : mapToGlobal(QPoint());
    // Centres the dialog over this window's size, starting from the main window's corner: with the
    // corner at x 100, a width of 1200 and a dialog 400 wide, x becomes 100 + 800 / 2 = 500.
    dialog->move(p.x() + (width() - dialog->width()) / 2, p.y() + (height() - dialog->height()) / 2);
    dialog->exec();
}

// Builds nothing. Hiding a dialog also ends its exec, so the runOverlay call that opened it
// returns.
void CoreWindow::hideOverlay(CoreWindowParts::Overlay which)
{
    if (QDialog* dialog = m_overlays[which].dialog)
        dialog->hide();
}

void CoreWindow::showHelpPage(bool show)
{
    if (show)
        runOverlay(CoreWindowParts::Help, "help page");
    else
        hideOverlay(CoreWindowParts::Help);
}

void CoreWindow::showSettingPage(bool show)
{
    if (show)
        runOverlay(CoreWindowParts::Setting, "settings dialog");
    else
        hideOverlay(CoreWindowParts::Setting);
}

void CoreWindow::showCheckUpdateDialog(bool show)
{
    if (show)
        runOverlay(CoreWindowParts::CheckUpdate, "update check");
    else
        hideOverlay(CoreWindowParts::CheckUpdate);
}

// Reached from the menu bar and from UserManagement, so the request can come without a click in
// this window.
void CoreWindow::showLoginDialog()
{
    ensureOverlay(CoreWindowParts::Login);
    QDialog* login = m_overlays[CoreWindowParts::Login].dialog;
    if (login == nullptr) {
        qInfo("the login dialog is not shown in this edition");
        return;
    }
    // Runs where it stands.
    login->exec();
}

void CoreWindow::setMaxButtonChecked(bool checked)
{
    ui->menuWindow->setMaxButtonChecked(checked);
}

MenuWindow* CoreWindow::menuWindow() const
{
    return ui->menuWindow;
}

QStackedWidget* CoreWindow::workWindow() const
{
    return ui->workWindow;
}

QWidget* CoreWindow::page(int index) const
{
    // Building on demand does not change what the window shows.
    const_cast<CoreWindow*>(this)->ensurePage(index);
    // An index outside the range builds nothing and gives null.
    return corewindow::isPageIndex(index) ? m_pages[index].widget : nullptr;
}

QDialog* CoreWindow::overlay(CoreWindowParts::Overlay which) const
{
    const_cast<CoreWindow*>(this)->ensureOverlay(which);
    return m_overlays[which].dialog;
}

// Tells whether the menu bar itself will take the input, in which case eventFilter does not build
// all pages.
bool CoreWindow::isMenuBarRequest(QObject* watched, QEvent* event) const
{
    MenuWindow* menu = ui->menuWindow;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // The window hands a press on to the widget under the pointer, where it is looked at again.
        if (!watched->isWidgetType())
            return watched == window()->windowHandle();
        auto* widget = static_cast<QWidget*>(watched);
        // The buttons are descendants of the bar, so a press on one of them counts as well.
        return widget == menu || menu->isAncestorOf(widget);
    }
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        // The menu bar's hotkeys click its buttons; a key they do not take comes back as a key press.
        const auto* key = static_cast<QKeyEvent*>(event);
        // Modifiers and key are joined into one number, as QKeySequence expects, so Ctrl and 1
        // equal a shortcut "Ctrl+1". The keypad flag is removed, because otherwise the same digit
        // typed on the keypad would not match.
        const QKeySequence sequence(int(key->modifiers() & ~Qt::KeypadModifier) | key->key());
        const QList<QShortcut*> shortcuts = menu->findChildren<QShortcut*>();
        for (const QShortcut* shortcut : shortcuts) {
            if (shortcut->isEnabled() && !shortcut->key().isEmpty() && shortcut->key() == sequence)
                return true;
        }
        return false;
    }
    // Wheel, drop, touch and context menu events count as requests to a page even over the menu
    // bar.
    default:
        return false;
    }
}

bool CoreWindow::onMenuBar(const QPoint& pos) const
{
    // This rectangle starts at 0,0 in the bar's own coordinates while pos is in the window's, so
    // the test relies on the bar sitting in the window's top left corner.
    return ui->menuWindow->rect().contains(pos);
}

void CoreWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && onMenuBar(event->pos())) {
        m_pressPos = event->pos();
        m_dragging = true;
    }
    QWidget::mousePressEvent(event);
}

void CoreWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Any release of the left button ends the drag, wherever the pointer is by then.
        m_pressPos = m_movePos = QPoint();
        m_dragging = false;
    }
    QWidget::mouseReleaseEvent(event);
}

// Qt delivers the second press of a double click as this event and not as a press, so it does not
// start a drag.
void CoreWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && onMenuBar(event->pos()))
        emit sglDClickMenuWindow();
    QWidget::mouseDoubleClickEvent(event);
}

void CoreWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging) {
        m_movePos = event->pos();
        // The offset is measured from the press point, which stays fixed: pressed at 100,10 and
        // moved to 107,12 gives 7,2. Once the receiver has moved the window by that much, the
        // pointer is over 100,10 again, so offsets must not be added up.
        if (m_movePos != m_pressPos)
            emit sglMoveMainWindow(m_movePos - m_pressPos);
    }
    QWidget::mouseMoveEvent(event);
}

void CoreWindow::enterEvent(QEvent* event)
{
    emit sglEnterCoreWindow();
    QWidget::enterEvent(event);
}
