// Takes screenshots of the palette, isotherm and mapping tools as a user sees them, with the
// program's fonts, style sheet and English texts, for a person to look at (nothing compares them).
// Run by hand under a display:
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bin/calorix_app_palette_tool_screenshots <folder>

#include "Common/ConfigInfo.h"
#include "Common/Palette/LoadPaletteData.h"
#include "Database/TableCommonSetting.h"
#include "UI/Common/CustomRibbonSet.h"
#include "UI/ImageAnalyse/IColorDialog.h"
#include "UI/ImageAnalyse/ICustomPaletteDialog.h"
#include "UI/ImageAnalyse/ICustomPaletteWidget.h"
#include "UI/ImageAnalyse/ImageDoubleSlider.h"
#include "UI/ImageAnalyse/IsoDoubleSlider.h"
#include "UI/ImageAnalyse/IsoThermEdit.h"
#include "UI/ImageAnalyse/PaletteCheckWidget.h"
#include "UI/ImageAnalyse/PalettePreviewWidget.h"

#include "ScreenshotSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// The position in this list is the palette index: main() pairs name i with a picture drawn through
// palette i, for 0 to 25. A change in the order or number of palettes needs the same change here
// and in that loop.
const char* const kFamilyNames[] = {
    "IMAGE_ANALYSE_WHITE_HOT",        "IMAGE_ANALYSE_BLACK_HOT",     "IMAGE_ANALYSE_IRON_RED",
    "IMAGE_ANALYSE_LAVA_TYPE",        "IMAGE_ANALYSE_HOT_IRON",      "IMAGE_ANALYSE_MEDICAL_CARE",
    "IMAGE_ANALYSE_MEDICAL_ZERO",     "IMAGE_ANALYSE_MEDICAL_ONE",   "IMAGE_ANALYSE_MEDICAL_TWO",
    "IMAGE_ANALYSE_ARCTIC_TYPE",      "IMAGE_ANALYSE_BODY_DRT",      "IMAGE_ANALYSE_RAINBOW_ONE",
    "IMAGE_ANALYSE_RAINBOW_TWO",      "IMAGE_ANALYSE_RAINBOW_THREE", "IMAGE_ANALYSE_TINT_TYPE",
    "IMAGE_ANALYSE_TINT_TWO",         "IMAGE_ANALYSE_TINT_THREE",    "IMAGE_ANALYSE_ICE_FIRE",
    "IMAGE_ANALYSE_REVERSE_ICE_FIRE", "IMAGE_ANALYSE_STEPS_TYPE",    "IMAGE_ANALYSE_SEPIA_TYPE",
    "IMAGE_ANALYSE_GREEN_HOT",        "IMAGE_ANALYSE_BLUE_HOT",      "IMAGE_ANALYSE_WINTER_TYPE",
    "IMAGE_ANALYSE_HIGH_LIGHT",       "IMAGE_ANALYSE_AMBER_TYPE",
};

// Shows the widget if needed, waits for it to appear and writes a picture of its window. A window
// that isn't exposed in time gives a warning and is still grabbed; the result tells just whether
// the file was written. The widget stays visible, so a caller can change it and save it again.
bool save(QWidget* widget, const QDir& folder, const QString& name)
{
    if (!widget->isVisible())
        widget->show();
    if (!QTest::qWaitForWindowExposed(widget))
        std::fprintf(stderr, "window not exposed in time\n");
    // Lets the event loop run for a moment, so that pending layout and paint work is done before
    // the grab.
    QTest::qWait(150);
    // The grab covers the whole top-level window that holds the widget, including panels inside
    // it. A separate window such as a drop-down list isn't part of it, which is why the combo box
    // list below goes through saveScreen().
    const bool saved = widget->window()->grab().save(folder.filePath(name));
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(folder.filePath(name)));
    return saved;
}

QImage paletteBar(int index)
{
    int width = 0;
    int height = 0;
    const uchar* bar = LoadPaletteData::instance()->getPaletteBar(PaletteTypeFull, index, &width, &height);
    // The row length is given because QImage would otherwise expect rows padded to 4 bytes; a
    // width of 10 has 30 bytes here, not 32. The QImage merely wraps the store's memory, and
    // rgbSwapped() both exchanges red and blue and makes a copy, so the returned image doesn't
    // depend on that memory.
    return QImage(bar, width, height, width * 3, QImage::Format_RGB888).rgbSwapped();
}

