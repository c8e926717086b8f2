/*
 * Creates the footer field's form and then hands its line edit, which exists only after setupUi,
 * to ReportPageTextField.
 */
#include "UI/ReportEdit/ReportFooterWidget.h"

#include "ui_ReportFooterWidget.h"

ReportFooterWidget::ReportFooterWidget(QWidget* parent)
    : ReportPageTextField(parent), ui(std::make_unique<Ui::ReportFooterWidget>())
{
    ui->setupUi(this);
    bindField(ui->lineEditPageFooter, "REPORT_PAGE_FOOTER_ADD");
}

ReportFooterWidget::~ReportFooterWidget() = default;
