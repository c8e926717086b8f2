/*
 * Keeps the frameless window's place on the screen and passes user actions on to the rest of the
 * program. Requests from CoreWindow and mouse events on the border meet in m_maximised,
 * m_normalGeometry and m_resizeRegion; the functions in mainwindowgeometry work out the
 * rectangles. A new rectangle is applied to the widget and published through GlobalAttribute,
 * while ConfigInfo gets the size only at the start, after a border drag and on maximise or
 * restore. A dropped file leaves as a GlobalAttribute signal, and a close goes through unless
 * CoreWindow refuses it.
 */
#include "UI/MainWindow/MainWindow.h"

#include "Common/ConfigInfo.h"
#include "Common/EditionBranding.h"
#include "Common/EditionFeatures.h"
#include "Common/GlobalAttribute.h"
#include "Common/OpenableFiles.h"
#include "UI/Common/CustomMessageBox.h"
#include "UI/MainWindow/CoreWindow.h"
#include "UI/MainWindow/MenuWindow.h"
#include "ui_MainWindow.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>

MainWindow::MainWindow(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::MainWindow>())
{
    // Before the children exist: a change of window flags re-parents the window, which styles every
    // widget in it again.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);
    setWindowTitle(editionFolderName(ConfigInfo::getVersionType()));
    setMinimumSize(mainwindowgeometry::kMinimumWidth, mainwindowgeometry::kMinimumHeight);
    // With tracking on, moves arrive without a pressed button, which the border cursor and
    // m_resizeRegion depend on.
    setAttribute(Qt::WA_MouseTracking);
    setAcceptDrops(true);

    // The first area is the primary screen's. Without an installed source the list has at least
    // one entry, so first() has something to return.
    const QRect available = mainwindowgeometry::screenAreas().first();
    const mainwindowgeometry::StartGeometry start =
        mainwindowgeometry::startGeometry(ConfigInfo::instance().getGeometry(), available);
    m_maximised = start.maximised;
    m_normalGeometry = start.normalGeometry;
    setGeometry(start.geometry);
    // The button mirrors m_maximised, so each place that changes the flag also sets the button.
    ui->coreWindow->setMaxButtonChecked(m_maximised);
    // A maximised start saves the area's size, so the next start is maximised again.
    ConfigInfo::instance().setGeometry(start.geometry.size());
    GlobalAttribute::instance()->setMainWindowRect(start.geometry);
    GlobalAttribute::instance()->setMainWindow(this);

    m_messageBox = new CustomMessageBox(this);
    CoreWindow* core = ui->coreWindow;
    connect(core, &CoreWindow::sglShowMinMainWindow, this, &MainWindow::onShowMinMainWindow);
    connect(core, &CoreWindow::sglShowMaxMainWindow, this, &MainWindow::onShowMaxMainWindow);
    connect(core, &CoreWindow::sglCloseMainWindow, this, &MainWindow::onCloseMainWindow);
    connect(core, &CoreWindow::sglEnterCoreWindow, this, &MainWindow::onEnterCoreWindow);
    connect(core, &CoreWindow::sglMoveMainWindow, this, &MainWindow::onMoveMainWindow);
    // A double click on the menu bar shares the slot of the maximise button, so it toggles in the
    // same way.
    connect(core, &CoreWindow::sglDClickMenuWindow, this, &MainWindow::onShowMaxMainWindow);
    connect(this, &MainWindow::sglDragTooMuchFile, this, &MainWindow::onDragTooMuchFile);
    connect(this, &MainWindow::sglDragInvalidFile, this, &MainWindow::onDragInvalidFile);
}

// Defined here, where Ui::MainWindow is a complete type, as the unique_ptr needs for its deletion.
// The registration is withdrawn only if it still names this window, so another window registered
// since then keeps its own.
MainWindow::~MainWindow()
{
    if (GlobalAttribute::instance()->getMainWindow() == this)
        GlobalAttribute::instance()->setMainWindow(nullptr);
}

CoreWindow* MainWindow::coreWindow() const
{
    return ui->coreWindow;
}

// Used for each step of a border drag: moves the window and publishes the rectangle, but leaves
// saving to mouseReleaseEvent.
void MainWindow::applyGeometry(const QRect& geometry)
{
    setGeometry(geometry);
    GlobalAttribute::instance()->setMainWindowRect(geometry);
}

// Takes pos in window coordinates and sets the matching cursor as a side effect; outside the
// border that is the arrow.
mainwindowgeometry::Region MainWindow::resizeRegionAt(const QPoint& pos)
{
    const mainwindowgeometry::Region region = mainwindowgeometry::regionAt(pos, size());
    setCursor(mainwindowgeometry::cursorFor(region));
    return region;
}

// Without a drag, each move looks up the border region again. During a drag the region stays as it
// was at the press, so the dragged edge can't change when the cursor runs over another one. A
// maximised window does neither.
void MainWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_maximised) {
        if (m_resizing) {
            // Each step starts from the current geometry and uses the global position, because the
            // window's own origin moves when the left or top edge is dragged. No result means the
            // step is too small to allow, and the window keeps its last size.
            if (const std::optional<QRect> next =
                    mainwindowgeometry::resizedGeometry(m_resizeRegion, geometry(), event->globalPos())) {
                m_normalGeometry = *next;
                applyGeometry(*next);
            }
        } else {
            m_resizeRegion = resizeRegionAt(event->pos());
        }
    }
    QWidget::mouseMoveEvent(event);
}

