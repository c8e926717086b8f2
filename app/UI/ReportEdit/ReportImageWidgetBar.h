#pragma once

#include <QWidget>

#include <memory>

class ReportElementImage;

namespace Ui {
class ReportImageWidgetBar;
}

// The frame of an infrared picture element: the capture time above the picture, the colour scale
// (unit, top and bottom temperature of the mapping, palette strip) at its right, the file name and
// the camera's name below. The caller sizes the frame, calls setScale and setReportElement, then
// updateContents, and only then shows or grabs it: everything is read from the element and the
// settings at the fill, nothing from the screen, so a hidden frame draws what a shown one does.
// The element is not owned and must outlive the frame or be replaced first. GUI thread only.
class ReportImageWidgetBar : public QWidget {
    Q_OBJECT

public:
    explicit ReportImageWidgetBar(QWidget* parent = nullptr);
    ~ReportImageWidgetBar() override;

    void setReportElement(const ReportElementImage* element);
    // Text size and text rows for a zoom factor (the page zoom on screen, 1 in the export).
    void setScale(float scale);
    // Fills and lays the frame out for its present size.
    void updateContents();

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    // Both refill; the unit and the precision are read from the settings at every fill.
    void onChangeTempUnit(int tempUnit);
    void onChangePreciousUnit(int precisionUnit);

signals:
    // A left double click on the picture of an element whose file exists.
    void sigIrImageDoubleClicked();

private:
    void layoutFrame(QSize picture);
    void showPalette();

    std::unique_ptr<Ui::ReportImageWidgetBar> ui;
    const ReportElementImage* m_element = nullptr;
};
