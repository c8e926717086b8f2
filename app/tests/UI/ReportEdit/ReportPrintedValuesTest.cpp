// The report page inside the main window, used as an inspector does: elements inserted at their
// default size with the page's own buttons and a click, bound to the picture through the attribute
// panel, a cell typed into, the report saved as PDF and Word through the save dialog; what the files
// hold is read back with pdftotext and python-docx and set beside what the editor shows. The
// histogram is drawn for its element's size at two sizes, and a table's row count changed through
// the panel keeps every row it had.

#include "ReportWindowTestSupport.h"

#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/Translator.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportElementTable.h"
#include "ReportDocument/ReportElementTableCell.h"
#include "ReportDocument/ReportImageRendering.h"
#include "ReportDocument/ReportPage.h"
#include "ReportDocument/ReportTableFields.h"
#include "UI/Common/FileDialogs.h"
#include "UI/MainWindow/MainWindow.h"
#include "UI/ReportEdit/DiagramAttributesWidget.h"
#include "UI/ReportEdit/ReportAnalyzeObjectComboBox.h"
#include "UI/ReportEdit/ReportDocumentsWidget.h"
#include "UI/ReportEdit/ReportEditPage.h"
#include "UI/ReportEdit/ReportElementImageWidget.h"
#include "UI/ReportEdit/ReportElementTableWidget.h"
#include "UI/ReportEdit/ReportHistogramChart.h"
#include "UI/ReportEdit/ReportIrImagesComboBox.h"
#include "UI/ReportEdit/ReportPageWidget.h"
#include "UI/ReportEdit/TableAttributesWidget.h"

#include "WriterTestSupport.h"
#include "calorix/testsupport/DialogAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

using calorix::testsupport::DialogAnswerer;
namespace we = calorix::wordexport;

class ReportPrintedValuesTest : public reportedittest::ReportWindowTest {
protected:
    // In the program's words, whose widths the editor's columns must take.
    void SetUp() override
    {
        Translator::instance().loadLanguage(QStringLiteral("english"));
        ReportWindowTest::SetUp();
    }
    void TearDown() override
    {
        ReportWindowTest::TearDown();
        Translator::instance().loadLanguage(QStringLiteral("none"));
    }

    // The attribute panel of a kind that shows.
    template <typename Panel> Panel* shownPanel() const
    {
        for (Panel* panel : m_page->findChildren<Panel*>()) {
            if (panel->isVisible())
                return panel;
        }
        ADD_FAILURE() << "no panel shows";
        return nullptr;
    }

    // Inserts an element with its button at a point of the page (points) and returns its widget.
    template <typename Widget> Widget* insert(const char* button, double x, double y)
    {
        ReportPageWidget* canvas = currentCanvas();
        const int before = canvas->getReportPage()->getElements().size();
        QTest::mouseClick(m_page->findChild<QAbstractButton*>(QLatin1String(button)), Qt::LeftButton);
        EXPECT_EQ(canvas->getState(), ReportPageWidget::Inserting) << button;
        const QPoint at = inWindow(canvas, canvasPixels(x, y));
        QTest::mouseMove(m_window->windowHandle(), at);
        QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        reportedittest::settle();
        EXPECT_EQ(canvas->getReportPage()->getElements().size(), before + 1) << button << " placed";
        return qobject_cast<Widget*>(canvas->getCurrentElementWidget());
    }

    // The picture element that shows the report's picture, once it shows it.
    ReportElementImage* pictureElement() const
    {
        // What the wait came to is what it returns: the callers check that.
        (void)QTest::qWaitFor([this] { return shownPicture() != nullptr; }, 30000);
        return shownPicture();
    }
    ReportElementImage* shownPicture() const
    {
        for (ReportElementImage* element :
             currentCanvas()->getReportPage()->getImageElements(ReportElementType::IrImage)) {
            if (!element->getImagePath().isEmpty())
                return element;
        }
        return nullptr;
    }

