/*
 * Asks a modal question and turns the chosen button into the result of exec(). The texts are
 * stored as well as shown, so that updateTexts can translate them again at each show. The three
 * answer buttons emit their signal and then end the dialog through done(), while the close button
 * only ends it. Moves reported by the title widget shift the whole window.
 */
#include "UI/Common/CustomCloseBox.h"

#include "UI/Common/DialogTexts.h"
#include "ui_CustomCloseBox.h"
#include "UI/Common/DisplayHelpers.h"

CustomCloseBox::CustomCloseBox(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::CustomCloseBox>())
{
    // Before the widgets: a change of flags re-parents the dialog and restyles all it holds.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);
    updateTexts();
    connect(ui->ctbTitleWidget, &CustomMoveable::sglPositionChanged, this, &CustomCloseBox::onPositionChanged);
    connect(ui->btnCTBClose, &QPushButton::clicked, this, &CustomCloseBox::onSelectReject);
    connect(ui->btnCTBSave, &QPushButton::clicked, this, &CustomCloseBox::onSelectSave);
    connect(ui->btnCTBUnSave, &QPushButton::clicked, this, &CustomCloseBox::onSelectUnSave);
    connect(ui->btnCTBCancel, &QPushButton::clicked, this, &CustomCloseBox::onSelectCancel);
}

CustomCloseBox::~CustomCloseBox() = default;

void CustomCloseBox::setTitle(const QString& title)
{
    m_title = title;
    dialogtexts::showTranslation(ui->labelCTBTitle, title);
}

void CustomCloseBox::setText(const QString& text)
{
    m_text = text;
    dialogtexts::showTranslation(ui->labelCTBText, text);
}

void CustomCloseBox::setSaveText(const QString& text)
{
    m_saveText = text;
    dialogtexts::showTranslation(ui->btnCTBSave, text);
}

void CustomCloseBox::setUnSaveText(const QString& text)
{
    m_unSaveText = text;
    dialogtexts::showTranslation(ui->btnCTBUnSave, text);
}

void CustomCloseBox::setCancelText(const QString& text)
{
    m_cancelText = text;
    dialogtexts::showTranslation(ui->btnCTBCancel, text);
}

int CustomCloseBox::exec()
{
    // Set on each run, as the box may be reused with the focus left on another button, and before
    // QDialog::exec(), which returns only once the box is closed.
    ui->btnCTBSave->setFocus(Qt::OtherFocusReason);
    return QDialog::exec();
}

void CustomCloseBox::onSelectSave()
{
    // Emitted while the box is still open, so directly connected slots run before exec() returns.
    emit sglSelectSave();
    done(Save);
}

void CustomCloseBox::onSelectUnSave()
{
    emit sglSelectUnSave();
    done(UnSave);
}

void CustomCloseBox::onSelectCancel()
{
    emit sglSelectCancel();
    done(Cancel);
}

void CustomCloseBox::onSelectReject()
{
    // Has the same value as QDialog::Rejected, which is why Escape gives the same result.
    done(Dismissed);
}

void CustomCloseBox::onPositionChanged(QPoint delta)
{
    // The delta is relative: from (100, 50), a delta of (5, -3) moves the box to (105, 47).
    move(pos() + delta);
}

void CustomCloseBox::showEvent(QShowEvent* event)
{
    updateTexts();
    QDialog::showEvent(event);
}

void CustomCloseBox::updateTexts()
{
    ui->labelCTBTitle->setText(dialogtexts::translationOr(m_title, "PUBLIC_MODULE_MESSAGE_TIPS"));
    dialogtexts::showTranslation(ui->labelCTBText, m_text);
    // Read back from the label, so it has to follow the label's update; the same holds for the
    // description below.
    setAccessibleName(ui->labelCTBTitle->text());
    nameCloseButton(ui->btnCTBClose);
    setAccessibleDescription(ui->labelCTBText->text());
    ui->btnCTBSave->setText(dialogtexts::translationOr(m_saveText, "PUBLIC_MODULE_APP_CONFIRM"));
    ui->btnCTBCancel->setText(dialogtexts::translationOr(m_cancelText, "PUBLIC_MODULE_APP_CANCEL"));
    // The don't-save button is left alone: it keeps the form's text or the last setUnSaveText.
}
