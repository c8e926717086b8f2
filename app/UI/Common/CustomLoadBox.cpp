#include "UI/Common/CustomLoadBox.h"

#include "Common/AppResources.h"
#include "Common/TranslateKey.h"
#include "ui_CustomLoadBox.h"

#include <QMovie>
#include <QPushButton>
#include <QTimer>

namespace {

const QSize kPlainSize(200, 200);
const int kSideMargin = 24;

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

CustomLoadBox::~CustomLoadBox() = default;

void CustomLoadBox::setTimeOut(int timeOutMs)
{
    m_closeTimeOutMs = timeOutMs;
}

void CustomLoadBox::startLoading()
{
    m_isLoading = true;
    m_isCancelRequested = false;
    ui->btnCLBCancel->setEnabled(true);
    show();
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
    hide();
}

void CustomLoadBox::reject()
{
    if (!m_isLoading)
        QDialog::reject();
    else if (!ui->btnCLBCancel->isHidden())
        onCancelClicked();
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
