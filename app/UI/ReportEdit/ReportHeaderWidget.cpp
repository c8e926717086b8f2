/*
 * Creates the header field's form and then hands its line edit, which exists only after setupUi,
 * to ReportPageTextField.
 */
#include "UI/ReportEdit/ReportHeaderWidget.h"

#include "ui_ReportHeaderWidget.h"

ReportHeaderWidget::ReportHeaderWidget(QWidget* parent)
    : ReportPageTextField(parent), ui(std::make_unique<Ui::ReportHeaderWidget>())
{
    ui->setupUi(this);
    bindField(ui->lineEditPageHeader, "REPORT_PAGE_HEADER_ADD");
}

ReportHeaderWidget::~ReportHeaderWidget() = default;
