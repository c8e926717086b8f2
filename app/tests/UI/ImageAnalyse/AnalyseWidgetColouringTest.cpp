/*
 * Checks what ImageAnalyseWidget signals, draws and stores when an infrared picture is recoloured
 * by a palette, a temperature mapping, isotherm limits or an edited list of custom palettes. A
 * test writes a grid picture, opens it in a widget, attaches a SignalRecorder and calls a slot; it
 * then compares the signal order, the signal arguments and the picture's own parameters. Custom
 * palettes are stored outside the widget, in a list that can change while a widget still holds an
 * index into it, so several tests call storeCustomPalettes again after a palette was chosen. The
 * last test drives the modal dialogs by a timer started before the slot.
 */
#include "AnalyseWidgetTestSupport.h"

#include "Common/PictureModel/InfraredImage.h"
#include "UI/Common/Canvas/GraphicsView.h"
#include "UI/ImageAnalyse/ImageAnalyseWidget.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using analysewidgettest::AnalyseWidgetTest;
using analysewidgettest::GridSetup;
using analysewidgettest::SignalRecorder;

// The isotherm band of 35.0 to 45.0 degrees and the palette index 4 written here are the starting
// values that the tests below count on.
class AnalyseWidgetColouringTest : public AnalyseWidgetTest {
protected:
    // A grid picture with a visible companion and a middle isotherm, open in the widget.
    void openPicture(ImageAnalyseWidget& widget, const std::string& name)
    {
        GridSetup setup;
        setup.withVisible = true;
        setup.isoType = 3;
        setup.isoHighTenths = 450;
        setup.isoLowTenths = 350;
        setup.paletteIndex = 4;
        widget.openImageByPath(analysewidgettest::writeGrid(m_dir, name, setup));
        // A failure here ends just this helper; the calling test goes on with a widget that has no
        // picture.
        ASSERT_TRUE(widget.isPictureOpen());
    }
};

// Each action runs on a new widget, once with the infrared picture on the main area and once with
// the visible one there, so no earlier palette or modified flag can influence the result.
TEST_F(AnalyseWidgetColouringTest, EachSlotSendsItsSignalsAndShowsTheNewColours)
{
    storeCustomPalettes(2);
    struct Case {
        const char* name;
        std::function<void(ImageAnalyseWidget&)> action;
        QList<QByteArray> signalNames;
    };
    // The lists leave out the thumbnail signal, which is added below when it applies. Palette 4 is
    // already in use, yet choosing it again sends everything and marks the picture modified. Index
    // 5 is beyond the two stored palettes and gives the signals of a built-in palette.
    const QList<Case> cases = {
        {"built-in palette",
         [](ImageAnalyseWidget& w) { w.onPaletteChanged(false, 7); },
         {"sglUpdatePaletteColor", "sglSetIsoDoubleSlider", "sglSetIsoAvgValue"}},
        {"the same built-in palette again",
         [](ImageAnalyseWidget& w) { w.onPaletteChanged(false, 4); },
         {"sglUpdatePaletteColor", "sglSetIsoDoubleSlider", "sglSetIsoAvgValue"}},
        {"custom palette",
         [](ImageAnalyseWidget& w) { w.onPaletteChanged(true, 1); },
         {"sglUpdateCustomPaletteColor", "sglUpdateCustomPaletteControl", "sglSetIsoDoubleSliderWithPaletteInfo",
          "sglSetIsoAvgValue"}},
        {"custom index beyond the stored list",
         [](ImageAnalyseWidget& w) { w.onPaletteChanged(true, 5); },
         {"sglUpdatePaletteColor", "sglSetIsoDoubleSlider", "sglSetIsoAvgValue"}},
        {"manual mapping",
         [](ImageAnalyseWidget& w) { w.onManualMapping(25.0f, 40.0f); },
         {"sglSetIsoAvgValue", "sglUpdateMappingSliderValue"}},
        {"automatic mapping",
         [](ImageAnalyseWidget& w) { w.onAutoMapping(); },
         {"sglSetIsoAvgValue", "sglUpdateMappingSliderValue"}},
        {"isotherm limits", [](ImageAnalyseWidget& w) { w.onIsoChange(30.0f, 50.0f); }, {"sglSetIsoAvgValue"}},
        {"custom palettes edited",
         [](ImageAnalyseWidget& w) { w.applyCustomPaletteChoice(0); },
         {"sglUpdatePaletteColor", "sglSetIsoDoubleSlider", "sglSetIsoAvgValue", "sglCreatePaletteWidget"}},
    };
    // Gives every run its own file name: eight cases of two runs use the endings 10 to 25, so the
    // time part keeps its six digits.
    int round = 0;
    for (const Case& c : cases) {
        for (const bool visibleOnMain : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (visibleOnMain ? ", visible picture on the main area" : ""));
            ImageAnalyseWidget widget;
            openPicture(widget, "IRI_20240601_0000" + std::to_string(10 + round++) + ".jpg");
            if (visibleOnMain)
                widget.onThumbnailClicked();
            SignalRecorder recorder(&widget);

            c.action(widget);

            // For manual mapping the averages are at index 0, so the thumbnail goes in at index 1,
            // ahead of sglUpdateMappingSliderValue.
            QList<QByteArray> expected = c.signalNames;
            // The recoloured picture goes to the page's thumbnail as it is shown, right after the
            // band averages.
            if (visibleOnMain)
                expected.insert(expected.indexOf("sglSetIsoAvgValue") + 1, "sglSetThumbnailIrImage");
            EXPECT_EQ(recorder.names(), expected);
            EXPECT_TRUE(widget.isModified());
            const QImage rendered = widget.picture()->getIrImage();
            // One sampled pixel shows that the canvas was given the new rendering and did not keep
            // the old one.
            EXPECT_EQ(widget.infraredView()->getImageWithItems().pixel(40, 30), rendered.pixel(40, 30));
            if (visibleOnMain) {
                EXPECT_EQ(recorder.only("sglSetThumbnailIrImage").at(0).value<QImage>(), rendered);
            }
        }
    }
}

