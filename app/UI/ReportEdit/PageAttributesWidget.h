#pragma once

#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class ReportDocumentWidget;

namespace Ui {
class PageAttributesWidget;
}

// The page settings of the current report at the top of the attribute panel: margins, header and
// footer text, the header logo with its position, page numbers. It never writes into the document:
// each change leaves as a signal connected to the current document widget's slot, and the panel
// reads everything back when the document widget says the page attributes changed. Reading back
// writes nothing: a margin outside a slider's range is shown clamped and stored only once the user
// moves that slider. GUI thread only.
class PageAttributesWidget : public QWidget {
    Q_OBJECT

public:
    explicit PageAttributesWidget(QWidget* parent = nullptr);
    ~PageAttributesWidget() override;

    // Makes widget the current document widget (null: none); the same one again does nothing.
    void setCurrentEditDocument(ReportDocumentWidget* widget);
    ReportDocumentWidget* currentEditDocument() const;
    void updateWidgetsText();

signals:
    void sigPageHorizonMarginChanged(int margin);
    void sigPageVerticalMarginChanged(int margin);
    void sigPageHeaderTextChanged(const QString& text);
    void sigPageFooterTextChanged(const QString& text);
    void sigLogoImageChanged(const QImage& image);
    void sigHeaderLogoPositionChanged(int position);
    void sigShowPageNumber(bool show);
    void sigEnableLogo(bool enable);

public slots:
    void onEnableLogo(bool checked);
    void onOpenLogoImage();
    void onDefaultLogoImage();
    void updatePageAttributes();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showLogo(const QImage& logo);
    // Texts whole where the panel's width allows, elided (with the whole text as tool tip and
    // accessible name) where it does not.
    void fitTexts();

    std::unique_ptr<Ui::PageAttributesWidget> ui;
    QPixmap m_placeholder;
    QPointer<ReportDocumentWidget> m_document;
};
