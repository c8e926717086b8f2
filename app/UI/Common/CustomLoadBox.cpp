#include "UI/Common/CustomLoadBox.h"

#include "Common/AppResources.h"
#include "Common/TranslateKey.h"
#include "ui_CustomLoadBox.h"

#include <QApplication>
#include <QMovie>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace {

const QSize kPlainSize(200, 200);
const int kSideMargin = 24;

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

CustomLoadBox::CustomLoadBox(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::CustomLoadBox>())
{
    initAppResources();
    // Before the widgets: a change of flags re-parents the dialog and restyles all it holds.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setModal(true);

    // A child of the box, so it outlives the label that shows it (children go in creation order).
    m_movie = new QMovie(editionPicturePath(QStringLiteral("public/loading.gif")), QByteArray(), this);
    m_movie->setScaledSize(QSize(120, 120));
    ui->LabelGif->setMovie(m_movie);
    ui->LabelGif->hide();
    ui->labelCLBProgress->hide();
    ui->btnCLBCancel->hide();
    ui->btnCLBCancel->setFocusPolicy(Qt::NoFocus);
    setAccessibleName(translateKey("PUBLIC_MODULE_LOADING"));
    connect(ui->btnCLBCancel, &QPushButton::clicked, this, &CustomLoadBox::onCancelClicked);

    m_showTimer = new QTimer(this);
    m_showTimer->setObjectName(QStringLiteral("showTimer"));
    m_closeTimer = new QTimer(this);
    m_closeTimer->setObjectName(QStringLiteral("closeTimer"));
    connect(m_showTimer, &QTimer::timeout, this, &CustomLoadBox::onTimeOut);
    connect(m_closeTimer, &QTimer::timeout, this, &CustomLoadBox::onCloseTimeOut);
}

CustomLoadBox::~CustomLoadBox()
{
    qApp->removeEventFilter(this);
}

void CustomLoadBox::setTimeOut(int timeOutMs)
{
    m_closeTimeOutMs = timeOutMs;
}

void CustomLoadBox::startLoading()
{
    m_isLoading = true;
    m_isCancelRequested = false;
    ui->btnCLBCancel->setEnabled(true);
    // Modal to the window system, the box would have a close of the main window dropped unseen.
    const bool isCancelable = !ui->btnCLBCancel->isHidden();
    const Qt::WindowModality modality = isCancelable ? Qt::NonModal : Qt::ApplicationModal;
    if (windowModality() != modality) {
        hide(); // a shown window keeps the modality it was shown with
        setWindowModality(modality);
    }
    setProperty("modalToInput", isCancelable);
    if (isCancelable)
        qApp->installEventFilter(this);
    show();
    activateWindow();
    m_showTimer->start(showDelayMs);
    if (m_closeTimeOutMs > 0)
        m_closeTimer->start(m_closeTimeOutMs);
}

void CustomLoadBox::onTimeOut()
{
    ui->LabelGif->setVisible(true);
    if (m_movie->state() != QMovie::Running)
        m_movie->start();
}

void CustomLoadBox::onCloseTimeOut()
{
    m_showTimer->stop();
    m_closeTimer->stop();
    m_movie->stop();
    ui->LabelGif->hide();
    m_isLoading = false;
    qApp->removeEventFilter(this);
    hide();
    if (QWindow* window = m_closeAfter.data()) {
        m_closeAfter.clear();
        // After the owner's own reaction to the box closing.
        QTimer::singleShot(0, window, [window] { window->close(); });
    }
}

QWindow* CustomLoadBox::closingWindow() const
{
    return m_closeAfter.data();
}

void CustomLoadBox::reject()
{
    if (!m_isLoading)
        QDialog::reject();
    else if (!ui->btnCLBCancel->isHidden())
        onCancelClicked();
}

bool CustomLoadBox::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_isLoading)
        return false;
    const bool isOtherWindow = watched->isWindowType() && watched != windowHandle();
    if (isOtherWindow && event->type() == QEvent::Close && event->spontaneous()) {
        // The window system's close of another window: the work is given up, then the window closed.
        event->ignore();
        m_closeAfter = static_cast<QWindow*>(watched);
        onCancelClicked();
        return true;
    }
    // The other windows wait, as under a modal box; so do shortcuts outside the box.
    if (!isUserInput(event->type()))
        return false;
    if (watched->isWindowType())
        return isOtherWindow;
    if (event->type() == QEvent::Shortcut || event->type() == QEvent::ShortcutOverride) {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        return !(widget && (widget == this || isAncestorOf(widget)));
    }
    return false;
}

void CustomLoadBox::setProgress(const QString& key, int done, int total)
{
    if (key.isEmpty()) {
        ui->labelCLBProgress->hide();
        return;
    }
    ui->labelCLBProgress->setText(translateKey(key).arg(done).arg(total));
    ui->labelCLBProgress->show();
    fitContents();
}

void CustomLoadBox::setCancelable(bool isCancelable)
{
    const QString text = translateKey("PUBLIC_MODULE_APP_CANCEL");
    ui->btnCLBCancel->setText(text);
    ui->btnCLBCancel->setAccessibleName(text);
    ui->btnCLBCancel->setVisible(isCancelable);
    if (isCancelable)
        fitContents();
}

void CustomLoadBox::onCancelClicked()
{
    if (m_isCancelRequested)
        return;
    m_isCancelRequested = true;
    ui->btnCLBCancel->setEnabled(false);
    emit sglCancelRequested();
}

void CustomLoadBox::fitContents()
{
    // The plain box holds the picture with a margin all round; the optional parts go below it,
    // whether or not the picture shows yet, so the box does not jump when it appears.
    const int spacing = ui->verticalLayoutGif->spacing();
    int width = kPlainSize.width();
    int height = kPlainSize.height();
    for (QWidget* part : {static_cast<QWidget*>(ui->labelCLBProgress), static_cast<QWidget*>(ui->btnCLBCancel)}) {
        if (part->isHidden())
            continue;
        width = qMax(width, part->sizeHint().width() + 2 * kSideMargin);
        height += part->sizeHint().height() + spacing;
    }
    const QSize wanted = size().expandedTo(QSize(width, height));
    if (wanted == size())
        return;
    const QPoint centre = geometry().center();
    resize(wanted);
    if (isVisible())
        move(centre - rect().center());
}