TEST_F(AnalyseWidgetColouringTest, PaletteSignalsCarryTheChosenPalette)
{
    storeCustomPalettes(2);
    ImageAnalyseWidget widget;
    openPicture(widget, "IRI_20240602_000000.jpg");
    SignalRecorder recorder(&widget);

    widget.onPaletteChanged(false, 7);
    // The position in the list and the palette type are different numbers: position 7 holds type
    // 11, and the signal carries both.
    EXPECT_EQ(recorder.only("sglUpdatePaletteColor"), (QVariantList{QVariant::fromValue(PaletteType(11)), 7}));
    QVariantList slider = recorder.only("sglSetIsoDoubleSlider");
    EXPECT_EQ(slider.at(3).value<PaletteType>(), PaletteType(11));
    EXPECT_EQ(slider.at(4).toInt(), 7);
    EXPECT_EQ(widget.picture()->getPaletteIndex(), 7);

    recorder.clear();
    widget.onPaletteChanged(true, 1);
    // The index counts from zero, so 1 is the second of the two stored palettes.
    const PaletteInfo second = LoadPaletteData::instance()->getCustomPalettes().at(1);
    EXPECT_EQ(recorder.only("sglUpdateCustomPaletteColor").at(0).value<PaletteInfo>(), second);
    EXPECT_EQ(recorder.only("sglUpdateCustomPaletteControl"), (QVariantList{1}));
    EXPECT_EQ(recorder.only("sglSetIsoDoubleSliderWithPaletteInfo").at(3).value<PaletteInfo>(), second);
    EXPECT_TRUE(widget.isCustomPalette());
    EXPECT_EQ(widget.customPaletteIndex(), 1);
    // The built-in index stays what it was.
    EXPECT_EQ(widget.picture()->getPaletteIndex(), 7);
}

// The widget keeps an index, not a palette. With three palettes stored, index 2 is the last one;
// once the list has shrunk to one entry it points past the end, which the widget deals with at the
// next recolouring.
TEST_F(AnalyseWidgetColouringTest, AStaleCustomIndexFallsBackToTheBuiltInPalette)
{
    storeCustomPalettes(3);
    ImageAnalyseWidget widget;
    openPicture(widget, "IRI_20240603_000000.jpg");
    widget.onPaletteChanged(true, 2);
    ASSERT_TRUE(widget.isCustomPalette());
    // Another tile deleted two palettes meanwhile.
    storeCustomPalettes(1);
    SignalRecorder recorder(&widget);

    widget.onManualMapping(22.0f, 44.0f);

    // The fallback announces the built-in palette first, then the mapping sends its usual two
    // signals.
    EXPECT_EQ(recorder.names(),
              (QList<QByteArray>{"sglUpdatePaletteColor", "sglSetIsoAvgValue", "sglUpdateMappingSliderValue"}));
    // Index 4 is the built-in palette that the picture was written with, and the requested limits
    // still take effect.
    EXPECT_EQ(recorder.only("sglUpdatePaletteColor").at(1).toInt(), 4);
    EXPECT_FALSE(widget.isCustomPalette());
    EXPECT_EQ(recorder.only("sglUpdateMappingSliderValue"), (QVariantList{22.0f, 44.0f}));
}

