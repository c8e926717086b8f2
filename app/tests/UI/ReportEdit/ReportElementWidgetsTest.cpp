// The picture, table and text element widgets on a canvas: picture drops by element type and file,
// table sizing and editing, text written on focus-out, font setters and the selection frame.

#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "ReportDocument/OrvelReportDocument.h"
#include "ReportDocument/ReportBuilder.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportElementTable.h"
#include "ReportDocument/ReportElementTableCell.h"
#include "ReportDocument/ReportElementText.h"
#include "Common/TranslateKey.h"
#include "Common/UserFiles/UserFileRoom.h"
#include "ReportDocument/ReportPage.h"
#include "ReportDocument/ReportPictureScope.h"
#include "UI/Common/DragPayloads.h"
#include "UI/ReportEdit/ReportElementImageWidget.h"
#include "UI/ReportEdit/ReportElementTableWidget.h"
#include "UI/ReportEdit/ReportElementTextWidget.h"
#include "UI/ReportEdit/ReportPageWidget.h"
#include "UI/ReportEdit/ReportPictureReader.h"

#include "../../ReportDocument/ReportTestSupport.h"
#include "StallingFileReads.h"

#include "calorix/testsupport/DialogAnswerer.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

using calorix::testsupport::DialogAnswerer;

namespace {

// Holds one document with one page and a shown canvas for it, plus a plain JPEG and an unreadable
// file beside the fixture's infrared pictures. A test adds elements to the page first, then
// reloads the canvas, and only then looks up the widgets, because a reload replaces them.
class ReportElementWidgetsTest : public reporttest::ReportPictureTest {
protected:
    ReportElementWidgetsTest()
    {
        m_page = m_document.addEmptyReportPage();
        m_canvas = std::make_unique<ReportPageWidget>();
        m_canvas->setReportPage(m_page);
        m_canvas->onRefreshPageContents();
        m_canvas->show();
        // A picture without infrared data, for the drops that an infrared element must turn down.
        QImage plain(64, 48, QImage::Format_RGB32);
        plain.fill(Qt::blue);
        m_plainJpeg = QString::fromStdString(m_folder.path()) + "/photo.jpg";
        plain.save(m_plainJpeg, "JPEG");
        m_unreadable = QString::fromStdString(m_folder.path()) + "/broken.jpg";
        // The name ends in .jpg but the content is no picture, so only reading the file can tell.
        reporttest::writeBytes(m_unreadable, "not a picture");
    }
    // The canvas works on a page that belongs to m_document, so it is destroyed while the document
    // is still alive.
    ~ReportElementWidgetsTest() override { m_canvas.reset(); }

    // Changes only the page; the canvas gets a widget for the new element at the next reload().
    ReportElementBase* addElement(int type, const QRectF& points = QRectF(150, 150, 200, 150))
    {
        ReportElementBase* element = m_page->addReportElement(type);
        element->setGeometry(points);
        return element;
    }
    // Widgets are made anew for every element of the page (earlier ones are cut loose).
    void reload()
    {
        m_canvas->setReportPage(nullptr);
        m_canvas->setReportPage(m_page);
        m_canvas->onRefreshPageContents();
    }
    // Matches by the identity of the element, not by its type or place. The result is null both
    // when the canvas has no widget for the element and when the widget is of another class, so
    // callers with doubts assert on it.
    template <typename Widget> Widget* widgetOf(const ReportElementBase* element) const
    {
        for (ReportElementBaseWidget* widget : m_canvas->getElementWidgets()) {
            if (widget->getReportElement() == element)
                return qobject_cast<Widget*>(widget);
        }
        return nullptr;
    }
    // Adds an element, reloads and returns its widget. Elements from earlier calls stay on the
    // page, and widget pointers fetched before the call must not be used after it.
    template <typename Widget> Widget* widgetFor(int type, const QRectF& points = QRectF(150, 150, 200, 150))
    {
        ReportElementBase* element = addElement(type, points);
        reload();
        return widgetOf<Widget>(element);
    }

