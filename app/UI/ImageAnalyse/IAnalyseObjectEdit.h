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

    // Loads an object's record and shows it with the measurement parameters it measures with
    // (measuredWith: the record with the picture's values where it leaves them 0; the record
    // itself when not given).
    void setAnalyser(const Analyser_T& analyser);
    void setAnalyser(const Analyser_T& analyser, const Analyser_T& measuredWith);
    // The edited record. Only what the user changed differs from what setAnalyser received: a
    // parameter left as shown keeps the record's value (0 stays 0, the picture's), and fields the
    // dialog does not show come back unchanged.
    Analyser_T getAnalyser() const;

public slots:
    // The name is taken only when the user edited it, so passing through the field never cuts a
    // longer stored name to the characters the field holds.
    void onNameChanged();

protected:
    void finishOwnEntries() override;

private:
    std::unique_ptr<Ui::IAnalyseObjectEdit> ui;
    // The record as received and as the rows showed it first.
    Analyser_T m_received;
    Analyser_T m_shown;
};
