// Analysis objects on the image page inside the main window, worked as a user works them: pictures
// of each kind opened through the page's import button, objects drawn with the pointer, the
// emissivity changed in the attribute panel, the editors run through their dialogs, the picture
// saved. Every reading is checked against the picture's own whole-frame measures or the still-image
// library reading the saved file, never against what the page showed before. Also: a click anywhere
// in a shown pixel at 2x, 1x and 0.5x makes its object on that pixel; a humidity and reflected
// temperature of 0 set in the editor measure as 0; the side panel's thumbnail follows a save and a
// save as; the save, save-as and quit keys of the settings do their actions.

#include "AnalysePageInWindow.h"
#include "AnalysePageObjectsFixtures.h"
#include "AnalysePageTestSupport.h"

#include "Common/GlobalAttribute.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/UnitFormat.h"
#include "Database/SettingsDatabase.h"
#include "Database/TableShortcutsSetting.h"
#include "UI/Common/Canvas/GraphicsItem.h"
#include "UI/Common/Canvas/GraphicsScene.h"
#include "UI/Common/Canvas/GraphicsView.h"
#include "UI/Common/FileDialogs.h"
#include "UI/Common/ImageAnalyseWorkers.h"
#include "UI/Common/ThumbnailBar.h"
#include "UI/FileManage/FileManager.h"
#include "UI/ImageAnalyse/ImageAnalysePage.h"
#include "UI/ImageAnalyse/ImageAnalyseWidget.h"
#include "UI/ImageAnalyse/ImageChart.h"
#include "UI/ImageAnalyse/MyCheckBox.h"
#include "UI/MainWindow/CoreWindow.h"
#include "UI/MainWindow/MainWindow.h"

#include "OrvelImageAnalysis.h"

#include "calorix/testsupport/DialogAnswerer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLineF>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTransform>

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
using analysepageinwindow::viewportPositionIn;
using analysepageinwindow::writeWidePicture;

class AnalysePageObjectsTest : public AnalysePageInWindowFixture {};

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

