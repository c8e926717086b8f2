#pragma once

#include "Common/ImageRecords.h"
#include "UI/ImageAnalyse/AnalyserParameterDialog.h"

#include <QList>
#include <QMap>

#include <memory>

class MyCheckBox;
class QFlowLayout;

namespace Ui {
class IAnalyseObjectBatchEdit;
}

// The modal, frameless dialog that gives several analysis objects of one picture the same
// parameters: the user checks objects and sets the label position, emissivity, distance,
// humidity, reflected temperature and alarm, with the rows and rules of the single-object editor.
// It edits one common record, reports which objects were checked and which fields the user set,
// and applies nothing. GUI thread only.
class IAnalyseObjectBatchEdit : public AnalyserParameterDialog {
    Q_OBJECT

public:
    explicit IAnalyseObjectBatchEdit(QWidget* parent = nullptr);
    ~IAnalyseObjectBatchEdit() override;

    // Takes the picture's objects and shows one box for each, unchecked, in ascending id order.
    void setAnalyseObjects(const QMap<qlonglong, Analyser_T>& objects);
    // Shows the picture's measurement parameters (the emissivity with its type, distance,
    // humidity, reflected temperature of pictureParameters) in place of the defaults, as what an
    // object that follows the picture measures with. Nothing counts as set by the user.
    void setPictureParameters(const Analyser_T& pictureParameters);
    // The checked objects' ids in ascending order, whatever the order of the clicks.
    QList<qlonglong> getSelectedIds() const;
    // The common record: the defaults (label position top, emissivity 0.98 chosen as a value, the
    // rest 0, or the picture's parameters when given) with what the user set.
    Analyser_T getAnalyser() const;
    // The fields of the common record that the user set; only these are to be applied
    // (withChangedFields), so an object keeps every value nobody touched.
    AnalyserFields getChangedFields() const;

public slots:
    void slotAnalyzeObjCheckedChange(qlonglong id, bool checked);
    void onSelectAll(bool checked);

private:
    void showDefaults();
    // The select-all mark and the confirm button after the checked objects changed.
    void updateSelectionState();

    std::unique_ptr<Ui::IAnalyseObjectBatchEdit> ui;
    QFlowLayout* m_objectLayout = nullptr;
    QMap<qlonglong, Analyser_T> m_objects;
    QMap<qlonglong, Analyser_T> m_checkedObjects;
    QList<MyCheckBox*> m_boxes;
};
