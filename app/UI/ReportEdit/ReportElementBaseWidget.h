#pragma once

#include "ReportDocument/ReportRecords.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QWidget>

class ReportElementBase;
class ReportPageWidget;

// The common base of the widgets that show one report element on a page canvas. Its geometry is the
// element's rectangle in pixels grown by a 3-pixel frame margin. When selected it draws the frame
// with eight handles; drags on the frame band become move and resize proposals (sigElementChanged)
// that the canvas accepts (setWidgetGeometry, which writes the element) or refuses. Font setters
// write only a value that differs from the effective one, and then the element owns a copy of the
// whole setup. The element belongs to the page model, never to the widget. GUI thread only.
class ReportElementBaseWidget : public QWidget {
    Q_OBJECT

public:
    static constexpr int kFrameMargin = 3;
    // The frame band: the part of the widget outside the rectangle inset by this much.
    static constexpr int kFrameBand = 8;

    ReportElementBaseWidget(ReportElementBase* element, QWidget* parent);
    ~ReportElementBaseWidget() override;

    virtual int elementType() const;
    ReportElementBase* getReportElement() const { return m_element; }
    ReportPageWidget* getPageWidget() const { return m_pageWidget; }
    ReportFontSetup getFontSetup() const;
    QString getRelatedKeyElementId() const;
    QString getRelatedAnalyzeObject() const;
    bool isSelected() const { return m_selected; }
    // Pixels per point at the canvas's zoom (zoom 1 without canvas).
    double pixelScale() const;
    float pageZoom() const;
    // Cuts the widget loose from its element for good (the canvas does this before the element may
    // go away); nothing is read or written afterwards.
    void forgetElement();

    // The handle boxes 0..7 of a widget rectangle, in its own coordinates, clockwise from top-left.
    static QRect handleBox(const QRect& rect, int index);
    // -1 outside the frame band, 8 in the band but on no handle, else the handle index.
    static int frameHitOf(const QRect& rect, const QPoint& point);
    // The selection frame colour of the running edition.
    static QColor selectionColour();

signals:
    void sigElementContentChanged(ReportElementBaseWidget* m_pThis);
    void sigElementSelected(ReportElementBaseWidget* m_pThis);
    void sigElementChanged(ReportElementBaseWidget* pThis, QRect newRect, int type);
    void sigElementRelease(ReportElementBaseWidget* pThis);

public slots:
    virtual void setReportElement(ReportElementBase* report_element);
    void setFontSetup(ReportFontSetup font_setup);
    void setFontFamily(QString font_family);
    void setFontSize(int font_size);
    void setFontColor(QColor color);
    void setHighLightColor(QColor color);
    void setBold(bool bold);
    void setItalic(bool italic);
    void setUnderline(bool underline);
    void setStrike(bool strike);
    void setElementAlignment(int alignment);
    virtual void setRelatedKeyElementId(QString id);
    void setRelatedAnalyzeObject(QString object_id);
    virtual void setWidgetGeometry(QRect rect);
    virtual void updateWidget();
    virtual void setSelectState(bool selected);
    void setSelectState();

public:
    virtual void saveElementContents();
    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    virtual void updateSelectState();
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    // The base placement: the element's rectangle in pixels, grown by the frame margin.
    void placeOnPage();
    // The font of a setup at the canvas's zoom.
    QFont zoomedFont(const ReportFontSetup& setup) const;

private:
    // Writes setup to the element when the changed field made it differ from the effective one.
    void applyFontSetup(const ReportFontSetup& changed);
    void hover(const QPoint& position);

    ReportPageWidget* m_pageWidget;
    ReportElementBase* m_element;
    bool m_selected = false;
    bool m_pressed = false;
    int m_handleIndex = -1;
    int m_dragMode = -1;
    QPoint m_pressPosition;
};
