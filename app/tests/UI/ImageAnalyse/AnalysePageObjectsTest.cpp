// Analysis objects on the image page inside the main window, worked as a user works them: pictures
// of each kind opened through the page's import button, objects drawn with the pointer, the
// emissivity changed in the attribute panel, the editors run through their dialogs, the picture
// saved. Every reading is checked against the picture's own whole-frame measures or the still-image
// library reading the saved file, never against what the page showed before.

#include "AnalysePageObjectsFixtures.h"
#include "AnalysePageTestSupport.h"

#include "Common/PictureModel/InfraredImage.h"
#include "Common/UnitFormat.h"
#include "UI/Common/Canvas/GraphicsItem.h"
#include "UI/Common/Canvas/GraphicsScene.h"
#include "UI/Common/Canvas/GraphicsView.h"
#include "UI/Common/FileDialogs.h"
#include "UI/MainWindow/CoreWindow.h"
#include "UI/MainWindow/MainWindow.h"
#include "UI/ImageAnalyse/ImageAnalysePage.h"
#include "UI/ImageAnalyse/ImageAnalyseWidget.h"
#include "UI/ImageAnalyse/ImageAnalyseWorkers.h"
#include "UI/ImageAnalyse/ImageChart.h"
#include "UI/ImageAnalyse/MyCheckBox.h"

#include "OrvelImageAnalysis.h"

#include "calorix/testsupport/DialogAnswerer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using analysepagetest::AnalysePageTest;
using calorix::testsupport::DialogAnswerer;

namespace analysepageobjectstest {

// One saved object as the still-image library reads it back.
struct SavedObject {
    QString name;
    int emissivity = 0;
    int distance = 0;
    int humidity = 0;
    int reflected = 0;
    int maximumTenths = 0;
    int averageTenths = 0;
    int minimumTenths = 0;
};

std::vector<SavedObject> savedObjects(const QString& path)
{
    std::vector<SavedObject> objects;
    const QByteArray name = QFile::encodeName(path);
    void* opened = OpenInfraredImage(name.constData());
    EXPECT_NE(opened, nullptr) << path.toStdString();
    if (opened == nullptr)
        return objects;
    const auto handle = reinterpret_cast<uint64_t>(opened);
    int count = 0;
    calorix::ImageAnalyserRecord* records = GetImageAnalyserArray(handle, &count);
    for (int i = 0; i < count; ++i) {
        const calorix::ImageAnalyserRecord& record = records[i];
        objects.push_back({QString::fromUtf8(record.name), record.emissivityHundredths, record.distanceTenths,
                           record.humidityPercent, record.reflectedTenths, record.maximumTenths, record.averageTenths,
                           record.minimumTenths});
    }
    ReleaseImageAnalyserArray(records, count);
    CloseInfraredImage(handle);
    return objects;
}

QString celsius(float value)
{
    return formatTemperatureWithUnit(TemperatureUnitCelsius, 1, roundToOneDecimal(value));
}

} // namespace analysepageobjectstest

using namespace analysepageobjectstest;

class AnalysePageObjectsTest : public AnalysePageTest {
protected:
    void SetUp() override
    {
        AnalysePageTest::SetUp();
        m_window = std::make_unique<MainWindow>();
        m_window->show();
        m_window->findChild<CoreWindow*>()->onCurrentIndexChanged(1);
        m_page = m_window->findChild<ImageAnalysePage*>();
        ASSERT_NE(m_page, nullptr);
    }

    void TearDown() override
    {
        if (m_page)
            m_page->leavePage();
        m_window.reset();
        AnalysePageTest::TearDown();
    }

    template <typename T> T* find(const char* name) const { return m_page->findChild<T*>(QString::fromLatin1(name)); }
    ImageAnalyseWidget* widget() const { return m_page->singleWidget(); }
    InfraredImage* picture() const { return widget()->picture(); }
    GraphicsView* canvas() const { return widget()->infraredView(); }

