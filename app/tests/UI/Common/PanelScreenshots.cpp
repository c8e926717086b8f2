// Takes screenshots of the panels around the canvas as a user sees them, with the program's fonts,
// style sheet and English texts, filled from a grid picture made by the project's fixture writer:
// the page's tool bar, picture, ruler and attribute panel side by side, the attribute panel in its
// states, the tool bar in both modes, the ruler and the tip box's shape rows. Run by hand
// under a display, for a person to look at (nothing compares them):
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bin/calorix_app_panel_screenshots <folder>

#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Database/TableCommonSetting.h"
#include "Database/TableShortcutsSetting.h"
#include "UI/Common/CustomBarRuler.h"
#include "UI/Common/GraphicsTool.h"
#include "UI/Common/ImageAttribute.h"
#include "UI/Common/ImageParamBar.h"
#include "UI/ImageAnalyse/CustomAnalyserBox.h"

#include "ScreenshotSupport.h"
#include "calorix/testsupport/GridPictureFixtures.h"
#include "calorix/testsupport/SyntheticField.h"
#include "calorix/testsupport/TempDir.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cstdio>

namespace {

void showAndWait(QWidget* widget)
{
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget))
        std::fprintf(stderr, "window not exposed in time\n");
}

bool save(QWidget* widget, const QDir& folder, const char* fileName)
{
    QTest::qWait(100);
    const QString path = folder.filePath(QString::fromLatin1(fileName));
    const bool saved = widget->grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", path.toLocal8Bit().constData());
    return saved;
}

// A palette's colour bar as the pages hand it to the ruler: RGB, hot end on top.
QImage paletteBar(int type, int index)
{
    int width = 0;
    int height = 0;
    const uchar* bar = LoadPaletteData::instance()->getPaletteBar(PaletteType(type), index, &width, &height);
    if (!bar) {
        std::fprintf(stderr, "no bar for palette %d of type %d\n", index, type);
        return QImage();
    }
    return QImage(bar, width, height, width * 3, QImage::Format_RGB888).rgbSwapped();
}

struct Picture {
    QString path;
    IMAGE_PARAMETERS parameters;
    IMAGE_MEASURE_TEMP_PARAM temperatures;
    QImage infrared;
    int paletteType = 0;
    int paletteIndex = 0;
};

Picture openPicture(const calorix::testsupport::TempDir& dir)
{
    // A grid picture as the camera writes it, its temperatures a scene from 20 to 45 degrees within
    // the measuring range.
    calorix::testsupport::GridPictureRecipe recipe;
    recipe.width = 320;
    recipe.height = 240;
    recipe.picture = QImage(80, 60, QImage::Format_RGB32);
    recipe.picture.fill(QColor(90, 90, 90));
    for (int16_t value : calorix::testsupport::syntheticField(320, 240, 200, 450, 7))
        recipe.temperatures.push_back(value / 10.0f);
    Picture picture;
    picture.path = calorix::testsupport::writeGridPicture(dir, "IRI_20240305_060708.jpg", recipe);
    InfraredImage* image = ImageManagement::instance()->getImage(picture.path);
    if (!image->openImage())
        std::fprintf(stderr, "the picture did not open\n");
    picture.parameters = image->getImageParameters();
    picture.temperatures = image->getMeasureTempParam();
    picture.infrared = image->getIrImage();
    picture.paletteType = image->getPaletteType();
    picture.paletteIndex = image->getPaletteIndex();
    image->closeImage();
    return picture;
}

void fill(ImageAttribute& panel, const Picture& picture)
{
    panel.onImageItemClickedWithIRImage(QVariant::fromValue(picture.parameters),
                                        QVariant::fromValue(picture.temperatures), picture.infrared, picture.path);
    panel.setMeasureParamEditable(true, false);
}

