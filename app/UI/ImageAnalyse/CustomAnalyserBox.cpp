/*
 * Shows a small message box whose texts are kept as translation keys, so that the title and button
 * can follow a language change. The setters store a key and update the widget; showEvent calls
 * retranslate, which rebuilds the title and button from the stored keys.
 */
#include "UI/ImageAnalyse/CustomAnalyserBox.h"

#include "UI/Common/DialogTexts.h"
#include "UI/Common/DisplayHelpers.h"
#include "ui_CustomAnalyserBox.h"

CustomAnalyserBox::CustomAnalyserBox(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::CustomAnalyserBox>())
{
    // Before the widgets: a change of flags re-parents the dialog and restyles all it holds.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);
    retranslate();
    connect(ui->cwbTitleWidget, &CustomMoveable::sglPositionChanged, this, &CustomAnalyserBox::onPositionChanged);
    connect(ui->btnCWBConfirm, &QPushButton::clicked, this, &QWidget::hide);
    connect(ui->btnCWBClose, &QPushButton::clicked, this, &QWidget::hide);
}

CustomAnalyserBox::~CustomAnalyserBox() = default;

void CustomAnalyserBox::setTitle(const QString& key)
{
    // Stored even when empty: the visible title then stays until the next retranslate, which puts
    // the default warning title in its place.
    m_titleKey = key;
    if (key.isEmpty())
        return;
    setWindowTitle(translateKey(key));
    ui->labelCWBTitle->setText(translateKey(key));
}

void CustomAnalyserBox::setText(const QString& key)
{
    m_textKey = key;
    dialogtexts::showTranslation(ui->labelCWBText, key);
}

void CustomAnalyserBox::setButtonText(const QString& key)
{
    m_buttonKey = key;
    dialogtexts::showTranslation(ui->btnCWBConfirm, key);
}

void CustomAnalyserBox::setCurrentPage(int index)
{
    ui->stackedWidget->setCurrentIndex(index);
}

void CustomAnalyserBox::retranslate()
{
    ui->labelCWBTitle->setText(dialogtexts::translationOr(m_titleKey, "PUBLIC_MODULE_MESSAGE_WARN"));
    // Read back from the label, so it must follow the line that sets the title.
    setAccessibleName(ui->labelCWBTitle->text());
    ui->btnCWBConfirm->setText(dialogtexts::translationOr(m_buttonKey, "PUBLIC_MODULE_APP_CONFIRM"));
    nameCloseButton(ui->btnCWBClose);
}

void CustomAnalyserBox::showEvent(QShowEvent* event)
{
    // Runs before the base handler, so the box already has its current texts when it appears.
    retranslate();
    QDialog::showEvent(event);
}

void CustomAnalyserBox::onPositionChanged(QPoint delta)
{
    move(pos() + delta);
}
