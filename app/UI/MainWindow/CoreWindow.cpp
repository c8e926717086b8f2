#include "UI/MainWindow/CoreWindow.h"

#include "Common/GlobalAttribute.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/UserManagement.h"
#include "UI/MainWindow/MenuWindow.h"
#include "ui_CoreWindow.h"

#include <QDialog>
#include <QMouseEvent>
#include <QStackedWidget>

namespace corewindow {

// The overlays are reached by their signals' names, so any dialog of the parts seam can stand in;
// a dialog without the signal is left unconnected.
void connectIfPresent(QObject* sender, const char* signal, QObject* receiver, const char* method)
{
    if (sender == nullptr)
        return;
    // SIGNAL() prefixes the code digit; the meta object knows the bare signature.
    if (sender->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(signal + 1).constData()) < 0)
        return;
    QObject::connect(sender, signal, receiver, method);
}

bool askOrYes(const std::function<bool()>& question)
{
    return question ? question() : true;
}

void callIfSet(const std::function<void()>& action)
{
    if (action)
        action();
}

} // namespace corewindow

CoreWindow::CoreWindow(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::CoreWindow>())
{
    // The menu bar is built first: its handlers of the shared signals run before the pages'.
    ui->setupUi(this);
    const std::shared_ptr<CoreWindowParts> parts = CoreWindowParts::current();
    for (int index = 0; index < CoreWindowParts::kPageCount; ++index) {
        m_pages[index] = parts->createPage(index);
        ui->workWindow->addWidget(m_pages[index].widget);
    }

    setAttribute(Qt::WA_StyledBackground);
    m_overlays[CoreWindowParts::Help] = parts->createOverlay(CoreWindowParts::Help, this);
    m_overlays[CoreWindowParts::Login] = parts->createOverlay(CoreWindowParts::Login, this);
    m_overlays[CoreWindowParts::Setting] = parts->createOverlay(CoreWindowParts::Setting, this);
    m_overlays[CoreWindowParts::CheckUpdate] = parts->createOverlay(CoreWindowParts::CheckUpdate, this);
    for (QDialog* dialog : m_overlays) {
        if (dialog)
            dialog->setAttribute(Qt::WA_StyledBackground);
    }
    ui->workWindow->setCurrentIndex(0);
    m_currentIndex = 0;
    m_pressPos = m_movePos = QPoint();
    m_dragging = false;
    connectParts();
}

CoreWindow::~CoreWindow() = default;

void CoreWindow::connectParts()
{
    MenuWindow* menu = ui->menuWindow;
    QDialog* help = m_overlays[CoreWindowParts::Help];
    QDialog* login = m_overlays[CoreWindowParts::Login];
    QDialog* setting = m_overlays[CoreWindowParts::Setting];
    QDialog* update = m_overlays[CoreWindowParts::CheckUpdate];

    connect(menu, &MenuWindow::sglCurrentIndexChanged, this, &CoreWindow::onCurrentIndexChanged);
    connect(menu, &MenuWindow::sglShowMinMainWindow, this, &CoreWindow::sglShowMinMainWindow);
    connect(menu, &MenuWindow::sglShowMaxMainWindow, this, &CoreWindow::sglShowMaxMainWindow);
    connect(menu, &MenuWindow::sglCloseMainWindow, this, &CoreWindow::requestClose);
    corewindow::connectIfPresent(login, SIGNAL(sglLoginSuccess(QString)), menu, SLOT(onLoginSuccess(QString)));
    connect(menu, &MenuWindow::sglDoShowHelpPage, this, [this] { showHelpPage(true); });
    corewindow::connectIfPresent(help, SIGNAL(sglDoHideHelpPage()), this, SLOT(onHideHelpPage()));
    corewindow::connectIfPresent(help, SIGNAL(sglShowCheckUpdateDlg()), this, SLOT(onHelpAsksUpdateCheck()));
    corewindow::connectIfPresent(update, SIGNAL(sglDoHideCheckUpdateDlg()), this, SLOT(onHideCheckUpdateDialog()));
    connect(menu, &MenuWindow::sglDoShowLoginDialog, this, &CoreWindow::showLoginDialog);
    corewindow::connectIfPresent(login, SIGNAL(sglDoHideLoginDialog()), this, SLOT(onHideLoginDialog()));
    connect(menu, &MenuWindow::sglDoShowSettingDialog, this, [this] { showSettingPage(true); });
    corewindow::connectIfPresent(setting, SIGNAL(sglDoHideSettingPage()), this, SLOT(onHideSettingPage()));
    connect(UserManagement::instance(), &UserManagement::sigShowLoginDialog, this, &CoreWindow::showLoginDialog);
    connect(ImageManagement::instance(), &ImageManagement::sigImageSingleAnalysis, this,
            &CoreWindow::onToImageAnalyse);
    connect(ImageManagement::instance(), &ImageManagement::sigImageBatchAnalysis, this,
            &CoreWindow::onToImageAnalyse);
}

