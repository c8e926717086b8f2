// The image page inside the main window, checked where its numbers name a pixel or a unit and where
// the keyboard and the pointer meet its panels: an object's label names the pixel it measures at
// every zoom; the read-out in Fahrenheit is the still-image library's value converted and rounded
// once; an exported histogram keeps a bin of one pixel and its shares add up to 100 %; Tab reaches
// every control of the page; a side panel that opens or closes leaves the picture where it is on
// screen; copy and paste act wherever the focus is on the page. Every reading is checked against the
// still-image library reading the picture's file.

#include "AnalysePageInWindow.h"

#include "Common/GlobalAttribute.h"
#include "Common/UnitFormat.h"
#include "Database/SettingsDatabase.h"
#include "Database/TableCommonSetting.h"
#include "UI/ImageAnalyse/ImageChart.h"
#include "UI/ImageAnalyse/ImageDoubleSlider.h"
#include "UI/ImageAnalyse/IsoDoubleSlider.h"

#include "AppTestSupport.h"
#include "OrvelImageAnalysis.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

using analysepageinwindow::viewportPositionIn;
using analysepageinwindow::writeWidePicture;

namespace analysepageinwindowtest {

// The picture's temperatures as the still-image library reads them from its file, row by row.
std::vector<float> libraryTemperatureField(const QString& path, int width, int height)
{
    std::vector<float> temperatures(size_t(width) * size_t(height), 0.0f);
    const QByteArray name = QFile::encodeName(path);
    void* opened = OpenInfraredImage(name.constData());
    EXPECT_NE(opened, nullptr) << path.toStdString();
    if (opened == nullptr)
        return {};
    const auto handle = reinterpret_cast<uint64_t>(opened);
    EXPECT_EQ(GetImageTemperature(handle, temperatures.data()), 0);
    CloseInfraredImage(handle);
    return temperatures;
}

// "(x,y)" as the labels and the read-out write a pixel.
QString pixelText(const QPoint& pixel)
{
    return QStringLiteral("(%1,%2)").arg(pixel.x()).arg(pixel.y());
}

} // namespace analysepageinwindowtest

using analysepageinwindowtest::libraryTemperatureField;
using analysepageinwindowtest::pixelText;

class AnalysePageInWindowTest : public AnalysePageInWindowFixture {
protected:
    void TearDown() override
    {
        showObjectPositions(0);
        chooseTemperatureUnit(TemperatureUnitCelsius);
        AnalysePageInWindowFixture::TearDown();
    }

    // A common setting as the settings dialog saves it: the stored row, then the hub's signal.
    static void storeSetting(const char* name, int value)
    {
        const calorix::apptest::ScopedDataHome home;
        ASSERT_TRUE(SettingsDatabase::openDatabase());
        ASSERT_TRUE(SettingsDatabase::initAllTables());
        ASSERT_TRUE(TableCommonSetting::setSettingValue(QString::fromLatin1(name), value));
        SettingsDatabase::removeAllConnections();
    }

    // "Show object position": 4 writes the pixel on points, rectangles and the read-out.
    static void showObjectPositions(int value)
    {
        storeSetting("analyzeobj_position_show", value);
        emit GlobalAttribute::instance()->sglUpdateAnalyzeObjPosShow(value);
    }

    static void chooseTemperatureUnit(int unit)
    {
        storeSetting("temperature_unit", unit);
        emit GlobalAttribute::instance()->sglUpdateTempUnit(unit);
    }

    // The picture's top-left corner on screen.
    QPoint pictureOnScreen() const { return canvas()->viewport()->mapToGlobal(canvas()->mapFromScene(QPointF(0, 0))); }

    // Presses inside one pixel, moves to inside another and releases, at viewport positions.
    void dragBetween(const QPoint& start, const QPoint& end) const
    {
        QWidget* viewport = canvas()->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, start);
        for (int step = 1; step <= 8; ++step)
            moveOnCanvas(start + (end - start) * step / 8, Qt::LeftButton);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, end);
    }

    // A viewport position in the given quarter of a pixel at the canvas's zoom.
    QPoint inPixel(const QPoint& pixel, const QPointF& offset) const
    {
        QPoint at;
        EXPECT_TRUE(viewportPositionIn(*canvas(), QPointF(pixel) + offset, pixel, &at))
            << pixelText(pixel).toStdString();
        return at;
    }
};

