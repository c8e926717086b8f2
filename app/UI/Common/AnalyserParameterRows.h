#pragma once

#include "Common/ImageRecords.h"

#include "UI/Common/CustomComboBox.h"
#include "UI/Common/CustomMoveable.h"

#include <QFlags>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

#include <array>

// The parameter rows of the analysis object editors (one object, or several at once): label
// position, emissivity as a value or a material, distance, humidity, reflected temperature and the
// temperature alarm with its limits. Every entry is checked when its editing finishes (or its list
// selection changes) and stored at once in the record, converted from the display units into the
// record's; a refused entry gets the stored value back, silently. GUI thread only.

// The translation keys of the label positions (0 centre, 1 top, 2 bottom, 3 left, 4 right) and of
// the alarm types (0 none, 1 high, 2 low, 3 high and low), in list order; the video page's object
// editor lists the same.
extern const std::array<const char*, 5> kAnalyserPositionKeys;
extern const std::array<const char*, 4> kAnalyserAlarmKeys;

// One typed entry converted into the record's unit.
struct EntryResult {
    enum class Outcome {
        Accepted,
        // Not a number, not finite, negative where it must not be, or out of range: the edit gets
        // the stored value back.
        Refused,
        // A unit code the rows do not know: nothing happens.
        Ignored,
    };
    Outcome outcome = Outcome::Refused;
    // Tenths of a degree Celsius or of a metre when accepted.
    int storedTenths = 0;
};

// A typed temperature in the display unit (0 Celsius, 1 Kelvin, 2 Fahrenheit) as tenths of a
// degree Celsius: read with typedTenths (to a tenth, half away from zero) and accepted from -40.0
// to 2000.0 degrees Celsius in that unit; the conversion truncates in single precision (98.6 F
// gives 370).
EntryResult temperatureEntry(const QString& text, int tempUnit);
// A typed distance in the display unit (0 metre, 1 inch, 2 yard) as tenths of a metre, read with
// typedTenths: accepted from 0 to 100 m in that unit (39370 tenths of an inch, 1094 of a yard),
// truncated (100 in gives 25).
EntryResult distanceEntry(const QString& text, int distanceUnit);

// The fields of the record that an accepted entry or list change has set.
enum class AnalyserField {
    LabelPosition = 0x01,
    // The emissivity together with its type.
    Emissivity = 0x02,
    Distance = 0x04,
    Humidity = 0x08,
    Reflected = 0x10,
    AlarmType = 0x20,
    AlarmUpper = 0x40,
    AlarmLower = 0x80,
};
Q_DECLARE_FLAGS(AnalyserFields, AnalyserField)
Q_DECLARE_OPERATORS_FOR_FLAGS(AnalyserFields)

// object with the fields of common that fields names; everything else of object stays.
Analyser_T withChangedFields(Analyser_T object, const Analyser_T& common, AnalyserFields fields);
// edited with each measurement parameter (the emissivity with its type, the distance, humidity and
// reflected temperature) that still holds the value shown put back as object has it: a parameter
// the user left alone stays 0, the picture's, where the object follows the picture.
Analyser_T withUntouchedParameters(Analyser_T edited, const Analyser_T& shown, const Analyser_T& object);

// The rows' widgets, by their names in both forms.
struct AnalyserParameterWidgets {
    QLabel* labelPos = nullptr;
    CustomComboBox* boxPos = nullptr;
    QLabel* labelType = nullptr;
    QRadioButton* btnNormal = nullptr;
    QRadioButton* btnDefine = nullptr;
    QLabel* labelEmissivity = nullptr;
    CustomComboBox* boxEmissivity = nullptr;
    CustomComboBox* boxEmissivityType = nullptr;
    QLabel* labelDistance = nullptr;
    QLineEdit* editDistance = nullptr;
    QLabel* labelMeter = nullptr;
    QLabel* labelHumidity = nullptr;
    CustomComboBox* boxHumidity = nullptr;
    QLabel* labelReflex = nullptr;
    QLineEdit* editReflex = nullptr;
    QLabel* labelUnit1 = nullptr;
    QLabel* labelAlarm = nullptr;
    CustomComboBox* boxAlarm = nullptr;
    QLabel* labelHTemper = nullptr;
    QLineEdit* editHTemper = nullptr;
    QLabel* labelUnit2 = nullptr;
    QLabel* labelLTemper = nullptr;
    QLineEdit* editLTemper = nullptr;
    QLabel* labelUnit3 = nullptr;
    QPushButton* btnConfirm = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnClose = nullptr;

