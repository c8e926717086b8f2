/*
 * Builds the cell from its form and relays the capturing line edit's three signals through lambdas
 * that add the cell and its setting name. The key, the name and the refusal reason live in the
 * line edit and the warning text in the icon's tool tip, so the accessors read the child widgets
 * and no second copy has to be kept in step. Each relay emits first and changes the selection
 * style once the receivers have run.
 */
#include "UI/SettingsPage/HotKeyLineEdit.h"

#include "UI/SettingsPage/DoubleClickLineEdit.h"
#include "ui_HotKeyLineEdit.h"

namespace {

// The selection takes the cell's background colour, so a double click's selection shows nothing:
// dark while capturing, the row's grey when idle.
const char* const kCapturingSelection = "QLineEdit{selection-background-color:rgba(41, 41, 41, 1);}";
const char* const kIdleSelection = "QLineEdit{selection-background-color:rgba(102, 102, 102, 1);}";

} // namespace

HotKeyLineEdit::HotKeyLineEdit(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::HotKeyLineEdit>())
{
    ui->setupUi(this);
    ui->frame->setStyleSheet(QStringLiteral("QFrame#frame{border-left:0px ;border-right:1px solid "
                                            "rgba(153,153,153,1);border-bottom:1px solid "
                                            "rgba(153,153,153,1);border-top:0px;}"));
    // Holds only until the first relayed signal: each relay sets a whole new sheet, which replaces
    // this one.
    ui->lineHotkey->setStyleSheet(QStringLiteral("QLineEdit::indicator:focus{background-color:rgba(255,0,0,1);}"));
    ui->lbHkeyWarn->hide();

    // The name arrives as a reference to the line edit's own member, but the outgoing signal takes
    // it by value, so a receiver cannot rename the setting.
    connect(ui->lineHotkey, &DoubleClickLineEdit::sigDoubleClicked, this, [this](QString& hotKeyName) {
        emit sigLineEditDoubleClicked(this, hotKeyName);
        ui->lineHotkey->setStyleSheet(QLatin1String(kCapturingSelection));
    });
    // A refused press comes through here too, with the last taken key as text. The line edit sets
    // its reason before emitting, so a receiver can already ask captureRefusal.
    connect(ui->lineHotkey, &DoubleClickLineEdit::sigEditFinished, this, [this](const QString& text) {
        emit sigEditFinished(this, text, ui->lineHotkey->getHotKeyName());
        ui->lineHotkey->setStyleSheet(QLatin1String(kIdleSelection));
    });
    // Runs at every focus loss, even when nothing was being captured.
    connect(ui->lineHotkey, &DoubleClickLineEdit::sigLostFoucus, this, [this] {
        emit sigLostFocus(this, ui->lineHotkey->getHotKeyName());
        ui->lineHotkey->setStyleSheet(QLatin1String(kIdleSelection));
    });
}

HotKeyLineEdit::~HotKeyLineEdit()
{
    // The line edit goes after the form and may still lose its focus then: no relay may run.
    ui->lineHotkey->disconnect(this);
}

QString HotKeyLineEdit::getHotKey() const
{
    return ui->lineHotkey->hotKey();
}

void HotKeyLineEdit::setHotKey(const QString& keyText, const QString& hotKeyName)
{
    ui->lineHotkey->setHotKey(keyText, hotKeyName);
}

QString HotKeyLineEdit::captureRefusal() const
{
    return ui->lineHotkey->refusalReason();
}

bool HotKeyLineEdit::isWarningVisible() const
{
    // isHidden reads the icon's own flag; isVisible would also be false whenever a parent is
    // hidden.
    return !ui->lbHkeyWarn->isHidden();
}

void HotKeyLineEdit::setWarning(const QString& reason)
{
    ui->lbHkeyWarn->setToolTip(reason);
    ui->lbHkeyWarn->setAccessibleName(reason);
    ui->lineHotkey->setAccessibleDescription(reason);
    ui->lbHkeyWarn->setVisible(!reason.isEmpty());
}

QString HotKeyLineEdit::warning() const
{
    return isWarningVisible() ? ui->lbHkeyWarn->toolTip() : QString();
}

void HotKeyLineEdit::setWarningVisible(bool visible)
{
    // Hiding goes through setWarning so that the tool tip and the accessible texts are emptied as
    // well. Showing keeps the text set last, so after a hide the icon comes back with an empty
    // reason.
    if (!visible)
        setWarning(QString());
    else
        ui->lbHkeyWarn->setVisible(true);
}

void HotKeyLineEdit::setFieldAccessibleName(const QString& name)
{
    setAccessibleName(name);
    ui->lineHotkey->setAccessibleName(name);
}

DoubleClickLineEdit* HotKeyLineEdit::lineEdit() const
{
    return ui->lineHotkey;
}

void HotKeyLineEdit::mouseMoveEvent(QMouseEvent*)
{
    // Consumed: a drag over the grid must not reach the dialog.
}