TEST_F(AnalysePageInWindowTest, LabelsAndTheReadoutNameThePixelTheObjectMeasuresAtEveryZoom)
{
    openThroughThePage(writeWidePicture(m_dir, "IRI_20240701_100000.jpg"));
    showObjectPositions(4);
    const QList<QPointF> offsets = {{0.25, 0.25}, {0.75, 0.75}, {0.75, 0.25}, {0.3, 0.8}};
    const struct {
        double zoom;
        QPoint first;
    } zooms[] = {{2.0, {243, 90}}, {1.0, {151, 121}}, {0.5, {200, 180}}};
    int made = 0;
    for (const auto& row : zooms) {
        canvas()->setTransform(QTransform::fromScale(row.zoom, row.zoom));
        QCoreApplication::processEvents();
        int column = 0;
        for (const QPointF& offset : offsets) {
            // Below 1x a shown pixel covers two of the picture's: positions land on even pixels.
            const QPoint pixel = row.first + QPoint(2 * column++, 0);
            SCOPED_TRACE(QStringLiteral("zoom %1 at %2 + %3,%4")
                             .arg(row.zoom)
                             .arg(pixelText(pixel))
                             .arg(offset.x())
                             .arg(offset.y())
                             .toStdString());
            chooseTool("btnToolPoint");
            const QPoint at = inPixel(pixel, offset);
            QTest::mouseClick(canvas()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            settle();
            const QList<GraphicsItem*> objects = canvas()->graphicsScene()->graphicsItems();
            ASSERT_EQ(objects.size(), ++made);
            GraphicsItem* point = objects.last();
            ASSERT_EQ(point->getPoints(), QList<QPoint>{pixel}) << "measured there";
            EXPECT_TRUE(point->getLabelInfo().text.endsWith(pixelText(pixel)))
                << point->getLabelInfo().text.toStdString();
            chooseTool("btnToolSelect");
            moveOnCanvas(at, Qt::NoButton);
            QCoreApplication::processEvents();
            EXPECT_TRUE(canvas()->graphicsScene()->readoutText().endsWith(pixelText(pixel)))
                << canvas()->graphicsScene()->readoutText().toStdString();
        }
    }

    // A rectangle drawn from the lower right of pixel (200, 60) to inside (259, 99) at 2x measures
    // 60 x 40 pixels from (200, 60), and says so.
    canvas()->setTransform(QTransform::fromScale(2, 2));
    QCoreApplication::processEvents();
    chooseTool("btnToolRect");
    dragBetween(inPixel({200, 60}, {0.75, 0.75}), inPixel({259, 99}, {0.25, 0.25}));
    settle();
    GraphicsItem* rectangle = item("R1");
    ASSERT_NE(rectangle, nullptr);
    EXPECT_EQ(rectangle->getPoints(), (QList<QPoint>{{200, 60}, {259, 99}}));
    const GraphicsRectInfo info = rectangle->getRectInfo();
    EXPECT_EQ(info.cornerText, QStringLiteral("(200,60)"));
    EXPECT_EQ(info.widthText, QStringLiteral("60"));
    EXPECT_EQ(info.heightText, QStringLiteral("40"));
    const std::vector<float> library = libraryTemperatureField(picture()->getFilePath(), 320, 240);
    float hottest = library.at(60 * 320 + 200);
    for (int y = 60; y <= 99; ++y)
        for (int x = 200; x <= 259; ++x)
            hottest = std::max(hottest, library.at(size_t(y) * 320 + size_t(x)));
    EXPECT_NEAR(rectangle->getMaxTemperature(), hottest, 1e-4) << "the pixels named are the pixels measured";
}

TEST_F(AnalysePageInWindowTest, TheFahrenheitReadoutIsTheLibraryValueConvertedAndRoundedOnce)
{
    openThroughThePage(writeWidePicture(m_dir, "IRI_20240702_100000.jpg"));
    chooseTemperatureUnit(TemperatureUnitFahrenheit);
    const std::vector<float> library = libraryTemperatureField(picture()->getFilePath(), 320, 240);
    const auto once = [](float celsius) { return formatTemperatureWithUnit(TemperatureUnitFahrenheit, 1, celsius); };
    const auto twice = [](float celsius) {
        return formatTemperatureWithUnit(TemperatureUnitFahrenheit, 1, roundToOneDecimal(celsius));
    };
    // The hottest pixel, and the first pixels of a row where rounding twice reads a tenth off (the
    // read-out leaves the picture's edge out).
    QList<QPoint> pixels = {{224, 84}};
    for (int x = 100; x < 300 && pixels.size() < 4; ++x) {
        const float celsius = library.at(size_t(85) * 320 + size_t(x));
        if (once(celsius) != twice(celsius))
            pixels.append({x, 85});
    }
    ASSERT_EQ(pixels.size(), 4) << "the field has values that round differently twice";
    canvas()->setTransform(QTransform::fromScale(2, 2));
    QCoreApplication::processEvents();
    for (const QPoint& pixel : pixels) {
        SCOPED_TRACE(pixelText(pixel).toStdString());
        const float celsius = library.at(size_t(pixel.y()) * 320 + size_t(pixel.x()));
        moveOnCanvas(inPixel(pixel, {0.5, 0.5}), Qt::NoButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return canvas()->graphicsScene()->readoutText() == once(celsius); }, 30000));
        EXPECT_EQ(canvas()->graphicsScene()->readoutText(), once(celsius));
    }

    // A point on each of those pixels: its label and its row of the object table read the same.
    chooseTool("btnToolPoint");
    for (const QPoint& pixel : pixels) {
        QTest::mouseClick(canvas()->viewport(), Qt::LeftButton, Qt::NoModifier, inPixel(pixel, {0.5, 0.5}));
        settle();
    }
    const QMap<QString, QString> table = tableMaxima();
    for (int index = 0; index < pixels.size(); ++index) {
        const QString name = QStringLiteral("P%1").arg(index + 1);
        SCOPED_TRACE(name.toStdString());
        const QPoint& pixel = pixels.at(index);
        const float celsius = library.at(size_t(pixel.y()) * 320 + size_t(pixel.x()));
        EXPECT_EQ(table.value(name), once(celsius));
        EXPECT_TRUE(item(name)->getLabelInfo().text.endsWith(once(celsius)));
    }
}

