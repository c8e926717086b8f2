/*
 * Shows a short notice that goes away by itself: setText keeps the key, and showMessage translates
 * it, shows the box and starts the timer whose time-out hides it.
 */
#include "UI/Common/CustomMessageBox.h"

#include "UI/Common/DialogTexts.h"
#include "ui_CustomMessageBox.h"

#include <QTimer>

CustomMessageBox::CustomMessageBox(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::CustomMessageBox>())
{
    // Before the widgets: a change of flags re-parents the dialog and restyles all it holds.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    ui->setupUi(this);
    updateTexts();
    m_hideTimer = new QTimer(this);
    m_hideTimer->setObjectName(QStringLiteral("hideTimer"));
    connect(m_hideTimer, &QTimer::timeout, this, &QWidget::hide);
}

CustomMessageBox::~CustomMessageBox() = default;

void CustomMessageBox::setText(const QString& text)
{
    m_text = text;
    dialogtexts::showTranslation(ui->labelCMBText, text);
}

void CustomMessageBox::showMessage()
{
    // A box that is still visible gets no new show event, so the texts are refreshed here too.
    updateTexts();
    show();
    // Starting a running timer restarts it: a second message 1500 ms after the first keeps the box
    // up until 3500 ms.
    m_hideTimer->start(hideDelayMs);
}

void CustomMessageBox::showEvent(QShowEvent* event)
{
    updateTexts();
    QDialog::showEvent(event);
}

void CustomMessageBox::updateTexts()
{
    ui->labelCTBTitle->setText(translateKey("PUBLIC_MODULE_MESSAGE_TIPS"));
    dialogtexts::showTranslation(ui->labelCMBText, m_text);
    setAccessibleName(ui->labelCTBTitle->text());
    setAccessibleDescription(ui->labelCMBText->text());
}