TEST_F(AnalysePageObjectsTest, AClickAnywhereInAShownPixelMakesTheObjectOnThatPixelAtEveryZoom)
{
    openThroughThePage(writeWidePicture(m_dir, "IRI_20240604_100000.jpg"));
    chooseTool("btnToolPoint");
    const QList<QPointF> offsets = {{0.5, 0.5}, {0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}};
    const struct {
        double zoom;
        QPoint pixel;
    } zooms[] = {{2.0, {101, 61}}, {1.0, {151, 121}}, {0.5, {201, 181}}};
    int made = 0;
    for (const auto& row : zooms) {
        canvas()->setTransform(QTransform::fromScale(row.zoom, row.zoom));
        QCoreApplication::processEvents();
        int column = 0;
        for (const QPointF& offset : offsets) {
            SCOPED_TRACE(
                QStringLiteral("zoom %1 offset %2,%3").arg(row.zoom).arg(offset.x()).arg(offset.y()).toStdString());
            QPoint pixel = row.pixel + QPoint(12 * column++, 0);
            QPoint at;
            if (!viewportPositionIn(*canvas(), QPointF(pixel) + offset, pixel, &at)) {
                // Below 1x a shown pixel covers two of the picture's: the one the view can reach.
                ASSERT_LT(row.zoom, 1.0);
                const QPointF reached =
                    canvas()->mapToScene(canvas()->viewportTransform().map(QPointF(pixel) + offset).toPoint());
                pixel = QPoint(int(std::floor(reached.x())), int(std::floor(reached.y())));
                ASSERT_TRUE(viewportPositionIn(*canvas(), QPointF(pixel) + offset, pixel, &at));
            }
            QTest::mouseClick(canvas()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            settle();
            const QList<GraphicsItem*> objects = canvas()->graphicsScene()->graphicsItems();
            ASSERT_EQ(objects.size(), ++made);
            const QList<QPoint> points = objects.last()->getPoints();
            ASSERT_EQ(points.size(), 1);
            EXPECT_EQ(points.first(), pixel);
            EXPECT_EQ(widget()->analysers().value(objects.last()->getId()).points, (QList<QPoint>{pixel}));
        }
    }

    // At 2x the read-out over the middle of the hottest pixel is that pixel's temperature.
    canvas()->setTransform(QTransform::fromScale(2, 2));
    QCoreApplication::processEvents();
    const QPoint hottest(224, 84);
    QPoint at;
    ASSERT_TRUE(viewportPositionIn(*canvas(), QPointF(hottest) + QPointF(0.5, 0.5), hottest, &at));
    moveOnCanvas(at, Qt::NoButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(canvas()->graphicsScene()->readoutText(), celsius(picture()->getPointTemperature(224 + 84 * 320)));
}

TEST_F(AnalysePageObjectsTest, AReflectedTemperatureAndHumidityOfZeroSetInTheEditorMeasureAsZero)
{
    const QString path = writeWidePicture(m_dir, "IRI_20240605_100000.jpg");
    openThroughThePage(path);
    const QPoint hottest = picture()->getMeasureTempParam().maxPosition;
    ASSERT_EQ(hottest, QPoint(224, 84));
    chooseTool("btnToolPoint");
    clickOnCanvas(hottest);
    settle();
    const qint64 id = idOf("P1");
    ASSERT_NE(id, 0);

    DialogAnswerer editor;
    editor.act([](QDialog* dialog) {
        dialog->findChild<QComboBox*>("boxAOEHumidity")->setCurrentIndex(0);
        auto* reflected = dialog->findChild<QLineEdit*>("editAOEReflex");
        reflected->selectAll();
        QTest::keyClicks(reflected, QStringLiteral("0"));
        QTest::mouseClick(dialog->findChild<QPushButton*>("btnAOEConfirm"), Qt::LeftButton);
    });
    QTest::mouseClick(find<QPushButton>("btnAnalyseObject"), Qt::LeftButton);
    settle();
    ASSERT_TRUE(editor.errors().isEmpty()) << editor.errors().join(", ").toStdString();
    const Analyser_T record = widget()->analysers().value(id);
    EXPECT_EQ(record.humidityPercent, 0);
    EXPECT_EQ(record.reflectedTenths, 0);

    // The file library's own reading of the pixel with those values, and with the picture's.
    const IMAGE_MEASURE_PARAM own = picture()->getMeasureParam();
    const QByteArray name = QFile::encodeName(path);
    void* opened = OpenInfraredImage(name.constData());
    ASSERT_NE(opened, nullptr);
    const auto handle = reinterpret_cast<uint64_t>(opened);
    const float emissivity = float(own.emissivityPercent) / 100.0f;
    const float distance = float(own.distanceDecimetres) / 10.0f;
    const float atZero = GetAdvancedPointTemperature(handle, hottest.x(), hottest.y(), emissivity, distance, 0, 0.0f);
    const float withPicture = GetAdvancedPointTemperature(handle, hottest.x(), hottest.y(), emissivity, distance,
                                                          own.humidityPercent, float(own.reflectedTenths) / 10.0f);
    CloseInfraredImage(handle);
    ASSERT_GT(std::fabs(atZero - withPicture), 0.2f) << "the two values matter";
    EXPECT_NEAR(item("P1")->getMaxTemperature(), atZero, 0.05);
    EXPECT_EQ(tableMaxima().value("P1"), celsius(atZero));

    // The editor opens on the zeros the user set.
    QMap<QString, QString> shown;
    DialogAnswerer again;
    again.act([&shown](QDialog* dialog) {
        shown.insert("humidity", dialog->findChild<QComboBox*>("boxAOEHumidity")->currentText());
        shown.insert("reflected", dialog->findChild<QLineEdit*>("editAOEReflex")->text());
        QTest::mouseClick(dialog->findChild<QPushButton*>("btnAOECancel"), Qt::LeftButton);
    });
    QTest::mouseClick(find<QPushButton>("btnAnalyseObject"), Qt::LeftButton);
    settle();
    EXPECT_EQ(shown.value("humidity"), QStringLiteral("0%"));
    EXPECT_EQ(shown.value("reflected"), formatTemperature(0, 1, 0.0f));

    // A record's 0 means the picture's value: the file keeps the nearest it can hold.
    save();
    const std::vector<SavedObject> saved = savedObjects(path);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved.at(0).humidity, 1);
    EXPECT_EQ(saved.at(0).reflected, 1);
}

TEST_F(AnalysePageObjectsTest, TheSidePanelThumbnailFollowsASaveAndASaveAs)
{
    const QString path = writeWidePicture(m_dir, "IRI_20240606_100000.jpg");
    openThroughThePage(path);
    auto* thumbnail = find<QLabel>("tb_labelImage");
    auto* thumbnailName = find<QLabel>("tb_labelImageName");
    ASSERT_NE(thumbnail, nullptr);
    ASSERT_NE(thumbnailName, nullptr);
    const auto shownImage = [thumbnail] {
        return thumbnail->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_RGB32);
    };
    // The file's front picture as the panel shows a file the room read.
    const auto fileImage = [](const QString& file) {
        return QPixmap::fromImage(filemanager::panelThumbnail(file, {}).scaledToHeight(ThumbnailBar::kThumbnailHeight,
                                                                                     Qt::SmoothTransformation))
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    const QImage before = shownImage();

    chooseTool("btnToolRect");
    dragOnCanvas(QPoint(40, 30), QPoint(280, 200));
    settle();
    save();
    const QImage saved = fileImage(path);
    EXPECT_NE(saved, before) << "the saved picture shows the rectangle";
    EXPECT_EQ(shownImage(), saved);

    chooseTool("btnToolPoint");
    clickOnCanvas(QPoint(224, 84));
    settle();
    const QString copy = m_dir.filePath("IRI_20240606_100001.jpg").c_str();
    {
        FileDialogAnswers answers;
        answers.answer(copy);
        m_page->saveMenu()->actions().at(1)->trigger();
        settle();
    }
    ASSERT_TRUE(QFileInfo::exists(copy));
    EXPECT_NE(fileImage(copy), saved);
    EXPECT_EQ(shownImage(), fileImage(copy));
    EXPECT_EQ(thumbnailName->toolTip(), QStringLiteral("IRI_20240606_100001.jpg"));
}

TEST_F(AnalysePageObjectsTest, TheSaveSaveAsAndQuitKeysOfTheSettingsDoTheirActions)
{
    QApplication::setActiveWindow(m_window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    const QString path = writeWidePicture(m_dir, "IRI_20240607_100000.jpg");
    openThroughThePage(path);
    const auto typeOnCanvas = [this](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        // Keys reach the shortcuts of the active window; a dialog that ran may have left none active.
        QApplication::setActiveWindow(m_window.get());
        QTest::keyClick(canvas()->viewport(), key, modifiers);
        settle();
    };

    // Save: the edited picture is written in place.
    chooseTool("btnToolPoint");
    clickOnCanvas(QPoint(224, 84));
    settle();
    ASSERT_TRUE(widget()->isModified());
    typeOnCanvas(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(widget()->isModified());
    EXPECT_EQ(savedObjects(path).size(), 1u);

    // Save as: the file chooser runs and the picture becomes the new file.
    clickOnCanvas(QPoint(100, 100));
    settle();
    const QString copy = QString::fromStdString(m_dir.filePath("IRI_20240607_100001.jpg"));
    {
        FileDialogAnswers answers;
        answers.answer(copy);
        typeOnCanvas(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    }
    EXPECT_EQ(picture()->getFilePath(), copy);
    EXPECT_EQ(savedObjects(copy).size(), 2u);
    EXPECT_EQ(savedObjects(path).size(), 1u);

    // A key changed in the table is taken at the next settings save.
    {
        const calorix::apptest::ScopedDataHome home;
        ASSERT_TRUE(SettingsDatabase::openDatabase());
        ASSERT_TRUE(SettingsDatabase::initAllTables());
        ASSERT_TRUE(
            TableShortcutsSetting::setSettingValue(QStringLiteral("shortcut_custom_save"), QStringLiteral("Ctrl+9")));
        emit GlobalAttribute::instance()->sglUpdateShortcutEnable(true);
        SettingsDatabase::removeAllConnections();
    }
    clickOnCanvas(QPoint(60, 60));
    settle();
    typeOnCanvas(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(widget()->isModified()) << "no longer the save key";
    typeOnCanvas(Qt::Key_9, Qt::ControlModifier);
    EXPECT_FALSE(widget()->isModified());
    EXPECT_EQ(savedObjects(copy).size(), 3u);

    // Quit asks about the edited picture as the close button does: cancelled, the window stays.
    clickOnCanvas(QPoint(80, 80));
    settle();
    {
        DialogAnswerer question;
        question.clickButton("btnCTBCancel");
        typeOnCanvas(Qt::Key_F4, Qt::AltModifier);
        EXPECT_EQ(question.seen().size(), 1);
    }
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_TRUE(widget()->isModified());
    // Not saved: the window closes.
    {
        DialogAnswerer question;
        question.clickButton("btnCTBUnSave");
        typeOnCanvas(Qt::Key_F4, Qt::AltModifier);
        EXPECT_EQ(question.seen().size(), 1);
    }
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_EQ(savedObjects(copy).size(), 3u);
}
