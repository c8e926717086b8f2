/*
 * Offers the infrared elements of a report page in a combo box and reports the id of the one
 * chosen. All entries are built in fill, which setCurrentReportPage calls to select by element id
 * and onLanguageChanged calls to select by position. Painting is taken over only to shorten the
 * text; the stored entries keep their full names.
 */
#include "UI/ReportEdit/ReportIrImagesComboBox.h"

#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportPage.h"

#include <QFileInfo>
#include <QStyleOptionComboBox>
#include <QStylePainter>

ReportIrImagesComboBox::ReportIrImagesComboBox(QWidget* parent) : QComboBox(parent)
{
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &ReportIrImagesComboBox::onLanguageChanged);
}

void ReportIrImagesComboBox::setCurrentReportPage(ReportPage* page, const QString& elementId)
{
    m_page = page;
    fill(-1, elementId);
}

void ReportIrImagesComboBox::fill(int currentIndex, const QString& elementId)
{
    // Clearing, adding the first item and setting the index can each change the current index, so
    // the slot is disconnected until the list is complete. With no page it stays disconnected
    // until a later fill has one.
    disconnect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &ReportIrImagesComboBox::onComboBoxIndexChanged);
    QComboBox::clear();
    if (!m_page)
        return;
    int number = 0;
    for (const ReportElementImage* element : m_page->getImageElements(ReportElementType::IrImage)) {
        // Named elements are counted too, so an unnamed element after one with a file is numbered
        // 2.
        ++number;
        const QString path = element->getImagePath();
        const QString text = path.isEmpty() ? QStringLiteral("%1_%2")
                                                  .arg(translateKey("REPORT_ATTRIBUTES_IMAGE_TYPE_IR"))
                                                  .arg(number)
                                            : QFileInfo(path).fileName();
        addItem(text, element->getElementId());
    }
    // Needed even when nothing matches: adding to an empty box makes its first item current, and
    // the -1 from findData undoes that.
    setCurrentIndex(currentIndex >= 0 ? currentIndex : findData(elementId, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
    setToolTip(currentText());
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ReportIrImagesComboBox::onComboBoxIndexChanged);
}

void ReportIrImagesComboBox::clear()
{
    m_page = nullptr;
    QComboBox::clear();
}

void ReportIrImagesComboBox::onComboBoxIndexChanged(int index)
{
    setToolTip(currentText());
    // An index of -1 has no item data, so the id sent is then empty.
    emit sigElementSelected(itemData(index).toString());
}

void ReportIrImagesComboBox::onLanguageChanged()
{
    if (!m_page) {
        QComboBox::clear();
        return;
    }
    // The position is enough to restore the choice, since a new language changes texts and not the
    // order of the elements.
    fill(currentIndex(), QString());
}

QString ReportIrImagesComboBox::shownText() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The style is asked for the text field alone, so the arrow and the frame do not count as room
    // for the name.
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    return fontMetrics().elidedText(option.currentText, Qt::ElideMiddle, field.width());
}

void ReportIrImagesComboBox::paintEvent(QPaintEvent*)
{
    // A combo box cuts its text at the arrow; a file name must show that it goes on.
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = shownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
