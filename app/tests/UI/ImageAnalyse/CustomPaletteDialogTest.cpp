/*
 * Runs the custom palette dialog against the stored configuration: a test writes a JSON list of
 * palettes, builds the dialog, which reads that list, clicks through it and compares the palettes,
 * the icons or the stored text. The dialog works on a list of its own, and save inside the editor
 * changes just that list; confirm writes it back, cancel and close drop it. Palettes must
 * therefore be stored before the dialog is constructed. The configuration is a singleton that
 * outlives the dialogs, which lets a second dialog show what the first one left.
 */
#include "UI/ImageAnalyse/ICustomPaletteDialog.h"
#include "UI/ImageAnalyse/ICustomPaletteWidget.h"
#include "UI/ImageAnalyse/KeyColorSlider.h"

#include "Common/ConfigInfo.h"
#include "Common/Palette/GradientBar.h"
#include "Common/Palette/LoadPaletteData.h"

#include "PaletteToolTestSupport.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace calorix::apptest;

namespace {

// Key palette number n: black, a grey of n at 100, white.
PaletteInfo keyPalette(int n)
{
    // The middle grey tells the palettes apart in comparisons; n may go up to 12, since 13 * 20
    // exceeds 255.
    PaletteInfo info;
    info.info_list = {keyColor(0, 0, 0, 0), keyColor(100, n * 20, n * 20, n * 20), keyColor(255, 255, 255, 255)};
    return info;
}

void storePalettes(const QList<PaletteInfo>& palettes)
{
    QJsonArray array;
    for (const PaletteInfo& info : palettes)
        array.append(info.toJson());
    // An empty list is stored as the empty text and not as "[]", the same form the dialog writes
    // once its last palette is deleted.
    ConfigInfo::instance().setCustomPaletteJson(palettes.isEmpty() ? QString()
                                                                   : QString::fromUtf8(QJsonDocument(array).toJson()));
}

QImage iconImage(const QPushButton* button)
{
    // QImage compares the pixel format as well as the pixels, so icon and expected image are both
    // brought to one format.
    return button->icon().pixmap(QSize(48, 24)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage addIcon()
{
    return QImage(QStringLiteral(":/image/analyse/Ribbon_add_n.png"))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

class CustomPaletteDialogTest : public testing::Test {
protected:
    void SetUp() override { preparePaletteTools(); }

    template <typename Widget = QPushButton> static Widget* child(const QWidget& parent, const QString& name)
    {
        auto* widget = parent.findChild<Widget*>(name);
        // A method that returns a value cannot use the ASSERT macros, so a failed lookup is
        // recorded with its name and null is returned.
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    // The colour picker inside has a "btnConfirm" too: the dialog's own answers sit in its bottom panel.
    static QPushButton* button(const QDialog& dialog, const QString& name)
    {
        if (name == QLatin1String("btnConfirm") || name == QLatin1String("btnCancel"))
            return child(*child<QWidget>(dialog, QStringLiteral("icpdBottomWidget")), name);
        return child(dialog, name);
    }
    static void click(QDialog& dialog, const QString& name)
    {
        // Mouse clicks need a visible widget. Showing the dialog here lets tests that just look at
        // it leave it hidden.
        if (!dialog.isVisible())
            dialog.show();
        QTest::mouseClick(button(dialog, name), Qt::LeftButton);
    }
    static QPushButton* paletteButton(const QDialog& dialog, int index)
    {
        return child(dialog, QStringLiteral("btnPalette%1").arg(index));
    }
    static ICustomPaletteWidget* editor(const QDialog& dialog)
    {
        return child<ICustomPaletteWidget>(dialog, QStringLiteral("customPaletteWidget"));
    }
    static KeyColorSlider* activeBar(const QDialog& dialog)
    {
        // The bars sit on separate pages of the stack, so the search starts at the current page
        // and not at the dialog.
        return child<QStackedWidget>(dialog, QStringLiteral("stackedWidgetPalete"))
            ->currentWidget()
            ->findChild<KeyColorSlider*>();
    }
    static void deletePalette(QDialog& dialog, int index)
    {
        // The first click opens the editor, which holds the delete button. The editor must not
        // already be open for this palette, because a second click on the same palette button
        // closes it.
        click(dialog, QStringLiteral("btnPalette%1").arg(index));
        click(dialog, QStringLiteral("btnDelete"));
    }
};

TEST_F(CustomPaletteDialogTest, ShowsOneButtonPerPaletteAndOneAddButtonAfterThem)
{
    for (int count : {0, 1, 2, 3, 4, 5, 7}) {
        SCOPED_TRACE(count);
        QList<PaletteInfo> palettes;
        for (int n = 0; n < count; ++n)
            palettes.append(n == 1 ? basePaletteInfo(12, 80, 100, 90) : keyPalette(n));
        storePalettes(palettes);
        ICustomPaletteDialog dialog;
        EXPECT_EQ(dialog.palettes().size(), count);
        for (int index = 0; index < 5; ++index) {
            SCOPED_TRACE(index);
            QPushButton* button = paletteButton(dialog, index);
            // With three palettes, buttons 0 to 3 show and button 3 has the add icon; with five or
            // seven, all five buttons are taken and no add button is left. isHidden() is asked
            // because the dialog is not shown in this test, so isVisible() would be false for
            // every button.
            EXPECT_EQ(!button->isHidden(), index <= count);
            EXPECT_EQ(iconImage(button) == addIcon(), index == count);
        }
        if (count >= 2) {
            // Key palettes show their gradient, base palettes their adjusted bar, 48 x 24.
            const QImage keys = createGradientBarImage(palettes.at(0).info_list)
                                    .scaled(48, 24, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            EXPECT_EQ(iconImage(paletteButton(dialog, 0)), keys);
            const QImage base = iconImage(paletteButton(dialog, 1));
            EXPECT_EQ(base.size(), QSize(48, 24));
            EXPECT_NE(base, addIcon());
        }
    }
}

TEST_F(CustomPaletteDialogTest, TheAddButtonOpensANewBlackToWhitePaletteUnderItself)
{
    storePalettes({keyPalette(1)});
    ICustomPaletteDialog dialog;
    click(dialog, QStringLiteral("btnPalette1"));
    ASSERT_EQ(dialog.palettes().size(), 2);
    const QList<sRGB> blackToWhite = {keyColor(0, 0, 0, 0), keyColor(255, 255, 255, 255)};
    EXPECT_EQ(dialog.palettes().at(1).info_list, blackToWhite);
    EXPECT_TRUE(editor(dialog)->isVisible());
    EXPECT_EQ(activeBar(dialog)->getKeyColors(), blackToWhite);
    auto* pointer = child<QLabel>(dialog, QStringLiteral("labelAdditional"));
    EXPECT_TRUE(pointer->isVisible());
    // The layout has to run before positions are read; until then the editor that has just
    // appeared may not be in its final place.
    dialog.layout()->activate();
    QApplication::processEvents();
    EXPECT_EQ(pointer->x(), paletteButton(dialog, 1)->x() + 12);
    EXPECT_EQ(pointer->y(), editor(dialog)->y() - 12);
    // The add icon stays until the next save or delete; a second click closes the editor.
    EXPECT_EQ(iconImage(paletteButton(dialog, 1)), addIcon());
    click(dialog, QStringLiteral("btnPalette1"));
    EXPECT_FALSE(editor(dialog)->isVisible());
    EXPECT_FALSE(pointer->isVisible());
    EXPECT_EQ(dialog.palettes().size(), 2);
    // The new palette was never saved in the editor, yet confirm stores it: the click on the add
    // button had already put it in the list.
    click(dialog, QStringLiteral("btnConfirm"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(LoadPaletteData::instance()->getCustomPalettes(), dialog.palettes());
}

TEST_F(CustomPaletteDialogTest, ThePaletteInUseCannotBeDeletedAndItsIndexFollowsDeletions)
{
    // Deleting below the palette in use moves its index down by one, 3 to 2 after deleting 1;
    // deleting above it changes nothing, and -1, no palette in use, stays -1.
    const struct Case {
        int selected;
        int deleted;
        int expected;
    } cases[] = {{3, 1, 2}, {3, 4, 3}, {-1, 0, -1}, {2, 0, 1}, {0, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.selected) + " after deleting " + std::to_string(c.deleted));
        storePalettes({keyPalette(0), keyPalette(1), keyPalette(2), keyPalette(3), keyPalette(4)});
        ICustomPaletteDialog dialog;
        dialog.setSelectedIndex(c.selected);
        if (c.selected >= 0) {
            click(dialog, QStringLiteral("btnPalette%1").arg(c.selected));
            EXPECT_FALSE(child(dialog, QStringLiteral("btnDelete"))->isEnabled());
        }
        deletePalette(dialog, c.deleted);
        EXPECT_EQ(dialog.getSelectedIndex(), c.expected);
        ASSERT_EQ(dialog.palettes().size(), 4);
        EXPECT_FALSE(editor(dialog)->isVisible());
        EXPECT_EQ(iconImage(paletteButton(dialog, 4)), addIcon());
    }
}

TEST_F(CustomPaletteDialogTest, ConfirmWritesTheWholeListAndCancelLeavesTheFileAsItWas)
{
    QList<PaletteInfo> stored;
    for (int n = 0; n < 7; ++n)
        stored.append(n == 2 ? basePaletteInfo(20, 50, 60, 70) : keyPalette(n));
    storePalettes(stored);
    const QByteArray fileBefore = configurationFileBytes();
    // An empty read here would let the comparisons below succeed with nothing to compare.
    ASSERT_FALSE(fileBefore.isEmpty());

    for (const char* button : {"btnCancel", "btnAOEClose"}) {
        SCOPED_TRACE(button);
        ICustomPaletteDialog dialog;
        // Both a deletion and a save in the editor come first, so there is something to drop when
        // the dialog is left.
        deletePalette(dialog, 0);
        click(dialog, QStringLiteral("btnPalette1"));
        click(dialog, QStringLiteral("btnSave"));
        click(dialog, QString::fromLatin1(button));
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(configurationFileBytes(), fileBefore);
    }

    ICustomPaletteDialog dialog;
    click(dialog, QStringLiteral("btnPalette0"));
    click(dialog, QStringLiteral("btnAddColor"));
    // Adding a key to the three of palette 0 brings up the four-key bar with its keys at 0, 80,
    // 165 and 255. Position p lies at pixel p + 5, so the drag takes hold of key 80 at pixel 85
    // and drops it at pixel 120, which is position 115.
    dragAlong(activeBar(dialog), 18, {85, 120});
    click(dialog, QStringLiteral("btnSave"));
    click(dialog, QStringLiteral("btnPalette2"));
    child<QSlider>(dialog, QStringLiteral("sliderHValue"))->setValue(33);
    click(dialog, QStringLiteral("btnSave"));
    click(dialog, QStringLiteral("btnConfirm"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const QString text = ConfigInfo::instance().getCustomPaletteJson();
    EXPECT_TRUE(text.contains(QStringLiteral("\n    {"))); // indented
    const QList<PaletteInfo> written = parseCustomPaletteJson(text);
    ASSERT_EQ(written.size(), 7); // palettes beyond the fifth are kept
    EXPECT_EQ(written, dialog.palettes());
    EXPECT_EQ(written.at(0).info_list.size(), 4);
    EXPECT_EQ(written.at(0).info_list.at(1).index, 115);
    EXPECT_EQ(written.at(2), basePaletteInfo(20, 33, 60, 70));
    // Palettes 5 and 6 have no button of their own, but must still be written back unchanged.
    EXPECT_EQ(written.mid(3), stored.mid(3));
}

TEST_F(CustomPaletteDialogTest, DeletingEveryPaletteStoresTheEmptyText)
{
    storePalettes({keyPalette(1), basePaletteInfo(3, 100, 100, 100)});
    {
        ICustomPaletteDialog dialog;
        deletePalette(dialog, 1);
        deletePalette(dialog, 0);
        click(dialog, QStringLiteral("btnConfirm"));
    }
    EXPECT_EQ(ConfigInfo::instance().getCustomPaletteJson(), QString());
    ICustomPaletteDialog next;
    EXPECT_TRUE(next.palettes().isEmpty());
    EXPECT_FALSE(paletteButton(next, 0)->isHidden());
    EXPECT_TRUE(paletteButton(next, 1)->isHidden());
}

TEST_F(CustomPaletteDialogTest, AnObjectOrUnreadableTextOpensWithNoPalettes)
{
    // A valid object instead of an array, an array that is cut off, and text that is no JSON: each
    // must give an empty list, leaving the add button in first place.
    for (const char* text : {"{\"palette_mode\": 0}", "[{\"palette_mode\": 0", "not json"}) {
        SCOPED_TRACE(text);
        ConfigInfo::instance().setCustomPaletteJson(QString::fromLatin1(text));
        ICustomPaletteDialog dialog;
        EXPECT_TRUE(dialog.palettes().isEmpty());
        EXPECT_EQ(iconImage(paletteButton(dialog, 0)), addIcon());
    }
}

TEST_F(CustomPaletteDialogTest, ThePickerLocksThePaletteButtonsAndTheCurrentPaletteStaysAlone)
{
    storePalettes({keyPalette(1), basePaletteInfo(6, 40, 50, 60)});
    ASSERT_TRUE(LoadPaletteData::instance()->setCurrentPalette(PaletteTypeFull, 1, 80, 80, 80));
    // Taken before the dialog is built, so the final comparison covers its construction, the edit,
    // the save and the confirm.
    const QByteArray current = currentPaletteBar();
    ICustomPaletteDialog dialog;
    click(dialog, QStringLiteral("btnPalette0"));
    click(dialog, QStringLiteral("btnColor"));
    for (int index = 0; index < 5; ++index)
        EXPECT_FALSE(paletteButton(dialog, index)->isEnabled());
    EXPECT_TRUE(button(dialog, QStringLiteral("btnConfirm"))->isEnabled());
    // The same button closes the picker and releases the palette buttons, which palette 1 needs
    // before it can be opened.
    click(dialog, QStringLiteral("btnColor"));
    for (int index = 0; index < 5; ++index)
        EXPECT_TRUE(paletteButton(dialog, index)->isEnabled());
    click(dialog, QStringLiteral("btnPalette1"));
    child<QSlider>(dialog, QStringLiteral("sliderVValue"))->setValue(10);
    click(dialog, QStringLiteral("btnSave"));
    click(dialog, QStringLiteral("btnConfirm"));
    EXPECT_EQ(currentPaletteBar(), current);
}

} // namespace