void setRulerPalette(CustomBarRuler& ruler, const Picture& picture)
{
    const QImage bar = paletteBar(picture.paletteType, picture.paletteIndex);
    if (!bar.isNull())
        ruler.setPaletteImage(bar, bar.pixelColor(0, bar.height() - 1), bar.pixelColor(0, 0));
    ruler.setMappingValue(picture.temperatures.minTemperature, picture.temperatures.maxTemperature);
    ruler.setEditEnabled(false);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    setUpProgramLook();
    TableCommonSetting::loadDefaultRows();
    TableShortcutsSetting::loadDefaultRows();
    LoadPaletteData::instance()->loadPalettes();
    calorix::testsupport::TempDir dir;
    const Picture picture = openPicture(dir);

    // The page: tool bar, picture, ruler and attribute panel as the image page arranges them.
    QWidget page;
    page.setStyleSheet(QStringLiteral("QWidget#page { background-color: rgba(40, 40, 40, 1); }"));
    page.setObjectName(QStringLiteral("page"));
    auto* row = new QHBoxLayout(&page);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto* tools = new GraphicsTool(&page);
    tools->setFixedWidth(48);
    auto* view = new QLabel(&page);
    view->setPixmap(
        QPixmap::fromImage(picture.infrared.scaled(640, 480, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    view->setAlignment(Qt::AlignCenter);
    auto* ruler = new CustomBarRuler(&page);
    auto* panel = new ImageAttribute(&page);
    row->addWidget(tools);
    row->addWidget(view, 1);
    row->addWidget(ruler);
    row->addWidget(panel);
    page.resize(1100, 900);
    showAndWait(&page);
    fill(*panel, picture);
    setRulerPalette(*ruler, picture);
    tools->findChild<QPushButton*>(QStringLiteral("btnToolRect"))->click();
    tools->setImageToolsEnabled(true);
    save(&page, folder, "panels_page.png");
    save(panel, folder, "attribute_panel.png");
    save(tools, folder, "tool_bar.png");
    save(ruler, folder, "ruler_palette.png");

    // The emissivity by material, the transmittance rows and folded bars.
    panel->findChild<QRadioButton*>(QStringLiteral("radio_norm"))->click();
    save(panel, folder, "attribute_panel_material.png");
    for (const char* bar : {"thumbnailBar", "imageParamBar"})
        panel->findChild<QWidget*>(QLatin1String(bar))->findChild<QPushButton*>(QStringLiteral("btnFold"))->click();
    save(panel, folder, "attribute_panel_folded.png");
    panel->onClearImageInfo();
    for (const char* bar : {"thumbnailBar", "imageParamBar"})
        panel->findChild<QWidget*>(QLatin1String(bar))->findChild<QPushButton*>(QStringLiteral("btnFold"))->click();
    save(panel, folder, "attribute_panel_empty.png");

    // The tool bar in video mode beside one whose image tools are disabled.
    QWidget bars;
    bars.setObjectName(QStringLiteral("bars"));
    bars.setStyleSheet(QStringLiteral("QWidget#bars { background-color: rgba(40, 40, 40, 1); }"));
    auto* barRow = new QHBoxLayout(&bars);
    auto* video = new GraphicsTool(&bars);
    video->setVideoMode(true);
    auto* disabled = new GraphicsTool(&bars);
    disabled->setImageToolsEnabled(false);
    for (GraphicsTool* each : {video, disabled}) {
        each->setFixedSize(48, 816);
        barRow->addWidget(each);
    }
    showAndWait(&bars);
    video->selectDefaultTool();
    save(&bars, folder, "tool_bar_video_and_disabled.png");

    // The ruler before any palette, and in manual mapping as the video page edits it.
    QWidget rulers;
    rulers.setObjectName(QStringLiteral("rulers"));
    rulers.setStyleSheet(QStringLiteral("QWidget#rulers { background-color: rgba(40, 40, 40, 1); }"));
    auto* rulerRow = new QHBoxLayout(&rulers);
    auto* plain = new CustomBarRuler(&rulers);
    auto* manual = new CustomBarRuler(&rulers);
    setRulerPalette(*manual, picture);
    manual->setAutoMapping(false);
    rulerRow->addWidget(plain);
    rulerRow->addWidget(manual);
    rulers.resize(220, 480);
    showAndWait(&rulers);
    save(&rulers, folder, "ruler_default_and_manual.png");

    // The information bar as the video panel shows it.
    ImageParamBar videoInfo;
    videoInfo.setVideoMode(true);
    videoInfo.setVideoInfoWithRange(QStringLiteral("QXa-05"), QStringLiteral("18342KB"),
                                    QStringLiteral("2024-03-05 06:07:08"), QStringLiteral("2024-03-05 06:09:40"),
                                    QStringLiteral("640*512"), -20.0f, 550.0f);
    videoInfo.setFixedWidth(232);
    videoInfo.adjustSize();
    showAndWait(&videoInfo);
    save(&videoInfo, folder, "info_bar_video.png");

    // The tip box names the shapes with the tool bar's pictures.
    CustomAnalyserBox box;
    box.setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    box.setText(QStringLiteral("IMAGE_HISTOGRAM_OBJECT_INVALID"));
    box.setCurrentPage(0);
    showAndWait(&box);
    save(&box, folder, "tip_box_histogram_shapes.png");
    box.setCurrentPage(1);
    save(&box, folder, "tip_box_profile_shape.png");
    return 0;
}