    OrvelReportDocument m_document;
    ReportPage* m_page = nullptr;
    // Declared after m_document, so that member destruction also takes the canvas first.
    std::unique_ptr<ReportPageWidget> m_canvas;
    QString m_plainJpeg;
    QString m_unreadable;
};

// Runs each pairing of element type and file through the same drop and compares four outcomes:
// whether the picture was taken, the error signal, the load signal and the selection.
TEST_F(ReportElementWidgetsTest, DropsByElementTypeAndFile)
{
    struct Case {
        int type;
        const char* file; // "ir", "jpeg", "broken"
        bool pathTaken;
        bool loadError;
        bool loaded; // sigLoadIrImage
    };
    // An infrared element takes only a readable infrared file and answers the other two with one
    // error. The plain and visible types take the JPEG without a load signal. Histogram, diagram
    // and logo elements ignore the drop silently, without an error.
    const Case cases[] = {
        {ReportElementType::IrImage, "ir", true, false, true},
        {ReportElementType::IrImage, "jpeg", false, true, false},
        {ReportElementType::IrImage, "broken", false, true, false},
        {ReportElementType::Image, "jpeg", true, false, false},
        {ReportElementType::Image, "ir", true, false, false},
        {ReportElementType::VlImage, "jpeg", true, false, false},
        {ReportElementType::Histogram, "ir", false, false, false},
        {ReportElementType::Diagram, "ir", false, false, false},
        {ReportElementType::Logo, "jpeg", false, false, false},
    };
    for (const Case& c : cases) {
        // The comparison goes through std::string because == on two char pointers would compare
        // addresses, not text.
        const QString file = c.file == std::string("ir")     ? m_objectPicture
                             : c.file == std::string("jpeg") ? m_plainJpeg
                                                             : m_unreadable;
        SCOPED_TRACE(testing::Message() << c.type << " " << c.file);
        auto* widget = widgetFor<ReportElementImageWidget>(c.type);
        ASSERT_NE(widget, nullptr);
        // The check relies on the numeric order of the type constants: types up to VlImage take
        // drops and higher ones do not. A new constant placed below VlImage would change what is
        // expected here.
        EXPECT_EQ(ReportElementImageWidget::takesDroppedPictures(c.type), c.type <= ReportElementType::VlImage);
        // The spies must exist before the drop, as they record only signals emitted after their
        // construction.
        QSignalSpy errors(widget, &ReportElementImageWidget::sigLoadIrImageError);
        QSignalSpy loads(widget, &ReportElementImageWidget::sigLoadIrImage);
        QSignalSpy selected(widget, &ReportElementBaseWidget::sigElementSelected);
        widget->acceptDroppedPath(file);
        // Infrared elements keep the path; plain pictures keep the picture, titled with the file name.
        const ReportElementImage* element = widget->getElement();
        // Either form of storage counts as taken. The title is compared too, so that a picture
        // from somewhere else does not pass for the dropped one.
        const bool taken = widget->getImagePath() == file ||
                           (!element->getImage().isNull() && element->getImageTitle() == QFileInfo(file).fileName());
        EXPECT_EQ(taken, c.pathTaken);
        EXPECT_EQ(errors.count(), c.loadError ? 1 : 0);
        EXPECT_EQ(loads.count(), c.loaded ? 1 : 0);
        EXPECT_EQ(selected.count(), 1) << "every drop ends with a selection";
        EXPECT_FALSE(ImageManagement::instance()->getImage(file)->isOpened()) << "what the drop opened it closed";
    }
}

// Covers two limits of a drop: it must not close a picture that was open before it, and a drag
// from outside the program must leave the element as it was.
TEST_F(ReportElementWidgetsTest, APictureOpenElsewhereStaysOpenAndForeignDragsAreRefused)
{
    // Opened before the drop, so the drop finds the picture already in use and has no right to
    // close it.
    InfraredImage* open = registered(m_objectPicture, true);
    ReportElementBase* infrared = addElement(ReportElementType::IrImage);
    ReportElementBase* plain = addElement(ReportElementType::Image, QRectF(150, 400, 200, 150));
    reload();
    auto* widget = widgetOf<ReportElementImageWidget>(infrared);
    widget->acceptDroppedPath(m_objectPicture);
    EXPECT_TRUE(open->isOpened());
    EXPECT_EQ(widget->getImagePath(), m_objectPicture);
    EXPECT_EQ(widget->shownPage(), 1) << "the infrared frame shows it";

    auto* other = widgetOf<ReportElementImageWidget>(plain);
    // The payload has the program's own format, but no QDrag is running, so the events carry no
    // source widget, just as with a drag from another program. The events keep only a raw pointer
    // to the data, which therefore has to outlive both.
    std::unique_ptr<QMimeData> data(encodeFileItemDragData({m_plainJpeg, QPixmap(), QPixmap()}));
    // Qt delivers a drop only where the drag's entry was accepted, so the entry is the real gate.
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(other, &enter);
    EXPECT_FALSE(enter.isAccepted()) << "another program's drag is refused on entry";
    // Sent although the entry was refused, which Qt itself would not do, so that the drop
    // handler's own refusal is tested as well.
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(other, &drop);
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_TRUE(other->getElement()->getImage().isNull()) << "another program's drag changes nothing";
}

// Drops the same infrared file on two visible-picture elements, one tied to an infrared element
// and one on its own, and expects the file to end up in different places.
TEST_F(ReportElementWidgetsTest, VisibleDropsReachTheFollowedKeyOrTakeTheVisiblePicture)
{
    ReportElementBase* keyElement = addElement(ReportElementType::IrImage);
    ReportElementBase* visibleElement = addElement(ReportElementType::VlImage, QRectF(150, 400, 200, 150));
    // This link alone decides the outcome: the tied element passes the drop on to the infrared
    // one, while the other, without a link, keeps the visible picture found in the file.
    visibleElement->setRelatedKeyElementId(keyElement->getElementId());
    ReportElementBase* aloneElement = addElement(ReportElementType::VlImage, QRectF(150, 600, 200, 150));
    // One reload after the last element is added; another one later would replace the widgets
    // fetched below.
    reload();
    auto* key = widgetOf<ReportElementImageWidget>(keyElement);
    auto* visible = widgetOf<ReportElementImageWidget>(visibleElement);
    auto* alone = widgetOf<ReportElementImageWidget>(aloneElement);
    ASSERT_TRUE(key != nullptr && visible != nullptr && alone != nullptr);
    // The spy sits on the widget that received the drop, not on the infrared one that ends up with
    // the path.
    QSignalSpy loads(visible, &ReportElementImageWidget::sigLoadIrImage);
    visible->acceptDroppedPath(m_objectPicture);
    EXPECT_EQ(key->getElement()->getImagePath(), m_objectPicture) << "the followed infrared element takes it";
    EXPECT_EQ(loads.count(), 1);

    alone->acceptDroppedPath(m_objectPicture);
    // The title is the visible picture's own name, not that of the infrared file that was dropped.
    EXPECT_EQ(alone->getElement()->getImageTitle(), QStringLiteral("VIS_20240101_120000.jpg"));
    const QImage picture = alone->getElement()->getImage();
    ASSERT_FALSE(picture.isNull());
    // The centre pixel is compared by its green channel, which shows that the picture came out of
    // the file with its content and not merely with a size.
    EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() / 2).green(), visibleColour().green());
}

