#pragma once

#include "UI/ReportEdit/ReportPageTextField.h"

#include <memory>

namespace Ui {
class ReportFooterWidget;
}

// The page's footer field, placed by the page canvas in the footer band of every page.
class ReportFooterWidget : public ReportPageTextField {
    Q_OBJECT

public:
    explicit ReportFooterWidget(QWidget* parent = nullptr);
    ~ReportFooterWidget() override;

private:
    std::unique_ptr<Ui::ReportFooterWidget> ui;
};