    // Chooses the picture element in a panel's picture list, as the user does.
    static void choosePicture(QWidget* panel, const QString& elementId)
    {
        auto* pictures = panel->findChild<ReportIrImagesComboBox*>(QStringLiteral("comboBox_related_image"));
        ASSERT_NE(pictures, nullptr);
        const int index = pictures->findData(elementId);
        ASSERT_GE(index, 0);
        ASSERT_NE(pictures->currentIndex(), index) << "a new element follows no picture yet";
        pictures->setCurrentIndex(index);
    }

    // Saves the report as path through the save dialog, confirming the message that follows.
    void saveAs(const QString& path)
    {
        FileDialogAnswers files;
        files.answer(path);
        DialogAnswerer answerer;
        answerer.ignore("ProgressBox").ignore("CustomLoadBox").clickButton("btnCWBConfirm");
        m_page->documentsWidget()->saveCurrentReportAs();
        ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    }
};

// Every word of the editor's cells in reading order; each must come back whole from the file, in
// the same order.
QStringList editorWords(const QTableWidget& grid)
{
    QStringList words;
    for (int row = 0; row < grid.rowCount(); ++row) {
        for (int column = 0; column < grid.columnCount(); ++column) {
            const QTableWidgetItem* item = grid.item(row, column);
            if (item != nullptr)
                words << item->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        }
    }
    return words;
}

// Whether words come in tokens in their order, each as a whole token.
bool inOrder(const QStringList& words, const QStringList& tokens, QString* missing)
{
    int from = 0;
    for (const QString& word : words) {
        const int at = tokens.indexOf(word, from);
        if (at < 0) {
            *missing = word;
            return false;
        }
        from = at + 1;
    }
    return true;
}

// The editor shows the values of a table whole (its values and what the user typed: every cell but
// the labels): each fits its column with the item's margins.
void expectValuesShownWhole(const QTableWidget& grid, const ReportElementTable& table)
{
    for (int row = 0; row < grid.rowCount(); ++row) {
        for (int column = 0; column < grid.columnCount(); ++column) {
            const QTableWidgetItem* item = grid.item(row, column);
            if (item == nullptr || item->text().isEmpty() ||
                table.getCell(row, column)->getCellType() == ReportCellKind::Label)
                continue;
            const int needed = QFontMetrics(item->font()).horizontalAdvance(item->text());
            EXPECT_LE(needed + 8, grid.columnWidth(column)) << item->text().toStdString() << " elided in the editor";
        }
    }
}

