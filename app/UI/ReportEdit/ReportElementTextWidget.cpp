/*
 * Shows a text element in an editable box and writes the typed text back to it. Drawing runs from
 * element to box in updateWidget, saving runs from box to element in saveElementContents. The
 * event filter on the box links editing to the page: gaining focus reports the selection, losing
 * it saves and then reports the change. A redraw replaces the box's text with the element's, so
 * typing not yet saved is lost.
 */
#include "UI/ReportEdit/ReportElementTextWidget.h"

#include "ui_ReportElementTextWidget.h"

#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "ReportDocument/ReportElementText.h"

#include <QEvent>
#include <QTextCursor>

ReportElementTextWidget::ReportElementTextWidget(ReportElementText* element, QWidget* parent)
    : ReportElementBaseWidget(element, parent), ui(std::make_unique<Ui::ReportElementTextWidget>())
{
    ui->setupUi(this);
    // Has to follow setupUi, which creates the box, and precede updatePlaceholderText, which
    // overwrites the form's text.
    m_formPlaceholder = ui->textEdit->placeholderText();
    ui->textEdit->installEventFilter(this);
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this,
            &ReportElementTextWidget::updatePlaceholderText);
}

ReportElementTextWidget::~ReportElementTextWidget() = default;

ReportElementText* ReportElementTextWidget::getElement() const
{
    // The cast is unchecked: the base must hold a ReportElementText or null.
    return static_cast<ReportElementText*>(getReportElement());
}

void ReportElementTextWidget::setElement(ReportElementText* element)
{
    if (element != getElement())
        setReportElement(element);
}

void ReportElementTextWidget::saveElementContents()
{
    if (getElement() != nullptr)
        getElement()->setText(ui->textEdit->toPlainText());
}

void ReportElementTextWidget::updatePlaceholderText()
{
    switch (elementType()) {
    case ReportElementType::SmartAnalyze:
        ui->textEdit->setPlaceholderText(translateKey("REPORT_PLACEHOLDER_SMART_ANALYZE"));
        break;
    case ReportElementType::Text:
        ui->textEdit->setPlaceholderText(translateKey("REPORT_PLACEHOLDER_TEXT_ELEMENT"));
        break;
    default:
        ui->textEdit->setPlaceholderText(m_formPlaceholder);
        break;
    }
}

void ReportElementTextWidget::updateWidget()
{
    placeOnPage();
    const ReportElementText* element = getElement();
    if (element == nullptr) {
        ui->textEdit->clear();
        return;
    }
    updatePlaceholderText();
    const ReportFontSetup setup = element->getFontSetup();
    QTextEdit* box = ui->textEdit;
    // Font and colours come before the text: with nothing selected they set only the format for
    // text inserted afterwards, which setPlainText then uses.
    box->setFont(zoomedFont(setup));
    box->setTextColor(setup.fontColor);
    box->setTextBackgroundColor(setup.highlightColor);
    box->setPlainText(element->getText());
    // The alignment covers every paragraph: applied to the whole text, then the selection dropped.
    QTextCursor cursor = box->textCursor();
    cursor.select(QTextCursor::Document);
    box->setTextCursor(cursor);
    switch (setup.alignment) {
    case ReportElementAlignment::Left:
        box->setAlignment(Qt::AlignLeft);
        break;
    case ReportElementAlignment::Centred:
        box->setAlignment(Qt::AlignHCenter);
        break;
    case ReportElementAlignment::Right:
        box->setAlignment(Qt::AlignRight);
        break;
    default:
        break;
    }
    // The cursor is a copy, so it must be set again to take effect. Clearing keeps its position,
    // which leaves the caret at the end of the text.
    cursor.clearSelection();
    box->setTextCursor(cursor);
}

bool ReportElementTextWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->textEdit) {
        if (event->type() == QEvent::FocusIn) {
            emit sigElementSelected(this);
        } else if (event->type() == QEvent::FocusOut) {
            // Saved before the signal, so receivers find the new text in the element.
            saveElementContents();
            emit sigElementContentChanged(this);
        }
    }
    return ReportElementBaseWidget::eventFilter(watched, event);
}

void ReportElementTextWidget::focusInEvent(QFocusEvent* event)
{
    ReportElementBaseWidget::focusInEvent(event);
}

void ReportElementTextWidget::focusOutEvent(QFocusEvent* event)
{
    ReportElementBaseWidget::focusOutEvent(event);
}
