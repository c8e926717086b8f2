/*
 * Carries the program's own texts in report pages over a language switch by comparison, without
 * any mark in the pages: a text counts as the program's when it equals what the program would
 * write in the language installed at capture. The capture walks the elements and puts each match
 * into one of five lists, according to where the text sits and how its new wording is derived. The
 * rewrite then works through those lists and looks every wording up again, so the language has to
 * change between the two calls.
 */
#include "ReportDocument/ReportProgramTexts.h"

#include "Common/TranslateKey.h"
#include "ReportDocument/ReportElementTable.h"
#include "ReportDocument/ReportElementTableCell.h"
#include "ReportDocument/ReportElementText.h"
#include "ReportDocument/ReportElementTextSegment.h"
#include "ReportDocument/ReportPage.h"
#include "ReportDocument/ReportTableFields.h"

namespace reportprogramtexts {

// The keys of the texts the built-in page templates carry.
const char* const kTemplateTextKeys[] = {"REPORT_COVER_TITLE", "REPORT_COVER_SITE", "REPORT_COVER_INSPECTOR",
                                         "REPORT_COVER_DATE", "REPORT_COVER_DETAILS"};

// Relies on the object fields lying together between these two values; an object field placed
// outside them would lose the handling of its name prefix.
bool isObjectField(int field)
{
    return field >= ReportTableField::ObjectMax && field <= ReportTableField::ObjectWindow;
}

// The key of the built-in templates' text that text is in the installed language; null for none.
const char* templateKeyOf(const QString& text)
{
    // Without this check a key with an empty translation would claim every empty text.
    if (text.isEmpty())
        return nullptr;
    for (const char* key : kTemplateTextKeys) {
        // When two keys read the same in the installed language, the first in the array wins. The
        // returned pointer is to a string literal, so the entries can keep it.
        if (text == translateKey(key))
            return key;
    }
    return nullptr;
}

} // namespace reportprogramtexts

QString ReportProgramTexts::programLabel(const ReportElementTableCell& cell)
{
    // The empty result is what tells captureTable to try the template keys instead.
    if (cell.getCellType() != ReportCellKind::Label)
        return QString();
    const QString delta = translateKey("PUBLIC_MODULE_DELTA");
    switch (cell.getField()) {
    case ReportTableField::CompareMax:
        return QStringLiteral("%1Tmax").arg(delta);
    case ReportTableField::CompareMin:
        return QStringLiteral("%1Tmin").arg(delta);
    case ReportTableField::CompareAvg:
        return QStringLiteral("%1Tavg").arg(delta);
    default:
        return reportFieldLabel(cell.getField());
    }
}

void ReportProgramTexts::captureTable(ReportElementTable& table)
{
    if (const ReportElementTextSegment* title = table.getTitleSegment()) {
        // The default title is tried before the template keys, so a title that matches both
        // follows the table's type. An empty title is not captured, even if the default is empty.
        if (!title->getText().isEmpty() &&
            title->getText() == ReportElementTable::getDefaultTableTitle(table.getElementType()))
            m_titles.append(&table);
        else if (const char* key = reportprogramtexts::templateKeyOf(title->getText()))
            m_templateTitles.append({&table, key});
    }
    for (int row = 0; row < table.getRowCount(); ++row) {
        for (int column = 0; column < table.getColumnCount(); ++column) {
            ReportElementTableCell* cell = table.getCell(row, column);
            const QString label = cell != nullptr ? programLabel(*cell) : QString();
            if (label.isEmpty()) {
                // The cover's fields are plain cells the template wrote.
                if (const char* key =
                        cell != nullptr ? reportprogramtexts::templateKeyOf(cell->getCellText()) : nullptr)
                    m_templateCells.append({cell, key});
                continue;
            }
            const QString text = cell->getCellText();
            if (text == label) {
                // A longer text counts only for object fields, and the space before the label is
                // required, so a label that merely ends another word does not match.
                m_cells.append({cell, QString()});
            } else if (reportprogramtexts::isObjectField(cell->getField()) && text.endsWith(QLatin1Char(' ') + label)) {
                // Keeps the name with its space: for "Spot1 Max" and the label "Max", 9 - 3 = 6
                // characters remain, "Spot1 ", and rewrite puts the new label after them.
                m_cells.append({cell, text.left(text.size() - label.size())});
            }
        }
    }
}

ReportProgramTexts ReportProgramTexts::capture(const QList<ReportPage*>& pages)
{
    ReportProgramTexts texts;
    for (ReportPage* page : pages) {
        if (page == nullptr)
            continue;
        for (ReportElementBase* element : page->getElements()) {
            if (auto* table = dynamic_cast<ReportElementTable*>(element)) {
                texts.captureTable(*table);
            } else if (auto* text = dynamic_cast<ReportElementText*>(element)) {
                if (const char* key = reportprogramtexts::templateKeyOf(text->getText()))
                    texts.m_texts.append({text, key});
            }
        }
    }
    return texts;
}

int ReportProgramTexts::rewrite() const
{
    int changed = 0;
    for (const CellEntry& entry : m_cells) {
        // The label is worked out from the cell's field in the language installed now; the
        // object's name in the prefix is not translated.
        const QString text = entry.prefix + programLabel(*entry.cell);
        // Comparing first leaves texts that read the same in both languages untouched and out of
        // the count.
        if (text != entry.cell->getCellText()) {
            entry.cell->setCellText(text);
            ++changed;
        }
    }
    for (ReportElementTable* table : m_titles) {
        const QString title = ReportElementTable::getDefaultTableTitle(table->getElementType());
        // The title segment needs no null check here, because captureTable lists only tables that
        // had one; the same holds for m_templateTitles below.
        if (title != table->getTitleSegment()->getText()) {
            table->setTableTitle(title);
            ++changed;
        }
    }
    for (const TextEntry& entry : m_texts) {
        const QString text = translateKey(entry.key);
        if (text != entry.element->getText()) {
            entry.element->setText(text);
            ++changed;
        }
    }
    for (const TemplateCellEntry& entry : m_templateCells) {
        const QString text = translateKey(entry.key);
        if (text != entry.cell->getCellText()) {
            entry.cell->setCellText(text);
            ++changed;
        }
    }
    for (const TemplateTitleEntry& entry : m_templateTitles) {
        const QString title = translateKey(entry.key);
        if (title != entry.table->getTitleSegment()->getText()) {
            entry.table->setTableTitle(title);
            ++changed;
        }
    }
    return changed;
}
