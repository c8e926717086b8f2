// The image page inside the main window, used as a user does (pictures opened with the import
// button, the mapping slider dragged with the pointer, saving through the save menu): what it shows
// after manual mapping, a refused file, a save under a new name and a change of unit, each reading
// checked against the file library or a picture model of its own.
#include "AnalysePageTestSupport.h"

#include "Common/GlobalAttribute.h"
#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/PictureModel/StillFileGuard.h"
#include "UI/MainWindow/CoreWindow.h"
#include "UI/MainWindow/MainWindow.h"
#include "UI/ImageAnalyse/DoubleSliderGeometry.h"
#include "UI/ImageAnalyse/ImageAnalysePage.h"
#include "UI/ImageAnalyse/ImageAnalyseWidget.h"
#include "UI/ImageAnalyse/ImageDoubleSlider.h"

#include "UI/Common/FileDialogs.h"
#include "calorix/testsupport/DialogAnswerer.h"

#include "OvFileAnalysis.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using analysepagetest::AnalysePageTest;
using calorix::apptest::MessageCapture;
using calorix::testsupport::DialogAnswerer;

namespace {

// The temperatures of a radiometric JPEG as the file library gives them, read in a session of
// their own.
std::vector<float> libraryTemperatures(const QString& path)
{
    StillFileScope scope(QStringLiteral("{reference}"));
    std::vector<float> temperatures;
    if (scope.openFile(path) != FileOpenRadiometric)
        return temperatures;
    FileParamInfo info{};
    if (getFileParamInfo(&info) == FileResultOk && startMeasure() == FileResultOk) {
        for (int y = 0; y < info.height; ++y) {
            for (int x = 0; x < info.width; ++x)
                temperatures.push_back(getPointTemperature(x, y));
        }
    }
    scope.closeFile();
    return temperatures;
}

// The temperatures a picture model of its own reads from the file.
std::vector<float> modelTemperatures(const QString& path)
{
    InfraredImage picture;
    std::vector<float> temperatures;
    if (!picture.setFilePath(path) || !picture.openImage())
        return temperatures;
    temperatures.resize(size_t(picture.getWidth()) * size_t(picture.getHeight()));
    picture.getTemperatureMatrix(temperatures.data());
    picture.closeImage();
    return temperatures;
}

// Entry index of a palette of 256 (blue, green, red, alpha) entries, as a colour.
QColor paletteEntry(const InfraredImage& picture, int index)
{
    const uchar* palette =
        LoadPaletteData::instance()->findPalette(PaletteType(picture.getPaletteType()), picture.getPaletteIndex());
    if (palette == nullptr)
        return QColor();
    const uchar* entry = palette + 4 * index;
    return QColor(entry[2], entry[1], entry[0]);
}

void sendMouse(QWidget* target, QEvent::Type type, const QPoint& position, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, position, target->mapToGlobal(position), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// A press on from, moves with the button held to to, a release there.
void dragWithPointer(QWidget* target, const QPoint& from, const QPoint& to)
{
    sendMouse(target, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    sendMouse(target, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int step = 1; step <= 4; ++step)
        sendMouse(target, QEvent::MouseMove, from + (to - from) * step / 4, Qt::NoButton, Qt::LeftButton);
    sendMouse(target, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

} // namespace

class AnalysePageStateTest : public AnalysePageTest {
protected:
    void SetUp() override
    {
        AnalysePageTest::SetUp();
        m_window = std::make_unique<MainWindow>();
        m_window->resize(1400, 900);
        m_window->show();
        // The menu bar's page button, as a user enters the page.
        QTest::mouseClick(m_window->findChild<QAbstractButton*>(QStringLiteral("btnImageAnalyse")), Qt::LeftButton);
        m_page = m_window->findChild<ImageAnalysePage*>();
        ASSERT_NE(m_page, nullptr);
        ASSERT_EQ(m_window->findChild<CoreWindow*>()->currentIndex(), 1);
    }

    void TearDown() override
    {
        if (m_page != nullptr)
            m_page->leavePage();
        m_window.reset();
        AnalysePageTest::TearDown();
    }

    // The page's import button with the chooser answered path.
    void openWithTheImportButton(const QString& path)
    {
        FileDialogAnswers files;
        files.answer(path);
        QTest::mouseClick(pageChild<QPushButton>("btnImageInput"), Qt::LeftButton);
        EXPECT_EQ(files.pendingCount(), 0);
    }

    // The page's own widget of that name, not the picture widget's namesake.
    template <typename T> T* pageChild(const char* name) const
    {
        for (T* found : m_page->findChildren<T*>(QString::fromLatin1(name))) {
            bool insideWidget = false;
            for (QObject* parent = found->parent(); parent != nullptr && parent != m_page; parent = parent->parent())
                insideWidget = insideWidget || qobject_cast<ImageAnalyseWidget*>(parent) != nullptr;
            if (!insideWidget)
                return found;
        }
        return nullptr;
    }

    QString header() const { return pageChild<QLabel>("labelImageInfo")->text(); }
    QString attributeValue(const char* name) const { return pageChild<QLabel>(name)->text(); }
    ImageDoubleSlider* slider() const { return pageChild<ImageDoubleSlider>("customSlider"); }

    std::unique_ptr<MainWindow> m_window;
    ImageAnalysePage* m_page = nullptr;
};

TEST_F(AnalysePageStateTest, ManualMappingPaintsWhatTheColourBarSaysForEveryKind)
{
    struct Kind {
        const char* name;
        QString path;
        std::function<std::vector<float>(const QString&)> reference;
    };
    const Kind kinds[] = {
        {"radiometric JPEG", analysewidgettest::writeRadiometricJpeg(m_dir, "IRI_20240601_100000.jpg", 32, 24),
         libraryTemperatures},
        {"grid", analysewidgettest::writeGrid(m_dir, "IRI_20240601_100100.jpg"), modelTemperatures},
        {"protobuf", analysewidgettest::writeProtobuf(m_dir, "IRI_20240601_100200.jpg"), modelTemperatures},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const std::vector<float> temperatures = kind.reference(kind.path);
        ASSERT_FALSE(temperatures.empty());
        openWithTheImportButton(kind.path);
        ImageAnalyseWidget* widget = m_page->singleWidget();
        ASSERT_TRUE(widget->isPictureOpen());
        InfraredImage* picture = widget->picture();
        ASSERT_EQ(size_t(picture->getWidth()) * size_t(picture->getHeight()), temperatures.size());

        // The low handle dragged a third of the way in, the high handle a third of the way back.
        ImageDoubleSlider* bar = slider();
        const int third = bar->width() / 3;
        dragWithPointer(bar, bar->lowHandleRect().center(), bar->lowHandleRect().center() + QPoint(third, 0));
        dragWithPointer(bar, bar->highHandleRect().center(), bar->highHandleRect().center() - QPoint(third / 2, 0));
        const IMAGE_MAPPING_PARAM mapping = picture->getMappingParam();
        ASSERT_TRUE(mapping.manual);
        EXPECT_FLOAT_EQ(bar->lowValue(), mapping.lowerTemperature) << "the slider shows the limits in use";
        EXPECT_FLOAT_EQ(bar->highValue(), mapping.upperTemperature);

        // Every pixel has the palette entry its temperature has on the bar: the first at or below
        // the low limit, the last at or above the high one, linear between.
        const QImage shown = picture->getIrImage();
        int below = 0;
        int above = 0;
        int mismatches = 0;
        for (int index = 0; index < int(temperatures.size()); ++index) {
            const double t = temperatures[size_t(index)];
            const double low = mapping.lowerTemperature;
            const double high = mapping.upperTemperature;
            int entry = 0;
            if (t >= high)
                entry = 255;
            else if (t > low)
                entry = std::min(255, int(std::floor((t - low) / (high - low) * 256.0)));
            below += t <= low ? 1 : 0;
            above += t >= high ? 1 : 0;
            const QColor expected = paletteEntry(*picture, entry);
            const QColor seen = shown.pixelColor(index % picture->getWidth(), index / picture->getWidth());
            if (seen.rgb() != expected.rgb() && ++mismatches <= 3)
                ADD_FAILURE() << "pixel " << index << " at " << t << " shows " << seen.name().toStdString()
                              << ", the bar " << expected.name().toStdString();
        }
        EXPECT_GT(below, 0) << "some pixels lie below the low handle";
        EXPECT_GT(above, 0) << "some above the high handle";

        // Left of the low handle the slider shows the palette's first colour, the pixels' colour.
        const QImage slid = bar->grab().toImage();
        EXPECT_EQ(slid.pixelColor(bar->leftSegmentRect().center()).rgb(), paletteEntry(*picture, 0).rgb());
        EXPECT_EQ(slid.pixelColor(bar->rightSegmentRect().center()).rgb(), paletteEntry(*picture, 255).rgb());
        // Left as a user leaves it: saved without a question, so the next opening asks none.
        EXPECT_TRUE(m_page->leavePage());
    }
}

TEST_F(AnalysePageStateTest, ARefusedFileLeavesAPageThatShowsNothing)
{
    openWithTheImportButton(analysewidgettest::writeGrid(m_dir, "IRI_20240602_100000.jpg"));
    ASSERT_TRUE(m_page->singleWidget()->isPictureOpen());
    ASSERT_FALSE(header().isEmpty());
    ASSERT_TRUE(slider()->showsValues());
    const QString broken =
        QString::fromStdString(m_dir.writeFile("IRI_20240602_100100.jpg", "no picture, only some words"));

    MessageCapture log;
    DialogAnswerer answerer;
    answerer.clickButton("btnCWBConfirm");
    openWithTheImportButton(broken);

    ASSERT_EQ(answerer.seen().size(), 1);
    EXPECT_EQ(answerer.seen().at(0).text("labelCWBText"), "IMAGE_ANALYSE_OPEN_FAIL");
    EXPECT_EQ(m_page->singleWidget()->picture(), nullptr);
    EXPECT_EQ(header(), QString()) << "no path of a picture that is not open";
    EXPECT_FALSE(slider()->showsValues()) << "no limits of the closed picture";
    EXPECT_EQ(pageChild<QLineEdit>("editLowTemper")->text(), QString());
    EXPECT_EQ(pageChild<QLineEdit>("editHighTemper")->text(), QString());
    EXPECT_EQ(attributeValue("ipb_labelFileSizeValue"), QString());
    EXPECT_EQ(attributeValue("tb_labelImageName"), QString());
    EXPECT_FALSE(pageChild<QPushButton>("btnSavePic")->isEnabled());
    const QStringList refusals = log.warnings().filter(QStringLiteral("picture refused:"));
    ASSERT_EQ(refusals.size(), 1) << log.warnings().join('\n').toStdString();
    EXPECT_TRUE(refusals.first().contains(broken));
    EXPECT_TRUE(refusals.first().contains(QStringLiteral("not a JPEG file"))) << refusals.first().toStdString();
}

TEST_F(AnalysePageStateTest, SaveAsMakesTheNewFileThePictureAndTheFileFactsFollowEverySave)
{
    const QString path = analysewidgettest::writeGrid(m_dir, "IRI_20240603_100000.jpg");
    const QByteArray original = calorix::apptest::readFile(path);
    openWithTheImportButton(path);
    ImageAnalyseWidget* widget = m_page->singleWidget();
    ASSERT_TRUE(widget->isPictureOpen());
    widget->onPaletteChanged(false, 4);

    const QString chosen = QString::fromStdString(m_dir.filePath("IRI_20240603_100500.jpg"));
    FileDialogAnswers files;
    files.answer(chosen);
    m_page->saveMenu()->actions().at(1)->trigger();
    ASSERT_TRUE(QFileInfo(chosen).isFile());
    const auto expectFacts = [this](const QString& file, const char* when) {
        const QFileInfo written(file);
        EXPECT_EQ(header(), file) << when;
        // Elided in the panel's width; whole in its tooltip.
        EXPECT_EQ(pageChild<QLabel>("tb_labelImageName")->toolTip(), written.fileName()) << when;
        // Asked in the room after the write: they come a moment later.
        const QString size = QStringLiteral("%1KB").arg(written.size() / 1024);
        const QString modified = written.lastModified().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return attributeValue("ipb_labelModifyTimeValue") == modified; }, 20000))
            << when;
        EXPECT_EQ(attributeValue("ipb_labelFileSizeValue"), size) << when;
    };
    expectFacts(chosen, "after the save-as");
    EXPECT_EQ(widget->picture()->getFilePath(), chosen);
    EXPECT_EQ(calorix::apptest::readFile(path), original) << "the opened file keeps its content";

    // A later save goes to the new file, and the panel follows it.
    QFile file(chosen);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-7200), QFileDevice::FileModificationTime));
    file.close();
    widget->onPaletteChanged(false, 6);
    m_page->saveMenu()->actions().at(0)->trigger();
    EXPECT_FALSE(widget->isModified());
    expectFacts(chosen, "after the save in place");
    EXPECT_EQ(calorix::apptest::readFile(path), original);
    InfraredImage reread;
    ASSERT_TRUE(reread.setFilePath(chosen));
    ASSERT_TRUE(reread.openImage());
    EXPECT_EQ(reread.getPaletteIndex(), 6);
}

TEST_F(AnalysePageStateTest, AChangeOfUnitRepaintsTheMappingSliderAtOnce)
{
    openWithTheImportButton(analysewidgettest::writeGrid(m_dir, "IRI_20240604_100000.jpg"));
    ASSERT_TRUE(m_page->singleWidget()->isPictureOpen());
    ImageDoubleSlider* bar = slider();
    PaintCounter paints(bar);
    for (const int unit : {1, 0, 2}) {
        SCOPED_TRACE(unit);
        QApplication::processEvents();
        const int before = paints.count;
        emit GlobalAttribute::instance()->sglUpdateTempUnit(unit);
        EXPECT_TRUE(QTest::qWaitFor([&] { return paints.count > before; }, 30000)) << "no repaint";
        EXPECT_EQ(bar->temperatureUnit(), unit);
    }
    // The label reads as the other panels do: degrees Celsius, here with its sign.
    emit GlobalAttribute::instance()->sglUpdateTempUnit(0);
    EXPECT_TRUE(DoubleSliderGeometry::valueText(bar->temperatureUnit(), bar->lowValue()).endsWith(QChar(0x2103)));
}
