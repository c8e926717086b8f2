#include "UI/Common/CustomWarningBox.h"

#include "UI/Common/DialogTexts.h"
#include "ui_CustomWarningBox.h"
#include "UI/Common/DisplayHelpers.h"

CustomWarningBox::CustomWarningBox(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::CustomWarningBox>())
{
    // Before the widgets: a change of flags re-parents the dialog and restyles all it holds.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);
    updateTexts();
    connect(ui->cwbTitleWidget, &CustomMoveable::sglPositionChanged, this, &CustomWarningBox::onPositionChanged);
    connect(ui->btnCWBClose, &QPushButton::clicked, this, &QWidget::hide);
    connect(ui->btnCWBConfirm, &QPushButton::clicked, this, &QWidget::hide);
}

CustomWarningBox::~CustomWarningBox() = default;

void CustomWarningBox::setTitle(const QString& title)
{
    m_title = title;
    if (title.isEmpty())
        return;
    setWindowTitle(translateKey(title));
    ui->labelCWBTitle->setText(translateKey(title));
}

void CustomWarningBox::setText(const QString& text)
{
    m_text = text;
    dialogtexts::showTranslation(ui->labelCWBText, text);
}

void CustomWarningBox::setTextWithArgs(const QString& text, int first, int second)
{
    m_isArgumentMode = true;
    m_firstArgument = first;
    m_secondArgument = second;
    m_text = text;
    if (!text.isEmpty())
        ui->labelCWBText->setText(argumentText());
}

void CustomWarningBox::onPositionChanged(QPoint delta)
{
    move(pos() + delta);
}

void CustomWarningBox::showEvent(QShowEvent* event)
{
    updateTexts();
    QDialog::showEvent(event);
}

void CustomWarningBox::updateTexts()
{
    ui->btnCWBConfirm->setText(translateKey("PUBLIC_MODULE_APP_CONFIRM"));
    ui->labelCWBTitle->setText(dialogtexts::translationOr(m_title, "PUBLIC_MODULE_MESSAGE_WARN"));
    setAccessibleName(ui->labelCWBTitle->text());
    nameCloseButton(ui->btnCWBClose);
    if (m_text.isEmpty())
        return;
    ui->labelCWBText->setText(m_isArgumentMode ? argumentText() : translateKey(m_text));
    setAccessibleDescription(ui->labelCWBText->text());
}

QString CustomWarningBox::argumentText() const
{
    // The lowest marker takes the first number and the next the second, as chained arg() calls would,
    // but without a warning for a translation that lacks the second marker.
    return translateKey(m_text).arg(QString::number(m_firstArgument), QString::number(m_secondArgument));
}
