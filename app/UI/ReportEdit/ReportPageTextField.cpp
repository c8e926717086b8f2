#include "UI/ReportEdit/ReportPageTextField.h"

#include "Common/TranslateKey.h"
#include "Common/Translator.h"

#include <QLineEdit>

ReportPageTextField::ReportPageTextField(QWidget* parent) : QWidget(parent) {}

void ReportPageTextField::bindField(QLineEdit* field, const char* placeholderKey)
{
    m_field = field;
    m_placeholderKey = placeholderKey;
    connect(m_field, &QLineEdit::editingFinished, this, [this] { emit sigTextChanged(m_field->text()); });
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &ReportPageTextField::updateTexts);
    updateTexts();
}

void ReportPageTextField::updateTexts()
{
    m_field->setPlaceholderText(translateKey(m_placeholderKey));
}

void ReportPageTextField::setText(const QString& text)
{
    m_field->setText(text);
}

QString ReportPageTextField::text() const
{
    return m_field->text();
}

void ReportPageTextField::setScale(float zoom)
{
    QFont font = m_field->font();
    font.setPointSizeF(9.0 * zoom);
    m_field->setFont(font);
}