    // The rows of a generated form, which names them alike in both editors.
    template <typename Form> static AnalyserParameterWidgets of(Form* form)
    {
        return {form->labelAOEPos,      form->boxAOEPos,          form->labelAOEType,     form->btnAOENormal,
                form->btnAOEDefine,     form->labelAOEEmissivity, form->boxAOEEmissivity, form->boxAOEEmissivityType,
                form->labelAOEDistance, form->editAOEDistance,    form->labelMeter,       form->labelAOEHumidity,
                form->boxAOEHumidity,   form->labelAOEReflex,     form->editAOEReflex,    form->labelUnit1,
                form->labelAOEAlarm,    form->boxAOEAlarm,        form->labelAOEHTemper,  form->editAOEHTemper,
                form->labelUnit2,       form->labelAOELTemper,    form->editAOELTemper,   form->labelUnit3,
                form->btnAOEConfirm,    form->btnAOECancel,       form->btnAOEClose};
    }
};

class AnalyserParameterRows {
public:
    explicit AnalyserParameterRows(const AnalyserParameterWidgets& widgets);

    // Construction, in this order: the lists; the units and precision of the settings (read once);
    // the texts.
    void fillLists();
    void readUnitSettings();
    void setTexts();
    void setTempUnit(int unit);
    void setDistanceUnit(int unit);

    // Shows every field of record; list selections that really change run the caller's
    // index-changed slots, which write the list's value back. Nothing counts as changed after it.
    void showRecord(const Analyser_T& record);

    // The entries, one for each of the editors' slots.
    void takePosition();
    void onEmissNormalChecked();
    void onEmissDefineChecked();
    void takeEmissivity();
    void takeEmissivityType();
    void takeDistance();
    void takeHumidity();
    void takeReflected();
    void takeAlarm();
    void takeAlarmUpper();
    void takeAlarmLower();
    // Takes every temperature or distance edit whose text the user changed, as if its editing had
    // just finished: confirming by click or key counts the value typed last. Taking an entry twice
    // stores the same value.
    void finishModifiedEntries();

    Analyser_T& record() { return m_record; }
    const Analyser_T& record() const { return m_record; }
    AnalyserFields changedFields() const { return m_changedFields; }
    int tempUnit() const { return m_tempUnit; }
    int distanceUnit() const { return m_distanceUnit; }
    int precision() const { return m_precision; }

    // Shows a stored temperature (tenths of a degree Celsius) or distance (tenths of a metre) in
    // the display unit with the current precision.
    void showTemperature(QLineEdit* edit, int tenths) const;
    void showDistance(int tenths) const;
    // Enables the limit edits the alarm type uses; other types leave them as they are.
    void enableLimitEdits(int alarmType) const;

private:
    void takeTemperature(QLineEdit* edit, qint32& field, AnalyserField flag);

    AnalyserParameterWidgets m_widgets;
    Analyser_T m_record;
    AnalyserFields m_changedFields;
    int m_tempUnit = 0;
    int m_distanceUnit = 0;
    int m_precision = 0;
    QString m_unitText;
};

// Connects the title bar, the buttons and the rows' widgets of an editor's form to the editor's
// slots of the same names; the name edit, which only the single editor has, is left to it.
template <typename Editor, typename Form> void connectParameterRows(Editor* editor, Form* form)
{
    using Combo = QComboBox;
    QObject::connect(form->aoeTitleWidget, &CustomMoveable::sglPositionChanged, editor, &Editor::onPositionChanged);
    QObject::connect(form->btnAOEClose, &QPushButton::clicked, editor, &QWidget::close);
    QObject::connect(form->btnAOEConfirm, &QPushButton::clicked, editor, &Editor::onConfirmButtonClicked);
    QObject::connect(form->btnAOECancel, &QPushButton::clicked, editor, &Editor::onCancelButtonClicked);
    QObject::connect(form->btnAOENormal, &QRadioButton::clicked, editor, &Editor::onEmissNormalChecked);
    QObject::connect(form->btnAOEDefine, &QRadioButton::clicked, editor, &Editor::onEmissDefineChecked);
    QObject::connect(form->editAOEDistance, &QLineEdit::editingFinished, editor, &Editor::onDistanceChanged);
    QObject::connect(form->editAOEReflex, &QLineEdit::editingFinished, editor, &Editor::onReflexChanged);
    QObject::connect(form->editAOEHTemper, &QLineEdit::editingFinished, editor, &Editor::onHTChanged);
    QObject::connect(form->editAOELTemper, &QLineEdit::editingFinished, editor, &Editor::onLTChanged);
    QObject::connect(form->boxAOEPos, qOverload<int>(&Combo::currentIndexChanged), editor, &Editor::onPosChanged);
    QObject::connect(form->boxAOEEmissivity, qOverload<int>(&Combo::currentIndexChanged), editor,
                     &Editor::onEmissChanged);
    QObject::connect(form->boxAOEEmissivityType, qOverload<int>(&Combo::currentIndexChanged), editor,
                     &Editor::onEmissTypeChanged);
    QObject::connect(form->boxAOEHumidity, qOverload<int>(&Combo::currentIndexChanged), editor,
                     &Editor::onHumidityChanged);
    QObject::connect(form->boxAOEAlarm, qOverload<int>(&Combo::currentIndexChanged), editor, &Editor::onAlarmChanged);
}