void CoreWindow::onCurrentIndexChanged(int index)
{
    if (index < 0 || index >= CoreWindowParts::kPageCount)
        return;
    if (m_currentIndex == 1 && index != 1 && !corewindow::askOrYes(m_pages[1].leavePage)) {
        ui->menuWindow->setImageAnalyseChecked();
        return;
    }
    if (m_currentIndex != 1 && index == 1)
        corewindow::callIfSet(m_pages[1].enterPage);
    m_currentIndex = index;
    ui->workWindow->setCurrentIndex(index);
}

void CoreWindow::onToImageAnalyse()
{
    m_currentIndex = 1;
    ui->menuWindow->setImageAnalyseChecked();
    ui->workWindow->setCurrentIndex(1);
    corewindow::callIfSet(m_pages[1].singleAnalysis);
}

bool CoreWindow::closeAllowed()
{
    if (m_currentIndex == 1 && !corewindow::askOrYes(m_pages[1].checkSaveBeforeClose))
        return false;
    if (!m_pages[3].hasUnsavedDocument || !m_pages[3].hasUnsavedDocument())
        return true;
    // The questions name documents of the editor: show it, leaving the menu bar's state alone.
    ui->workWindow->setCurrentIndex(3);
    return corewindow::askOrYes(m_pages[3].saveDocumentsBeforeClose);
}

void CoreWindow::requestClose()
{
    if (closeAllowed())
        emit sglCloseMainWindow();
}

void CoreWindow::runOverlay(CoreWindowParts::Overlay which, const char* name)
{
    QDialog* dialog = m_overlays[which];
    if (dialog == nullptr) {
        qInfo("the %s is not in this build", name);
        return;
    }
    QWidget* mainWindow = GlobalAttribute::instance()->getMainWindow();
    const QPoint p = mainWindow ? mainWindow->pos() : mapToGlobal(QPoint());
    dialog->move(p.x() + (width() - dialog->width()) / 2, p.y() + (height() - dialog->height()) / 2);
    dialog->exec();
}

void CoreWindow::hideOverlay(CoreWindowParts::Overlay which)
{
    if (m_overlays[which])
        m_overlays[which]->hide();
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

void CoreWindow::showLoginDialog()
{
    QDialog* login = m_overlays[CoreWindowParts::Login];
    if (login == nullptr) {
        qInfo("the login dialog is not in this build");
        return;
    }
    // Runs where it stands.
    login->exec();
}

void CoreWindow::onHideHelpPage()
{
    hideOverlay(CoreWindowParts::Help);
}

void CoreWindow::onHelpAsksUpdateCheck()
{
    hideOverlay(CoreWindowParts::Help);
    showCheckUpdateDialog(true);
}

void CoreWindow::onHideCheckUpdateDialog()
{
    hideOverlay(CoreWindowParts::CheckUpdate);
}

void CoreWindow::onHideLoginDialog()
{
    hideOverlay(CoreWindowParts::Login);
}

void CoreWindow::onHideSettingPage()
{
    hideOverlay(CoreWindowParts::Setting);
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
    return index >= 0 && index < CoreWindowParts::kPageCount ? m_pages[index].widget : nullptr;
}

QDialog* CoreWindow::overlay(CoreWindowParts::Overlay which) const
{
    return m_overlays[which];
}

bool CoreWindow::onMenuBar(const QPoint& pos) const
{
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
        m_pressPos = m_movePos = QPoint();
        m_dragging = false;
    }
    QWidget::mouseReleaseEvent(event);
}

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