// A table of many rows in a low element, as the parameter table of the built-in page: every row,
// the last included, lies whole inside the grid, whatever the font's own line height.
TEST_F(ReportElementWidgetsTest, EveryRowOfALowTableIsShownWhole)
{
    auto* widget = widgetFor<ReportElementTableWidget>(ReportElementType::Table);
    auto* grid = widget->findChild<QTableWidget*>(QStringLiteral("report_table_widget"));
    auto* layout = widget->findChild<QVBoxLayout*>(QStringLiteral("layout"));
    const QMargins margins = layout->contentsMargins();
    // Both sizes go through the same widget, so the second pass also covers a table that grows
    // after it has been laid out.
    for (const int rows : {11, 16}) {
        SCOPED_TRACE(rows);
        widget->getElement()->setTableSize(rows, 2);
        widget->updateWidget();
        // Chosen so that each share comes to exactly 12 pixels: the title counts as one more row,
        // and margins and 2 further pixels are taken off first. With 11 rows that is 12 * 12 = 144
        // plus margins and 2, and 144 / 12 gives 12 again.
        const int height = 12 * (rows + 1) + margins.top() + margins.bottom() + 2;
        widget->setWidgetGeometry(QRect(200, 200, 300, height));
        widget->show();
        // Lets the pending layout and resize events through, as the viewport height read below is
        // current only after them.
        QApplication::processEvents();
        for (int row = 0; row < rows; ++row)
            EXPECT_EQ(grid->rowHeight(row), 12) << row;
        // The bottom edge of the last row must not pass the viewport: with 11 rows of 12 it starts
        // at 120 and ends at 132.
        EXPECT_LE(grid->rowViewportPosition(rows - 1) + grid->rowHeight(rows - 1), grid->viewport()->height());
    }
}

