/*
 * Lets the user edit one isotherm record and hands it back to the caller. All state lives in
 * m_iso: setIsoParam copies the record in and sets the widgets from it, and the type buttons,
 * limit edits and swatches then write each accepted change straight into it. Typed limits go
 * through validateEntry, which stores degrees Celsius or puts the last stored value back in the
 * edit. Colours pass as numbers 1 to 9 into kColours, and the refresh methods bring a colour
 * outside that table to a default. The constructor must finish its labels, unit and signals before
 * setIsoParam fills the edits.
 */
#include "UI/ImageAnalyse/IsoThermEdit.h"

#include "Common/TranslateKey.h"
#include "Common/UnitFormat.h"
#include "Database/TableCommonSetting.h"
#include "UI/Common/DisplayHelpers.h"
#include "ui_IsoThermEdit.h"

#include <cmath>

namespace isothermedit {

// One swatch. The components have the width swatchNumber compares by, and nameKey goes through
// translateKey when the constructor names the buttons.
struct SwatchColour {
    quint8 red;
    quint8 green;
    quint8 blue;
    const char* nameKey;
};

// The nine band colours, in button order 1 to 9.
const SwatchColour kColours[9] = {
    {255, 0, 0, "IMAGE_ANALYSE_COLOR_RED"},      {255, 255, 0, "IMAGE_ANALYSE_COLOR_YELLOW"},
    {0, 255, 0, "IMAGE_ANALYSE_COLOR_GREEN"},    {0, 255, 255, "IMAGE_ANALYSE_COLOR_CYAN"},
    {0, 0, 255, "IMAGE_ANALYSE_COLOR_BLUE"},     {255, 0, 255, "IMAGE_ANALYSE_COLOR_MAGENTA"},
    {255, 128, 0, "IMAGE_ANALYSE_COLOR_ORANGE"}, {0, 255, 128, "IMAGE_ANALYSE_COLOR_SPRING_GREEN"},
    {128, 0, 255, "IMAGE_ANALYSE_COLOR_VIOLET"},
};
// Button numbers, not array indexes: kColours[kRed - 1] is red. They are the fallbacks of the
// refresh methods, which also write the matching components out by hand, so reordering the table
// means changing both.
const int kRed = 1;
const int kYellow = 2;

// The number must be 1 to 9, as it is not checked. Number 7 reads kColours[6] and gives
// rgb(255,128,0).
QString swatchStyle(int number)
{
    const SwatchColour& colour = kColours[number - 1];
    return QStringLiteral("QPushButton{background:rgb(%1,%2,%3);}").arg(colour.red).arg(colour.green).arg(colour.blue);
}

// The number (1 to 9) of a colour, or 0 when it is not one of the nine.
int swatchNumber(quint8 red, quint8 green, quint8 blue)
{
    // The match is exact in all three components: 255, 128, 0 gives 7, while 255, 128, 1 falls
    // through to 0.
    for (int number = 1; number <= 9; ++number) {
        const SwatchColour& colour = kColours[number - 1];
        if (colour.red == red && colour.green == green && colour.blue == blue)
            return number;
    }
    return 0;
}

// Entries beyond this size, or not finite, are refused like text that is no number.
const float kLargestEntry = 1000000.0f;

// Writes the value only on success. Blank text fails, and so does a decimal comma, because
// QString::toFloat reads the C locale whatever the system uses.
bool readsAsNumber(const QString& text, float* value)
{
    bool isNumber = false;
    const float number = text.toFloat(&isNumber);
    // The finite test is needed besides isNumber, since toFloat can accept words such as "inf" and
    // "nan" as numbers.
    if (!isNumber || !std::isfinite(number) || std::fabs(number) > kLargestEntry)
        return false;
    *value = number;
    return true;
}

// The accepted tenths of each display unit: -40.0 to 2000.0 degrees Celsius.
bool tenthsInUnitRange(int unit, int tenths, bool* inRange)
{
    // Whole tenths keep the comparison exact. In Fahrenheit -40 is the same number and 2000
    // becomes 3632.0, so 36320. In Kelvin the ends are 233.15 and 2273.15, that is 2331.5 and
    // 22731.5 tenths, rounded up to 2332 and 22732.
    switch (unit) {
    case TemperatureUnitCelsius:
        *inRange = tenths >= -400 && tenths <= 20000;
        return true;
    case TemperatureUnitFahrenheit:
        *inRange = tenths >= -400 && tenths <= 36320;
        return true;
    case TemperatureUnitKelvin:
        *inRange = tenths >= 2332 && tenths <= 22732;
        return true;
    default:
        // An unknown unit has no range: inRange stays untouched, and the caller must test the
        // return value before reading it.
        return false;
    }
}

// Inverse of the unit step in temperatureText. validateEntry calls it after tenthsInUnitRange has
// accepted the unit, so on that path the default branch means Celsius.
float displayToCelsius(int unit, float value)
{
    switch (unit) {
    case TemperatureUnitFahrenheit:
        return fahrenheitToCelsius(value);
    case TemperatureUnitKelvin:
        return kelvinToCelsius(value);
    default:
        return value;
    }
}

} // namespace isothermedit