TEST_F(AnalyseWidgetColouringTest, AutomaticMappingReportsTheLimitsThePictureComputed)
{
    ImageAnalyseWidget widget;
    openPicture(widget, "IRI_20240604_000000.jpg");
    // Sets a span of one degree first, so that limits left over from the manual mapping cannot
    // satisfy the check for more than 30 degrees at the end.
    widget.onManualMapping(30.0f, 31.0f);
    SignalRecorder recorder(&widget);

    widget.onAutoMapping();

    const IMAGE_MAPPING_PARAM mapping = widget.picture()->getMappingParam();
    EXPECT_FALSE(mapping.manual);
    const QVariantList value = recorder.only("sglUpdateMappingSliderValue");
    EXPECT_FLOAT_EQ(value.at(0).toFloat(), mapping.lowerTemperature);
    EXPECT_FLOAT_EQ(value.at(1).toFloat(), mapping.upperTemperature);
    EXPECT_GT(value.at(1).toFloat() - value.at(0).toFloat(), 30.0f);
}

TEST_F(AnalyseWidgetColouringTest, IsothermLimitsChangeTheBandsOnly)
{
    ImageAnalyseWidget widget;
    openPicture(widget, "IRI_20240605_000000.jpg");
    const IMAGE_ISO_PARAM before = widget.picture()->getIsoParam();
    const QRgb bandColour = widget.picture()->getIrImage().pixel(8, 3);
    SignalRecorder recorder(&widget);

    widget.onIsoChange(21.0f, 23.0f);

    // Starts from a copy of the old parameters and changes the two limits, so comparing the whole
    // structure also shows that the kind of isotherm was left alone.
    IMAGE_ISO_PARAM expected = before;
    expected.lowerTemperature = 21.0f;
    expected.upperTemperature = 23.0f;
    EXPECT_EQ(widget.picture()->getIsoParam(), expected);
    const QVariantList averages = recorder.only("sglSetIsoAvgValue");
    // The ramp's values between 21.0 and 23.0 are evenly spaced, so their average lies at the
    // centre, 22.0.
    EXPECT_NEAR(averages.at(0).toFloat(), 22.0f, 0.05f);
    // Pixel (8, 3) at 40.0 degrees left the old band (35..45): palette colours again.
    const QImage shown = widget.picture()->getIrImage();
    EXPECT_EQ(shown.pixel(8, 3), widget.picture()->getIrImageWithPalette(4).pixel(8, 3));
    // The pixel had another colour before the change, which shows that it really was inside the
    // old band.
    EXPECT_NE(bandColour, shown.pixel(8, 3));
}

TEST_F(AnalyseWidgetColouringTest, EditedCustomPalettesRebuildThePreviews)
{
    // A dialogChoice of -1 means that the dialog made no choice. selectedPreview counts the 26
    // built-in palettes first and the custom ones after them.
    struct Case {
        const char* name;
        int storedBefore;
        bool useCustom;
        int storedAfter;
        int dialogChoice;
        bool customAfter;
        int selectedPreview;
    };
    // The dialog's choice matters while a custom palette is in use: index 1 becomes 2, preview 26
    // + 2 = 28. With a built-in palette the same choice is ignored and preview 4 stays selected.
    // Without a choice index 1 is kept, preview 27, and an emptied list leads back to 4.
    const Case cases[] = {
        {"built-in palette kept", 1, false, 3, 2, false, 4},
        {"custom palette follows the dialog", 2, true, 3, 2, true, 26 + 2},
        {"custom palette kept without a choice", 2, true, 2, -1, true, 26 + 1},
        {"no custom palette left", 2, true, 0, -1, false, 4},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storeCustomPalettes(c.storedBefore);
        ImageAnalyseWidget widget;
        openPicture(widget, "IRI_20240606_00000" + std::to_string(round++) + ".jpg");
        if (c.useCustom)
            widget.onPaletteChanged(true, 1);
        // Stands in for the edits made in the dialog: the list changes first, then the widget is
        // told of the choice.
        storeCustomPalettes(c.storedAfter);
        SignalRecorder recorder(&widget);

        widget.applyCustomPaletteChoice(c.dialogChoice);

        EXPECT_EQ(widget.isCustomPalette(), c.customAfter);
        const QVariantList previews = recorder.only("sglCreatePaletteWidget");
        // A new list of tiles; the chooser asks for their previews when it opens.
        EXPECT_TRUE(previews.at(1).value<QList<QImage>>().isEmpty());
        // Previews are made for the built-in palettes and the custom ones stored now, so three
        // stored palettes give 29.
        EXPECT_EQ(widget.palettePreviews(QSize(8, 6)).size(), 26 + c.storedAfter);
        EXPECT_EQ(previews.at(2).toInt(), c.selectedPreview);
        EXPECT_EQ(recorder.names().last(), "sglCreatePaletteWidget");
    }
}

