/*
 * Shows a note in a plain-text editor inside a frameless dialog and hands back the edited text on
 * confirmation. The constructor builds and translates the widgets and wires three buttons to
 * slots; setText fills the editor, and confirming copies the editor's content into m_text.
 */
#include "UI/Common/AnnotationDlg.h"

#include "ui_AnnotationDlg.h"

#include "Common/TranslateKey.h"
#include "UI/Common/DialogTitleBar.h"
#include "UI/Common/DisplayHelpers.h"

AnnotationDlg::AnnotationDlg(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::AnnotationDlg>())
{
    // Before the widgets: a change of flags re-parents the dialog and restyles all it holds.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    ui->setupUi(this);
    // A custom QWidget does not paint a style sheet background by itself.
    ui->HeadWidget->setAttribute(Qt::WA_StyledBackground);
    new DialogTitleBar(this, ui->HeadWidget, nullptr);

    ui->Text->setAcceptRichText(false);
    ui->lbTitle->setText(translateKey("IMAGE_ANALYSE_TEXT_NOTES"));
    setAccessibleName(ui->lbTitle->text());
    ui->Text->setAccessibleName(translateKey("IMAGE_ANALYSE_TEXT_NOTES"));
    for (QPushButton* button : {ui->btnConfirm, ui->btnCancel}) {
        const QString key = button == ui->btnConfirm ? QStringLiteral("PUBLIC_MODULE_APP_CONFIRM")
                                                     : QStringLiteral("PUBLIC_MODULE_APP_CANCEL");
        button->setText(translateKey(key));
        button->setToolTip(translateKey(key));
        // Keeps Enter from clicking this button, as QDialog's auto-default buttons would.
        button->setAutoDefault(false);
    }
    nameCloseButton(ui->btnClose);
    ui->btnClose->setAutoDefault(false);

    connect(ui->btnClose, &QPushButton::clicked, this, &AnnotationDlg::onCloseButtonClicked);
    connect(ui->btnCancel, &QPushButton::clicked, this, &AnnotationDlg::onCancelButtonClicked);
    connect(ui->btnConfirm, &QPushButton::clicked, this, &AnnotationDlg::onConfirmButtonClicked);
}

AnnotationDlg::~AnnotationDlg() = default;

void AnnotationDlg::setText(const QString& text)
{
    // Leaves m_text alone, so a cancelled dialog does not return the initial note.
    ui->Text->setPlainText(text);
}

void AnnotationDlg::onCloseButtonClicked()
{
    close();
}

void AnnotationDlg::onCancelButtonClicked()
{
    reject();
}

void AnnotationDlg::onConfirmButtonClicked()
{
    // Stored before accept() ends exec(), so the caller can read it right away.
    m_text = ui->Text->toPlainText();
    accept();
}