    // Lets the widget's workers end and their results arrive.
    void settle() const
    {
        for (int round = 0; round < 10; ++round) {
            widget()->workers().waitForAll();
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            if (!widget()->workers().isRunning())
                break;
        }
    }

    // Opens path through the page's import button, as a user picks it in the file chooser (and
    // saves the changed picture before, when asked).
    void openThroughThePage(const QString& path)
    {
        DialogAnswerer question;
        if (widget()->isPictureOpen() && widget()->isModified())
            question.clickButton("btnCTBSave");
        FileDialogAnswers answers;
        answers.answer(path);
        QTest::mouseClick(find<QPushButton>("btnImageInput"), Qt::LeftButton);
        settle();
        ASSERT_TRUE(widget()->isPictureOpen()) << path.toStdString();
    }

    void chooseTool(const char* button) { QTest::mouseClick(find<QAbstractButton>(button), Qt::LeftButton); }

    QPoint viewportPoint(const QPoint& pixel) const { return canvas()->mapFromScene(QPointF(pixel)); }

    void moveOnCanvas(const QPoint& at, Qt::MouseButtons buttons) const
    {
        QWidget* viewport = canvas()->viewport();
        QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    }

    // A click with the point tool at a picture pixel.
    void clickOnCanvas(const QPoint& pixel) const
    {
        QTest::mouseClick(canvas()->viewport(), Qt::LeftButton, Qt::NoModifier, viewportPoint(pixel));
    }

    // Presses at one pixel, drags to another and releases.
    void dragOnCanvas(const QPoint& from, const QPoint& to) const
    {
        QWidget* viewport = canvas()->viewport();
        const QPoint start = viewportPoint(from);
        const QPoint end = viewportPoint(to);
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, start);
        for (int step = 1; step <= 8; ++step)
            moveOnCanvas(start + (end - start) * step / 8, Qt::LeftButton);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, end);
    }

    // The read-out the canvas shows with the pointer over a pixel.
    QString readoutAt(const QPoint& pixel) const
    {
        moveOnCanvas(viewportPoint(pixel), Qt::NoButton);
        QTest::qWait(20);
        QCoreApplication::processEvents();
        return canvas()->graphicsScene()->readoutText();
    }

    GraphicsItem* item(const QString& name) const
    {
        for (GraphicsItem* object : canvas()->graphicsScene()->graphicsItems()) {
            if (object->getName() == name)
                return object;
        }
        ADD_FAILURE() << "no object " << name.toStdString();
        return nullptr;
    }

    qint64 idOf(const QString& name) const
    {
        GraphicsItem* object = item(name);
        return object != nullptr ? object->getId() : 0;
    }

    // The object table's rows: name and maximum text.
    QMap<QString, QString> tableMaxima() const
    {
        QMap<QString, QString> rows;
        const auto* table = find<QTableWidget>("objectDataTableWidget");
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, 1) != nullptr && !table->item(row, 1)->text().isEmpty())
                rows.insert(table->item(row, 1)->text(), table->item(row, 2) ? table->item(row, 2)->text() : "");
        }
        return rows;
    }

    void chooseEmissivity(int hundredths)
    {
        auto* emissivity = find<QComboBox>("irpb_comboBoxEmissivity");
        ASSERT_NE(emissivity, nullptr);
        emissivity->setCurrentIndex(hundredths - 1);
        settle();
        // A grid picture measures with its second set of parameters once they are edited.
        const IMAGE_PARAMETERS parameters = picture()->getImageParameters();
        ASSERT_EQ(parameters.secondary.state != 0 ? parameters.secondary.emissivityPercent
                                                  : parameters.measure.emissivityPercent,
                  hundredths);
    }

    void save()
    {
        m_page->saveMenu()->actions().at(0)->trigger();
        settle();
    }

    std::unique_ptr<MainWindow> m_window;
    ImageAnalysePage* m_page = nullptr;
};