// A warm blob on a cool ground, like a picture of a hot part.
QImage pictureThrough(int paletteIndex)
{
    const int width = 160;
    const int height = 120;
    std::vector<uchar> gray(size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Distance from the centre at (100, 50), scaled so that the blob fades out at 90
            // pixels.
            const double distance = std::hypot(x - 100.0, y - 50.0) / 90.0;
            // The sum must stay within a byte. It peaks at the blob's centre with 230 + 20 * 100 /
            // 160 = 242, as the blob falls off faster than the ramp rises. Beyond the radius max()
            // stops the blob at 0 and leaves the ramp, which runs from 0 to 19.
            gray[size_t(y) * width + x] = uchar(std::max(0.0, 1.0 - distance) * 230 + 20 * x / width);
        }
    }
    // Format_RGB32 takes 4 bytes a pixel, so the rows have no padding and the pixels can be filled
    // as one run of width * height values.
    QImage image(width, height, QImage::Format_RGB32);
    LoadPaletteData::instance()->grayToPalette(reinterpret_cast<quint32*>(image.bits()), gray.data(), width, height,
                                               PaletteTypeFull, paletteIndex);
    return image;
}

// A dark strip like the page's slider row, holding one slider.
QWidget* sliderStrip(QWidget* slider, int width)
{
    auto* strip = new QWidget;
    strip->setObjectName(QStringLiteral("sliderStrip"));
    // The selector names the strip, so the dark ground isn't inherited by the slider inside.
    strip->setStyleSheet(QStringLiteral("QWidget#sliderStrip { background-color: rgb(83, 83, 83); }"));
    auto* layout = new QVBoxLayout(strip);
    layout->setContentsMargins(10, 10, 10, 10);
    // Adding the slider to the layout makes it a child of the strip, so the callers delete the
    // strip alone.
    layout->addWidget(slider);
    // The 20 extra pixels are the left and right margins, so a width of 731 gives a strip of 751
    // and leaves the slider its full 731.
    strip->resize(width + 20, 80);
    return strip;
}