// Follows one table through filling, typing and retitling with a single change counter, so each
// expected count includes the changes before it.
TEST_F(ReportElementWidgetsTest, TableCellsShareTheHeightWithTheTitleAndFillingWritesNothing)
{
    auto* widget = widgetFor<ReportElementTableWidget>(ReportElementType::Table);
    ReportElementTable* table = widget->getElement();
    table->setTableSize(3, 2);
    table->setCellText(1, 1, QStringLiteral("kept"));
    auto* layout = widget->findChild<QVBoxLayout*>(QStringLiteral("layout"));
    // Fixed margins make the sizes below independent of the style: 200 high leaves 180 for three
    // rows and the title, and 209 wide leaves 191 for the columns.
    layout->setContentsMargins(9, 9, 9, 9);
    // Connected before updateWidget(), so that a cell written back while the grid is being filled
    // would be counted.
    QSignalSpy changed(widget, &ReportElementBaseWidget::sigElementContentChanged);
    widget->updateWidget();
    widget->setWidgetGeometry(QRect(200, 200, 209, 200));
    auto* grid = widget->findChild<QTableWidget*>(QStringLiteral("report_table_widget"));
    auto* title = widget->findChild<QLineEdit*>(QStringLiteral("report_table_title"));
    EXPECT_EQ(title->maximumHeight(), 45) << "(200 - 9 - 9 - 2) / 4";
    EXPECT_EQ(grid->rowHeight(0), 45);
    EXPECT_EQ(grid->rowHeight(2), 45);
    EXPECT_EQ(grid->columnWidth(0), 96) << "191 pixels over two columns, the remainder to the first";
    EXPECT_EQ(grid->columnWidth(1), 95);
    EXPECT_EQ(grid->item(1, 1)->text(), QStringLiteral("kept"));
    EXPECT_EQ(changed.count(), 0) << "filling the grid writes nothing back";

    // Changing the item reaches the table element at once, by the same item change that typing
    // causes.
    grid->item(0, 0)->setText(QStringLiteral("typed"));
    EXPECT_EQ(table->getCell(0, 0)->getCellText(), QStringLiteral("typed"));
    EXPECT_EQ(changed.count(), 1);

    title->setText(QString());
    // setText() does not emit editingFinished, so the end of the edit is signalled by hand. An
    // empty title falls back to the default one.
    emit title->editingFinished();
    EXPECT_EQ(title->text(), ReportElementTable::getDefaultTableTitle(ReportElementType::Table));
    title->setText(QStringLiteral("Readings"));
    emit title->editingFinished();
    EXPECT_EQ(table->getTableTitle(), QStringLiteral("Readings"));
    // The typed cell is the first change and the new title the second, so falling back to the
    // default title was not counted as a change.
    EXPECT_EQ(changed.count(), 2) << "a new title is a change of the page";
}

