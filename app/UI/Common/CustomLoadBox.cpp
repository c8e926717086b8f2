#include "UI/Common/CustomLoadBox.h"

#include "Common/AppResources.h"
#include "Common/ConfigInfo.h"
#include "ui_CustomLoadBox.h"

#include <QFile>
#include <QMovie>
#include <QTimer>

namespace {

const int kEditionWithOwnPicture = 8;

QString loadingPicturePath()
{
    const QString common = QStringLiteral(":/image/public/loading.gif");
    if (ConfigInfo::getVersionType() != kEditionWithOwnPicture)
        return common;
    // That edition's own picture is not among the resources yet: fall back to the common one.
    const QString edition = QStringLiteral(":/image_Tavrik/public/loading.gif");
    return QFile::exists(edition) ? edition : common;
}

} // namespace

CustomLoadBox::CustomLoadBox(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::CustomLoadBox>())
{
    initAppResources();
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setModal(true);

    // A child of the box, so it outlives the label that shows it (children go in creation order).
    m_movie = new QMovie(loadingPicturePath(), QByteArray(), this);
    m_movie->setScaledSize(QSize(120, 120));
    ui->LabelGif->setMovie(m_movie);
    ui->LabelGif->hide();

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
}
