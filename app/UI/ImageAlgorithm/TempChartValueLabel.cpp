/*
 * Shows one picture's highest, lowest and average value as text rows. The line type picks the row
 * in setTempValue, rowText and isRowShown, so their switches must keep the same mapping. Setting a
 * value also shows its row.
 */
#include "UI/ImageAlgorithm/TempChartValueLabel.h"

#include "Common/TranslateKey.h"

#include "ui_TempChartValueLabel.h"

TempChartValueLabel::TempChartValueLabel(QWidget* parent) : QWidget(parent), ui(new Ui::TempChartValueLabel)
{
    ui->setupUi(this);
    ui->lbColorMaxT->setAccessibleName(translateKey("IMAGE_ANALYSE_SHOW_HIGH"));
    ui->lbColorMinT->setAccessibleName(translateKey("IMAGE_ANALYSE_SHOW_LOW"));
    ui->lbColorAvgT->setAccessibleName(translateKey("IMAGE_ANALYSE_SHOW_AVERAGE"));
}

// Defined here because unique_ptr needs the complete Ui type to delete it, and the header only
// declares that type.
TempChartValueLabel::~TempChartValueLabel() = default;

void TempChartValueLabel::setLabelVisible(bool visible)
{
    if (visible) {
        show();
        return;
    }
    hide();
    // Without this the next show() would bring back rows with the previous values. The texts
    // themselves stay.
    ui->maxTWidget->hide();
    ui->minTWidget->hide();
    ui->avgTWidget->hide();
}

void TempChartValueLabel::setTempValue(int lineType, const QString& value)
{
    const QString text = QStringLiteral("%1:%2");
    switch (lineType) {
    case 0:
        ui->maxTWidget->show();
        // The two-argument arg fills both places in one pass, so a percent sign in the name cannot
        // catch the value.
        ui->lbMaxT->setText(text.arg(translateKey("IMAGE_ANALYSE_SHOW_HIGH"), value));
        break;
    case 1:
        ui->minTWidget->show();
        ui->lbMinT->setText(text.arg(translateKey("IMAGE_ANALYSE_SHOW_LOW"), value));
        break;
    case 2:
        ui->avgTWidget->show();
        ui->lbAvgT->setText(text.arg(translateKey("IMAGE_ANALYSE_SHOW_AVERAGE"), value));
        break;
    default:
        break;
    }
}

QString TempChartValueLabel::rowText(int lineType) const
{
    switch (lineType) {
    case 0:
        return ui->lbMaxT->text();
    case 1:
        return ui->lbMinT->text();
    case 2:
        return ui->lbAvgT->text();
    default:
        return QString();
    }
}

bool TempChartValueLabel::isRowShown(int lineType) const
{
    switch (lineType) {
    case 0:
        // isHidden gives the row's own state; isVisible would also be false while a parent is
        // hidden.
        return !ui->maxTWidget->isHidden();
    case 1:
        return !ui->minTWidget->isHidden();
    case 2:
        return !ui->avgTWidget->isHidden();
    default:
        return false;
    }
}