// Covers a widget whose picture was released and one that never had a picture. The isotherm and
// palette slots must return before they open their dialogs, since nothing here would answer them.
TEST_F(AnalyseWidgetColouringTest, NothingHappensWithoutAnOpenPicture)
{
    const QString path = analysewidgettest::writeGrid(m_dir, "IRI_20240607_000000.jpg");
    ImageAnalyseWidget widget;
    widget.openImageByPath(path);
    widget.releaseImage();
    ImageAnalyseWidget empty;
    for (ImageAnalyseWidget* target : {&widget, &empty}) {
        SignalRecorder recorder(target);
        target->onPaletteChanged(false, 1);
        target->onManualMapping(1.0f, 2.0f);
        target->onAutoMapping();
        target->onIsoChange(1.0f, 2.0f);
        target->applyCustomPaletteChoice(0);
        target->onMeasureParamChange(QVariant());
        target->onIsothermSet();
        target->onFakeColor();
        EXPECT_TRUE(recorder.names().isEmpty());
        EXPECT_FALSE(target->isModified());
    }
}

TEST_F(AnalyseWidgetColouringTest, TheIsothermAndCustomPaletteDialogsApplyOnlyWhenConfirmed)
{
    storeCustomPalettes(2);
    ImageAnalyseWidget widget;
    openPicture(widget, "IRI_20240608_000000.jpg");
    widget.onThumbnailClicked();
    widget.onPaletteChanged(true, 1);
    // Choosing the palette marked the picture modified; the flag is cleared so that the loop sees
    // what the dialogs do to it.
    widget.setModified(false);
    struct Case {
        const char* button;
        std::function<void(ImageAnalyseWidget&)> action;
        QList<QByteArray> signalNames;
    };
    // The cases share one widget and run in this order. Cancelling sends nothing. With the visible
    // picture on the main area, a confirmed isotherm dialog sends the thumbnail first, while a
    // confirmed palette dialog sends it after the averages.
    const QList<Case> cases = {
        {"btnAOECancel", [](ImageAnalyseWidget& w) { w.onIsothermSet(); }, {}},
        {"btnAOEConfirm",
         [](ImageAnalyseWidget& w) { w.onIsothermSet(); },
         {"sglSetThumbnailIrImage", "sglSetIsoDoubleSliderWithPaletteInfo", "sglSetIsoAvgValue"}},
        {"btnCancel", [](ImageAnalyseWidget& w) { w.onFakeColor(); }, {}},
        {"btnConfirm",
         [](ImageAnalyseWidget& w) { w.onFakeColor(); },
         {"sglUpdateCustomPaletteColor", "sglUpdateCustomPaletteControl", "sglSetIsoDoubleSliderWithPaletteInfo",
          "sglSetIsoAvgValue", "sglSetThumbnailIrImage", "sglCreatePaletteWidget"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        SignalRecorder recorder(&widget);
        // The palette dialog's colour picker has buttons of the same names: click the shown one.
        QString clicked;
        // The slot does not return until its dialog closes, so the click has to be scheduled
        // beforehand; the timer fires inside the dialog's own event loop, when the dialog is the
        // active modal widget.
        QTimer::singleShot(0, [&c, &clicked] {
            QWidget* modal = QApplication::activeModalWidget();
            const QList<QPushButton*> buttons = modal->findChildren<QPushButton*>(QString::fromLatin1(c.button));
            for (QPushButton* button : buttons) {
                if (button->isVisible()) {
                    clicked = modal->objectName();
                    button->click();
                    return;
                }
            }
            // Reached when no visible button has the name. Closing the dialog lets the slot
            // return, and the empty clicked string then fails the test instead of leaving it
            // hanging.
            qobject_cast<QDialog*>(modal)->reject();
        });
        c.action(widget);
        EXPECT_FALSE(clicked.isEmpty());
        EXPECT_EQ(recorder.names(), c.signalNames);
        // The picture counts as modified exactly when the case expects signals, that is, after a
        // confirmation.
        EXPECT_EQ(widget.isModified(), !c.signalNames.isEmpty());
        widget.setModified(false);
    }
    // The custom palette in use stays chosen through the palette dialog.
    EXPECT_TRUE(widget.isCustomPalette());
    EXPECT_EQ(widget.customPaletteIndex(), 1);
}