// A field warming gently to the right and down with a hot spot at (40, 20): degrees Celsius.
float fieldTemperature(int x, int y)
{
    return x == 40 && y == 20 ? 70.0f : 20.0f + 0.05f * float(x) + 0.02f * float(y);
}

std::vector<analysepageobjects::PictureKind> pictureKinds()
{
    return analysepageobjects::pictureKinds(64, 48, fieldTemperature);
}

TEST_F(AnalysePageObjectsTest, DrawnObjectsFollowTheEmissivityOnTheCanvasTheTableTheReadoutAndTheFile)
{
    int file = 0;
    for (const analysepageobjects::PictureKind& kind : pictureKinds()) {
        SCOPED_TRACE(kind.name);
        const QString path = kind.write(m_dir, "IRI_20240601_10000" + std::to_string(file++) + ".jpg");
        openThroughThePage(path);
        const IMAGE_MEASURE_TEMP_PARAM opened = picture()->getMeasureTempParam();

        chooseTool("btnToolPoint");
        clickOnCanvas(opened.maxPosition);
        chooseTool("btnToolRect");
        const int width = picture()->getWidth();
        const int height = picture()->getHeight();
        const QPoint corner(width / 4, height / 4);
        const QPoint opposite(width * 3 / 4, height * 3 / 4);
        dragOnCanvas(corner, opposite);
        settle();
        ASSERT_NE(item("P1"), nullptr);
        ASSERT_NE(item("R1"), nullptr);

        chooseEmissivity(70);
        const IMAGE_MEASURE_TEMP_PARAM changed = picture()->getMeasureTempParam();
        ASSERT_GT(std::fabs(changed.maxTemperature - opened.maxTemperature), 0.5f) << "the emissivity matters";

        // The point on the hottest pixel, and the rectangle around it, read the picture's maximum:
        // on the canvas, in the table, and in the histogram of the selected rectangle.
        const QString maximum = celsius(changed.maxTemperature);
        EXPECT_EQ(roundToOneDecimal(item("P1")->getMaxTemperature()), roundToOneDecimal(changed.maxTemperature));
        EXPECT_TRUE(item("P1")->getLabelInfo().text.contains(formatTemperature(0, 1, changed.maxTemperature)))
            << item("P1")->getLabelInfo().text.toStdString();
        EXPECT_EQ(tableMaxima(), (QMap<QString, QString>{{"P1", maximum}, {"R1", maximum}}));
        EXPECT_EQ(find<QLabel>("labelHObject")->text(), QStringLiteral("R1:"));
        EXPECT_EQ(find<QLabel>("labelHMaxValue")->text(), maximum);

        // Inside the rectangle the read-out converts as the picture does.
        const QPoint inside = (corner + opposite) / 2;
        const float pixel = picture()->getPointTemperature(inside.x() + inside.y() * width);
        EXPECT_EQ(readoutAt(inside), celsius(pixel));

        save();
        const std::vector<SavedObject> saved = savedObjects(path);
        ASSERT_EQ(saved.size(), 2u);
        for (const SavedObject& object : saved) {
            SCOPED_TRACE(object.name.toStdString());
            EXPECT_EQ(object.emissivity, 0) << "the picture's own";
            const Analyser_T record = picture()->getAnalysers().value(idOf(object.name));
            EXPECT_NE(record.maxTenths, 0);
            EXPECT_EQ(object.maximumTenths, record.maxTenths);
            EXPECT_EQ(object.minimumTenths, record.minTenths);
            // The protobuf kind keeps the average where this library does not read it.
            if (std::string(kind.name) != "protobuf") {
                EXPECT_EQ(object.averageTenths, record.avgTenths);
            }
        }
        EXPECT_EQ(saved.at(0).maximumTenths, temperatureToTenths(changed.maxTemperature));
    }
}

