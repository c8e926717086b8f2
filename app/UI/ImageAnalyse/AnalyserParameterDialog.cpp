/*
 * Forwards the signals of the editor's widgets to the shared parameter rows, which do the actual
 * reading of entries. A derived dialog must call createRows before any of these slots can run,
 * because they use m_rows unchecked.
 */
#include "UI/ImageAnalyse/AnalyserParameterDialog.h"

AnalyserParameterDialog::AnalyserParameterDialog(QWidget* parent) : QDialog(parent) {}

AnalyserParameterDialog::~AnalyserParameterDialog()
{
    disconnectFormWidgets();
}

void AnalyserParameterDialog::disconnectFormWidgets()
{
    // Searches the whole child tree, not just direct children. Only connections that end in this
    // dialog are cut; those between the widgets and other objects stay.
    const QList<QObject*> widgets = findChildren<QObject*>();
    for (QObject* widget : widgets)
        QObject::disconnect(widget, nullptr, this, nullptr);
}

void AnalyserParameterDialog::createRows(const AnalyserParameterWidgets& widgets)
{
    m_rows = std::make_unique<AnalyserParameterRows>(widgets);
    m_rows->fillLists();
    m_rows->readUnitSettings();
}

void AnalyserParameterDialog::onPositionChanged(QPoint delta)
{
    move(pos() + delta);
}

void AnalyserParameterDialog::onPosChanged()
{
    m_rows->takePosition();
}

void AnalyserParameterDialog::onEmissNormalChecked()
{
    m_rows->onEmissNormalChecked();
}

void AnalyserParameterDialog::onEmissDefineChecked()
{
    m_rows->onEmissDefineChecked();
}

void AnalyserParameterDialog::onEmissChanged()
{
    m_rows->takeEmissivity();
}

void AnalyserParameterDialog::onEmissTypeChanged()
{
    m_rows->takeEmissivityType();
}

void AnalyserParameterDialog::onDistanceChanged()
{
    m_rows->takeDistance();
}

void AnalyserParameterDialog::onHumidityChanged()
{
    m_rows->takeHumidity();
}

void AnalyserParameterDialog::onReflexChanged()
{
    m_rows->takeReflected();
}

void AnalyserParameterDialog::onAlarmChanged()
{
    m_rows->takeAlarm();
}

void AnalyserParameterDialog::onHTChanged()
{
    m_rows->takeAlarmUpper();
}

void AnalyserParameterDialog::onLTChanged()
{
    m_rows->takeAlarmLower();
}

void AnalyserParameterDialog::onConfirmButtonClicked()
{
    // The dialog's own entries are taken first, then the rows', and accept() comes last, so
    // whoever reacts to it finds both already taken.
    finishOwnEntries();
    m_rows->finishModifiedEntries();
    accept();
}

void AnalyserParameterDialog::onCancelButtonClicked()
{
    reject();
}
