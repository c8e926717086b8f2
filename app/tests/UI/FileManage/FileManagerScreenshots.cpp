// Takes screenshots of the file manager page inside the main window as a user meets it: the first
// set-up panel, then a folder of radiometric pictures (made by the project's own writer, each with
// a coloured view and a visible partner) imported through the folder picker and shown as thumbnails
// with a picture clicked, then as a list. It works on a settings database made in a temporary data
// home. Run by hand under a display, for a person to look at (nothing compares them):
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bin/calorix_app_file_manager_screenshots <folder>

#include "Common/ConfigInfo.h"
#include "Database/SettingsDatabase.h"
#include "UI/Common/FileDialogs.h"
#include "UI/FileManage/FileManager.h"
#include "UI/FileManage/FileManagerPage.h"
#include "UI/FileManage/FolderManager.h"
#include "UI/FileManage/ImageListWidget.h"
#include "UI/MainWindow/MainWindow.h"

#include "ScreenshotSupport.h"

#include "Startup/ProgramFiles.h"
#include "calorix/testsupport/RadiometricJpegFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <cstdio>

namespace {

std::string jpegOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return bytes.toStdString();
}

// A warm spot on a cool ground in the colours of an infrared view, or a plain daylight scene.
QImage scene(int index, bool infrared, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient ground(0, 0, size.width(), size.height());
    ground.setColorAt(0, infrared ? QColor(20, 10, 90) : QColor(150, 190, 230));
    ground.setColorAt(1, infrared ? QColor(120, 20, 120) : QColor(90, 140, 80));
    painter.fillRect(image.rect(), ground);
    QRadialGradient spot(QPointF(size.width() * (0.3 + 0.1 * (index % 5)), size.height() * 0.5), size.height() / 3.0);
    spot.setColorAt(0, infrared ? QColor(255, 250, 200) : QColor(200, 80, 60));
    spot.setColorAt(0.4, infrared ? QColor(250, 140, 20) : QColor(170, 70, 50));
    spot.setColorAt(1, Qt::transparent);
    painter.fillRect(image.rect(), spot);
    return image;
}

bool shoot(MainWindow& window, const QDir& folder, const char* fileName)
{
    QTest::qWait(300);
    return saveScreen(window.geometry(), folder.filePath(QLatin1String(fileName)));
}

} // namespace

int main(int argc, char** argv)
{
    calorix::testsupport::TempDir home;
    calorix::testsupport::TempDir pictures;
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(home.path()));
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    folder.mkpath(QStringLiteral("."));
    setUpProgramLook();
    registerOpenableFiles();
    if (!SettingsDatabase::openDatabase() || !SettingsDatabase::initAllTables())
        return 1;
    ConfigInfo::instance().setGeometry(QSize(1440, 860));

    const QDir site(QString::fromStdString(pictures.path()));
    for (const char* sub : {"Site A/roof", "Site A/basement", "Site B"})
        site.mkpath(QLatin1String(sub));
    for (int i = 0; i < 12; ++i) {
        const QString stamp = QStringLiteral("20240305_0607%1").arg(i, 2, 10, QLatin1Char('0'));
        calorix::testsupport::RadiometricJpegRecipe recipe = calorix::testsupport::radiometricJpegRecipe(16, 12);
        recipe.frontJpeg = jpegOf(scene(i, true, QSize(i % 4 == 3 ? 240 : 320, i % 4 == 3 ? 320 : 240)));
        calorix::testsupport::writeRadiometricJpeg(pictures, ("Site A/IRI_" + stamp + ".jpg").toStdString(), recipe);
        if (i % 3 != 2)
            scene(i, false, QSize(640, 480)).save(site.filePath("Site A/VIS_" + stamp + ".jpg"), "JPG", 85);
    }

    bool ok = true;
    {
        MainWindow window;
        window.show();
        ok &= shoot(window, folder, "file_manager_first_setup.png");
        auto* page = window.findChild<FileManagerPage*>();
        {
            FileDialogAnswers answers;
            answers.answer(site.filePath(QStringLiteral("Site A")));
            QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btn_import")), Qt::LeftButton);
        }
        FileManager* list = page->fileManager();
        QSignalSpy filled(list, &FileManager::sigFillCompleted);
        QTreeWidget* tree = page->folderManager()->tree();
        tree->setCurrentItem(tree->topLevelItem(0));
        page->folderManager()->onItemClicked(tree->topLevelItem(0), 0);
        ok &= filled.wait(20000);
        ImageListWidget* view = list->listWidget();
        view->setCurrentRow(1);
        list->onListWidgetItemSignalClicked();
        ok &= shoot(window, folder, "file_manager_thumbnails.png");
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("listButton")), Qt::LeftButton);
        view->setCurrentRow(2);
        ok &= shoot(window, folder, "file_manager_list.png");
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnFolderSwitch")), Qt::LeftButton);
        page->onImageHideButtonClicked();
        ok &= shoot(window, folder, "file_manager_panels_hidden.png");
    }
    SettingsDatabase::removeAllConnections();
    return ok ? 0 : 1;
}