TEST_F(AnalysePageObjectsTest, TheObjectTableFollowsOpeningParametersEditsAndLeaving)
{
    int file = 0;
    for (const analysepageobjects::PictureKind& kind : pictureKinds()) {
        SCOPED_TRACE(kind.name);
        const QString withObject = kind.write(m_dir, "IRI_20240602_10000" + std::to_string(file++) + ".jpg");
        const QString without = kind.write(m_dir, "IRI_20240602_10000" + std::to_string(file++) + ".jpg");
        openThroughThePage(withObject);
        const QPoint hottest = picture()->getMeasureTempParam().maxPosition;
        chooseTool("btnToolPoint");
        clickOnCanvas(hottest);
        settle();
        EXPECT_EQ(tableMaxima(),
                  (QMap<QString, QString>{{"P1", celsius(picture()->getMeasureTempParam().maxTemperature)}}));

        // The batch editor gives P1 an emissivity of its own: canvas and table show the same value.
        DialogAnswerer batch;
        batch.act([](QDialog* dialog) {
            for (MyCheckBox* box : dialog->findChildren<MyCheckBox*>())
                QTest::mouseClick(box->checkBox(), Qt::LeftButton);
            dialog->findChild<QComboBox*>("boxAOEEmissivity")->setCurrentIndex(49);
            QTest::mouseClick(dialog->findChild<QPushButton*>("btnAOEConfirm"), Qt::LeftButton);
        });
        QTest::mouseClick(find<QPushButton>("btnAnalyseBatch"), Qt::LeftButton);
        settle();
        ASSERT_TRUE(batch.errors().isEmpty()) << batch.errors().join(", ").toStdString();
        ASSERT_EQ(widget()->analysers().value(idOf("P1")).emissivityPercent, 50);
        const QString ownValue = tableMaxima().value("P1");
        EXPECT_TRUE(item("P1")->getLabelInfo().text.endsWith(ownValue))
            << item("P1")->getLabelInfo().text.toStdString();

        // The picture at the same emissivity reads the same at its hottest pixel; P1 keeps its own.
        chooseEmissivity(50);
        EXPECT_EQ(ownValue, celsius(picture()->getMeasureTempParam().maxTemperature));
        chooseEmissivity(90);
        EXPECT_EQ(tableMaxima().value("P1"), ownValue) << "its own emissivity does not follow";

        // Another picture without objects lists none; the first one again lists P1 once it is chosen.
        openThroughThePage(without);
        EXPECT_TRUE(tableMaxima().isEmpty());
        EXPECT_FALSE(find<QWidget>("imageChart")->isVisible());
        openThroughThePage(withObject);
        chooseTool("btnToolSelect");
        clickOnCanvas(hottest);
        settle();
        EXPECT_EQ(tableMaxima(), (QMap<QString, QString>{{"P1", ownValue}}));

        // Leaving the page closes the picture: nothing stays listed.
        m_window->findChild<CoreWindow*>()->onCurrentIndexChanged(0);
        EXPECT_FALSE(widget()->isPictureOpen());
        EXPECT_TRUE(tableMaxima().isEmpty());
        m_window->findChild<CoreWindow*>()->onCurrentIndexChanged(1);
        settle();
    }
}

