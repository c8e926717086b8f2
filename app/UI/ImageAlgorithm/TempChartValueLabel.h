#pragma once

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class TempChartValueLabel;
}

// One picture's values in the trend chart's value panel: a row each for maximum, minimum and
// average, with the colour square of its line and "name:value". Rows show only once a value is set
// for them; hiding the label hides its rows too.
class TempChartValueLabel : public QWidget {
    Q_OBJECT

public:
    explicit TempChartValueLabel(QWidget* parent = nullptr);
    ~TempChartValueLabel() override;

    // true shows the label (without rows until values are set); false hides it and its rows.
    void setLabelVisible(bool visible);
    // Line type 0 maximum, 1 minimum, 2 average: shows that row with "name:value". Other line types
    // change nothing.
    void setTempValue(int lineType, const QString& value);

    // Tests: the text and visibility of a line type's row.
    QString rowText(int lineType) const;
    bool isRowShown(int lineType) const;

private:
    std::unique_ptr<Ui::TempChartValueLabel> ui;
};