TEST_F(ReportPrintedValuesTest, ObjectDataAtItsDefaultSizeAndATypedCellPrintWhatTheEditorShows)
{
    ReportElementImage* picture = pictureElement();
    ASSERT_NE(picture, nullptr);
    auto* objects = insert<ReportElementTableWidget>("btnObjectData", 297, 560);
    ASSERT_NE(objects, nullptr);
    choosePicture(shownPanel<TableAttributesWidget>(), picture->getElementId());
    ASSERT_EQ(objects->getElement()->getRelatedKeyElementId(), picture->getElementId());
    auto* typed = insert<ReportElementTableWidget>("btnInsertTable", 297, 692);
    ASSERT_NE(typed, nullptr);

    // Typed into the first cell of the plain table and confirmed with Enter.
    auto* grid = typed->findChild<QTableWidget*>(QStringLiteral("report_table_widget"));
    grid->setFocus();
    grid->editItem(grid->item(0, 0));
    // The cell's editor, wherever the window system puts the focus.
    QLineEdit* editor = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (editor = grid->viewport()->findChild<QLineEdit*>()) != nullptr; }, 30000))
        << "an editor opens on the cell";
    QTest::keyClicks(editor, QStringLiteral("Walk cell 12.5"));
    QTest::keyClick(editor, Qt::Key_Return);
    reportedittest::settle();
    ASSERT_EQ(typed->getElement()->getCell(0, 0)->getCellText(), QStringLiteral("Walk cell 12.5"));

    // The object table's values show whole in the editor at the size it was inserted at.
    const auto* objectGrid = objects->findChild<QTableWidget*>(QStringLiteral("report_table_widget"));
    ASSERT_NE(objectGrid, nullptr);
    ASSERT_EQ(objectGrid->rowCount(), 4);
    EXPECT_EQ(objectGrid->item(2, 0)->text(), QStringLiteral("R1"));
    EXPECT_TRUE(objectGrid->item(2, 1)->text().contains(QRegularExpression(QStringLiteral("^\\d+\\.\\d"))))
        << objectGrid->item(2, 1)->text().toStdString();
    expectValuesShownWhole(*objectGrid, *objects->getElement());
    expectValuesShownWhole(*grid, *typed->getElement());
    const QStringList objectWords = editorWords(*objectGrid);
    const QStringList typedWords = editorWords(*grid);

    const QString pdf = folderPath(QStringLiteral("walk.pdf"));
    const QString word = folderPath(QStringLiteral("walk.docx"));
    saveAs(pdf);
    saveAs(word);

    const we::test::ToolRun text =
        we::test::runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_EQ(text.exitCode, 0) << text.errors.toStdString();
    const QStringList tokens =
        QString::fromUtf8(text.output).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    QString missing;
    EXPECT_TRUE(inOrder(objectWords, tokens, &missing))
        << missing.toStdString() << " is not whole in the PDF: " << text.output.toStdString();
    EXPECT_TRUE(inOrder(typedWords, tokens, &missing))
        << missing.toStdString() << " is not whole in the PDF: " << text.output.toStdString();

    // Word: each table's cells as the editor shows them, title row first.
    const QJsonObject docx = we::test::readDocx(word.toStdString());
    QList<QStringList> docxTables;
    for (const QJsonValue table : docx[QStringLiteral("tables")].toArray()) {
        QStringList cells;
        const QJsonArray rows = table.toObject()[QStringLiteral("cells")].toArray();
        for (int row = 1; row < rows.size(); ++row) {
            for (const QJsonValue cell : rows.at(row).toObject()[QStringLiteral("cells")].toArray())
                cells << cell.toObject()[QStringLiteral("text")].toString();
        }
        docxTables << cells;
    }
    const auto gridCells = [](const QTableWidget& table) {
        QStringList cells;
        for (int row = 0; row < table.rowCount(); ++row) {
            for (int column = 0; column < table.columnCount(); ++column)
                cells << (table.item(row, column) ? table.item(row, column)->text() : QString());
        }
        return cells;
    };
    QStringList readTables;
    for (const QStringList& table : docxTables)
        readTables << table.join('|');
    EXPECT_TRUE(docxTables.contains(gridCells(*objectGrid)))
        << gridCells(*objectGrid).join('|').toStdString() << "\nread: " << readTables.join('\n').toStdString();
    EXPECT_TRUE(docxTables.contains(gridCells(*grid))) << gridCells(*grid).join('|').toStdString();
}

// Every text of the chart lies whole inside it, no two labels of an axis overlap, and no text is cut
// short with an ellipsis.
void expectWholeTexts(const reporthistogram::ChartLayout& layout)
{
    const QRect picture(QPoint(0, 0), layout.size);
    ASSERT_GE(layout.temperatureLabels.size(), 2);
    ASSERT_GE(layout.shareLabels.size(), 2);
    for (const QVector<reporthistogram::PlacedText>* texts :
         {&layout.header, &layout.temperatureLabels, &layout.shareLabels}) {
        for (int index = 0; index < texts->size(); ++index) {
            const reporthistogram::PlacedText& text = texts->at(index);
            EXPECT_TRUE(picture.contains(text.rect)) << text.text.toStdString();
            EXPECT_FALSE(text.text.contains(QChar(0x2026))) << text.text.toStdString();
            EXPECT_GE(text.rect.width(), QFontMetrics(layout.font).horizontalAdvance(text.text));
            if (index > 0 && texts != &layout.header) {
                EXPECT_FALSE(text.rect.intersects(texts->at(index - 1).rect)) << text.text.toStdString();
            }
        }
    }
    EXPECT_TRUE(picture.contains(layout.axisTitle.rect));
    EXPECT_TRUE(picture.contains(layout.plot));
    // Distinct labels: none repeats its neighbour.
    for (int index = 1; index < layout.shareLabels.size(); ++index)
        EXPECT_NE(layout.shareLabels.at(index).text, layout.shareLabels.at(index - 1).text);
}

