/*
 * Keeps a page number between 1 and the page count and shows it as a row of clickable labels
 * beside a typing field. The child widgets send their mouse events through one event filter, which
 * turns a released label into a target page, while a typed page arrives through the field's
 * editingFinished signal. Both paths clamp the number and end in the same step, which stores the
 * page, redraws the labels and emits the change signal. The setters store and redraw too but stay
 * silent, so an owner can call them while handling that signal without starting a loop.
 */
#include "UI/Common/PageNavigator.h"

#include "ui_PageNavigator.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>

#include <algorithm>

namespace {

const int kVisiblePageLabels = 5;
const int kSeparatorJump = 3;

// The current page's label matches both the page and the currentPage rule, so the currentPage rule
// has to stand after the page rule to win.
const char* const kPageLabelStyle = "QLabel[page=\"true\"]{color:rgba(19, 50, 93, 1);font-size:14px;"
                                    "background-color:rgba(239, 239, 239, 1);border-radius:4px;}"
                                    "QLabel[currentPage=\"true\"]{color:rgba(255, 255, 255, 1);font-size:14px;"
                                    "background-color:rgba(0, 164, 255, 1);border-radius:4px;}"
                                    "QLabel[page=\"true\"]:hover{color:rgba(0, 164, 255, 1);font-size:14px;"
                                    "background-color:rgba(239, 239, 239, 1);border-radius:4px;}";

QHBoxLayout* makePageGroupLayout()
{
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    return layout;
}

const char* boolText(bool value)
{
    return value ? "true" : "false";
}

} // namespace

PageNavigator::PageNavigator(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::PageNavigator>())
{
    ui->setupUi(this);
    ui->le_page->installEventFilter(this);
    // The validator only bounds what can be typed; the real page count is applied in
    // onEidtFinished.
    ui->le_page->setValidator(new QIntValidator(1, 10000000, this));
    ui->nextPageLabel->setProperty("page", "true");
    ui->previousPageLabel->setProperty("page", "true");
    for (QLabel* label : {ui->nextPageLabel, ui->previousPageLabel, ui->leftSeparateLabel, ui->rightSeparateLabel})
        label->installEventFilter(this);

    QHBoxLayout* leftLayout = makePageGroupLayout();
    QHBoxLayout* centerLayout = makePageGroupLayout();
    QHBoxLayout* rightLayout = makePageGroupLayout();
    // The list order matters: refreshPageLabels addresses the labels by position, 1 on the left, 2
    // to 4 in the centre and 5 on the right, with the separators telling of gaps between these
    // groups.
    for (int number = 1; number <= kVisiblePageLabels; ++number) {
        auto* label = new QLabel(QString::number(number), this);
        label->setAlignment(Qt::AlignCenter);
        label->setFixedSize(45, 30);
        label->setProperty("page", "true");
        label->installEventFilter(this);
        m_pageLabels.append(label);
        if (number == 1)
            leftLayout->addWidget(label);
        else if (number == kVisiblePageLabels)
            rightLayout->addWidget(label);
        else
            centerLayout->addWidget(label);
        setStyleSheet(QString::fromLatin1(kPageLabelStyle));
    }
    ui->leftPagesWidget->setLayout(leftLayout);
    ui->centerPagesWidget->setLayout(centerLayout);
    ui->rightPagesWidget->setLayout(rightLayout);

    connect(ui->le_page, &QLineEdit::editingFinished, this, &PageNavigator::onEidtFinished);
}

// Defined here because the unique_ptr needs the complete Ui::PageNavigator to delete it, and the
// header only declares that class.
PageNavigator::~PageNavigator() = default;

// The count is stored before the page is clamped against it: on page 9, a new count of 4 moves to
// page 4. When both values change, set the count first, or setCurrentPage clamps to the old one.
void PageNavigator::setPageCount(int pageCount)
{
    m_pageCount = std::max(pageCount, 1);
    m_currentPage = clampedPage(m_currentPage);
    refreshPageLabels();
}

void PageNavigator::setCurrentPage(int page)
{
    m_currentPage = clampedPage(page);
    refreshPageLabels();
}

void PageNavigator::setItemCount(int itemCount)
{
    ui->countLabel->setText(QString::number(itemCount));
}

void PageNavigator::setPageSizeItems(const QStringList& items)
{
    ui->comboBox->clear();
    ui->comboBox->addItems(items);
}

