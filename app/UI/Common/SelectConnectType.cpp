/*
 * Turns the choice among three radio buttons into one address string. The buttons' clicks only
 * enable or disable the address field; the choice itself is read in onClickConfirmButton, which
 * maps the checked button to a fixed address or the typed text and emits the result. chooseAddress
 * wraps that signal for callers that want to block until there is an answer.
 */
#include "UI/Common/SelectConnectType.h"

#include "Common/ConfigInfo.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "ui_SelectConnectType.h"

#include "calorix/common/TcpConnection.h"

const QString SelectConnectType::kUsbAddress = QStringLiteral("192.168.42.129");
const QString SelectConnectType::kAccessPointAddress = QStringLiteral("192.168.42.1");

SelectConnectType::SelectConnectType(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::SelectConnectType>()), m_fileUrl(kUsbAddress)
{
    // Before the widgets: a change of flags re-parents the dialog and restyles all it holds.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);
    updateTexts();
    // setChecked() emits no clicked(), so onSelectTypeChanged does not run for this first choice
    // and the field is disabled by hand to match it.
    ui->btnSCTTypeUSB->setChecked(true);
    ui->editSCTTypeLAN->setEnabled(false);
    const QString lastAddress = ConfigInfo::instance().getIpAddress();
    if (!lastAddress.isEmpty())
        ui->editSCTTypeLAN->setText(lastAddress);

    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &SelectConnectType::updateTexts);
    connect(ui->sctTitleWidget, &CustomMoveable::sglPositionChanged, this, &SelectConnectType::onPositionChanged);
    connect(ui->btnSCTClose, &QPushButton::clicked, this, &QWidget::hide);
    connect(ui->btnSCTTypeUSB, &QRadioButton::clicked, this, &SelectConnectType::onSelectTypeChanged);
    connect(ui->btnSCTTypeAP, &QRadioButton::clicked, this, &SelectConnectType::onSelectTypeChanged);
    connect(ui->btnSCTTypeLAN, &QRadioButton::clicked, this, &SelectConnectType::onSelectTypeChanged);
    connect(ui->btnSCTConfirm, &QPushButton::clicked, this, &SelectConnectType::onClickConfirmButton);
}

SelectConnectType::~SelectConnectType() = default;

std::optional<QString> SelectConnectType::chooseAddress(QWidget* parent)
{
    SelectConnectType dialog(parent);
    std::optional<QString> address;
    connect(&dialog, &SelectConnectType::sglSelectConfirm, &dialog,
            [&address](const QString& fileUrl) { address = fileUrl; });
    // Confirming hides the dialog, which ends this loop, but exec() returns only after the click's
    // handler is through, and the emit in it has filled address by then. Closing emits nothing, so
    // address stays empty.
    dialog.exec();
    return address;
}

void SelectConnectType::updateTexts()
{
    // First, because it puts the form's own texts back: the ones set below must come after it to
    // last.
    ui->retranslateUi(this);
    const QString title = translateKey("VIDEO_ANALYSE_CONNECT_TYPE");
    setWindowTitle(title);
    ui->labelSCTTitle->setText(title);
    setAccessibleName(ui->labelSCTTitle->text());
    ui->btnSCTConfirm->setText(translateKey("PUBLIC_MODULE_APP_CONFIRM"));
    const QString close = translateKey("PUBLIC_MODULE_APP_CANCEL");
    ui->btnSCTClose->setToolTip(close);
    ui->btnSCTClose->setAccessibleName(close);
    // The field is named by the choice it belongs to.
    ui->editSCTTypeLAN->setAccessibleName(ui->btnSCTTypeLAN->text());
}

void SelectConnectType::onPositionChanged(QPoint delta)
{
    // Moves by the offset the title widget reports, as a frameless window has no title bar to
    // drag: from (100, 50), a delta of (5, -3) leads to (105, 47).
    move(pos() + delta);
}

void SelectConnectType::onClickConfirmButton()
{
    if (ui->btnSCTTypeUSB->isChecked()) {
        m_fileUrl = kUsbAddress;
    } else if (ui->btnSCTTypeAP->isChecked()) {
        m_fileUrl = kAccessPointAddress;
    } else if (ui->btnSCTTypeLAN->isChecked()) {
        // Trimmed before the check, so that the text checked, stored and emitted is the same. Text
        // that fails the check, even an empty one, is still emitted, only not stored.
        m_fileUrl = ui->editSCTTypeLAN->text().trimmed();
        // Only what can be a camera's address is kept for next time; the receivers judge the rest.
        if (calorix::isIpv4DottedAddress(m_fileUrl.toStdString()))
            ConfigInfo::instance().setIpAddress(m_fileUrl);
    }
    hide();
    emit sglSelectConfirm(m_fileUrl);
}

void SelectConnectType::onSelectTypeChanged()
{
    ui->editSCTTypeLAN->setEnabled(!ui->btnSCTTypeUSB->isChecked() && !ui->btnSCTTypeAP->isChecked());
    if (ui->editSCTTypeLAN->isEnabled())
        ui->editSCTTypeLAN->setFocus();
}
