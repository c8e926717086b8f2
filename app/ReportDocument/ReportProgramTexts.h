#pragma once

#include <QList>
#include <QString>

class ReportElementTable;
class ReportElementTableCell;
class ReportElementText;
class ReportPage;

// The texts the program itself wrote into report pages in the installed language: table titles and
// label cells (a parameter's name, "ΔTmax", an object's "<name> <label>") and the cover's texts of
// the built-in templates. capture notes those still as written, before a language switch; rewrite,
// after it, writes each of them again in the new language. A text the user typed matches no
// program text and is left alone. The pages must outlive the capture unchanged until rewrite.
// GUI thread only.
class ReportProgramTexts {
public:
    static ReportProgramTexts capture(const QList<ReportPage*>& pages);
    // Rewrites the captured texts in the installed language; how many changed.
    int rewrite() const;
    bool isEmpty() const
    {
        return m_cells.isEmpty() && m_titles.isEmpty() && m_texts.isEmpty() && m_templateCells.isEmpty() &&
               m_templateTitles.isEmpty();
    }

    // The label the program writes into cell in the installed language; empty for cells without one.
    static QString programLabel(const ReportElementTableCell& cell);

private:
    struct CellEntry {
        ReportElementTableCell* cell;
        QString prefix; // an object's name before its label, with the space
    };
    struct TextEntry {
        ReportElementText* element;
        const char* key;
    };
    // A built-in template's text in a table (the cover's fields and their title).
    struct TemplateCellEntry {
        ReportElementTableCell* cell;
        const char* key;
    };
    struct TemplateTitleEntry {
        ReportElementTable* table;
        const char* key;
    };
    void captureTable(ReportElementTable& table);

    QList<CellEntry> m_cells;
    QList<ReportElementTable*> m_titles;
    QList<TextEntry> m_texts;
    QList<TemplateCellEntry> m_templateCells;
    QList<TemplateTitleEntry> m_templateTitles;
};
