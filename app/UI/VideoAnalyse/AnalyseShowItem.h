#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QCheckBox;
class QLabel;

// One row naming an analysis object in the curve dialog: an optional check box, a colour swatch
// and the name (plain text), 20 pixels high. Used as a legend row (with check box) and as a line
// of the value read-out (without). GUI thread only.
class AnalyseShowItem : public QWidget {
    Q_OBJECT

public:
    explicit AnalyseShowItem(bool hasCheckBox, QWidget* parent = nullptr);

    void setName(const QString& name);
    QString getName() const;
    void setColor(const QColor& colour);
    QColor getColor() const;
    // Rows without check box read as unchecked and ignore setChecked.
    void setChecked(bool checked);
    bool isChecked() const;
    bool hasCheckBox() const { return m_checkBox != nullptr; }

signals:
    void sglCheckBoxClicked();

private:
    QCheckBox* m_checkBox = nullptr;
    QLabel* m_swatch;
    QLabel* m_name;
};
