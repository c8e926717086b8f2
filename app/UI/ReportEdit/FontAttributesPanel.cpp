/*
 * Carries font values both ways between a panel's controls and the bound element widget. A derived
 * panel hands over its controls through setFontControls() first, because showFontSetup(),
 * addFontConnections() and setFont() use the pointers unchecked. showFontSetup() copies an
 * element's values into the controls, and the connections bring the user's changes back to the
 * slots. Each slot asks fontElement() for its target at the time of the change and writes nothing
 * when that is null.
 */
#include "UI/ReportEdit/FontAttributesPanel.h"

#include "Common/TranslateKey.h"
#include "UI/ReportEdit/AttributePanelBinding.h"
#include "UI/ReportEdit/ReportElementBaseWidget.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QListView>
#include <QPushButton>

FontAttributesPanel::FontAttributesPanel(QWidget* parent) : QWidget(parent) {}

void FontAttributesPanel::setFontControls(const FontAttributeControls& controls)
{
    m_controls = controls;
    // Plain list views, so that the style sheet reaches the drop-down lists.
    m_controls.font->setView(new QListView(m_controls.font));
    m_controls.fontSize->setView(new QListView(m_controls.fontSize));
    for (QPushButton* button : {m_controls.bold, m_controls.italic, m_controls.underline, m_controls.left,
                                m_controls.center, m_controls.right})
        button->setText(QString());
    nameFontButtons();
}

void FontAttributesPanel::nameFontButtons()
{
    // The controls are null until setFontControls() has run, so an earlier call has nothing to
    // name; the bold button stands for the whole set here.
    if (!m_controls.bold)
        return;
    const std::pair<QPushButton*, const char*> names[] = {
        {m_controls.bold, "REPORT_ATTRIBUTES_FONT_BOLD"},
        {m_controls.italic, "REPORT_ATTRIBUTES_FONT_ITALIC"},
        {m_controls.underline, "REPORT_ATTRIBUTES_FONT_UNDERLINE"},
        {m_controls.left, "REPORT_ATTRIBUTES_ALIGNMENT_LEFT"},
        {m_controls.center, "REPORT_ATTRIBUTES_ALIGNMENT_CENTRE"},
        {m_controls.right, "REPORT_ATTRIBUTES_ALIGNMENT_RIGHT"},
    };
    for (const auto& [button, key] : names) {
        button->setToolTip(translateKey(key));
        button->setAccessibleName(button->toolTip());
    }
}

// Changing the family or size box emits signals that addFontConnections() ties to the writing
// slots, so call this while the binding is disconnected, as inside a rebind; otherwise showing an
// element would also write to it.
void FontAttributesPanel::showFontSetup(const ReportFontSetup& setup)
{
    m_controls.font->setCurrentFont(QFont(setup.fontFamily));
    m_controls.font->setToolTip(m_controls.font->currentText());
    // The whole text has to match, so size 12 finds the entry "12" but not "112". A missing size
    // gives -1, which would clear the selection if it were passed on.
    const int size = m_controls.fontSize->findText(QString::number(setup.fontSize), Qt::MatchExactly);
    if (size >= 0)
        m_controls.fontSize->setCurrentIndex(size);
    m_controls.bold->setChecked(setup.bold);
    m_controls.italic->setChecked(setup.italic);
    m_controls.underline->setChecked(setup.underline);
    // Left is the fallback for a value that is neither Centred nor Right.
    QPushButton* aligned = setup.alignment == ReportElementAlignment::Centred ? m_controls.center
                           : setup.alignment == ReportElementAlignment::Right ? m_controls.right
                                                                              : m_controls.left;
    aligned->setChecked(true);
}

void FontAttributesPanel::addFontConnections(AttributePanelBinding& binding)
{
    binding.add(m_controls.font, &QFontComboBox::currentFontChanged, this, &FontAttributesPanel::setFont);
    binding.add(m_controls.fontSize, &QComboBox::currentTextChanged, this, &FontAttributesPanel::setFontSize);
    // clicked, unlike toggled, is not emitted by setChecked(), so the buttons report only real
    // clicks, with the new checked state as the argument.
    binding.add(m_controls.bold, &QPushButton::clicked, this, &FontAttributesPanel::setBold);
    binding.add(m_controls.italic, &QPushButton::clicked, this, &FontAttributesPanel::setItalic);
    binding.add(m_controls.underline, &QPushButton::clicked, this, &FontAttributesPanel::setUnderline);
    binding.add(m_controls.left, &QPushButton::clicked, this, &FontAttributesPanel::setAlignLeft);
    binding.add(m_controls.center, &QPushButton::clicked, this, &FontAttributesPanel::setAlignCenter);
    binding.add(m_controls.right, &QPushButton::clicked, this, &FontAttributesPanel::setAlignRight);
}

void FontAttributesPanel::setFont(QFont f)
{
    m_controls.font->setToolTip(m_controls.font->currentText());
    if (ReportElementBaseWidget* element = fontElement())
        element->setFontFamily(f.family());
}

void FontAttributesPanel::setFontSize(QString s)
{
    // The size comes from the entry's text and not its position, so the list may be reordered
    // freely: "12" is written as 12.
    if (ReportElementBaseWidget* element = fontElement())
        element->setFontSize(s.toInt());
}

void FontAttributesPanel::setBold(bool checked)
{
    if (ReportElementBaseWidget* element = fontElement())
        element->setBold(checked);
}

void FontAttributesPanel::setItalic(bool checked)
{
    if (ReportElementBaseWidget* element = fontElement())
        element->setItalic(checked);
}

void FontAttributesPanel::setUnderline(bool checked)
{
    if (ReportElementBaseWidget* element = fontElement())
        element->setUnderline(checked);
}

// Shared by the three alignment slots; it takes a ReportElementAlignment value, not a button
// position.
void FontAttributesPanel::setAlignment(int alignment)
{
    if (ReportElementBaseWidget* element = fontElement())
        element->setElementAlignment(alignment);
}

void FontAttributesPanel::setAlignLeft()
{
    setAlignment(ReportElementAlignment::Left);
}

void FontAttributesPanel::setAlignCenter()
{
    setAlignment(ReportElementAlignment::Centred);
}

void FontAttributesPanel::setAlignRight()
{
    setAlignment(ReportElementAlignment::Right);
}