bool PageNavigator::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        const int target = targetPageOf(watched);
        if (target == -1)
            break;
        const int page = clampedPage(target);
        ui->le_page->setText(QString::number(page));
        goToPage(page);
        // Consumed also when the page stays: the click chose a page.
        return true;
    }
    case QEvent::MouseButtonPress:
        // Taking the focus away on press makes the field finish its edit before the release is
        // handled. With 7 typed and the next label clicked, the press goes to page 7 and the
        // release then to page 8.
        if (watched != ui->le_page)
            ui->le_page->clearFocus();
        break;
    case QEvent::Enter:
        if (watched == ui->leftSeparateLabel)
            ui->leftSeparateLabel->setText(QStringLiteral("<<"));
        else if (watched == ui->rightSeparateLabel)
            ui->rightSeparateLabel->setText(QStringLiteral(">>"));
        break;
    case QEvent::Leave:
        if (watched == ui->leftSeparateLabel || watched == ui->rightSeparateLabel)
            static_cast<QLabel*>(watched)->setText(QStringLiteral(".."));
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void PageNavigator::onEidtFinished()
{
    if (ui->le_page->text().toInt() > m_pageCount)
        ui->le_page->setText(QString::number(m_pageCount));
    goToPage(clampedPage(ui->le_page->text().toInt()));
}

int PageNavigator::clampedPage(int page) const
{
    return std::min(std::max(page, 1), m_pageCount);
}

void PageNavigator::goToPage(int page)
{
    if (page == m_currentPage)
        return;
    m_currentPage = page;
    refreshPageLabels();
    emit sig_current_page_changed(page);
}

// Gives the unclamped page a widget leads to, or -1 for a widget that is no page control, such as
// the field. The previous label on page 1 gives 0, which the caller clamps back to 1.
int PageNavigator::targetPageOf(const QObject* watched) const
{
    if (watched == ui->previousPageLabel)
        return m_currentPage - 1;
    if (watched == ui->nextPageLabel)
        return m_currentPage + 1;
    if (watched == ui->leftSeparateLabel)
        return m_currentPage - kSeparatorJump;
    if (watched == ui->rightSeparateLabel)
        return m_currentPage + kSeparatorJump;
    // The text of a number label is its target, so rewriting the texts in refreshPageLabels also
    // redirects the clicks.
    for (const QLabel* label : m_pageLabels) {
        if (watched == label)
            return label->text().toInt();
    }
    return -1;
}

void PageNavigator::refreshPageLabels()
{
    ui->leftSeparateLabel->hide();
    ui->rightSeparateLabel->hide();
    if (m_pageCount <= kVisiblePageLabels) {
        for (int position = 1; position <= kVisiblePageLabels; ++position) {
            QLabel* label = m_pageLabels.at(position - 1);
            label->setText(QString::number(position));
            label->setVisible(position <= m_pageCount);
            label->setProperty("currentPage", boolText(position == m_currentPage));
        }
    } else {
        ui->rightSeparateLabel->setVisible(m_currentPage <= m_pageCount - 2);
        // On page 3 the middle labels are 2, 3, 4 and join page 1 without a gap; from page 4 on at
        // least page 2 is left out.
        ui->leftSeparateLabel->setVisible(m_currentPage > kSeparatorJump);
        // Centres the three middle numbers on the current page but keeps them between the first
        // and last page. With 20 pages, page 10 gives 9, 10, 11, page 1 gives 2, 3, 4 and page 20
        // gives 17, 18, 19. As there are at least 6 pages here, the five numbers never repeat and
        // only one label is marked current.
        const int middleStart = std::min(std::max(m_currentPage - 1, 2), m_pageCount - 3);
        const int numbers[kVisiblePageLabels] = {1, middleStart, middleStart + 1, middleStart + 2, m_pageCount};
        for (int index = 0; index < kVisiblePageLabels; ++index) {
            QLabel* label = m_pageLabels.at(index);
            label->setText(QString::number(numbers[index]));
            label->setVisible(true);
            label->setProperty("currentPage", boolText(numbers[index] == m_currentPage));
        }
    }
    // Re-setting the own style sheet makes the style read the changed property.
    for (QLabel* label : m_pageLabels)
        label->setStyleSheet(QStringLiteral("/**/"));
}
