#include "UI/FileManage/FileRenameDlg.h"

#include "ui_FileRenameDlg.h"

#include "Common/TranslateKey.h"
#include "UI/Common/DialogTitleBar.h"
#include "UI/Common/DisplayHelpers.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

FileRenameDlg::FileRenameDlg(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::FileRenameDlg>())
{
    // Before the widgets: a change of flags re-parents the dialog and restyles all it holds.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    ui->setupUi(this);
    ui->HeadWidget->setAttribute(Qt::WA_StyledBackground);
    new DialogTitleBar(this, ui->HeadWidget, nullptr);

    // A separator or a control character would carry the file out of its folder or make a name
    // the file system or the lists cannot show.
    ui->lineEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[^/\\\\\\x{0}-\\x{1f}\\x{7f}]*")), ui->lineEdit));

    ui->lbTitle->setText(translateKey("FILE_MANAGER_FILE_RENAME"));
    setAccessibleName(ui->lbTitle->text());
    ui->lab_Rename->setText(translateKey("FILE_RENAME"));
    ui->lab_Tips->setText(translateKey("FILE_RENAME_TIPS"));
    ui->lineEdit->setAccessibleName(ui->lab_Rename->text());
    ui->lab_Rename->setBuddy(ui->lineEdit);
    for (QPushButton* button : {ui->btnConfirm, ui->btnCancel}) {
        const char* key = button == ui->btnConfirm ? "PUBLIC_MODULE_APP_CONFIRM" : "PUBLIC_MODULE_APP_CANCEL";
        button->setText(translateKey(key));
        button->setToolTip(translateKey(key));
    }
    nameCloseButton(ui->btnClose);
    ui->btnClose->setAutoDefault(false);
    ui->btnCancel->setAutoDefault(false);
    ui->btnConfirm->setDefault(true);
    ui->lineEdit->setFocus();
    // The tip wraps over several lines in most languages: the dialog grows to show it whole.
    if (layout()->hasHeightForWidth())
        resize(width(), qMax(height(), layout()->totalHeightForWidth(width())));

    ui->lab_Result->hide();
    connect(ui->lineEdit, &QLineEdit::textChanged, this, &FileRenameDlg::showResult);
    connect(ui->btnClose, &QPushButton::clicked, this, &FileRenameDlg::onCloseButtonClicked);
    connect(ui->btnCancel, &QPushButton::clicked, this, &FileRenameDlg::onCancelButtonClicked);
    connect(ui->btnConfirm, &QPushButton::clicked, this, &FileRenameDlg::onConfirmButtonClicked);
}

FileRenameDlg::~FileRenameDlg() = default;

void FileRenameDlg::setResultPreview(std::function<QString(const QString& name)> preview)
{
    m_preview = std::move(preview);
    showResult();
}

void FileRenameDlg::showResult()
{
    const QString name = ui->lineEdit->text();
    // The prefix the file keeps is said before the name is confirmed, not found afterwards.
    ui->lab_Result->setVisible(m_preview && !name.isEmpty());
    if (m_preview && !name.isEmpty())
        ui->lab_Result->setText(translateKey("FILE_RENAME_RESULT").arg(m_preview(name)));
}

void FileRenameDlg::onCloseButtonClicked()
{
    close();
}

void FileRenameDlg::onCancelButtonClicked()
{
    reject();
}

void FileRenameDlg::onConfirmButtonClicked()
{
    m_fileName = ui->lineEdit->text();
    accept();
}
