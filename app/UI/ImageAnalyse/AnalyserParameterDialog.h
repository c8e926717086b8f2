#pragma once

#include "UI/Common/AnalyserParameterRows.h"

#include <QDialog>
#include <QPoint>

#include <memory>

// What the analysis object editors (one object, a batch) share: the frameless dialog, the
// parameter rows and the slots the rows' widgets and buttons are connected to. GUI thread only.
class AnalyserParameterDialog : public QDialog {
    Q_OBJECT

public slots:
    void onPositionChanged(QPoint delta);
    void onPosChanged();
    void onEmissNormalChecked();
    void onEmissDefineChecked();
    void onEmissChanged();
    void onEmissTypeChanged();
    void onDistanceChanged();
    void onHumidityChanged();
    void onReflexChanged();
    void onAlarmChanged();
    void onHTChanged();
    void onLTChanged();
    // Takes what was typed last (as if its editing had finished), then accepts.
    void onConfirmButtonClicked();
    void onCancelButtonClicked();

protected:
    explicit AnalyserParameterDialog(QWidget* parent);
    ~AnalyserParameterDialog() override;

    // Makes the rows over the form's widgets: fills the lists and reads the units and precision.
    // The dialog sets its own texts and then calls rows().setTexts().
    void createRows(const AnalyserParameterWidgets& widgets);
    AnalyserParameterRows& rows() { return *m_rows; }
    const AnalyserParameterRows& rows() const { return *m_rows; }
    // Entries the confirmation takes besides the rows'.
    virtual void finishOwnEntries() {}
    // Cuts every connection from the form's widgets to this dialog. Each editor calls it first in its
    // destructor: the widgets die after the form record and the rows, and a line edit losing focus
    // there still emits editingFinished into the half-destroyed dialog.
    void disconnectFormWidgets();

private:
    std::unique_ptr<AnalyserParameterRows> m_rows;
};
