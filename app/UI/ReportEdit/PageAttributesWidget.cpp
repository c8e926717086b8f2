/*
 * Connects the page settings form with the current document widget in both directions. User input
 * leaves through the panel's own signals, which setCurrentEditDocument ties to the document
 * widget's slots. The way back is updatePageAttributes, which reads the values and fills the
 * controls without sending them out again. Texts are set separately by updateWidgetsText, and
 * fitTexts distributes the row width among labels, sliders and buttons whenever the language or
 * the panel's width changes. Without a document the content is blanked and disabled.
 */
#include "UI/ReportEdit/PageAttributesWidget.h"

#include "Common/ConfigInfo.h"
#include "Common/PictureModel/VisiblePicture.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "Common/UserFiles/UserFileRoom.h"
#include "ReportDocument/ReportBuilder.h"
#include "UI/Common/DisplayHelpers.h"
#include "UI/Common/FileDialogs.h"
#include "UI/Common/RoomWait.h"
#include "UI/ReportEdit/ReportDocumentWidget.h"
#include "UI/ReportEdit/ReportPageTextField.h"

#include "ui_PageAttributesWidget.h"

#include "calorix/common/RegularFile.h"

#include <QDebug>
#include <QLabel>
#include <QLayout>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <memory>

namespace pageattributes {

// The form's widths: the margin labels, the sliders, the logo buttons and the position buttons.
constexpr int kLabelWidth = 60;
constexpr int kSliderWidth = 150;
constexpr int kLogoButtonWidth = 90;
constexpr int kPositionWidth = 60;
// A slider shorter than this is hard to set; its label gets the rest of the row.
constexpr int kSliderMinimumWidth = 80;
// This gap and the next are subtracted by hand in fitTexts and not read from the layouts, so a
// changed spacing in the form has to be repeated here.
constexpr int kSliderSpacing = 6;
constexpr int kLogoButtonsSpacing = 10;
// Before the panel is laid out it counts as this wide.
constexpr int kNarrowestPanel = 200;

} // namespace pageattributes

PageAttributesWidget::PageAttributesWidget(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::PageAttributesWidget>())
{
    ui->setupUi(this);
    // Loaded before updatePageAttributes runs below, because that call already shows the
    // placeholder while there is no document.
    m_placeholder = QPixmap(ConfigInfo::getVersionType() == 8 ? QStringLiteral(":/image_Tavrik/report/preview_n.png")
                                                              : QStringLiteral(":/image/report/preview_n.png"));
    // Setting a range can move the value, for example from 0 up to 45. The signals are connected
    // further down, so this move is not announced as a user's change.
    ui->slider_horizon_margin->setRange(45, 120);
    ui->slider_vertical_margin->setRange(60, 120);
    // Without tracking, a drag reports its value once, on release, and the document is not changed
    // for each position in between.
    ui->slider_horizon_margin->setTracking(false);
    ui->slider_vertical_margin->setTracking(false);

    // The button's checked state goes straight into setHidden: checked folds the content away,
    // unchecked brings it back.
    connect(ui->btnFold, &QPushButton::clicked, ui->widget_content, &QWidget::setHidden);
    connect(ui->slider_horizon_margin, &QSlider::valueChanged, this,
            &PageAttributesWidget::sigPageHorizonMarginChanged);
    connect(ui->slider_vertical_margin, &QSlider::valueChanged, this,
            &PageAttributesWidget::sigPageVerticalMarginChanged);
    // editingFinished comes on Return or when the field loses the focus, so a typed text leaves as
    // one change and not letter by letter.
    connect(ui->lineEdit_page_header, &QLineEdit::editingFinished, this,
            [this] { emit sigPageHeaderTextChanged(ui->lineEdit_page_header->text()); });
    connect(ui->lineEdit_page_footer, &QLineEdit::editingFinished, this,
            [this] { emit sigPageFooterTextChanged(ui->lineEdit_page_footer->text()); });
    // These numbers are what the document stores for the logo position; updatePageAttributes maps
    // them back to the buttons and has to use the same ones.
    const std::pair<QRadioButton*, int> positions[] = {{ui->btn_left, 0}, {ui->btn_center, 1}, {ui->btn_right, 2}};
    for (const auto& [button, position] : positions) {
        // The two names are captured by initialisers because they are structured bindings, which a
        // lambda cannot capture directly before C++20.
        connect(button, &QRadioButton::clicked, this, [this, button = button, position = position] {
            if (button->isChecked())
                emit sigHeaderLogoPositionChanged(position);
        });
    }
    // The check boxes and position buttons use clicked and not toggled: setChecked does not emit
    // clicked, so showing a document's values sends nothing back.
    connect(ui->checkBox_page_number, &QCheckBox::clicked, this, &PageAttributesWidget::sigShowPageNumber);
    connect(ui->checkBox_enable_logo, &QCheckBox::clicked, this, &PageAttributesWidget::onEnableLogo);
    connect(ui->btn_open_logo, &QPushButton::clicked, this, &PageAttributesWidget::onOpenLogoImage);
    connect(ui->btn_default_logo, &QPushButton::clicked, this, &PageAttributesWidget::onDefaultLogoImage);
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &PageAttributesWidget::updateWidgetsText);
    // Texts come first, then the state. With no document set yet, the second call leaves the form
    // blank and disabled until setCurrentEditDocument gets a widget.
    updateWidgetsText();
    updatePageAttributes();
}

