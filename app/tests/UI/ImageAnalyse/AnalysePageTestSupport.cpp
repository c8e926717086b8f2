/*
 * Builds one image page on demand for a test and checks its signal wiring by counting receivers.
 * expectBoundOnce walks the rows of bindingTable, finds each sender through bindingSender and
 * compares receiverCount with the row's flag for the target in use. The page lives from the first
 * call of page() until TearDown, so whatever goes through page() within one test acts on the same
 * widget.
 */
#include "AnalysePageTestSupport.h"

#include "Common/PictureModel/InfraredImage.h"
#include "UI/ImageAnalyse/ImageAnalysePage.h"

#include <gtest/gtest.h>

namespace analysepagetest {

namespace {

// QObject::receivers is protected; a pointer to it taken through a derived class is not.
struct ReceiverAccess : QObject {
    static int count(const QObject* sender, const char* signal)
    {
        // Named through ReceiverAccess the member passes the access check, yet the pointer's type
        // still belongs to QObject, so it applies to a plain sender without a cast.
        return (sender->*(&ReceiverAccess::receivers))(signal);
    }
};

} // namespace

int receiverCount(const QObject* sender, const char* signal)
{
    return ReceiverAccess::count(sender, signal);
}

QList<BindingRow> bindingTable()
{
    // SIGNAL() turns its argument into text, so the compiler checks no signature here. The rows
    // with a false flag must drop to no receiver while the grid is bound.
    return {
        {nullptr, SIGNAL(sglSavePic()), true, true},
        {nullptr, SIGNAL(sglSaveAsPic()), true, true},
        {nullptr, SIGNAL(sglPaletteChanged(bool, int)), true, true},
        {"graphicsTool", SIGNAL(sglGraphicsToolChanged(int)), true, true},
        {"btnImageInput", SIGNAL(clicked(bool)), true, false},
        {"btnExportData", SIGNAL(clicked(bool)), true, true},
        {"btnSmartAnalyse", SIGNAL(clicked(bool)), true, true},
        {nullptr, SIGNAL(sglSingleAnalysis()), true, false},
        {"btnExportReport", SIGNAL(clicked(bool)), true, true},
        {"btnFakeColor", SIGNAL(clicked(bool)), true, true},
        {"btnHistogram", SIGNAL(clicked(bool)), true, true},
        {"btnDiagram", SIGNAL(clicked(bool)), true, true},
        {"btnObjectData", SIGNAL(clicked(bool)), true, true},
        {"btnImageFusion", SIGNAL(clicked(bool)), true, true},
        {"btnThreeDimen", SIGNAL(clicked(bool)), true, true},
        {"btnTextNotes", SIGNAL(clicked(bool)), true, true},
        {"btnVoiceNotes", SIGNAL(clicked(bool)), true, true},
        {"btnPosNotes", SIGNAL(clicked(bool)), true, true},
        {"btnAnalyseObject", SIGNAL(clicked(bool)), true, true},
        {"btnAnalyseBatch", SIGNAL(clicked(bool)), true, true},
        {"btnIsothermSet", SIGNAL(clicked(bool)), true, true},
        {"imageAttribute", SIGNAL(sglImageClicked()), true, true},
        {"imageAttribute", SIGNAL(sglMeasureParamChange(QVariant)), true, true},
        {"customSlider", SIGNAL(sglUpdateSliderValue(float, float)), true, true},
        {"btnCustomRuler", SIGNAL(clicked(bool)), true, true},
        {"isoSlider", SIGNAL(sglUpdateSliderValue(float, float)), true, true},
    };
}

QObject* bindingSender(ImageAnalysePage& page, const BindingRow& row)
{
    if (row.senderName == nullptr)
        return &page;
    return page.findChild<QObject*>(QString::fromLatin1(row.senderName));
}

void expectBoundOnce(ImageAnalysePage& page, bool toSingleWidget, const std::string& where)
{
    EXPECT_EQ(page.isBoundToSingleWidget(), toSingleWidget) << where;
    for (const BindingRow& row : bindingTable()) {
        QObject* sender = bindingSender(page, row);
        // Ends this function only: the remaining rows go unchecked, but the calling test runs on.
        ASSERT_NE(sender, nullptr) << row.senderName;
        const bool bound = toSingleWidget ? row.single : row.grid;
        // An exact count catches both a lost connection (0) and one made twice on rebinding (2). A
        // QSignalSpy on the same signal counts as a receiver too.
        EXPECT_EQ(receiverCount(sender, row.signal), bound ? 1 : 0)
            << where << ": " << (row.senderName ? row.senderName : "page") << " " << row.signal;
    }
}

void AnalysePageTest::TearDown()
{
    // The page goes first, while the base fixture's environment still stands; left to the member's
    // destructor it would outlive that environment.
    m_page.reset();
    AnalyseWidgetTest::TearDown();
}

ImageAnalysePage& AnalysePageTest::page()
{
    if (!m_page) {
        m_page = std::make_unique<ImageAnalysePage>();
        m_page->resize(1280, 720);
        m_page->show();
    }
    return *m_page;
}

QObject* AnalysePageTest::pageObject()
{
    return &page();
}

QString AnalysePageTest::gridPicture(const std::string& name, const analysewidgettest::GridSetup& setup)
{
    return analysewidgettest::registeredPicture(analysewidgettest::writeGrid(m_dir, name, setup))->getImageId();
}

QStringList AnalysePageTest::gridPictures(int count, const std::string& stem)
{
    QStringList uids;
    // With stem 20240301 and count 3 the names run from IRI_20240301_100000.jpg to
    // IRI_20240301_100002.jpg; from the eleventh picture on the time part grows to seven digits.
    for (int i = 0; i < count; ++i)
        uids.append(gridPicture("IRI_" + stem + "_10000" + std::to_string(i) + ".jpg"));
    return uids;
}

} // namespace analysepagetest
