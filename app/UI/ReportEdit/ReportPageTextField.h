#pragma once

#include <QString>
#include <QWidget>

class QLineEdit;

// Tells the user of a header or footer field that it holds a limited number of characters: its tool
// tip says so, and so does a note under the field whenever typing or pasting goes beyond the limit
// (the field keeps only what fits). Call it again when the language changes.
void announceLengthLimit(QLineEdit* field);

// The one-line field of a page's header or footer band: the text the user types on the page.
// sigTextChanged carries the field's text when editing finishes (Return or focus lost); setText
// emits nothing. GUI thread only.
class ReportPageTextField : public QWidget {
    Q_OBJECT

public:
    void setText(const QString& text);
    QString text() const;
    // The field's font at 9 x zoom points, the rest of its font kept.
    void setScale(float zoom);
    QLineEdit* lineEdit() const { return m_field; }

signals:
    void sigTextChanged(QString text);

protected:
    explicit ReportPageTextField(QWidget* parent);
    // Called once by the subclass after its form is set up.
    void bindField(QLineEdit* field, const char* placeholderKey);

private:
    void updateTexts();

    QLineEdit* m_field = nullptr;
    const char* m_placeholderKey = nullptr;
};