TEST_F(ReportPrintedValuesTest, TheHistogramIsDrawnForItsSizeAndHoldsEveryPixelOfItsArea)
{
    ReportElementImage* picture = pictureElement();
    ASSERT_NE(picture, nullptr);
    auto* chart = insert<ReportElementImageWidget>("btnHistogram", 297, 640);
    ASSERT_NE(chart, nullptr);
    auto* panel = shownPanel<DiagramAttributesWidget>();
    ASSERT_NE(panel, nullptr);
    choosePicture(panel, picture->getElementId());
    auto* objects = panel->findChild<ReportAnalyzeObjectComboBox*>(QStringLiteral("comboBox_analyze_object"));
    ASSERT_NE(objects, nullptr);
    const int rectangle = objects->findText(QStringLiteral("R1"));
    ASSERT_GE(rectangle, 0) << objects->count() << " objects listed for "
                            << chart->getElement()->getRelatedKeyElementId().toStdString() << " / "
                            << picture->getElementId().toStdString() << " " << picture->getImagePath().toStdString();
    objects->setCurrentIndex(rectangle);
    ReportElementImage* element = chart->getElement();
    ASSERT_EQ(element->getRelatedAnalyzeObject(), QStringLiteral("R1"));

    // The curve: at most 50 points, the thinned histogram's, holding every pixel of the area.
    const std::optional<ReportChartDrawing> drawing = element->getHistogramDrawing();
    ASSERT_TRUE(drawing.has_value());
    InfraredImage* infrared = ImageManagement::instance()->getImage(picture->getImagePath());
    ASSERT_NE(infrared, nullptr);
    ASSERT_TRUE(infrared->isOpened() || infrared->openImage());
    qint64 objectId = -1;
    const QMap<qint64, Analyser_T> analysers = infrared->getAnalysers();
    for (auto object = analysers.cbegin(); object != analysers.cend(); ++object) {
        if (object.value().name == QLatin1String("R1"))
            objectId = object.key();
    }
    IMAGE_MEASURE_TEMP_PARAM measured;
    ASSERT_TRUE(infrared->getAnalyserTemperature(objectId, measured)) << "its range comes from its statistics";
    QList<QPointF> thinned;
    ASSERT_TRUE(infrared->getHistogram(objectId, false, thinned));
    ASSERT_LE(drawing->points.size(), 50);
    ASSERT_EQ(drawing->points.size(), thinned.size());
    double total = 0.0;
    for (int index = 0; index < drawing->points.size(); ++index) {
        EXPECT_DOUBLE_EQ(drawing->points.at(index).x(), thinned.at(index).x());
        total += drawing->points.at(index).y();
    }
    EXPECT_NEAR(total, 100.0, 1e-9);

    // Drawn at its default size and again at the smallest the page allows, never stretched.
    const QRectF inserted = element->getGeometry();
    EXPECT_NEAR(inserted.width(), 300.0, 1.0) << "the chart's own design size";
    EXPECT_NEAR(inserted.height(), 225.0, 1.0);
    for (const QSizeF points : {inserted.size(), QSizeF(100, 100)}) {
        SCOPED_TRACE(points.width());
        if (element->getGeometry().size() != points) {
            const double d = double(currentCanvas()->getPageSizeScale() * 1.3333334f);
            const QRect target =
                chart->geometry().adjusted(0, 0, int(points.width() * d) - chart->geometry().width() + 7,
                                           int(points.height() * d) - chart->geometry().height() + 7);
            currentCanvas()->onChangeElementGeometry(chart, target, 1);
            reportedittest::settle();
            ASSERT_NEAR(element->getGeometry().width(), points.width(), 1.0);
        }
        const QSize room = reportrendering::chartRoom(element->getGeometry());
        EXPECT_EQ(element->getImage().size(), room);
        ReportChartDrawing shown = *element->getHistogramDrawing();
        shown.size = room;
        expectWholeTexts(reporthistogram::layOut(shown));
    }
}

