#pragma once

#include "ReportDocument/ReportRecords.h"

#include <QFont>
#include <QString>
#include <QWidget>

class AttributePanelBinding;
class QComboBox;
class QFontComboBox;
class QPushButton;
class ReportElementBaseWidget;

// The font controls of the table and text panels: family, size, bold, italic, underline and the
// three alignment buttons, in the panel's own form.
struct FontAttributeControls {
    QFontComboBox* font = nullptr;
    QComboBox* fontSize = nullptr;
    QPushButton* bold = nullptr;
    QPushButton* italic = nullptr;
    QPushButton* underline = nullptr;
    QPushButton* left = nullptr;
    QPushButton* center = nullptr;
    QPushButton* right = nullptr;
};

// The common part of the panels whose element has a font: the slots that write a font value to the
// bound element widget (which writes only a value that differs from the effective one), showing an
// element's font setup in the controls, and the controls' connections. GUI thread only.
class FontAttributesPanel : public QWidget {
    Q_OBJECT

public:
    explicit FontAttributesPanel(QWidget* parent = nullptr);

public slots:
    // Sets the family box's tool tip even without an element.
    void setFont(QFont f);
    void setFontSize(QString s);
    void setBold(bool checked);
    void setItalic(bool checked);
    void setUnderline(bool checked);
    void setAlignment(int alignment);
    void setAlignLeft();
    void setAlignCenter();
    void setAlignRight();

protected:
    // The element widget the font goes to; null when unbound.
    virtual ReportElementBaseWidget* fontElement() const = 0;
    // Takes the form's controls: plain drop-down lists, style buttons without texts (the style sheet
    // draws them).
    void setFontControls(const FontAttributeControls& controls);
    // The controls show setup; a size missing from the list leaves the size box as it was.
    void showFontSetup(const ReportFontSetup& setup);
    void addFontConnections(AttributePanelBinding& binding);
    // The style buttons show pictures only: they go by tool tips in the current language.
    void nameFontButtons();

private:
    FontAttributeControls m_controls;
};
