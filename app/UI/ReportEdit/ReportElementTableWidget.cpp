/*
 * Shows a report table as a title line above a grid and writes what the user types back to the
 * element. A change of type, size or comparison goes into the element first, has ReportBuilder set
 * up cells where needed, lets updateRelatedContents refresh them, and then redraws and reports
 * through refreshAfterChange. updateWidget rebuilds the grid from the element with the edit
 * connections cut, so that its own writes do not come back as edits. The getters answer zero,
 * false or an empty list when there is no element.
 */
#include "UI/ReportEdit/ReportElementTableWidget.h"

#include "ui_ReportElementTableWidget.h"

#include "ReportDocument/ReportBuilder.h"
#include "ReportDocument/ReportElementTable.h"
#include "ReportDocument/ReportElementTableCell.h"
#include "ReportDocument/ReportElementTextSegment.h"

#include <QEvent>
#include <QHeaderView>

namespace {

// The toolkit alignment of an alignment code; other codes leave base as it is.
Qt::Alignment tableAlignment(int code, Qt::Alignment base)
{
    // Callers choose the fallback: the title passes the alignment it has now, so an unknown code
    // changes nothing, while cells pass left because each item is new.
    switch (code) {
    case ReportElementAlignment::Left:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case ReportElementAlignment::Centred:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case ReportElementAlignment::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        return base;
    }
}

} // namespace

ReportElementTableWidget::ReportElementTableWidget(ReportElementTable* element, QWidget* parent)
    : ReportElementBaseWidget(element, parent), ui(std::make_unique<Ui::ReportElementTableWidget>())
{
    ui->setupUi(this);
    // The rows share the element's height exactly: the headers' font-based minimum would make them
    // taller than that and push the last row out of the element.
    ui->report_table_widget->verticalHeader()->setMinimumSectionSize(1);
    ui->report_table_widget->horizontalHeader()->setMinimumSectionSize(1);
    // Focus goes to the grid or the title, not to this widget, so eventFilter has to watch both to
    // report the selection.
    ui->report_table_widget->installEventFilter(this);
    ui->report_table_title->installEventFilter(this);
}

ReportElementTableWidget::~ReportElementTableWidget() = default;

ReportElementTable* ReportElementTableWidget::getElement() const
{
    return static_cast<ReportElementTable*>(getReportElement());
}

void ReportElementTableWidget::setElement(ReportElementTable* element)
{
    if (element != getElement())
        setReportElement(element);
}

int ReportElementTableWidget::getRowCount() const
{
    return getElement() != nullptr ? getElement()->getRowCount() : 0;
}

int ReportElementTableWidget::getColumnCount() const
{
    return getElement() != nullptr ? getElement()->getColumnCount() : 0;
}

bool ReportElementTableWidget::isCompareMaxTemp() const
{
    return getElement() != nullptr && getElement()->getCompareMaxTemp();
}

bool ReportElementTableWidget::isCompareMinTemp() const
{
    return getElement() != nullptr && getElement()->getCompareMinTemp();
}

bool ReportElementTableWidget::isCompareAvgTemp() const
{
    return getElement() != nullptr && getElement()->getCompareAvgTemp();
}

QList<qint64> ReportElementTableWidget::getComparedObjects() const
{
    return getElement() != nullptr ? getElement()->getComparedObjects() : QList<qint64>();
}

void ReportElementTableWidget::refreshAfterChange()
{
    // Redrawn before the signal, so listeners find the grid already matching the element.
    updateWidget();
    emit sigElementContentChanged(this);
}

void ReportElementTableWidget::setTableType(int type)
{
    ReportElementTable* table = getElement();
    // Choosing the present type again must not reach setupTableCells, which would set up the cells
    // anew.
    if (table == nullptr || type == table->getElementType())
        return;
    // The type has to be in the table first, since setupTableCells gets nothing but the table to
    // work from.
    table->setTableType(type);
    ReportBuilder::setupTableCells(table);
    table->updateRelatedContents();
    refreshAfterChange();
}

void ReportElementTableWidget::setTableRows(int rows)
{
    ReportElementTable* table = getElement();
    if (table == nullptr)
        return;
    // The old count is compared with what the table reports afterwards, not with the requested
    // number. Going from 3 to 5 rows with 4 columns passes 3 and 4, the size that was there
    // before, so only cells outside it are set up. A smaller table needs no setup.
    const int before = table->getRowCount();
    table->setTableSize(rows, table->getColumnCount());
    // Rows come and go at the end; the ones the user had keep what they show.
    if (table->getRowCount() > before)
        ReportBuilder::setupAddedTableCells(table, before, table->getColumnCount());
    table->updateRelatedContents();
    refreshAfterChange();
}

