/*
 * Builds a one-page report with a live canvas and keeps the two in step while a test adds and
 * removes elements. The pictures are written first, then the page is made and shown, and the
 * signal spy comes last so that nothing from the set-up counts as a write. Adding or removing
 * changes the page first and then goes through reload, which makes the widgets anew. A widget
 * pointer taken earlier is therefore stale, and widgetOf has to be asked again.
 */
#include "AttributePanelTestSupport.h"

#include "ReportDocument/ReportElementBase.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportPage.h"
#include "UI/ReportEdit/ReportElementBaseWidget.h"
#include "UI/ReportEdit/ReportPageWidget.h"

#include "calorix/testsupport/RadiometricJpegFixtures.h"

#include <QComboBox>

namespace attributepanels {

namespace {

using calorix::testsupport::analyserRecord;

QString writeObjectPicture(const calorix::testsupport::TempDir& folder, const char* name,
                           const std::vector<FileAnalyserInfo>& objects,
                           const std::vector<std::vector<FilePoint>>& points)
{
    calorix::testsupport::RadiometricJpegRecipe recipe = calorix::testsupport::radiometricJpegRecipe(160, 120);
    recipe.y16.assign(160 * 120, 0);
    // A slope of 700 plus column plus row, so areas in different places read differently: index
    // 330 is column 10, row 2 and gets 712. The values run from 700 to 978.
    for (int index = 0; index < 160 * 120; ++index)
        recipe.y16[index] = int16_t(700 + index % 160 + index / 160);
    // The two lists run in parallel: the points at one position belong to the object at the same
    // position.
    recipe.analysers = objects;
    recipe.analyserPoints = points;
    return calorix::testsupport::writeRadiometricJpeg(folder, name, recipe);
}

} // namespace

QStringList entriesOf(const QComboBox& box)
{
    QStringList entries;
    for (int index = 0; index < box.count(); ++index)
        entries << box.itemText(index);
    return entries;
}

AttributePanelTest::AttributePanelTest()
{
    m_fiveObjects =
        writeObjectPicture(m_folder, "IRI_20240102_080000.jpg",
                           {analyserRecord("P1", 1, 1), analyserRecord("L1", 4, 1), analyserRecord("R1", 2, 2),
                            analyserRecord("L2", 4, 1), analyserRecord("G1", 5, 1)},
                           {{{30, 30}},
                            {{10, 100}, {150, 100}},
                            {{90, 40}, {130, 80}},
                            {{10, 20}, {150, 20}},
                            {{20, 40}, {60, 40}, {60, 80}, {20, 80}}});
    m_oneObject =
        writeObjectPicture(m_folder, "IRI_20240102_090000.jpg", {analyserRecord("R9", 2, 2)}, {{{40, 40}, {80, 80}}});
    m_document = std::make_unique<OrvelReportDocument>();
    m_page = m_document->addEmptyReportPage();
    m_canvas = std::make_unique<ReportPageWidget>();
    m_canvas->setReportPage(m_page);
    m_canvas->onRefreshPageContents();
    m_canvas->show();
    m_writes = std::make_unique<QSignalSpy>(m_canvas.get(), &ReportPageWidget::sigPageContentsChanged);
}

AttributePanelTest::~AttributePanelTest()
{
    m_writes.reset();
    m_canvas.reset();
}

ReportElementBase* AttributePanelTest::addElement(int type, const QRectF& points)
{
    ReportElementBase* element = m_page->addReportElement(type);
    element->setGeometry(points);
    reload();
    return element;
}

ReportElementImage* AttributePanelTest::addPicture(const QString& path)
{
    ReportElementImage* picture = reporttest::addStoredKeyElement(*m_page, path);
    // Two columns and two rows with gaps of 20 across and 10 down: the third picture, with
    // m_pictures at 2, lands at (60, 240).
    picture->setGeometry(QRectF(60 + 240 * (m_pictures % 2), 80 + 160 * (m_pictures / 2), 220, 150));
    ++m_pictures;
    reload();
    return picture;
}

void AttributePanelTest::removeElement(ReportElementBase* element)
{
    // The order matters: reload lets go of the widget that points to the element, and only then is
    // the element deleted.
    m_page->deleteElement(element);
    reload();
    delete element;
}

void AttributePanelTest::reload()
{
    m_canvas->setReportPage(nullptr);
    m_canvas->setReportPage(m_page);
    m_canvas->onRefreshPageContents();
}

ReportElementBaseWidget* AttributePanelTest::widgetOf(const ReportElementBase* element) const
{
    for (ReportElementBaseWidget* widget : m_canvas->getElementWidgets()) {
        if (widget->getReportElement() == element)
            return widget;
    }
    return nullptr;
}

} // namespace attributepanels