IsoThermEdit::IsoThermEdit(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::IsoThermEdit>())
{
    // Before the widgets: a change of flags re-parents the dialog and restyles all it holds.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);
    ui->labelAOETitle->setText(translateKey("IMAGE_ANALYSE_TEMPER_LINE"));
    setAccessibleName(ui->labelAOETitle->text());
    ui->labelType->setText(translateKey("VIDEO_ANALYSE_OBJECT_TYPE"));
    ui->labelHighTemp->setText(translateKey("VIDEO_ANALYSE_HIGH_TEMPER"));
    ui->labelLowTemp->setText(translateKey("VIDEO_ANALYSE_LOW_TEMPER"));
    ui->btnAOEConfirm->setText(translateKey("PUBLIC_MODULE_APP_CONFIRM"));
    ui->btnAOECancel->setText(translateKey("PUBLIC_MODULE_APP_CANCEL"));
    // The swatch panels float over the dialog below (or above) their colour button: a row has no
    // room for nine swatches beside its edit.
    for (QFrame* panel : {ui->colorPanel, ui->otherColorPanel}) {
        // The panel must leave the layout while parentWidget is still its old parent. As a direct
        // child of the dialog it then takes dialog coordinates, which showPanel relies on. The
        // explicit hide keeps it from appearing when the dialog is shown.
        panel->parentWidget()->layout()->removeWidget(panel);
        panel->setParent(this);
        panel->hide();
    }
    // Both lists run in swatch order, so position number - 1 here and in kColours mean the same
    // colour.
    const QList<QPushButton*> colourButtons = {ui->btnColor1, ui->btnColor2, ui->btnColor3,
                                               ui->btnColor4, ui->btnColor5, ui->btnColor6,
                                               ui->btnColor7, ui->btnColor8, ui->btnColor9};
    const QList<QPushButton*> otherButtons = {ui->btnOtherColor1, ui->btnOtherColor2, ui->btnOtherColor3,
                                              ui->btnOtherColor4, ui->btnOtherColor5, ui->btnOtherColor6,
                                              ui->btnOtherColor7, ui->btnOtherColor8, ui->btnOtherColor9};
    for (int number = 1; number <= 9; ++number) {
        for (QPushButton* button : {colourButtons.at(number - 1), otherButtons.at(number - 1)}) {
            button->setStyleSheet(isothermedit::swatchStyle(number));
            button->setAccessibleName(translateKey(isothermedit::kColours[number - 1].nameKey));
        }
    }
    // Read once per dialog, so a later change of the setting does not reach an open one. A value
    // that is no number gives 0.
    m_temperatureUnit = TableCommonSetting::getSettingValue(QStringLiteral("temperature_unit")).toInt();
    m_precision = TableCommonSetting::getSettingValue(QStringLiteral("precision_level")).toInt();
    switch (m_temperatureUnit) {
    case TemperatureUnitKelvin:
        m_unitText = translateKey("PUBLIC_TEMP_UNIT_KELVIN");
        break;
    case TemperatureUnitFahrenheit:
        m_unitText = translateKey("PUBLIC_TEMP_UNIT_FAHRENHEIT");
        break;
    // Any other unit value is labelled as Celsius.
    default:
        m_unitText = translateKey("PUBLIC_TEMP_UNIT_CELSIUS");
        break;
    }
    ui->label_2->setText(m_unitText);
    ui->label_4->setText(m_unitText);
    // Comes after the label texts, because the two edits take their accessible names from them.
    setAccessibleNames();
    connectSignals();
}

