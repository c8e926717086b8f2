#pragma once

#include "UI/ReportEdit/ReportDocumentWidget.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class DiagramAttributesWidget;
class ImageAttributesWidget;
class ReportElementBaseWidget;
class TableAttributesWidget;
class TextAttributesWidget;

namespace Ui {
class ReportAttributesWidget;
}

// The attribute panel at the right of the report editor: one titled, scrolling column holding the
// page settings of the current report and, under them, the panel of the selected element (each
// element panel made when an element first needs it). It is
// told the current document, page and element widget, keeps them (not owned; a widget that goes
// away counts as none) and rebinds its panels whenever one changes. Its hide button asks the page
// to fold it away. GUI thread only.
class ReportAttributesWidget : public QWidget {
    Q_OBJECT

public:
    explicit ReportAttributesWidget(QWidget* parent = nullptr);
    ~ReportAttributesWidget() override;

    ReportDocumentWidget* currentEditDocument() const;
    ReportPageCanvas* currentEditPage() const;
    ReportElementBaseWidget* currentReportElement() const;
    // How many times the panels were bound again (tests tell a repeated announcement from a rebind).
    int refreshCount() const { return m_refreshCount; }

signals:
    void sigWidgetHide();

public slots:
    // A document widget without a report counts as none.
    void setCurrentEditDocument(ReportDocumentWidget* widget);
    void setCurrentEditPage(ReportPageCanvas* page);
    // Takes the document widgets' signal as it comes; anything but an element widget counts as none.
    void setCurrentReportElement(QWidget* widget);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void onLanguageChanged();
    void updateAttributeWidgets();
    // The element panel, made below the page settings the first time an element needs it.
    template <typename Panel> Panel* elementPanel(Panel*& panel, const char* objectName);

    std::unique_ptr<Ui::ReportAttributesWidget> ui;
    QPointer<ReportDocumentWidget> m_document;
    QPointer<ReportPageCanvas> m_page;
    QPointer<ReportElementBaseWidget> m_element;
    int m_refreshCount = 0;
    TableAttributesWidget* m_tablePanel = nullptr;
    ImageAttributesWidget* m_imagePanel = nullptr;
    TextAttributesWidget* m_textPanel = nullptr;
    DiagramAttributesWidget* m_diagramPanel = nullptr;
};
