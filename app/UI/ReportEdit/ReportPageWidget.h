#pragma once

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

class ElementPlaceHolderWidget;
class OrvelReportPageTemplate;
class QLabel;
class ReportElementArrowWidget;
class ReportElementBase;
class ReportElementBaseWidget;
class ReportElementImageWidget;
class ReportFooterWidget;
class ReportHeaderWidget;
class ReportPage;

// The on-screen canvas of one report page: an A4 sheet at the zoom with its margin marks, the
// header and footer fields, the logo and the page number in the margins, and one element widget per
// element of its page. Elements are inserted with the mouse (a placeholder that shows collisions, or
// a drawn arrow), selected, moved and resized inside the content rectangle without meeting each
// other; every change is reported with sigPageContentsChanged. Relayout is queued: refreshPageContents
// only emits, onRefreshPageContents lays out from the event loop. The page is not owned.
//
// The parent is the report's document widget, which takes the texts typed into the header and footer
// fields (getHeaderField, getFooterField). The texts shown are the document's header and footer. GUI
// thread only.
class ReportPageWidget : public QWidget {
    Q_OBJECT

public:
    enum State { Idle = 0, Inserting = 1, Selected = 2 };
    // Why an insertion placed nothing, as sigPlacementRefused reports it.
    enum PlacementRefusal { NotRefused = 0, RefusedOverlap = 1, RefusedOutsideMargins = 2, RefusedArrowLimit = 3 };
    static constexpr int kMaxArrows = 10;

    explicit ReportPageWidget(QWidget* parent = nullptr);
    ~ReportPageWidget() override;

    // A null page cuts every element widget loose at once (they never touch their elements again).
    void setReportPage(ReportPage* page);
    ReportPage* getReportPage() const { return m_page; }
    float getPageSizeScale() const { return m_zoom; }
    void setPageSizeScale(float scale);
    ReportElementBaseWidget* getCurrentElementWidget() const { return m_currentWidget; }
    QList<ReportElementBaseWidget*> getElementWidgets() const { return m_elementWidgets; }
    QList<ReportElementImageWidget*> getImageElementWidgets(int type = -1) const;
    // The rectangle elements must lie in, in pixels (both corners inside).
    QRect getContentRect() const;
    // The margin box in pixels (corners as computed, both inside).
    QRect getMarginBox() const;
    int getState() const { return m_state; }
    // The element type being inserted; 0 when none.
    int insertingElementType() const { return m_insertType; }
    bool isPlacementBlocked() const { return m_placementBlocked; }
    ElementPlaceHolderWidget* getPlaceholder() const { return m_placeholder; }
    ReportHeaderWidget* getHeaderField() const { return m_header; }
    ReportFooterWidget* getFooterField() const { return m_footer; }
    QLabel* getPageNumberLabel() const { return m_pageNumberLabel; }
    QLabel* getLogoLabel() const { return m_logoLabel; }

    // The page for printing: no margin marks, selection, placeholder pictures or empty header and
    // footer fields.
    QImage renderPageImage();
    // The page for the thumbnail: as on screen without the selection frame.
    QPixmap grabThumbnail();
    // A new template of the page with a grab as its thumbnail (the caller owns it); null without page.
    OrvelReportPageTemplate* createPageTemplate();

signals:
    void sigAddReportElement(ReportElementBaseWidget* widget);
    void sigStopAddReportElement();
    void sigCurrentElementWidgetChanged(ReportElementBaseWidget* widget);
    void sigPageSizeScaleChanged(float scale);
    void sigPageContentsChanged();
    void sigPageContentsRefreshed();
    void sigIrImageLoadError();
    void sigRefreshPageContents();
    void sigIrImageDoubleClicked(ReportElementImageWidget* widget);
    // A click in insert mode placed nothing (refusal: a PlacementRefusal), or an arrow could not be
    // started; insert mode stays as the rules leave it, the owner tells the user why.
    void sigPlacementRefused(int refusal);

public slots:
    void startAddReportElement(int report_element_type);
    void cancelAddReportElement();
    void deleteSelectedElement();
    void onElementSelected(ReportElementBaseWidget* element_widget);
    void onElementContentChanged(ReportElementBaseWidget* element_widget);
    void onChangeElementGeometry(ReportElementBaseWidget* element_widget, QRect new_geometry, int type);
    void onChangeElementGeometryFinished(ReportElementBaseWidget* element_widget);
    void resetPageState();
    void refreshPageContents();
    void updatePageNumber();
    void updateLogoImage();
    void updateReportElements();
    void onIrImageLoaded(ReportElementImageWidget* pThis, QString path);
    void onIrImageLoadError(ReportElementImageWidget* pThis, QString path);
    void onRefreshPageContents();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    double pixelScale() const;
    void fixCanvasSize();
    int horizonMargin() const;
    int verticalMargin() const;
    QString headerText() const;
    QString footerText() const;

    ReportElementBaseWidget* createElementWidget(ReportElementBase* element);
    void clearElementWidgets();
    QList<ReportElementArrowWidget*> arrowWidgets() const;
    // The first element widget other than an arrow whose geometry holds the point.
    ReportElementBaseWidget* elementWidgetAt(const QPoint& point) const;
    void raiseBelowArrows(QWidget* widget);
    void clearSelection();
    void forwardMouseEvent(QMouseEvent* event, QWidget* target);
    void setElementWidgetsEnabled(bool enabled);
    // False lets mouse events pass through every element widget and the header and footer fields.
    void setElementWidgetsTakeMouse(bool take);

    // Insert mode and placement.
    void cancelInsertion();
    void centrePlaceholderOn(const QPoint& point);
    void checkPlacement();
    void placeElement();
    void startArrowPlacement();
    void cancelArrowPlacement();
    QPoint clampIntoContent(const QPoint& point) const;
    void dragArrowTo(const QPoint& point);
    void finishArrow(const QPoint& point);
    // Geometry checks.
    bool isGeometryAllowed(ReportElementBaseWidget* widget, const QRect& geometry, int type) const;

    float m_zoom = 1.0f;
    int m_state = Idle;
    int m_insertType = 0;
    bool m_placementBlocked = false;
    // What blocks the placeholder where it is now.
    int m_placementRefusal = NotRefused;
    bool m_rendering = false;
    QPoint m_arrowStart{-1, -1};
    QPoint m_arrowEnd{-1, -1};
    bool m_arrowDragging = false;
    ReportElementArrowWidget* m_arrowPreview = nullptr;
    ReportPage* m_page = nullptr;
    QList<ReportElementBaseWidget*> m_elementWidgets;
    ReportHeaderWidget* m_header = nullptr;
    ReportFooterWidget* m_footer = nullptr;
    QLabel* m_pageNumberLabel = nullptr;
    QLabel* m_logoLabel = nullptr;
    ReportElementBaseWidget* m_currentWidget = nullptr;
    QWidget* m_documentWidget = nullptr;
    ElementPlaceHolderWidget* m_placeholder = nullptr;
};