// Defined here because the unique_ptr needs the complete Ui class to delete it, and the header
// only declares that class.
PageAttributesWidget::~PageAttributesWidget() = default;

// Runs at construction and on each language change. The accessible names are copied from labels,
// so a label has to get its new text before its copy is taken. The texts that depend on the
// available width are left to fitTexts at the end.
void PageAttributesWidget::updateWidgetsText()
{
    ui->label_title->setText(translateKey("REPORT_ATTRIBUTES_PAGE_PARAMS"));
    // The fold button shows a picture only: it goes by the bar's title.
    ui->btnFold->setAccessibleName(ui->label_title->text());
    ui->label_page_margin->setText(translateKey("REPORT_ATTRIBUTES_PAGE_MARGIN"));
    ui->label_page_header->setText(translateKey("REPORT_ATTRIBUTES_ADD_PAGE_HEADER"));
    ui->label_page_footer->setText(translateKey("REPORT_ATTRIBUTES_ADD_PAGE_FOOTER"));
    ui->lineEdit_page_header->setAccessibleName(ui->label_page_header->text());
    ui->lineEdit_page_footer->setAccessibleName(ui->label_page_footer->text());
    announceLengthLimit(ui->lineEdit_page_header);
    announceLengthLimit(ui->lineEdit_page_footer);
    ui->slider_horizon_margin->setAccessibleName(translateKey("REPORT_ATTRIBUTES_HORIZEN_MARGIN"));
    ui->slider_vertical_margin->setAccessibleName(translateKey("REPORT_ATTRIBUTES_VERTICAL_MARGIN"));
    fitTexts();
}

// Starts from the untranslated keys each time and not from the texts on show, so a text that was
// elided in a narrow panel can come back whole in a wider one.
void PageAttributesWidget::fitTexts()
{
    using namespace pageattributes;
    // The rows are as wide as the panel less the content's side margins.
    const QMargins margins = ui->widget_content->layout()->contentsMargins();
    // With a panel of 200 and side margins of 10 each, the row is 180. A margin label may then
    // take 180 - 6 - 80 = 94, which keeps the slider at its least width.
    const int row = std::max(width(), kNarrowestPanel) - margins.left() - margins.right();

    // The margin labels share one width so that the two sliders line up; the sliders take the rest.
    const int labelRoom = row - kSliderSpacing - kSliderMinimumWidth;
    // The returned widths are kept because the wider of the two labels decides the width of both.
    const int horizon =
        fitText(ui->label_horizon_margin, translateKey("REPORT_ATTRIBUTES_HORIZEN_MARGIN"), kLabelWidth, labelRoom);
    const int vertical =
        fitText(ui->label_vertical_margin, translateKey("REPORT_ATTRIBUTES_VERTICAL_MARGIN"), kLabelWidth, labelRoom);
    for (QLabel* label : {ui->label_horizon_margin, ui->label_vertical_margin}) {
        // If the labels need 70 and 90, both get 90. The maximum is raised first, as the narrower
        // label may have been capped below the shared width.
        label->setMaximumWidth(std::max(label->maximumWidth(), std::max(horizon, vertical)));
        label->setMinimumWidth(std::max(horizon, vertical));
    }
    // Between these bounds the slider gives way to a long label and stops growing in a wide panel.
    for (QSlider* slider : {ui->slider_horizon_margin, ui->slider_vertical_margin}) {
        slider->setMinimumWidth(kSliderMinimumWidth);
        slider->setMaximumWidth(kSliderWidth);
    }

    fitText(ui->label_logo_pos, translateKey("REPORT_ATTRIBUTES_LOGO_POSITION"), 0, row);
    fitText(ui->checkBox_enable_logo, translateKey("SETTING_PAGE_REPORT_DEFAULT_LOGO"), 0, row);
    fitText(ui->checkBox_page_number, translateKey("REPORT_ATTRIBUTES_ADD_PAGE_NUMBER"), 0, row);
    // Beside the logo preview and its gap.
    const int buttonRoom = row - ui->label_logo_image->width() - kLogoButtonsSpacing;
    fitText(ui->btn_open_logo, translateKey("REPORT_ATTRIBUTES_INSERT_LOGO"), kLogoButtonWidth, buttonRoom);
    // An edition without a default logo offers to clear the logo instead.
    const bool hasDefaultLogo = !ReportBuilder::defaultLogoResource(ConfigInfo::getVersionType()).isEmpty();
    fitText(ui->btn_default_logo,
            translateKey(hasDefaultLogo ? "REPORT_ATTRIBUTES_LOGO_DEFAULT" : "REPORT_ATTRIBUTES_LOGO_DUMMY"),
            kLogoButtonWidth, buttonRoom);
    // The three positions share the row: each as wide as its word where the three fit (a long word
    // beside two short ones), a third each otherwise.
    const std::pair<QRadioButton*, const char*> positions[] = {{ui->btn_left, "REPORT_ATTRIBUTES_ALIGNMENT_LEFT"},
                                                               {ui->btn_center, "REPORT_ATTRIBUTES_ALIGNMENT_CENTRE"},
                                                               {ui->btn_right, "REPORT_ATTRIBUTES_ALIGNMENT_RIGHT"}};
    // The first pass offers each button the whole row just to learn what it needs. In a row of
    // 180, widths of 60, 60 and 90 add up to 210, so the second pass limits each to 180 / 3 = 60.
    // The division rounds down, so three such shares cannot exceed the row.
    int needed = 0;
    for (const auto& [button, key] : positions)
        needed += fitText(button, translateKey(key), kPositionWidth, row);
    if (needed > row) {
        for (const auto& [button, key] : positions)
            fitText(button, translateKey(key), kPositionWidth, row / 3);
    }
}