// A report reopened from the history names its pictures by path only. A change of a table that
// shows a picture's parameters reads the picture in the room first (the window's reader, as the
// program registers it), never here; a disk that does not answer is told, and the table is left as
// it was.
TEST_F(ReportElementWidgetsTest, ATableOfAPictureNamedByPathReadsItInTheRoomFirst)
{
    using calorix::apptest::StallingFileReads;
    // Without a registered reader the table change would not go through the room, which is what
    // this test is about.
    registerReportPictureReader();
    // The reader is held statically and would stay in place for later tests; the guard removes it
    // even when an ASSERT leaves the test early.
    const auto unregister = qScopeGuard([] { ReportPictureScope::setPictureReader({}); });
    struct Case {
        const char* name;
        QString path;
        bool isStalled;
    };
    // The cases use different pictures because the registry remembers paths: reusing the first
    // would break the check that nothing has been read yet.
    const Case cases[] = {{"answering", m_objectPicture, false}, {"stalled", m_plainPicture, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportElementImage* key = reporttest::addStoredKeyElement(*m_page, c.path);
        auto* table = static_cast<ReportElementTable*>(
            addElement(ReportElementType::ImageArguments, QRectF(150, 400, 300, 150)));
        ReportBuilder::setupTableCells(table);
        // The link to the key element is put in through the stored form, so the table gets it the
        // way a reopened report does. The cells have to be set up before, as serialize() takes
        // them along.
        QJsonObject stored = table->serialize(1);
        stored.insert(QStringLiteral("related_key_element"), key->getElementId());
        table->deserialize(stored);
        reload();
        auto* widget = widgetOf<ReportElementTableWidget>(table);
        ASSERT_NE(widget, nullptr);
        ASSERT_EQ(ImageManagement::instance()->findImageByPath(c.path), nullptr) << "nothing read yet";

        DialogAnswerer answerer;
        // The loading box may appear or not and is left out of the answers; a warning box is
        // confirmed, as it would otherwise block the test.
        answerer.ignore(QStringLiteral("CustomLoadBox")).clickButton(QStringLiteral("btnCWBConfirm"));
        {
            // The stall covers only the row change and ends with this block, so the checks below
            // run with normal file reads. The answering case leaves the pointer empty.
            std::unique_ptr<StallingFileReads> disk;
            if (c.isStalled)
                disk = std::make_unique<StallingFileReads>(StallingFileReads::StallClock::PassesTheLimit, false, 0);
            // Adding a row is the change that makes the table fill its cells anew and so need the
            // picture.
            widget->setTableRows(widget->getElement()->getRowCount() + 1);
        }
        QStringList texts;
        // Fetched again after the change, so the loops run over the table's present size, the
        // added row included.
        const ReportElementTable* filled = widget->getElement();
        for (int row = 0; row < filled->getRowCount(); ++row) {
            for (int column = 0; column < filled->getColumnCount(); ++column)
                texts << filled->getCell(row, column)->getCellText();
        }
        const InfraredImage* picture = ImageManagement::instance()->findImageByPath(c.path);
        if (c.isStalled) {
            ASSERT_EQ(answerer.seen().size(), 1);
            EXPECT_EQ(answerer.seen().at(0).text(QStringLiteral("labelCWBText")), translateKey("PUBLIC_FILE_STALLED"));
            // Its labels only, no value.
            EXPECT_FALSE(texts.join(QLatin1Char('|')).contains(QRegularExpression(QStringLiteral("[0-9]"))))
                << texts.join(QLatin1Char('|')).toStdString();
            // The registry may know the path after the failed read, but then the entry must be
            // neither open nor hold any file content.
            EXPECT_TRUE(picture == nullptr || (!picture->isOpened() && picture->fileSnapshot() == nullptr));
        } else {
            EXPECT_TRUE(answerer.seen().isEmpty());
            // The fixture's hottest pixel.
            EXPECT_TRUE(texts.join(QLatin1Char('|')).contains(QStringLiteral("101.4")))
                << texts.join(QLatin1Char('|')).toStdString();
            ASSERT_NE(picture, nullptr);
            EXPECT_NE(picture->fileSnapshot(), nullptr) << "read in the room, not by its path here";
            EXPECT_FALSE(picture->isOpened()) << "closed again after the table was filled";
        }
        // A read that was held up may still be running in the room; it has to finish before the
        // next case starts or the fixture removes its folder.
        ASSERT_TRUE(userfileroom::waitForJobs(std::chrono::seconds(60)));
    }
}

// Typing alone must not touch the element; the text is written once, when the box loses the focus,
// and the page reports a single change however much was typed.
TEST_F(ReportElementWidgetsTest, TextIsStoredOnFocusOutAndMarksThePageChanged)
{
    auto* widget = widgetFor<ReportElementTextWidget>(ReportElementType::Text);
    auto* box = widget->findChild<QTextEdit*>(QStringLiteral("textEdit"));
    // Listens on the canvas rather than on the widget, so the test also covers the way from the
    // widget's change up to the page.
    QSignalSpy pageChanged(m_canvas.get(), &ReportPageWidget::sigPageContentsChanged);
    box->setPlainText(QStringLiteral("Hot joint\non the left"));
    EXPECT_TRUE(widget->getElement()->getText().isEmpty()) << "nothing written while typing";
    // Sent directly to the box, so the test does not depend on the window system giving it the
    // focus.
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(box, &out);
    EXPECT_EQ(widget->getElement()->getText(), QStringLiteral("Hot joint\non the left"));
    EXPECT_EQ(pageChanged.count(), 1);
}

// An element without a font setup of its own inherits one, and the first setting that differs
// gives it its own. Setting an equal value must not do that, or the element would stop following
// later changes of what it inherits.
TEST_F(ReportElementWidgetsTest, FontSettersStoreOnlyRealChanges)
{
    auto* widget = widgetFor<ReportElementTextWidget>(ReportElementType::Text);
    ReportElementBase* element = widget->getReportElement();
    QSignalSpy changed(widget, &ReportElementBaseWidget::sigElementContentChanged);
    // Each setter is handed the value the widget already shows, inherited at this point.
    widget->setFontSize(widget->getFontSetup().fontSize);
    widget->setBold(widget->getFontSetup().bold);
    widget->setElementAlignment(widget->getFontSetup().alignment);
    EXPECT_FALSE(element->hasOwnFontSetup()) << "equal values leave the element inheriting";
    EXPECT_EQ(changed.count(), 0);
    // Has to differ from the inherited size, or this call would count as no change either.
    widget->setFontSize(18);
    EXPECT_TRUE(element->hasOwnFontSetup());
    EXPECT_EQ(element->getFontSetup().fontSize, 18);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(ReportElementWidgetsTest, SelectionFrameColourFollowsTheEdition)
{
    auto* widget = widgetFor<ReportElementTextWidget>(ReportElementType::Text);
    // The frame is drawn only for a selected element, so the selection comes before the pictures
    // are taken.
    m_canvas->onElementSelected(widget);
    for (int edition : {0, 8}) {
        // Lasts for one pass of the loop. The widget is not told about the switch, so the colour
        // has to be looked up when it paints.
        reporttest::ScopedEdition scoped(edition);
        const QColor expected = edition == 8 ? QColor(255, 204, 0) : QColor(0, 118, 255);
        // grab() paints the widget afresh. The pixel in column 1, 60 down, lies on the left side
        // of the frame, away from the corners.
        EXPECT_EQ(widget->grab().toImage().pixelColor(1, 60), expected) << "edition " << edition;
    }
}

TEST_F(ReportElementWidgetsTest, ALogoShowsItsPictureOrAnEmptyBoxNeverAPlaceholder)
{
    auto* widget = widgetFor<ReportElementImageWidget>(ReportElementType::Logo);
    const QLabel* label = widget->findChild<QLabel*>(QStringLiteral("page_placeholder_image"));
    // The logo belongs to the document, not to the element, so the widget has to be updated after
    // each change to show it.
    m_document.setLogoImage(QImage());
    widget->updateWidget();
    // Returned by value, a missing picture is a null pixmap, so the check needs no pointer test
    // first.
    EXPECT_TRUE(label->pixmap(Qt::ReturnByValue).isNull());
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    m_document.setLogoImage(logo);
    widget->updateWidget();
    EXPECT_EQ(widget->shownPage(), 0);
    EXPECT_FALSE(label->pixmap(Qt::ReturnByValue).isNull());
}

} // namespace
