#pragma once

#include <QString>
#include <QWidget>

class QCheckBox;

// The check box that stands for one analysis object in the export and batch editing dialogs: a
// 50-pixel box with the object's name (longer names are cut), centred in a widget that paints its
// style-sheet background. A click reports the object's id and the new state. GUI thread only.
class MyCheckBox : public QWidget {
    Q_OBJECT

public:
    // The width the object lists give every box.
    static constexpr int kListWidth = 50;

    MyCheckBox(qlonglong id, const QString& text, QWidget* parent = nullptr);

    // Without sigAnalyzeObjCheckedChange.
    void setChecked(bool checked);
    bool isChecked() const;
    qlonglong id() const { return m_id; }
    QCheckBox* checkBox() const { return m_checkBox; }

signals:
    void sigAnalyzeObjCheckedChange(qlonglong id, bool checked);

private:
    qlonglong m_id;
    QCheckBox* m_checkBox;
};