TEST_F(AnalysePageObjectsTest, TheEditorsShowWhatTheObjectMeasuresWithAndKeepWhatWasNotChanged)
{
    int file = 0;
    for (const analysepageobjects::PictureKind& kind : pictureKinds()) {
        SCOPED_TRACE(kind.name);
        const QString path = kind.write(m_dir, "IRI_20240603_10000" + std::to_string(file++) + ".jpg");
        openThroughThePage(path);
        const int width = picture()->getWidth();
        const int height = picture()->getHeight();
        chooseTool("btnToolRect");
        dragOnCanvas(QPoint(width / 4, height / 4), QPoint(width * 3 / 4, height * 3 / 4));
        settle();
        const qint64 id = idOf("R1");
        ASSERT_NE(id, 0);
        const IMAGE_MEASURE_PARAM own = picture()->getMeasureParam();

        // The single editor shows the picture's values; only the emissivity is changed.
        QMap<QString, QString> shown;
        DialogAnswerer single;
        single.act([&shown](QDialog* dialog) {
            shown.insert("emissivity", dialog->findChild<QComboBox*>("boxAOEEmissivity")->currentText());
            shown.insert("distance", dialog->findChild<QLineEdit*>("editAOEDistance")->text());
            shown.insert("humidity", dialog->findChild<QComboBox*>("boxAOEHumidity")->currentText());
            shown.insert("reflected", dialog->findChild<QLineEdit*>("editAOEReflex")->text());
            dialog->findChild<QComboBox*>("boxAOEEmissivity")->setCurrentIndex(79);
            QTest::mouseClick(dialog->findChild<QPushButton*>("btnAOEConfirm"), Qt::LeftButton);
        });
        QTest::mouseClick(find<QPushButton>("btnAnalyseObject"), Qt::LeftButton);
        settle();
        EXPECT_EQ(shown.value("emissivity"), QString::number(own.emissivityPercent / 100.0, 'f', 2));
        EXPECT_EQ(shown.value("distance"), formatDistance(0, 1, own.distanceDecimetres / 10.0f));
        EXPECT_EQ(shown.value("humidity"), QStringLiteral("%1%").arg(own.humidityPercent));
        EXPECT_EQ(shown.value("reflected"), formatTemperature(0, 1, own.reflectedTenths / 10.0f));
        Analyser_T record = widget()->analysers().value(id);
        EXPECT_EQ(record.emissivityPercent, 80);
        EXPECT_EQ(record.distanceDecimetres, 0);
        EXPECT_EQ(record.humidityPercent, 0);
        EXPECT_EQ(record.reflectedTenths, 0);
        // R1 covers the hottest pixel: at 0.80 it reads what the picture reads at 0.80.
        const float ownMaximum = item("R1")->getMaxTemperature();
        chooseEmissivity(80);
        EXPECT_EQ(roundToOneDecimal(ownMaximum), roundToOneDecimal(picture()->getMeasureTempParam().maxTemperature));

        // The batch editor shows the picture's values now; only the reflected temperature is set.
        chooseEmissivity(60);
        QString batchEmissivity;
        DialogAnswerer batch;
        batch.act([&batchEmissivity](QDialog* dialog) {
            batchEmissivity = dialog->findChild<QComboBox*>("boxAOEEmissivity")->currentText();
            for (MyCheckBox* box : dialog->findChildren<MyCheckBox*>())
                QTest::mouseClick(box->checkBox(), Qt::LeftButton);
            auto* reflected = dialog->findChild<QLineEdit*>("editAOEReflex");
            reflected->selectAll();
            QTest::keyClicks(reflected, QStringLiteral("30"));
            QTest::mouseClick(dialog->findChild<QPushButton*>("btnAOEConfirm"), Qt::LeftButton);
        });
        QTest::mouseClick(find<QPushButton>("btnAnalyseBatch"), Qt::LeftButton);
        settle();
        EXPECT_EQ(batchEmissivity, QStringLiteral("0.60"));
        record = widget()->analysers().value(id);
        EXPECT_EQ(record.emissivityPercent, 80) << "kept";
        EXPECT_EQ(record.reflectedTenths, 300);
        EXPECT_EQ(record.distanceDecimetres, 0);
        EXPECT_EQ(record.humidityPercent, 0);

        // Saved as edited, with the values it measured.
        save();
        const std::vector<SavedObject> saved = savedObjects(path);
        ASSERT_EQ(saved.size(), 1u);
        EXPECT_EQ(saved.at(0).emissivity, 80);
        EXPECT_EQ(saved.at(0).reflected, 300);
        EXPECT_EQ(saved.at(0).distance, 0);
        EXPECT_EQ(saved.at(0).humidity, 0);
        record = picture()->getAnalysers().value(id);
        EXPECT_EQ(saved.at(0).maximumTenths, record.maxTenths);
        EXPECT_EQ(saved.at(0).minimumTenths, record.minTenths);
    }
}
