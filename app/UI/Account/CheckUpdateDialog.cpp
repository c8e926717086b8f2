/*
 * Builds the update dialog once, with its translated texts and accessible names, and turns its
 * close and cancel buttons into a single signal. Neither slot hides the dialog: whoever receives
 * sglDoHideCheckUpdateDlg has to do that. The labels are filled before the accessible names that
 * are copied from them.
 */
#include "UI/Account/CheckUpdateDialog.h"

#include "Common/TranslateKey.h"
#include "ui_CheckUpdateDialog.h"

CheckUpdateDialog::CheckUpdateDialog(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::CheckUpdateDialog>())
{
    // Before the widgets: a change of flags re-parents the dialog and restyles all it holds.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);

    ui->labelUpdateTitle->setText(translateKey("HELP_PAGE_UPDATE_CHECK"));
    // A frameless window shows no title, so assistive tools get the dialog's name from the title
    // label, which must already hold its text.
    setAccessibleName(ui->labelUpdateTitle->text());
    ui->labelCheckTip->setText(translateKey("HELP_PAGE_CHECK_TIP"));
    ui->labelVersion->setText(translateKey("HELP_PAGE_NOW_VERSION"));
    ui->checkBoxStart->setText(translateKey("HELP_PAGE_START_CHECK"));
    ui->btnIgnore->setText(translateKey("HELP_PAGE_UPDATE_IGNORE"));
    ui->btnClose2->setText(translateKey("HELP_PAGE_UPDATE_CLOSE"));
    ui->btnDownload->setText(translateKey("HELP_PAGE_UPDATE_DOWNLOAD"));
    ui->checkBoxStart2->setText(translateKey("HELP_PAGE_START_CHECK"));
    ui->btnUpdateConfirm->setText(translateKey("PUBLIC_MODULE_APP_CONFIRM"));
    ui->labelIsNewVersion->setText(translateKey("HELP_PAGE_LATEST_VERSION"));
    ui->labelNewVersion->setText(translateKey("HELP_PAGE_NEW_VERSION"));
    ui->labelDownload->setText(translateKey("HELP_PAGE_DOWNLOADING_UPDATE"));
    ui->btnBackDownload->setText(translateKey("HELP_PAGE_BACKGROUND_DOWNLOAD"));
    ui->btnDownloadCancel->setText(translateKey("PUBLIC_MODULE_APP_CANCEL"));
    ui->btnStart->setText(translateKey("HELP_PAGE_START_NOW"));
    // The picture-only close button is named by the title's action.
    ui->btnClose->setAccessibleName(translateKey("HELP_PAGE_UPDATE_CLOSE"));
    ui->btnClose->setToolTip(ui->btnClose->accessibleName());
    // Reuses the version caption as the browser's name; setting labelVersion later would leave
    // this copy unchanged.
    ui->textBrowserNewVersion->setAccessibleName(ui->labelVersion->text());

    // Picks the checking page explicitly, so the page last left open in the form designer does not
    // matter.
    ui->stackedWidget->setCurrentIndex(0);
    connect(ui->btnClose, &QPushButton::clicked, this, &CheckUpdateDialog::onCloseDialog);
    connect(ui->btnCancelCheck, &QPushButton::clicked, this, &CheckUpdateDialog::onCancelCheck);
}

// Defaulted here because unique_ptr needs the complete Ui type to delete it.
CheckUpdateDialog::~CheckUpdateDialog() = default;

void CheckUpdateDialog::onCloseDialog()
{
    emit sglDoHideCheckUpdateDlg();
}

void CheckUpdateDialog::onCancelCheck()
{
    emit sglDoHideCheckUpdateDlg();
}