// Only a change of width leads to a new fit; a change of height leaves the room in the rows as it
// was.
void PageAttributesWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A scroll bar beside the panel, or a narrower panel, leaves the rows less room.
    if (event->size().width() != event->oldSize().width())
        fitTexts();
}

// Moves the panel to another document widget: cut the old connections, show the new values, then
// connect. The early return for the same widget also keeps the connections single; a second set
// would call each slot twice per change.
void PageAttributesWidget::setCurrentEditDocument(ReportDocumentWidget* widget)
{
    if (widget == m_document)
        return;
    // The pointer is a QPointer and turns null when the old document widget is destroyed. Qt has
    // then removed the connections itself.
    if (m_document) {
        // Cuts both directions, but only between these two objects; the panel's connections to its
        // own controls and to the translator stay.
        disconnect(this, nullptr, m_document, nullptr);
        disconnect(m_document, nullptr, this, nullptr);
    }
    // Has to be set before the call below, which reads its values from m_document.
    m_document = widget;
    updatePageAttributes();
    if (!widget)
        return;
    connect(this, &PageAttributesWidget::sigPageHorizonMarginChanged, widget,
            &ReportDocumentWidget::setPageHorizonMargin);
    connect(this, &PageAttributesWidget::sigPageVerticalMarginChanged, widget,
            &ReportDocumentWidget::setPageVerticalMargin);
    connect(this, &PageAttributesWidget::sigPageHeaderTextChanged, widget, &ReportDocumentWidget::setPageHeaderText);
    connect(this, &PageAttributesWidget::sigPageFooterTextChanged, widget, &ReportDocumentWidget::setPageFooterText);
    connect(this, &PageAttributesWidget::sigLogoImageChanged, widget, &ReportDocumentWidget::setLogoImage);
    connect(this, &PageAttributesWidget::sigHeaderLogoPositionChanged, widget,
            &ReportDocumentWidget::setHeaderLogoPosition);
    connect(this, &PageAttributesWidget::sigShowPageNumber, widget, &ReportDocumentWidget::setShowPageNumber);
    connect(this, &PageAttributesWidget::sigEnableLogo, widget, &ReportDocumentWidget::setEnableLogo);
    // The way back: when the document widget reports changed attributes, for whatever reason, the
    // panel reads them all again. The signal blockers in updatePageAttributes keep this from
    // becoming a loop.
    connect(widget, &ReportDocumentWidget::sigPageAttributesChanged, this, &PageAttributesWidget::updatePageAttributes);
    // Undoes the disabling that updatePageAttributes does when there is no document.
    ui->widget_content->setEnabled(true);
}