void ReportElementTableWidget::setTableColumns(int columns)
{
    ReportElementTable* table = getElement();
    if (table == nullptr)
        return;
    // The same with the roles swapped: going from 4 to 6 columns with 3 rows passes 3 and 4 again,
    // this time because the column count is the old one.
    const int before = table->getColumnCount();
    table->setTableSize(table->getRowCount(), columns);
    if (table->getColumnCount() > before)
        ReportBuilder::setupAddedTableCells(table, table->getRowCount(), before);
    table->updateRelatedContents();
    refreshAfterChange();
}

void ReportElementTableWidget::setCompareTempTypes(bool max, bool min, bool avg)
{
    ReportElementTable* table = getElement();
    if (table == nullptr || table->getElementType() != ReportElementType::ObjectCompare)
        return;
    table->setCompareTemps(max, min, avg);
    ReportBuilder::setupTableCells(table);
    table->updateRelatedContents();
    refreshAfterChange();
}

void ReportElementTableWidget::setComparedObjects(const QList<qint64>& positions)
{
    ReportElementTable* table = getElement();
    if (table == nullptr || table->getElementType() != ReportElementType::ObjectCompare)
        return;
    // Unlike a change of the compared temperatures, this sets up no cells; updateRelatedContents
    // alone brings them up to date.
    table->setComparedObjects(positions);
    table->updateRelatedContents();
    refreshAfterChange();
}

void ReportElementTableWidget::setRelatedKeyElementId(QString id)
{
    // The cells are set up while the table still has its old key id; the new one goes to the base
    // class only afterwards.
    if (getElement() != nullptr)
        ReportBuilder::setupTableCells(getElement());
    ReportElementBaseWidget::setRelatedKeyElementId(id);
}

void ReportElementTableWidget::onCellTextEditFinished(QTableWidgetItem* item)
{
    if (getElement() == nullptr || item == nullptr)
        return;
    const bool inGrid = item->tableWidget() != nullptr;
    // An item outside a grid has no position and is passed as row -1, column -1. No redraw
    // follows, as the grid already shows the typed text.
    getElement()->setCellText(inGrid ? item->row() : -1, inGrid ? item->column() : -1, item->text());
    emit sigElementContentChanged(this);
}

void ReportElementTableWidget::onTitleTextEditFinished()
{
    ReportElementTable* table = getElement();
    if (table == nullptr)
        return;
    const QString typed = ui->report_table_title->text();
    // editingFinished can come without an edit, as when Return is pressed in an untouched title.
    // The stored text is therefore compared before and after, and a default title that is merely
    // shown is neither stored nor reported as a change.
    const QString stored = table->getTitleSegment() != nullptr ? table->getTitleSegment()->getText() : QString();
    if (typed != table->getTableTitle())
        table->setTableTitle(typed);
    const QString now = table->getTitleSegment() != nullptr ? table->getTitleSegment()->getText() : QString();
    const bool changed = now != stored;
    // An emptied title shows the type's default again.
    ui->report_table_title->setText(table->getTableTitle());
    // A new title is a change of the report like any other, so it is not lost on closing.
    if (changed)
        emit sigElementContentChanged(this);
}

void ReportElementTableWidget::onLanguageChanged()
{
    // The element's texts are renewed before the grid is rebuilt from them. No content signal is
    // sent, so a language switch does not count as an edit.
    if (getElement() != nullptr)
        getElement()->updateRelatedContents();
    updateWidget();
}

void ReportElementTableWidget::connectEdits()
{
    // UniqueConnection keeps a repeated call from connecting a slot twice, which would handle each
    // edit twice.
    connect(ui->report_table_widget, &QTableWidget::itemChanged, this,
            &ReportElementTableWidget::onCellTextEditFinished, Qt::UniqueConnection);
    connect(ui->report_table_title, &QLineEdit::editingFinished, this,
            &ReportElementTableWidget::onTitleTextEditFinished, Qt::UniqueConnection);
}

void ReportElementTableWidget::disconnectEdits()
{
    // Has to name the same signals and slots as connectEdits; a pair missing here would stay
    // active while updateWidget fills the grid.
    disconnect(ui->report_table_widget, &QTableWidget::itemChanged, this,
               &ReportElementTableWidget::onCellTextEditFinished);
    disconnect(ui->report_table_title, &QLineEdit::editingFinished, this,
               &ReportElementTableWidget::onTitleTextEditFinished);
}

