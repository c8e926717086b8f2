#pragma once

#include "Common/ImageRecords.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QString>

#include <memory>

class MyCheckBox;
class QFlowLayout;

namespace Ui {
class ExportAnalyseData;
}

// What an analysis data export of a picture writes.
enum FUNCTIONTYPE {
    FUNCTION_HISTOGRAM = 0,
    FUNCTION_LINE_PROFILE = 1,
    FUNCTION_OBJECT_TEMPERATURES = 2,
    FUNCTION_CONTRAST = 3,
    FUNCTION_RECTANGLE_MATRIX = 4,
    FUNCTION_FULL_MATRIX = 5,
};

enum EXPORTTYPE {
    EXPORT_CSV = 0,
    EXPORT_IMAGE = 1,
};

// The frameless modal dialog in which the user chooses an export of a picture's analysis data: the
// function, the objects, the format and the folder. It only collects the choice: the caller loads
// the objects, runs exec() and reads the getters when it returned Accepted.
//
// Objects offered per function (analyser types: 1 point, 2 rectangle, 4 line), formats, and how
// many must be checked: 0 histogram: all but points, CSV or PNG, 1; 1 line profile: lines, CSV or
// PNG, 1; 2 object temperatures: all, CSV, 1; 3 contrast: all, CSV, 2; 4 rectangle matrix:
// rectangles, CSV, 1; 5 full matrix: none, CSV, 0. Confirming also needs a folder. GUI thread only.
class ExportAnalyseData : public QDialog {
    Q_OBJECT

public:
    explicit ExportAnalyseData(QWidget* parent = nullptr);
    ~ExportAnalyseData() override;

    // Keeps the objects and offers a box for each that is not a point, under function 0; leaves
    // the checked objects, the select-all box, the format and the function list as they are.
    void setAnalyseObjects(const QMap<qlonglong, Analyser_T>& objects);

    FUNCTIONTYPE getFunctionType() const { return m_functionType; }
    EXPORTTYPE getExportType() const { return m_exportType; }
    // The checked objects' ids, ascending.
    QList<qlonglong> getSelectedIds() const { return m_checkedObjects.keys(); }
    QString getExportPath() const { return m_exportPath; }

public slots:
    void onPositionChanged(QPoint delta);
    // A new function discards the checked objects and the boxes, keeps the folder and starts with
    // the CSV format.
    void onFunctionChanged();
    void onExportTypeChanged();
    void slotAnalyzeObjCheckedChange(qlonglong id, bool checked);
    void onSelectAll(bool checked);
    // Asks for a folder; a cancelled chooser keeps the previous one.
    void onSelectExportPath();
    void onConfirm();
    void onCancel();

private:
    void addObjectCheckBox(qlonglong id, const QString& name);
    void removeObjectCheckBoxes();
    bool isConfirmAllowed() const;
    void updateConfirmButton();

    std::unique_ptr<Ui::ExportAnalyseData> ui;
    QMap<qlonglong, Analyser_T> m_allObjects;
    QMap<qlonglong, Analyser_T> m_checkedObjects;
    FUNCTIONTYPE m_functionType = FUNCTION_HISTOGRAM;
    QList<MyCheckBox*> m_checkBoxes;
    EXPORTTYPE m_exportType = EXPORT_CSV;
    QString m_exportPath;
    QFlowLayout* m_objectLayout = nullptr;
};