// Relies on the region that the last move stored; the press itself does not look at the position.
void MainWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_resizeRegion != mainwindowgeometry::None)
        m_resizing = true;
    QWidget::mousePressEvent(event);
}

void MainWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Saved once at the end of a drag, never while dragging.
        if (m_resizing)
            ConfigInfo::instance().setGeometry(m_normalGeometry.size());
        // With the region cleared, the next drag can start only after a move has found the border
        // again.
        m_resizeRegion = mainwindowgeometry::None;
        m_resizing = false;
        setCursor(Qt::ArrowCursor);
    }
    QWidget::mouseReleaseEvent(event);
}

// Toggles between the two states. Restoring returns to m_normalGeometry, which the start, a border
// drag or a move has set; after a maximised start that is the centred minimum size.
void MainWindow::onShowMaxMainWindow()
{
    QRect next;
    if (m_maximised) {
        next = m_normalGeometry;
        m_maximised = false;
    } else {
        // Read now: a screen may have been attached or removed since the start.
        next = mainwindowgeometry::maximiseTarget(geometry(), mainwindowgeometry::screenAreas());
        m_maximised = true;
    }
    setGeometry(next);
    ui->coreWindow->setMaxButtonChecked(m_maximised);
    // The saved size also carries the state: the full area makes the next start maximised, while
    // 1280 x 720 on a larger area brings back a normal window.
    ConfigInfo::instance().setGeometry(next.size());
    GlobalAttribute::instance()->setMainWindowRect(next);
}

// The point is an offset from the current position, not a target: with the window at (100, 50), a
// point of (5, -3) moves it to (105, 47).
void MainWindow::onMoveMainWindow(QPoint point)
{
    // Moving a maximised window ends that state, but only the flag and the button change; the size
    // stays as it is and becomes part of m_normalGeometry below.
    if (m_maximised) {
        m_maximised = false;
        ui->coreWindow->setMaxButtonChecked(false);
    }
    move(pos() + point);
    m_normalGeometry = geometry();
    GlobalAttribute::instance()->setMainWindowRect(m_normalGeometry);
}

void MainWindow::onShowMinMainWindow()
{
    showMinimized();
}

void MainWindow::onCloseMainWindow()
{
    // Must be set before close(), which runs closeEvent at once; otherwise the user would be asked
    // a second time.
    m_closeAgreed = true;
    close();
}

// Once the cursor is over the core window, the border no longer gets its moves. Without this reset
// the region would stay set, and the child widgets would go on inheriting the resize cursor.
void MainWindow::onEnterCoreWindow()
{
    m_resizeRegion = mainwindowgeometry::None;
    setCursor(Qt::ArrowCursor);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A close from the platform (keyboard, task bar, window manager) asks the same questions.
    if (!m_closeAgreed && !ui->coreWindow->closeAllowed()) {
        // An ignored event keeps the window open.
        event->ignore();
        return;
    }
    // The agreement counts for one close; if the window is shown again, its next close asks
    // afresh.
    m_closeAgreed = false;
    QWidget::closeEvent(event);
}

// Show events can come more than once, for example after minimising, so m_shownOnce limits the
// login to the first.
void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    // After the first paint: the login's nested wait must not run inside the construction.
    MenuWindow* menu = ui->coreWindow->menuWindow();
    // The menu is the timer's context object, so the call is dropped if the menu is destroyed
    // first.
    QTimer::singleShot(0, menu, &MenuWindow::startAutomaticLogin);
}

// Several files are reported as soon as they enter the window. A single file is accepted only if
// the registry knows a page for its name; the page itself is not needed until the drop.
void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (data->hasUrls()) {
        const QList<QUrl> urls = data->urls();
        OpeningPage page = OpeningPage::Picture;
        if (urls.size() >= 2)
            emit sglDragTooMuchFile();
        else if (urls.size() == 1 && OpenableFiles::instance().pageFor(urls.first().fileName(), &page))
            event->acceptProposedAction();
    }
    QWidget::dragEnterEvent(event);
}

// Chooses the receiver by the file's page: a picture goes out as sglPictureDropped, a file for
// another page as sglDragVideoFileInApp, and the latter only in editions with video analysis. In
// other editions such a file is passed over without a message. MenuWindow listens to both signals
// and changes the page.
void MainWindow::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (data->hasUrls() && data->urls().size() == 1) {
        const QString path = data->urls().first().toLocalFile();
        const bool videoEdition = editionfeatures::showsVideoAnalysis(ConfigInfo::getVersionType());
        // Camera files come as "IRI_1.JPG" as often as "IRI_1.jpg": the registry ignores case.
        OpeningPage page = OpeningPage::Picture;
        if (!OpenableFiles::instance().pageFor(path, &page))
            emit sglDragInvalidFile();
        else if (page == OpeningPage::Picture)
            emit GlobalAttribute::instance()->sglPictureDropped(path);
        else if (videoEdition)
            emit GlobalAttribute::instance()->sglDragVideoFileInApp(path);
    }
    QWidget::dropEvent(event);
}

// The key is handed to the box as it is, not translated here.
void MainWindow::showDropMessage(const char* key)
{
    m_messageBox->setText(QLatin1String(key));
    // A box on show only takes the new text; its time to hide runs on.
    if (m_messageBox->isHidden())
        m_messageBox->showMessage();
}

void MainWindow::onDragTooMuchFile()
{
    showDropMessage("SYSTEM_MESSAGE_MORE_FILES");
}

void MainWindow::onDragInvalidFile()
{
    showDropMessage("SYSTEM_MESSAGE_INVALID_FILE");
}