void ReportElementTableWidget::sizeCells(const QSize& size)
{
    const ReportElementTable* table = getElement();
    const int rows = table != nullptr ? table->getRowCount() : 0;
    const int columns = table != nullptr ? table->getColumnCount() : 0;
    // Also keeps the column division below from dividing by zero.
    if (rows <= 0 || columns <= 0)
        return;
    const QMargins margins = ui->layout->contentsMargins();
    // The title takes one share of the height, hence rows + 1, and the pixels left over go one
    // each to the first rows. With height 210, margins of 3 and 4 rows, 202 usable pixels give
    // shares of 40 and 2 left over: title 40, rows 41, 41, 40, 40. Columns work alike: 200 pixels
    // for 3 columns give 67, 67, 66.
    const int usableHeight = size.height() - margins.top() - margins.bottom() - 2;
    const int rowHeight = usableHeight / (rows + 1);
    const int rowRemainder = usableHeight % (rows + 1);
    const int usableWidth = size.width() - margins.left() - margins.right();
    const int columnWidth = usableWidth / columns;
    const int columnRemainder = usableWidth % columns;
    // In an element smaller than its margins the share can be negative, which is no valid widget
    // height.
    ui->report_table_title->setFixedHeight(qMax(0, rowHeight));
    for (int row = 0; row < rows; ++row)
        ui->report_table_widget->setRowHeight(row, row < rowRemainder ? rowHeight + 1 : rowHeight);
    for (int column = 0; column < columns; ++column)
        ui->report_table_widget->setColumnWidth(column, column < columnRemainder ? columnWidth + 1 : columnWidth);
}

void ReportElementTableWidget::setWidgetGeometry(QRect rect)
{
    ReportElementBaseWidget::setWidgetGeometry(rect);
    // Texts and fonts do not depend on the rectangle, so dividing the space again is enough and
    // the items are not rebuilt here.
    sizeCells(rect.size());
}

void ReportElementTableWidget::updateWidget()
{
    placeOnPage();
    QTableWidget* grid = ui->report_table_widget;
    ReportElementTable* table = getElement();
    if (table == nullptr) {
        // The edit connections may stay in place here, since both slots return at once without an
        // element.
        grid->clear();
        grid->setRowCount(0);
        grid->setColumnCount(0);
        return;
    }
    // Filling the grid makes QTableWidget send itemChanged. Still connected, each item would be
    // written back to the element and reported as a user's edit.
    disconnectEdits();
    grid->clear();
    grid->setRowCount(table->getRowCount());
    grid->setColumnCount(table->getColumnCount());
    // Comes after the counts are set, because heights and widths can only be given to rows and
    // columns that exist.
    sizeCells(size());

    const ReportFontSetup tableSetup = table->getFontSetup();
    ui->report_table_title->setFont(zoomedFont(tableSetup));
    ui->report_table_title->setAlignment(tableAlignment(tableSetup.alignment, ui->report_table_title->alignment()));
    ui->report_table_title->setText(table->getTableTitle());

    for (int row = 0; row < table->getRowCount(); ++row) {
        for (int column = 0; column < table->getColumnCount(); ++column) {
            const ReportElementTableCell* cell = table->getCell(row, column);
            // A position without a cell still gets an item, empty and in the table's own font and
            // colours.
            const ReportFontSetup setup = cell != nullptr ? cell->getFontSetup() : tableSetup;
            auto* item = new QTableWidgetItem(cell != nullptr ? cell->getCellText() : QString());
            item->setFont(zoomedFont(setup));
            item->setForeground(setup.fontColor);
            item->setBackground(setup.highlightColor);
            item->setTextAlignment(int(tableAlignment(setup.alignment, Qt::AlignLeft | Qt::AlignVCenter)));
            // The grid owns the item from here on and deletes it at the next clear, so no pointer
            // to an item may be kept across updateWidget.
            grid->setItem(row, column, item);
        }
    }
    connectEdits();
}

bool ReportElementTableWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The focus change is only observed; the base class still decides what becomes of the event.
    if (event->type() == QEvent::FocusIn && (watched == ui->report_table_widget || watched == ui->report_table_title))
        emit sigElementSelected(this);
    return ReportElementBaseWidget::eventFilter(watched, event);
}

void ReportElementTableWidget::focusInEvent(QFocusEvent* event)
{
    ReportElementBaseWidget::focusInEvent(event);
}

void ReportElementTableWidget::focusOutEvent(QFocusEvent* event)
{
    ReportElementBaseWidget::focusOutEvent(event);
}

void ReportElementTableWidget::updateSelectState()
{
    if (!isSelected()) {
        // Taking the focus away makes the line edit send editingFinished, so a title still being
        // typed is stored when the element is deselected.
        if (ui->report_table_title->hasFocus())
            ui->report_table_title->clearFocus();
        ui->report_table_widget->clearSelection();
    }
    update();
}