TEST_F(AnalysePageInWindowTest, AnExportedHistogramKeepsABinOfOnePixelAndItsSharesAddUpToAHundred)
{
    openThroughThePage(writeWidePicture(m_dir, "IRI_20240703_100000.jpg"));
    // 60 x 40 pixels around the hot spot at (224, 84), alone in its bin of 0.1 degrees.
    chooseTool("btnToolRect");
    dragOnCanvas(QPoint(200, 60), QPoint(259, 99));
    settle();
    ASSERT_EQ(item("R1")->getPoints(), (QList<QPoint>{{200, 60}, {259, 99}}));

    const QString folder = QString::fromStdString(m_dir.filePath("export"));
    ASSERT_TRUE(QDir().mkpath(folder));
    DialogAnswerer exporter;
    exporter.act([&folder](QDialog* dialog) {
        dialog->findChild<QCheckBox*>("boxEADSelectAll")->click();
        FileDialogAnswers answers;
        answers.answer(folder);
        dialog->findChild<QPushButton*>("btnEADPos")->click();
        QTest::mouseClick(dialog->findChild<QPushButton*>("btnEADConfirm"), Qt::LeftButton);
    });
    DialogAnswerer notice;
    notice.clickButton("btnCWBConfirm").clickButton("btnCTBConfirm");
    QTest::mouseClick(find<QPushButton>("btnExportData"), Qt::LeftButton);
    settle();
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.csv")}, QDir::Files);
    ASSERT_EQ(files.size(), 1) << files.join(' ').toStdString();
    QFile csv(folder + QLatin1Char('/') + files.first());
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().trimmed().split('\n');
    ASSERT_EQ(lines.first(), QByteArray("Temp,Proportion"));

    // The same bins from the library's temperatures: the key of a pixel is its value rounded to a
    // tenth.
    const std::vector<float> library = libraryTemperatureField(picture()->getFilePath(), 320, 240);
    QMap<QString, int> counts;
    int pixels = 0;
    for (int y = 60; y <= 99; ++y)
        for (int x = 200; x <= 259; ++x) {
            counts[formatTemperature(TemperatureUnitCelsius, 1, library.at(size_t(y) * 320 + size_t(x)))] += 1;
            ++pixels;
        }
    double sum = 0;
    int onePixelBins = 0;
    for (int row = 1; row < lines.size(); ++row) {
        const QList<QByteArray> cells = lines.at(row).split(',');
        ASSERT_EQ(cells.size(), 2) << lines.at(row).toStdString();
        const double share = cells.at(1).toDouble();
        sum += share;
        const int count = counts.value(QString::fromLatin1(cells.at(0)));
        EXPECT_NEAR(share, 100.0 * count / pixels, 1e-4) << lines.at(row).toStdString();
        if (count == 1) {
            ++onePixelBins;
            EXPECT_GT(share, 0.0) << lines.at(row).toStdString();
        }
    }
    EXPECT_EQ(counts.value(formatTemperature(TemperatureUnitCelsius, 1, library.at(84 * 320 + 224))), 1)
        << "the hot spot has a bin of its own";
    EXPECT_GE(onePixelBins, 1);
    EXPECT_NEAR(sum, 100.0, 0.01);
}

