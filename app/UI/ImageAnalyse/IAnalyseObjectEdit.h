#pragma once

#include "Common/ImageRecords.h"
#include "UI/ImageAnalyse/AnalyserParameterDialog.h"

#include <memory>

namespace Ui {
class IAnalyseObjectEdit;
}

// The modal, frameless dialog that edits the parameters of one analysis object: its name, label
// position, emissivity, distance, humidity, reflected temperature and temperature alarm. It works
// on a copy of the object's record and applies nothing: the caller loads the record with
// setAnalyser, runs exec() and takes getAnalyser after Accepted. Units and precision are those of
// the settings when the dialog is built. GUI thread only.
class IAnalyseObjectEdit : public AnalyserParameterDialog {
    Q_OBJECT

public:
    explicit IAnalyseObjectEdit(QWidget* parent = nullptr);
    ~IAnalyseObjectEdit() override;

    // Loads an object's record. Lists whose selection changes write their value back, so a record
    // whose emissivity differs from its material's table value comes back with the table value.
    void setAnalyser(const Analyser_T& analyser);
    // The edited record; fields the dialog does not show come back as setAnalyser received them.
    Analyser_T getAnalyser() const;

public slots:
    // The name is taken only when the user edited it, so passing through the field never cuts a
    // longer stored name to the characters the field holds.
    void onNameChanged();

protected:
    void finishOwnEntries() override;

private:
    std::unique_ptr<Ui::IAnalyseObjectEdit> ui;
};