// The ui struct is destroyed with the members, before the base class deletes the child widgets, so
// a slot run that late would reach through a pointer that is gone. findChildren searches the whole
// tree, which includes the panels moved in the constructor.
IsoThermEdit::~IsoThermEdit()
{
    // A field losing its focus while the widgets go reports its edit: not to this half-destroyed editor.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

void IsoThermEdit::setAccessibleNames()
{
    nameCloseButton(ui->btnAOEClose);
    ui->btnNone->setAccessibleName(translateKey("IMAGE_ANALYSE_ISOTHERM_NONE"));
    ui->btnHigh->setAccessibleName(translateKey("IMAGE_ANALYSE_ISOTHERM_HIGH"));
    ui->btnLow->setAccessibleName(translateKey("IMAGE_ANALYSE_ISOTHERM_LOW"));
    // The names follow what the buttons select, not what they are called: btnMiddle sets type 4
    // and btnBothEnd type 3, as connected in connectSignals.
    ui->btnMiddle->setAccessibleName(translateKey("IMAGE_ANALYSE_ISOTHERM_BOTH_ENDS"));
    ui->btnBothEnd->setAccessibleName(translateKey("IMAGE_ANALYSE_ISOTHERM_MIDDLE"));
    ui->editHighTemp->setAccessibleName(ui->labelHighTemp->text());
    ui->editLowTemp->setAccessibleName(ui->labelLowTemp->text());
    ui->btnColor->setAccessibleName(translateKey("IMAGE_ANALYSE_ISOTHERM_COLOR"));
    ui->btnOtherColor->setAccessibleName(translateKey("IMAGE_ANALYSE_ISOTHERM_OTHER_COLOR"));
    // The casts give the braced list one element type. The tooltips copy the accessible names, so
    // this loop must stay after they are set.
    for (QWidget* widget :
         {static_cast<QWidget*>(ui->btnNone), static_cast<QWidget*>(ui->btnHigh), static_cast<QWidget*>(ui->btnLow),
          static_cast<QWidget*>(ui->btnMiddle), static_cast<QWidget*>(ui->btnBothEnd),
          static_cast<QWidget*>(ui->btnColor), static_cast<QWidget*>(ui->btnOtherColor)})
        widget->setToolTip(widget->accessibleName());
}

void IsoThermEdit::connectSignals()
{
    connect(ui->aoeTitleWidget, &CustomMoveable::sglPositionChanged, this, &IsoThermEdit::onPositionChanged);
    // Closing a visible QDialog rejects it, so this button ends exec() like Cancel does.
    connect(ui->btnAOEClose, &QPushButton::clicked, this, &QDialog::close);
    connect(ui->btnAOEConfirm, &QPushButton::clicked, this, &IsoThermEdit::onConfirmButtonClicked);
    connect(ui->btnAOECancel, &QPushButton::clicked, this, &IsoThermEdit::onCancelButtonClicked);
    connect(ui->btnNone, &QPushButton::clicked, this, &IsoThermEdit::onTyepNone);
    connect(ui->btnHigh, &QPushButton::clicked, this, &IsoThermEdit::onTyepHigh);
    connect(ui->btnLow, &QPushButton::clicked, this, &IsoThermEdit::onTyepLow);
    // The fourth button's picture shows both ends, the fifth's the middle band.
    connect(ui->btnMiddle, &QPushButton::clicked, this, &IsoThermEdit::onTyepBothEnd);
    connect(ui->btnBothEnd, &QPushButton::clicked, this, &IsoThermEdit::onTyepMiddle);
    // editingFinished comes from Return or a loss of focus, not from setText, so validateEntry can
    // rewrite the edit without calling itself again.
    connect(ui->editHighTemp, &QLineEdit::editingFinished, this, &IsoThermEdit::onHighTempChange);
    connect(ui->editLowTemp, &QLineEdit::editingFinished, this, &IsoThermEdit::onLowTempChange);
    connect(ui->btnColor, &QPushButton::clicked, this, &IsoThermEdit::onColorPanel);
    connect(ui->btnOtherColor, &QPushButton::clicked, this, &IsoThermEdit::onOtherColorPanel);
    // Each button is paired with the slot that carries its number. A wrong pair here would store a
    // colour other than the one the button shows.
    const QList<std::pair<QPushButton*, void (IsoThermEdit::*)()>> swatches = {
        {ui->btnColor1, &IsoThermEdit::onColor1Selected},
        {ui->btnColor2, &IsoThermEdit::onColor2Selected},
        {ui->btnColor3, &IsoThermEdit::onColor3Selected},
        {ui->btnColor4, &IsoThermEdit::onColor4Selected},
        {ui->btnColor5, &IsoThermEdit::onColor5Selected},
        {ui->btnColor6, &IsoThermEdit::onColor6Selected},
        {ui->btnColor7, &IsoThermEdit::onColor7Selected},
        {ui->btnColor8, &IsoThermEdit::onColor8Selected},
        {ui->btnColor9, &IsoThermEdit::onColor9Selected},
        {ui->btnOtherColor1, &IsoThermEdit::onOtherColor1Selected},
        {ui->btnOtherColor2, &IsoThermEdit::onOtherColor2Selected},
        {ui->btnOtherColor3, &IsoThermEdit::onOtherColor3Selected},
        {ui->btnOtherColor4, &IsoThermEdit::onOtherColor4Selected},
        {ui->btnOtherColor5, &IsoThermEdit::onOtherColor5Selected},
        {ui->btnOtherColor6, &IsoThermEdit::onOtherColor6Selected},
        {ui->btnOtherColor7, &IsoThermEdit::onOtherColor7Selected},
        {ui->btnOtherColor8, &IsoThermEdit::onOtherColor8Selected},
        {ui->btnOtherColor9, &IsoThermEdit::onOtherColor9Selected},
    };
    for (const auto& swatch : swatches)
        connect(swatch.first, &QPushButton::clicked, this, swatch.second);
}

// For display alone: m_iso keeps its Celsius value, and the text may carry fewer decimals than
// that value.
QString IsoThermEdit::temperatureText(float celsius) const
{
    return formatTemperature(m_temperatureUnit, m_precision, celsius);
}

// May change the record while loading it: type 0 resets both colours, and the refresh methods
// replace a colour that is not a swatch. getIsoParam can therefore differ from what was passed in
// before the user touches anything.
void IsoThermEdit::setIsoParam(const IMAGE_ISO_PARAM& record, float minimum, float maximum)
{
    m_iso = record;
    // Rounded to the step the edits work in: a maximum of 36.57 becomes 36.6.
    m_minimum = roundToOneDecimal(minimum);
    m_maximum = roundToOneDecimal(maximum);
    for (QPushButton* button : {ui->btnNone, ui->btnHigh, ui->btnLow, ui->btnMiddle, ui->btnBothEnd})
        button->setChecked(false);
    switch (record.isoType) {
    // The edits are blanked but the limits stay in m_iso, where the type slots find them again.
    // The colours restart at red and yellow, matching the two hidden buttons.
    case 0:
        ui->btnNone->setChecked(true);
        ui->editHighTemp->clear();
        ui->editLowTemp->clear();
        ui->editHighTemp->setEnabled(false);
        ui->editLowTemp->setEnabled(false);
        ui->btnColor->setStyleSheet(isothermedit::swatchStyle(isothermedit::kRed));
        ui->btnOtherColor->setStyleSheet(isothermedit::swatchStyle(isothermedit::kYellow));
        ui->btnColor->hide();
        ui->btnOtherColor->hide();
        m_iso.red = 255;
        m_iso.green = 0;
        m_iso.blue = 0;
        m_iso.secondRed = 255;
        m_iso.secondGreen = 255;
        m_iso.secondBlue = 0;
        break;
    case 1:
        ui->btnHigh->setChecked(true);
        ui->editHighTemp->setText(temperatureText(m_iso.upperTemperature));
        ui->editLowTemp->clear();
        ui->editHighTemp->setEnabled(true);
        ui->editLowTemp->setEnabled(false);
        ui->btnColor->show();
        refreshColourOnColorButton();
        ui->btnOtherColor->setStyleSheet(isothermedit::swatchStyle(isothermedit::kYellow));
        ui->btnOtherColor->hide();
        break;
    // The single low band uses the record's first colour, shown on the low row's button, hence
    // refreshColourOnOtherButton and not refreshOtherColourOnOtherButton.
    case 2:
        ui->btnLow->setChecked(true);
        ui->editHighTemp->clear();
        ui->editLowTemp->setText(temperatureText(m_iso.lowerTemperature));
        ui->editHighTemp->setEnabled(false);
        ui->editLowTemp->setEnabled(true);
        ui->btnOtherColor->show();
        refreshColourOnOtherButton();
        ui->btnColor->setStyleSheet(isothermedit::swatchStyle(isothermedit::kRed));
        ui->btnColor->hide();
        break;
    // Both types need two limits. Type 3 paints one band and so offers one colour, while type 4
    // offers a second for the other end.
    case 3:
    case 4:
        (record.isoType == 3 ? ui->btnBothEnd : ui->btnMiddle)->setChecked(true);
        ui->editHighTemp->setText(temperatureText(m_iso.upperTemperature));
        ui->editLowTemp->setText(temperatureText(m_iso.lowerTemperature));
        ui->editHighTemp->setEnabled(true);
        ui->editLowTemp->setEnabled(true);
        ui->btnColor->show();
        refreshColourOnColorButton();
        if (record.isoType == 3) {
            ui->btnOtherColor->hide();
        } else {
            ui->btnOtherColor->show();
            refreshOtherColourOnOtherButton();
        }
        break;
    // An unknown type leaves all five buttons unchecked and the edits and colour buttons as they
    // were.
    default:
        break;
    }
}

// The title widget sends a movement, not a target, so it is added to the current position.
void IsoThermEdit::onPositionChanged(QPoint delta)
{
    move(pos() + delta);
}

// Nothing is gathered here, because every accepted change is already in m_iso.
void IsoThermEdit::onConfirmButtonClicked()
{
    accept();
}

// m_iso is not rolled back; it keeps the edits made so far.
void IsoThermEdit::onCancelButtonClicked()
{
    reject();
}

// Sets all five states outright, so the chosen button ends up checked whatever the click itself
// did to it.
void IsoThermEdit::checkTypeButton(QPushButton* button)
{
    for (QPushButton* other : {ui->btnNone, ui->btnHigh, ui->btnLow, ui->btnMiddle, ui->btnBothEnd})
        other->setChecked(other == button);
}

// Two thirds of the way up the range: 20 to 50 gives 33.33 + 6.67 = 40.0. Stores the limit and its
// text together so they agree.
void IsoThermEdit::putHighDefault()
{
    m_iso.upperTemperature = roundToOneDecimal(m_maximum / 3 * 2 + m_minimum / 3);
    ui->editHighTemp->setText(temperatureText(m_iso.upperTemperature));
}

// One third of the way up: 20 to 50 gives 13.33 + 16.67 = 30.0, which stays below the high
// default.
void IsoThermEdit::putLowDefault()
{
    m_iso.lowerTemperature = roundToOneDecimal(m_minimum / 3 * 2 + m_maximum / 3);
    ui->editLowTemp->setText(temperatureText(m_iso.lowerTemperature));
}

// Leaves both limits usable for types 3 and 4, where validateEntry compares each new entry with
// the other stored limit.
void IsoThermEdit::putDefaultsForPair()
{
    float value = 0.0f;
    // A limit whose edit is blank or unreadable gets its default first, for example the one that a
    // one-limit type has cleared.
    if (!isothermedit::readsAsNumber(ui->editHighTemp->text(), &value))
        putHighDefault();
    if (!isothermedit::readsAsNumber(ui->editLowTemp->text(), &value))
        putLowDefault();
    // Only the stored limits are tested against the range, not the texts.
    const bool ordered = m_minimum <= m_iso.lowerTemperature && m_iso.lowerTemperature <= m_iso.upperTemperature &&
                         m_iso.upperTemperature <= m_maximum;
    // Replacing one limit can cross the other. With a range of 20 to 50, a kept high of 25 and a
    // blank low, the low becomes 30, above 25, so both are reset to 40 and 30. A NaN limit also
    // fails the comparisons and ends here.
    if (!ordered) {
        putHighDefault();
        putLowDefault();
    }
}

// Disables the edits without clearing them and leaves limits and colours in m_iso, so choosing
// another type can pick them up again.
void IsoThermEdit::onTyepNone()
{
    m_iso.isoType = 0;
    checkTypeButton(ui->btnNone);
    ui->editHighTemp->setEnabled(false);
    ui->editLowTemp->setEnabled(false);
    ui->btnColor->hide();
    ui->btnOtherColor->hide();
    ui->colorPanel->hide();
    ui->otherColorPanel->hide();
}

void IsoThermEdit::onTyepHigh()
{
    m_iso.isoType = 1;
    checkTypeButton(ui->btnHigh);
    ui->editHighTemp->setEnabled(true);
    // As a loaded isotherm of this type shows it: the limit it has no use for stays blank, so it
    // cannot read as a pair out of order.
    ui->editLowTemp->clear();
    ui->editLowTemp->setEnabled(false);
    ui->btnColor->show();
    ui->btnOtherColor->hide();
    // The panel is a child of the dialog, not of its button, so hiding the button would leave it
    // open.
    ui->otherColorPanel->hide();
    float value = 0.0f;
    // The order matters: a stored limit outside the picture's range is replaced whatever the edit
    // says, so a blank edit is refilled only from a limit that passed this test. Text that is a
    // number stays as it is.
    if (m_iso.upperTemperature < m_minimum || m_iso.upperTemperature > m_maximum)
        putHighDefault();
    else if (ui->editHighTemp->text().isEmpty()) // left blank by the other one-limit type
        ui->editHighTemp->setText(temperatureText(m_iso.upperTemperature));
    else if (!isothermedit::readsAsNumber(ui->editHighTemp->text(), &value))
        putHighDefault();
    refreshColourOnColorButton();
}

// Mirror of onTyepHigh for the lower limit, with the same order of tests.
void IsoThermEdit::onTyepLow()
{
    m_iso.isoType = 2;
    checkTypeButton(ui->btnLow);
    ui->editHighTemp->clear();
    ui->editHighTemp->setEnabled(false);
    ui->editLowTemp->setEnabled(true);
    ui->btnColor->hide();
    ui->colorPanel->hide();
    ui->btnOtherColor->show();
    float value = 0.0f;
    if (m_iso.lowerTemperature < m_minimum || m_iso.lowerTemperature > m_maximum)
        putLowDefault();
    else if (ui->editLowTemp->text().isEmpty())
        ui->editLowTemp->setText(temperatureText(m_iso.lowerTemperature));
    else if (!isothermedit::readsAsNumber(ui->editLowTemp->text(), &value))
        putLowDefault();
    // Types 1, 2 and 3 share the record's first colour, so a green picked for the high band shows
    // here as green.
    refreshColourOnOtherButton();
}

void IsoThermEdit::onTyepMiddle()
{
    m_iso.isoType = 3;
    // btnBothEnd is the button of the middle band, as setIsoParam also has it.
    checkTypeButton(ui->btnBothEnd);
    ui->editHighTemp->setEnabled(true);
    ui->editLowTemp->setEnabled(true);
    ui->btnColor->show();
    ui->btnOtherColor->hide();
    ui->otherColorPanel->hide();
    putDefaultsForPair();
    refreshColourOnColorButton();
}

void IsoThermEdit::onTyepBothEnd()
{
    m_iso.isoType = 4;
    checkTypeButton(ui->btnMiddle);
    ui->editHighTemp->setEnabled(true);
    ui->editLowTemp->setEnabled(true);
    ui->btnColor->show();
    ui->btnOtherColor->show();
    putDefaultsForPair();
    // Runs before the dialog can be confirmed, so both colours of a type 4 record are swatches.
    refreshColourOnColorButton();
    refreshOtherColourOnOtherButton();
}

// Checks the entry in two scales: whole tenths of the display unit against the unit's range, then
// Celsius against the picture's range and the other limit. In Fahrenheit 98.6 is 986 tenths and is
// stored as about 37.0.
void IsoThermEdit::validateEntry(Limit limit)
{
    QLineEdit* edit = limit == Limit::High ? ui->editHighTemp : ui->editLowTemp;
    // A reference into m_iso, so the assignment at the end changes the record and restore shows
    // the value it still holds.
    float& stored = limit == Limit::High ? m_iso.upperTemperature : m_iso.lowerTemperature;
    const auto restore = [this, edit, &stored] { edit->setText(temperatureText(stored)); };
    int tenths = 0;
    if (!typedTenths(edit->text(), &tenths)) {
        restore();
        return;
    }
    bool inRange = false;
    // With an unknown unit the entry can be neither judged nor converted, so both the text and the
    // stored limit stay.
    if (!isothermedit::tenthsInUnitRange(m_temperatureUnit, tenths, &inRange))
        return;
    if (!inRange) {
        restore();
        return;
    }
    const float celsius = isothermedit::displayToCelsius(m_temperatureUnit, float(tenths) / 10.0f);
    // Both ends of the range are accepted.
    bool refused = celsius > m_maximum || celsius < m_minimum;
    // Types 1 and 2 skip this, as their other limit is unused and may hold anything. Equal limits
    // pass: with a low of 30.0, a high of 30.0 is kept and 29.9 is refused.
    if (m_iso.isoType == 3 || m_iso.isoType == 4) {
        if (limit == Limit::High)
            refused = refused || celsius < m_iso.lowerTemperature;
        else
            refused = refused || celsius > m_iso.upperTemperature;
    }
    if (refused) {
        restore();
        return;
    }
    // The edit keeps the text as typed.
    stored = celsius;
}

void IsoThermEdit::onHighTempChange()
{
    validateEntry(Limit::High);
}

void IsoThermEdit::onLowTempChange()
{
    validateEntry(Limit::Low);
}

// Shows the first colour on the high row's button. A colour outside the nine becomes red in the
// record too, so the button and the result agree.
void IsoThermEdit::refreshColourOnColorButton()
{
    int number = isothermedit::swatchNumber(m_iso.red, m_iso.green, m_iso.blue);
    if (number == 0) {
        number = isothermedit::kRed;
        m_iso.red = 255;
        m_iso.green = 0;
        m_iso.blue = 0;
    }
    ui->btnColor->setStyleSheet(isothermedit::swatchStyle(number));
}

void IsoThermEdit::refreshColourOnOtherButton()
{
    // Type 2's single band takes the colour, although it is offered on the low row.
    int number = isothermedit::swatchNumber(m_iso.red, m_iso.green, m_iso.blue);
    // The same colour field falls back to yellow here and to red in refreshColourOnColorButton,
    // following the default of the row it is shown on.
    if (number == 0) {
        number = isothermedit::kYellow;
        m_iso.red = 255;
        m_iso.green = 255;
        m_iso.blue = 0;
    }
    ui->btnOtherColor->setStyleSheet(isothermedit::swatchStyle(number));
}

// For type 4, the one type that shows the second colour.
void IsoThermEdit::refreshOtherColourOnOtherButton()
{
    int number = isothermedit::swatchNumber(m_iso.secondRed, m_iso.secondGreen, m_iso.secondBlue);
    if (number == 0) {
        number = isothermedit::kYellow;
        m_iso.secondRed = 255;
        m_iso.secondGreen = 255;
        m_iso.secondBlue = 0;
    }
    ui->btnOtherColor->setStyleSheet(isothermedit::swatchStyle(number));
}

// Places the panel beside its button, in dialog coordinates, whatever containers the button sits
// in.
void IsoThermEdit::showPanel(QFrame* panel, QPushButton* button, bool below)
{
    const int margin = 8;
    const QPoint buttonPosition = button->mapTo(this, QPoint(0, 0));
    // Starts 12 pixels left of the button but stays 8 inside both edges. In a dialog 400 wide, a
    // panel of 200 for a button at 300 moves from 288 to 192. The panel must be at least 16
    // narrower than the dialog, or the upper bound falls below the lower.
    const int x = qBound(margin, buttonPosition.x() - 12, width() - margin - panel->width());
    const int y = below ? buttonPosition.y() + button->height() + 6 : buttonPosition.y() - 6 - panel->height();
    panel->move(x, y);
    panel->show();
    // The panel overlaps its sibling widgets, so it has to be raised to be seen and clicked.
    panel->raise();
}

// Opens below the high row. A second click does not close the panel; picking a swatch does.
void IsoThermEdit::onColorPanel()
{
    showPanel(ui->colorPanel, ui->btnColor, true);
}

// Opens above its button, where colorPanel opens below.
void IsoThermEdit::onOtherColorPanel()
{
    showPanel(ui->otherColorPanel, ui->btnOtherColor, false);
}

// Takes 1 to 9, unchecked, from the slots below. The number is known to be a swatch, so the style
// is set without a refresh method.
void IsoThermEdit::selectColour(int number)
{
    const isothermedit::SwatchColour& colour = isothermedit::kColours[number - 1];
    m_iso.red = colour.red;
    m_iso.green = colour.green;
    m_iso.blue = colour.blue;
    ui->btnColor->setStyleSheet(isothermedit::swatchStyle(number));
    ui->colorPanel->hide();
}

void IsoThermEdit::selectOtherColour(int number)
{
    const isothermedit::SwatchColour& colour = isothermedit::kColours[number - 1];
    // Type 2 has a single band, painted in the first colour. Swatch 3 there sets red, green, blue
    // to 0, 255, 0 and leaves the second colour alone, while in type 4 it does the reverse.
    if (m_iso.isoType == 2) {
        m_iso.red = colour.red;
        m_iso.green = colour.green;
        m_iso.blue = colour.blue;
    } else {
        m_iso.secondRed = colour.red;
        m_iso.secondGreen = colour.green;
        m_iso.secondBlue = colour.blue;
    }
    ui->btnOtherColor->setStyleSheet(isothermedit::swatchStyle(number));
    ui->otherColorPanel->hide();
}

// clicked carries no swatch number, so each button has its own slot, and the number passed on is
// the button's place in kColours.
void IsoThermEdit::onColor1Selected()
{
    selectColour(1);
}
void IsoThermEdit::onColor2Selected()
{
    selectColour(2);
}
void IsoThermEdit::onColor3Selected()
{
    selectColour(3);
}
void IsoThermEdit::onColor4Selected()
{
    selectColour(4);
}
void IsoThermEdit::onColor5Selected()
{
    selectColour(5);
}
void IsoThermEdit::onColor6Selected()
{
    selectColour(6);
}
void IsoThermEdit::onColor7Selected()
{
    selectColour(7);
}
void IsoThermEdit::onColor8Selected()
{
    selectColour(8);
}
void IsoThermEdit::onColor9Selected()
{
    selectColour(9);
}
// The same scheme for the other panel; selectOtherColour decides by type which of the two colours
// receives the swatch.
void IsoThermEdit::onOtherColor1Selected()
{
    selectOtherColour(1);
}
void IsoThermEdit::onOtherColor2Selected()
{
    selectOtherColour(2);
}
void IsoThermEdit::onOtherColor3Selected()
{
    selectOtherColour(3);
}
void IsoThermEdit::onOtherColor4Selected()
{
    selectOtherColour(4);
}
void IsoThermEdit::onOtherColor5Selected()
{
    selectOtherColour(5);
}
void IsoThermEdit::onOtherColor6Selected()
{
    selectOtherColour(6);
}
void IsoThermEdit::onOtherColor7Selected()
{
    selectOtherColour(7);
}
void IsoThermEdit::onOtherColor8Selected()
{
    selectOtherColour(8);
}
void IsoThermEdit::onOtherColor9Selected()
{
    selectOtherColour(9);
}