TEST_F(AnalysePageInWindowTest, TabReachesEveryControlOfThePageEachWithItsName)
{
    QApplication::setActiveWindow(m_window.get());
    openThroughThePage(writeWidePicture(m_dir, "IRI_20240704_100000.jpg"));
    chooseTool("btnToolPoint");
    clickOnCanvas(QPoint(100, 100));
    settle();
    QApplication::setActiveWindow(m_window.get());

    // The page's controls: what a user can press, choose, type in, slide or draw on.
    QSet<QWidget*> controls;
    for (QWidget* widget : m_page->findChildren<QWidget*>()) {
        const bool isControl = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget) ||
                               qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractSpinBox*>(widget) ||
                               qobject_cast<QAbstractSlider*>(widget) || qobject_cast<ImageDoubleSlider*>(widget) ||
                               qobject_cast<IsoDoubleSlider*>(widget) || widget == canvas();
        // A combo box's line edit is the box itself; a scroll bar scrolls with its area's keys.
        const bool isPart =
            qobject_cast<QComboBox*>(widget->parentWidget()) != nullptr || qobject_cast<QScrollBar*>(widget) != nullptr;
        if (isControl && !isPart && widget->isVisible() && widget->isEnabled())
            controls.insert(widget);
    }
    ASSERT_GT(controls.size(), 40);

    QSet<QWidget*> reached;
    QStringList order;
    canvas()->setFocus(Qt::TabFocusReason);
    QWidget* start = QApplication::focusWidget();
    ASSERT_EQ(start, canvas());
    for (int press = 0; press < 400; ++press) {
        QWidget* now = QApplication::focusWidget();
        ASSERT_NE(now, nullptr) << "the focus left the window after " << order.join(", ").toStdString();
        if (m_page->isAncestorOf(now)) {
            reached.insert(now);
            order.append(now->objectName());
        }
        QTest::keyClick(now, Qt::Key_Tab);
        if (QApplication::focusWidget() == start)
            break;
    }
    ASSERT_EQ(QApplication::focusWidget(), start) << "Tab came back to the canvas";
    QStringList missed;
    for (QWidget* control : controls) {
        // Tab stops once in a group of radio buttons, at the checked one; arrows move within.
        const auto* radio = qobject_cast<QRadioButton*>(control);
        const bool groupReached =
            radio != nullptr && radio->autoExclusive() &&
            std::any_of(reached.cbegin(), reached.cend(), [radio](QWidget* widget) {
                return qobject_cast<QRadioButton*>(widget) && widget->parentWidget() == radio->parentWidget();
            });
        if (!reached.contains(control) && !groupReached)
            missed.append(control->objectName() + QLatin1Char(':') + control->metaObject()->className());
    }
    missed.sort();
    EXPECT_TRUE(missed.isEmpty()) << "not reached: " << missed.join(", ").toStdString()
                                  << "\norder: " << order.join(", ").toStdString();
    for (QWidget* widget : reached)
        EXPECT_FALSE(widget->accessibleName().isEmpty())
            << widget->objectName().toStdString() << ":" << widget->metaObject()->className();

    // The sensible order, read round the cycle from the tool bar: the tool bar above, the tool
    // column, the canvas, the mapping below it, then the side panels.
    const int first = order.indexOf(QStringLiteral("btnSavePic"));
    ASSERT_GE(first, 0);
    const QStringList cycle = order.mid(first) + order.mid(0, first);
    const auto at = [&cycle](const char* name) { return cycle.indexOf(QLatin1String(name)); };
    const char* const expected[] = {"btnSavePic",   "btnIsothermSet", "btnToolSelect",     "btnDimming", "graphicsView",
                                    "customSlider", "btnCustomRuler", "btnObjectDataHide", "btnFold"};
    for (size_t index = 1; index < std::size(expected); ++index)
        EXPECT_LT(at(expected[index - 1]), at(expected[index])) << expected[index - 1] << " before " << expected[index];
}