// Fills the controls from the current document, or blanks them without one. The blockers last
// until the method returns and also cover the early return. They matter for clamped values too: a
// stored margin of 30 moves the slider to 45, and that 45 must not reach the document.
void PageAttributesWidget::updatePageAttributes()
{
    // Showing values never sends them back.
    const QSignalBlocker horizon(ui->slider_horizon_margin);
    const QSignalBlocker vertical(ui->slider_vertical_margin);
    const QSignalBlocker header(ui->lineEdit_page_header);
    const QSignalBlocker footer(ui->lineEdit_page_footer);
    if (!m_document) {
        ui->label_logo_image->setPixmap(m_placeholder);
        ui->lineEdit_page_header->clear();
        ui->lineEdit_page_footer->clear();
        for (QRadioButton* button : {ui->btn_left, ui->btn_center, ui->btn_right}) {
            // An auto-exclusive button that is checked cannot be unchecked by itself, only by
            // checking another. Lifting the rule for a moment allows a state with no position
            // chosen.
            button->setAutoExclusive(false);
            button->setChecked(false);
            button->setAutoExclusive(true);
        }
        ui->checkBox_page_number->setChecked(false);
        ui->widget_content->setEnabled(false);
        return;
    }
    ui->slider_horizon_margin->setValue(m_document->pageHorizonMargin());
    ui->slider_vertical_margin->setValue(m_document->pageVerticalMargin());
    ui->lineEdit_page_header->setText(m_document->pageHeaderText());
    ui->lineEdit_page_footer->setText(m_document->pageFooterText());
    ui->checkBox_page_number->setChecked(m_document->isShowPageNumber());
    ui->checkBox_enable_logo->setChecked(m_document->isLogoEnabled());
    // setChecked above does not run onEnableLogo, so the logo controls have to be enabled or
    // disabled here as well.
    ui->widget_logo_2->setEnabled(m_document->isLogoEnabled());
    // Any value other than 1 and 2 is shown as left, so one button is checked for whatever the
    // document returns. Auto-exclusion unchecks the others.
    const int position = m_document->headerLogoPosition();
    (position == 1 ? ui->btn_center : position == 2 ? ui->btn_right : ui->btn_left)->setChecked(true);
    showLogo(m_document->logoImage());
}

// Changes the preview only; telling the document is left to the callers, so updatePageAttributes
// can use this method without causing a change.
void PageAttributesWidget::showLogo(const QImage& logo)
{
    if (logo.isNull()) {
        ui->label_logo_image->setPixmap(m_placeholder);
        return;
    }
    // The logo keeps its proportions: 400 x 100 in a label of 100 x 50 becomes 100 x 25. Only the
    // preview is scaled; the signals carry the image in full size.
    ui->label_logo_image->setPixmap(
        QPixmap::fromImage(logo.scaled(ui->label_logo_image->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void PageAttributesWidget::onEnableLogo(bool checked)
{
    // Gives the logo controls their new state at once, without waiting for the document to report
    // back.
    ui->widget_logo_2->setEnabled(checked);
    emit sigEnableLogo(checked);
}

// Takes a logo file from choice to document: pick, read, decode, preview, signal. Each step that
// fails ends the method before the preview is touched, so the old logo stays on show and in the
// document.
void PageAttributesWidget::onOpenLogoImage()
{
    const QString path = FileDialogs::getOpenFileName(this, translateKey("REPORT_ATTRIBUTES_SELECT_LOGO_PATH"),
                                                      QString(), QStringLiteral("Images (*.png *.jpg)"));
    if (path.isEmpty())
        return;
    // Read in the room, bounded as any still: the file may lie on a disk that stopped answering.
    // Shared with the job, which the user's Cancel leaves behind.
    const UserFileRead read = readInRoom<UserFileRead>(this, [path](RoomCall& call) {
        // The path is captured by value because the job can go on after this method has returned.
        return readUserFile(path, calorix::kLargestStillBytes, call.givesUpFunction());
    });
    if (read.result != ReadThroughResult::Read) {
        qWarning().noquote() << "logo not read:" << path << "- result" << int(read.result);
        return;
    }
    // A chosen file is outside input: only the bounded decoder reads it.
    const QImage logo = decodeEmbeddedPicture(read.bytes);
    // A null image must stop here: showLogo would replace the preview with the placeholder, and
    // the signal would hand the document an empty logo.
    if (logo.isNull())
        return;
    showLogo(logo);
    emit sigLogoImageChanged(logo);
}

// Unlike onOpenLogoImage, this lets a null image through: the preview falls back to the
// placeholder and the document is told of the empty logo.
void PageAttributesWidget::onDefaultLogoImage()
{
    const QImage logo = ReportBuilder::defaultLogoImage();
    showLogo(logo);
    emit sigLogoImageChanged(logo);
}

// Null when no document is set, and also once the document widget has been destroyed.
ReportDocumentWidget* PageAttributesWidget::currentEditDocument() const
{
    return m_document;
}
