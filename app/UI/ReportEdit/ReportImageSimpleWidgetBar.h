#pragma once

#include <QWidget>

#include <memory>

class ReportElementImage;

namespace Ui {
class ReportImageSimpleWidgetBar;
}

// The frame of the other picture elements (picture, visible picture, histogram, profile; the logo
// in the export): the picture with its title below. Used like the infrared frame: size, setScale,
// setReportElement, updateContents, then show or grab. The element is not owned. GUI thread only.
class ReportImageSimpleWidgetBar : public QWidget {
    Q_OBJECT

public:
    explicit ReportImageSimpleWidgetBar(QWidget* parent = nullptr);
    ~ReportImageSimpleWidgetBar() override;

    void setReportElement(const ReportElementImage* element);
    void setScale(float scale);
    void updateContents();

private:
    std::unique_ptr<Ui::ReportImageSimpleWidgetBar> ui;
    const ReportElementImage* m_element = nullptr;
};