// Moves the pointer and then also sends the move event directly, so the widget's handler runs at
// once, whatever the window system reports and when.
void hover(QWidget* widget, const QPoint& position)
{
    QTest::mouseMove(widget, position);
    QMouseEvent move(QEvent::MouseMove, position, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

void click(QWidget* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

// Goes through the tools one after another, each in its own block with its own widgets. Returns 0
// if each picture was written, 1 if at least one wasn't, and 2 for a wrong number of arguments.
int main(int argc, char** argv)
{
    // The dialogs write the configuration file: keep it away from the user's.
    QTemporaryDir home;
    // Set before the application and the configuration exist, so that neither can pick up the
    // user's folder first. The temporary folder is declared before them and is removed when main()
    // ends.
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    QApplication application(argc, argv);
    // Checked after the application is built, because QApplication takes the options meant for Qt,
    // such as -platform, out of argc and argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder.path());
    setUpProgramLook();
    TableCommonSetting::loadDefaultRows();
    // paletteBar() and pictureThrough() read from this store, so the palettes have to be loaded
    // before the first block.
    LoadPaletteData::instance()->loadPalettes();
    // The blocks use &=, which evaluates save() even after a failure, so one file that can't be
    // written doesn't stop the others.
    bool ok = true;

    // The mapping slider: palette, hover, the fallback gradient and a uniform picture.
    {
        auto* slider = new ImageDoubleSlider;
        QWidget* strip = sliderStrip(slider, 731);
        slider->setSliderRange(18.4f, 61.9f);
        slider->setSliderValue(24.0f, 52.5f);
        const QImage bar = paletteBar(2);
        slider->setPaletteImage(bar, bar.pixelColor(0, bar.height() - 1), bar.pixelColor(0, 0));
        ok &= save(strip, folder, "mapping_slider.png");
        hover(slider, QPoint(400, 30));
        ok &= save(strip, folder, "mapping_slider_hover.png");
        hover(slider, QPoint(20, 30));
        ok &= save(strip, folder, "mapping_slider_hover_left.png");
        // Ends the hover by hand, so that the pictures that follow are taken without the pointer
        // over the slider.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(slider, &leave);
        slider->setPaletteImage(QImage(), QColor(), QColor());
        // The lower value sits right at the start of the range and the upper one 3.6 above it,
        // which brings the two handles close together.
        slider->setSliderValue(18.4f, 22.0f);
        ok &= save(strip, folder, "mapping_slider_fallback_close.png");
        // Both ends are equal, as for a picture with a single temperature, so the range has no
        // width.
        slider->setSliderRange(36.6f, 36.6f);
        ok &= save(strip, folder, "mapping_slider_uniform.png");
        delete strip;
    }

    // The isotherm slider in each type.
    {
        const QColor transparent(0, 0, 0, 0);
        const struct {
            int type;
            float low;
            float high;
            QColor lowColour;
            // A side that a type doesn't use gets the transparent colour. Type 1 has just an upper
            // limit and type 2 just a lower one, with 0 for the other, below the range of 14.1 to
            // 66.2. Type 3 has two limits and one colour, type 4 two of each.
            QColor highColour;
        } types[] = {{1, 0.0f, 48.0f, transparent, QColor(255, 0, 0)},
                     {2, 25.0f, 0.0f, QColor(255, 255, 0), transparent},
                     {3, 30.0f, 45.0f, QColor(0, 255, 0), transparent},
                     {4, 27.5f, 50.0f, QColor(0, 0, 255), QColor(255, 0, 0)}};
        for (const auto& entry : types) {
            // Each type gets a new slider, so nothing set for one type shows up in the next
            // picture.
            auto* slider = new IsoDoubleSlider;
            QWidget* strip = sliderStrip(slider, 826);
            slider->setIsoParam(entry.type, 14.1f, 66.2f, entry.low, entry.high, entry.lowColour, entry.highColour);
            slider->setPaletteImage(paletteBar(2));
            slider->setIsoAvgValue(52.3f, 21.7f);
            ok &= save(strip, folder, QStringLiteral("isotherm_slider_type%1.png").arg(entry.type));
            delete strip;
        }
    }

    // The isotherm dialog for each type, and with a colour panel open.
    for (int type = 0; type <= 4; ++type) {
        IsoThermEdit dialog;
        IMAGE_ISO_PARAM iso;
        iso.isoType = type;
        iso.upperTemperature = 45.0f;
        iso.lowerTemperature = 28.0f;
        iso.red = 255;
        iso.secondRed = 0;
        iso.secondGreen = 0;
        iso.secondBlue = 255;
        dialog.setIsoParam(iso, 18.4f, 61.9f);
        ok &= save(&dialog, folder, QStringLiteral("isotherm_dialog_type%1.png").arg(type));
        // The panel is opened after the plain picture has been saved, so the dialog appears both
        // without and with it.
        if (type == 4) {
            click(dialog.findChild<QPushButton*>(QStringLiteral("btnColor")));
            ok &= save(&dialog, folder, QStringLiteral("isotherm_dialog_colour_panel.png"));
        }
    }

    // The custom palette dialog: stored palettes, the editor in both modes, the colour picker.
    {
        // Clears the stored palettes before the dialog is built, so that it comes up empty.
        ConfigInfo::instance().setCustomPaletteJson(QString());
        ICustomPaletteDialog empty;
        ok &= save(&empty, folder, "custom_palette_dialog_empty.png");
        click(empty.findChild<QPushButton*>(QStringLiteral("btnPalette0")));
        ok &= save(&empty, folder, "custom_palette_dialog_new.png");

        PaletteInfo keys;
        // Each key is its position followed by red, green and blue, in rising order from 0 to 255.
        keys.info_list = {{0, 0, 0, 60}, {90, 200, 0, 0}, {170, 255, 170, 0}, {255, 255, 255, 255}};
        PaletteInfo base;
        base.palette_mode = 1;
        base.palette_index = 12;
        base.h_value = 80;
        base.s_value = 100;
        base.v_value = 90;
        // The array order decides which editor the buttons open later: btnPalette0 meets the key
        // palette and btnPalette1 the one made from a base palette. It is stored before the second
        // dialog is built.
        ConfigInfo::instance().setCustomPaletteJson(
            QString::fromUtf8(QJsonDocument(QJsonArray{keys.toJson(), base.toJson(), keys.toJson()}).toJson()));
        ICustomPaletteDialog dialog;
        dialog.setSelectedIndex(1);
        ok &= save(&dialog, folder, "custom_palette_dialog_three.png");
        click(dialog.findChild<QPushButton*>(QStringLiteral("btnPalette0")));
        ok &= save(&dialog, folder, "custom_palette_editor_keys.png");
        click(dialog.findChild<QPushButton*>(QStringLiteral("btnColor")));
        ok &= save(&dialog, folder, "custom_palette_editor_picker.png");
        // Pressed a second time before the other palette is opened, so that the picker doesn't
        // stay in the next picture.
        click(dialog.findChild<QPushButton*>(QStringLiteral("btnColor")));
        click(dialog.findChild<QPushButton*>(QStringLiteral("btnPalette1")));
        ok &= save(&dialog, folder, "custom_palette_editor_base.png");
        // The base palette list drops down over the dialog: a picture of the screen.
        auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("comboBoxPalette"));
        combo->showPopup();
        QTest::qWait(300);
        // The area reaches 200 pixels below the dialog to take in a list that drops past its lower
        // edge.
        ok &= saveScreen(dialog.frameGeometry().adjusted(0, 0, 0, 200),
                         folder.filePath(QStringLiteral("custom_palette_editor_list.png")));
        combo->hidePopup();
        // Leaves no stored palettes behind for the blocks that follow.
        ConfigInfo::instance().setCustomPaletteJson(QString());
    }

    // The colour picker alone.
    {
        IColorDialog picker;
        picker.setColor(QColor(255, 120, 0));
        ok &= save(&picker, folder, "colour_picker.png");
    }

    // The hue, saturation and brightness dialog.
    {
        CustomRibbonSet dialog;
        dialog.setPaletteIndex(PaletteTypeFull, 2);
        ok &= save(&dialog, folder, "palette_hsv_dialog.png");
    }

    // The palette chooser in edition 0 and 8, one tile selected and another hovered.
    for (int edition : {0, 8}) {
        // Set before the chooser is built, so that its tiles get the highlight colour of this
        // edition.
        ConfigInfo::setVersionTypeForTesting(edition);
        // As the page's menu paints it, for itself only.
        auto* menu = new QWidget;
        menu->setObjectName(QStringLiteral("menuHost"));
        menu->setStyleSheet(QStringLiteral("QWidget#menuHost { background: rgba(83,83,83,1); }"));
        auto* layout = new QVBoxLayout(menu);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* chooser = new PalettePreviewWidget;
        // Four tiles of 88 take 352 of the 376 pixels in width. The 27 tiles need seven rows of
        // 68, 476 pixels, so the picture shows just the upper ones; the selected tile 2 and the
        // hovered tile 5 are in the first two rows for that reason.
        chooser->setFixedSize(376, 265);
        layout->addWidget(chooser);
        QList<PaletteWidgetInfo> entries;
        for (int index = 0; index < 26; ++index)
            entries.append({false, index, pictureThrough(index), kFamilyNames[index], index == 2});
        entries.append({true, 26, pictureThrough(5), "IMAGE_ANALYSE_CUSTOM_PALETTE_ONE", false});
        chooser->slotSetPaletteInfo(entries, 2);
        menu->show();
        if (!QTest::qWaitForWindowExposed(menu))
            std::fprintf(stderr, "window not exposed in time\n");
        // Sent once the window is up, and no Leave follows, so tile 5 is still highlighted when
        // save() grabs the window.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(chooser->tiles().at(5), &enter);
        ok &= save(menu, folder, QStringLiteral("palette_chooser_edition%1.png").arg(edition));
        // Also deletes the chooser and its tiles, which are children of the menu, before the next
        // edition is set.
        delete menu;
    }
    ConfigInfo::setVersionTypeForTesting(0);
    return ok ? 0 : 1;
}
