/*
 * Wraps a line edit supplied by a subclass, forwards its text when editing ends and keeps its
 * translated hints current. The other methods use the field unchecked, so bindField has to come
 * first.
 */
#include "UI/ReportEdit/ReportPageTextField.h"

#include "Common/TranslateKey.h"
#include "Common/Translator.h"

#include <QLineEdit>
#include <QPoint>
#include <QToolTip>

namespace {

QString lengthLimitText(const QLineEdit* field)
{
    const QString text = translateKey("REPORT_PAGE_TEXT_LIMIT");
    // A translation without the %1 marker is shown as it stands, since arg would have nothing to
    // replace.
    return text.contains(QLatin1String("%1")) ? text.arg(field->maxLength()) : text;
}

} // namespace

void announceLengthLimit(QLineEdit* field)
{
    field->setToolTip(lengthLimitText(field));
    // A line edit cuts what goes past its limit without a word; this says why the end is missing.
    QObject::connect(
        field, &QLineEdit::inputRejected, field,
        [field] {
            // The field can also reject input for other reasons, such as a validator, so the note
            // appears only when it is full.
            if (field->text().size() >= field->maxLength())
                QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), lengthLimitText(field), field);
        },
        Qt::UniqueConnection);
}

ReportPageTextField::ReportPageTextField(QWidget* parent) : QWidget(parent) {}

void ReportPageTextField::bindField(QLineEdit* field, const char* placeholderKey)
{
    m_field = field;
    // Only the pointer is kept and it is read again at each language change, so the key must live
    // as long as this widget, as a string literal does.
    m_placeholderKey = placeholderKey;
    connect(m_field, &QLineEdit::editingFinished, this, [this] { emit sigTextChanged(m_field->text()); });
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &ReportPageTextField::updateTexts);
    updateTexts();
}

void ReportPageTextField::updateTexts()
{
    m_field->setPlaceholderText(translateKey(m_placeholderKey));
    announceLengthLimit(m_field);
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
    // Fractional sizes are kept: a zoom of 1.5 gives 13.5 points. The zoom must be above 0, as
    // QFont does not accept other sizes.
    font.setPointSizeF(9.0 * zoom);
    m_field->setFont(font);
}