TEST_F(ReportPrintedValuesTest, ARowCountChangeKeepsEveryRowTheTableHad)
{
    // Every row of the parameter table on but the two transmissivities.
    reporttest::ReportSettingsOverride settings;
    for (const char* name : {"image_embed_file_name", "image_embed_report_create_date",
                             "image_embed_report_create_time", "image_embed_capture_date", "image_embed_capture_time",
                             "image_embed_dev_type", "image_embed_humidity", "image_embed_emissivity",
                             "image_embed_distance", "image_embed_high_temperature", "image_embed_low_temperature",
                             "image_embed_gps_info", "action_redo_count", "REPORTS_SETTING_IMAGE_EMBED_REFLECTT_TEMP"})
        settings.set(name, 1);
    settings.set("REPORTS_SETTING_IMAGE_EMBED_ATMOSPHERIC_TRANSMITTANCE", 0);
    settings.set("REPORTS_SETTING_IMAGE_EMBED_OPTICS_TRANSMITTANCE", 0);
    ReportElementImage* picture = pictureElement();
    ASSERT_NE(picture, nullptr);
    auto* widget = insert<ReportElementTableWidget>("btnInsertTable", 297, 630);
    ASSERT_NE(widget, nullptr);
    auto* panel = shownPanel<TableAttributesWidget>();
    ASSERT_NE(panel, nullptr);
    panel->findChild<QComboBox*>(QStringLiteral("comboBox_table_type"))->setCurrentIndex(1);
    choosePicture(panel, picture->getElementId());
    auto* rows = panel->findChild<QSpinBox*>(QStringLiteral("spinBox_table_rows"));
    rows->setValue(11);
    ReportElementTable* table = widget->getElement();
    ASSERT_EQ(table->getElementType(), ReportElementType::ImageArguments);
    ASSERT_EQ(table->getRowCount(), 11);

    // The settings change after the table was laid out, as for a table of a template: a row it
    // shows is switched off and two it lacks are switched on.
    settings.set("image_embed_file_name", 0);
    settings.set("REPORTS_SETTING_IMAGE_EMBED_ATMOSPHERIC_TRANSMITTANCE", 1);
    settings.set("REPORTS_SETTING_IMAGE_EMBED_OPTICS_TRANSMITTANCE", 1);
    QStringList before;
    QList<int> shownFields;
    const auto rowText = [table](int row) {
        return QStringLiteral("%1/%2/%3|%4")
            .arg(table->getCell(row, 0)->getCellType())
            .arg(table->getCell(row, 0)->getField())
            .arg(table->getCell(row, 0)->getCellText(), table->getCell(row, 1)->getCellText());
    };
    for (int row = 0; row < 11; ++row) {
        before << rowText(row);
        shownFields << table->getCell(row, 0)->getField();
    }
    ASSERT_EQ(shownFields.first(), int(ReportTableField::FileName));
    EXPECT_FALSE(table->getCell(0, 1)->getCellText().isEmpty()) << "the file name shows";

    // Typed as a user types it: "16" must not pass through 1 row on its way.
    rows->setFocus();
    rows->selectAll();
    QTest::keyClicks(rows, QStringLiteral("16"));
    QTest::keyClick(rows, Qt::Key_Return);
    ASSERT_EQ(table->getRowCount(), 16);
    for (int row = 0; row < 11; ++row)
        EXPECT_EQ(rowText(row), before.at(row)) << row;
    // The rows added take what is switched on and not shown yet, in the settings' order.
    QList<int> added;
    for (int row = 11; row < 16; ++row)
        added << table->getCell(row, 0)->getField();
    EXPECT_EQ(added, (QList<int>{ReportTableField::AvgTemperature, ReportTableField::Gps,
                                 ReportTableField::ReflectedTemperature, ReportTableField::AtmosphericTransmissivity,
                                 ReportTableField::WindowTransmissivity}));
    EXPECT_FALSE(table->getCell(13, 1)->getCellText().isEmpty()) << "an added row shows its value";

    // Fewer rows take the last ones away, and only them.
    rows->setValue(9);
    for (int row = 0; row < 9; ++row)
        EXPECT_EQ(rowText(row), before.at(row)) << row;
}

} // namespace
