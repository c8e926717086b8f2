/*
 * Asks a question and reports the answer twice: as a signal and as the result of exec. The setters
 * store translation keys and show them at once, while updateTexts builds every text again from the
 * stored keys at each show. Each button's slot emits its signal first and then ends the dialog
 * with its own result code.
 */
#include "UI/Common/CustomTipsBox.h"

#include "UI/Common/DialogTexts.h"
#include "ui_CustomTipsBox.h"
#include "UI/Common/DisplayHelpers.h"

CustomTipsBox::CustomTipsBox(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::CustomTipsBox>())
{
    // Before the widgets: a change of flags re-parents the dialog and restyles all it holds.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);
    updateTexts();
    connect(ui->ctbTitleWidget, &CustomMoveable::sglPositionChanged, this, &CustomTipsBox::onPositionChanged);
    connect(ui->btnCTBClose, &QPushButton::clicked, this, &CustomTipsBox::onSelectClose);
    connect(ui->btnCTBConfirm, &QPushButton::clicked, this, &CustomTipsBox::onSelectConfirm);
    connect(ui->btnCTBCancel, &QPushButton::clicked, this, &CustomTipsBox::onSelectCancel);
}

CustomTipsBox::~CustomTipsBox() = default;

// An empty title is stored without changing the label here; updateTexts then falls back to the
// default title.
void CustomTipsBox::setTitle(const QString& title)
{
    m_title = title;
    dialogtexts::showTranslation(ui->labelCTBTitle, title);
}

void CustomTipsBox::setText(const QString& text)
{
    m_text = text;
    dialogtexts::showTranslation(ui->labelCTBText, text);
}

void CustomTipsBox::setConfirmText(const QString& text)
{
    m_confirmText = text;
    dialogtexts::showTranslation(ui->btnCTBConfirm, text);
}

void CustomTipsBox::setCancelText(const QString& text)
{
    m_cancelText = text;
    dialogtexts::showTranslation(ui->btnCTBCancel, text);
}

int CustomTipsBox::exec()
{
    ui->btnCTBConfirm->setFocus(Qt::OtherFocusReason);
    return QDialog::exec();
}

void CustomTipsBox::onSelectConfirm()
{
    // Emitted before accept, so directly connected slots run while the box is still open and
    // before exec returns.
    emit sglSelectConfirm();
    accept();
}

void CustomTipsBox::onSelectCancel()
{
    emit sglSelectCancel();
    reject();
}

void CustomTipsBox::onSelectClose()
{
    emit sglSelectClose();
    // A result other than 1 or 0 makes QDialog emit finished, but neither accepted nor rejected.
    done(-1);
}

void CustomTipsBox::onPositionChanged(QPoint delta)
{
    move(pos() + delta);
}

void CustomTipsBox::showEvent(QShowEvent* event)
{
    updateTexts();
    QDialog::showEvent(event);
}

void CustomTipsBox::updateTexts()
{
    ui->labelCTBTitle->setText(dialogtexts::translationOr(m_title, "PUBLIC_MODULE_MESSAGE_TIPS"));
    dialogtexts::showTranslation(ui->labelCTBText, m_text);
    // Read back from the label, so this has to follow the setting of the title; the description
    // below depends on its label likewise.
    setAccessibleName(ui->labelCTBTitle->text());
    nameCloseButton(ui->btnCTBClose);
    setAccessibleDescription(ui->labelCTBText->text());
    ui->btnCTBConfirm->setText(dialogtexts::translationOr(m_confirmText, "PUBLIC_MODULE_APP_CONFIRM"));
    ui->btnCTBCancel->setText(dialogtexts::translationOr(m_cancelText, "PUBLIC_MODULE_APP_CANCEL"));
}
