// Screenshots of the image page's analysis tools as a user sees them, with the program's fonts,
// style sheet and English texts, each over a dark page. Run by hand under a display, for a person
// to look at (nothing compares them):
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bin/calorix_app_fault_screenshots <folder>

#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Database/CredentialStore.h"
#include "Database/SettingsDatabase.h"
#include "Database/TableCommonSetting.h"
#include "UI/ImageAnalyse/FaultAnalysisDlg.h"
#include "UI/ImageAnalyse/IAnalyseObjectBatchEdit.h"
#include "UI/ImageAnalyse/IAnalyseObjectEdit.h"
#include "UI/ImageAnalyse/IntelligentAnalysisBar.h"
#include "UI/ImageAnalyse/MyCheckBox.h"

#include "AnalyseTestRecords.h"
#include "FaultPictureFixtures.h"
#include "ScreenshotSupport.h"

#include "calorix/testsupport/InMemoryCredentialStore.h"
#include "calorix/testsupport/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QRadioButton>
#include <QTest>

#include <cstdio>
#include <functional>

namespace {

const QRect kPageGeometry(20, 20, 1100, 760);

bool shoot(QWidget* widget, const QDir& folder, const char* fileName, const std::function<void()>& whileShown = {})
{
    return shootCentred(widget, kPageGeometry, folder, fileName, whileShown);
}

void setUnits(int tempUnit, int distanceUnit, int precision)
{
    TableCommonSetting::setSettingValue(QStringLiteral("temperature_unit"), tempUnit);
    TableCommonSetting::setSettingValue(QStringLiteral("distance_unit"), distanceUnit);
    TableCommonSetting::setSettingValue(QStringLiteral("precision_level"), precision);
}

Analyser_T sampleObject()
{
    Analyser_T record = analyserRecord(QStringLiteral("R1"), 2);
    record.labelPosition = 1;
    record.emissivityType = 19;
    record.emissivityPercent = 80;
    record.distanceDecimetres = 35;
    record.humidityPercent = 55;
    record.reflectedTenths = 215;
    record.alarmType = 1;
    record.alarmUpperTenths = 850;
    return record;
}

} // namespace

int main(int argc, char** argv)
{
    calorix::testsupport::TempDir home;
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(home.filePath("data")));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(home.filePath("config")));
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder.path());
    setUpProgramLook();
    CredentialStore::setInstance(std::make_shared<calorix::testsupport::InMemoryCredentialStore>());
    if (!SettingsDatabase::openDatabase())
        return 1;
    SettingsDatabase::initAllTables();

    const ScreenshotBackdrop page(kPageGeometry, QStringLiteral("rgb(46, 46, 46)"),
                                  QStringLiteral("Image analysis page"));
    bool ok = true;

    setUnits(0, 0, 1);
    IAnalyseObjectEdit edit;
    edit.setAnalyser(sampleObject());
    ok &= shoot(&edit, folder, "analysis_object_editor.png");

    setUnits(2, 1, 0);
    IAnalyseObjectEdit fahrenheit;
    Analyser_T plain = sampleObject();
    plain.emissivityType = 0;
    plain.emissivityPercent = 95;
    plain.alarmType = 3;
    plain.alarmLowerTenths = -50;
    fahrenheit.setAnalyser(plain);
    ok &= shoot(&fahrenheit, folder, "analysis_object_editor_fahrenheit_inch.png",
                [&fahrenheit] { fahrenheit.findChild<QComboBox*>(QStringLiteral("boxAOEAlarm"))->showPopup(); });

    setUnits(0, 0, 1);
    IAnalyseObjectBatchEdit batch;
    QMap<qlonglong, Analyser_T> objects;
    const char* names[] = {"P1", "R1", "R2", "L1", "C1", "S1", "D1", "O1", "Bushing"};
    for (int index = 0; index < 9; ++index)
        objects.insert(index + 1, analyserRecord(QString::fromLatin1(names[index]), 2));
    batch.setAnalyseObjects(objects);
    ok &= shoot(&batch, folder, "batch_object_editor.png", [&batch] {
        const QList<MyCheckBox*> boxes = batch.findChildren<MyCheckBox*>();
        for (int index : {1, 2, 8})
            QTest::mouseClick(boxes.at(index)->checkBox(), Qt::LeftButton);
        batch.findChild<QComboBox*>(QStringLiteral("boxAOEAlarm"))->setCurrentIndex(1);
    });

    const QString warm = calorix::apptest::FaultPictures::write(
        home, "IRI_20240102_030405.jpg", calorix::apptest::FaultPictures::kWidth,
        calorix::apptest::FaultPictures::kHeight, calorix::apptest::FaultPictures::warmDisk(58.4f));
    const QString second = calorix::apptest::FaultPictures::write(
        home, "IRI_20240102_031122.jpg", calorix::apptest::FaultPictures::kWidth,
        calorix::apptest::FaultPictures::kHeight, calorix::apptest::FaultPictures::warmDisk(56.0f));
    FaultAnalysisDlg dialog(QStringList{warm, second});
    const QList<IntelligentAnalysisBar*> panels = dialog.findChildren<IntelligentAnalysisBar*>();
    if (panels.size() == 2) {
        panels[0]->findChild<QComboBox*>(QStringLiteral("DeviceTypeBox"))->setCurrentIndex(6);
        panels[1]->findChild<QComboBox*>(QStringLiteral("DeviceTypeBox"))->setCurrentIndex(1);
    }
    ok &= shoot(&dialog, folder, "smart_analysis_dialog.png");

    // Temperatures from ticked objects of an open picture.
    InfraredImage* open = ImageManagement::instance()->getImage(second);
    open->openImage();
    QMap<qint64, Analyser_T> measured;
    const int maxima[] = {562, 318, 297, 305};
    for (int index = 0; index < 4; ++index) {
        Analyser_T object = analyserRecord(QStringLiteral("R%1").arg(index + 1), 2);
        object.maxTenths = maxima[index];
        measured.insert(index + 1, object);
    }
    open->setAnalysers(measured);
    FaultAnalysisDlg fromObjects(QStringList{second});
    ok &= shoot(&fromObjects, folder, "smart_analysis_objects.png", [&fromObjects] {
        auto* panel = fromObjects.findChild<IntelligentAnalysisBar*>();
        QTest::mouseClick(panel->findChild<QRadioButton*>(QStringLiteral("radio_Analyser")), Qt::LeftButton);
        const QList<QCheckBox*> boxes = panel->findChildren<QCheckBox*>();
        for (int index : {0, 2})
            QTest::mouseClick(boxes.at(index), Qt::LeftButton);
        panel->findChild<QComboBox*>(QStringLiteral("DeviceTypeBox"))->setCurrentIndex(12);
        panel->findChild<QComboBox*>(QStringLiteral("DeviceBox"))->setCurrentIndex(1);
    });
    return ok ? 0 : 1;
}