TEST_F(AnalysePageInWindowTest, ASidePanelOpeningOrClosingLeavesThePictureWhereItIsOnScreen)
{
    openThroughThePage(writeWidePicture(m_dir, "IRI_20240705_100000.jpg"));
    auto* chart = find<ImageChart>("imageChart");
    ASSERT_FALSE(chart->isVisible());
    const QPoint shown = pictureOnScreen();
    const QPoint spot = canvas()->viewport()->mapToGlobal(viewportPoint(QPoint(150, 120)));
    const auto pixelAtSpot = [this, &spot] {
        const QPointF scene = canvas()->mapToScene(canvas()->viewport()->mapFromGlobal(spot));
        return QPoint(int(std::floor(scene.x())), int(std::floor(scene.y())));
    };
    ASSERT_EQ(pixelAtSpot(), QPoint(150, 120));

    // The first object opens the object data panel beside the canvas.
    chooseTool("btnToolPoint");
    QTest::mouseClick(canvas()->viewport(), Qt::LeftButton, Qt::NoModifier, canvas()->viewport()->mapFromGlobal(spot));
    settle();
    ASSERT_TRUE(chart->isVisible());
    EXPECT_EQ(pictureOnScreen(), shown);
    EXPECT_EQ(pixelAtSpot(), QPoint(150, 120)) << "a second click lands on the same pixel";

    // The tool column and the attribute panel folded and unfolded, the object panel closed.
    for (const char* button : {"btnLeftHide", "btnLeftShow", "btnObjectData"}) {
        SCOPED_TRACE(button);
        QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton);
        settle();
        EXPECT_EQ(pictureOnScreen(), shown);
        EXPECT_EQ(pixelAtSpot(), QPoint(150, 120));
    }
    EXPECT_FALSE(chart->isVisible());

    // A new size of the window fits and centres the picture again.
    m_window->resize(m_window->size() + QSize(200, 0));
    settle();
    EXPECT_NE(pictureOnScreen(), shown);
}

TEST_F(AnalysePageInWindowTest, CopyAndPasteActAfterTheFileNameWasClicked)
{
    QApplication::setActiveWindow(m_window.get());
    openThroughThePage(writeWidePicture(m_dir, "IRI_20240706_100000.jpg"));
    chooseTool("btnToolRect");
    dragOnCanvas(QPoint(40, 30), QPoint(90, 70));
    settle();
    ASSERT_NE(item("R1"), nullptr);
    QLabel* fileName = nullptr;
    for (QLabel* label : m_page->findChildren<QLabel*>(QStringLiteral("labelImageInfo"))) {
        if (label->isVisible())
            fileName = label;
    }
    ASSERT_NE(fileName, nullptr);
    ASSERT_TRUE(fileName->text().endsWith(QStringLiteral("IRI_20240706_100000.jpg")));

    // The focus left the canvas first, for the object panel after a click in its table; then the file
    // name.
    QApplication::setActiveWindow(m_window.get());
    auto* table = find<QTableWidget>("objectDataTableWidget");
    ASSERT_TRUE(table->isVisible());
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      table->visualRect(table->model()->index(0, 1)).center());
    QWidget* before = QApplication::focusWidget();
    ASSERT_TRUE(before != nullptr && m_page->isAncestorOf(before) && before != canvas() &&
                !canvas()->isAncestorOf(before));
    QTest::mouseClick(fileName, Qt::LeftButton);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(focus == m_page || m_page->isAncestorOf(focus)) << focus->objectName().toStdString();
    EXPECT_FALSE(canvas()->isAncestorOf(focus) || focus == canvas());
    QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
    settle();
    EXPECT_NE(idOf("R2"), 0) << "pasted from the file name";
    EXPECT_EQ(widget()->analysers().size(), 2);

    // A field that edits text keeps its own copy and paste.
    QLineEdit* text = nullptr;
    for (QLineEdit* edit : m_page->findChildren<QLineEdit*>()) {
        if (edit->isVisible() && edit->isEnabled() && !edit->isReadOnly()) {
            text = edit;
            break;
        }
    }
    ASSERT_NE(text, nullptr);
    text->setFocus();
    QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
    settle();
    EXPECT_EQ(widget()->analysers().size(), 2);
}
