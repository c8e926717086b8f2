/*
 * Fills an attribute panel with picture records and reads back what its labels, edits and lists
 * show. The records arrive wrapped in QVariant, parameters and temperatures apart, together with
 * the picture's path; the facts about the file follow later and have to be waited for. The first
 * tests cover filling, clearing, wrong records and signals. The last two measure every visible
 * label in every language, and put back the language and style sheet, which the whole process
 * shares.
 */
#include "UI/Common/ImageAttribute.h"

#include "Common/GlobalAttribute.h"
#include "Common/Translator.h"
#include "Startup/FontsAndStyle.h"

#include "AppTestSupport.h"
#include "Common/Palette/LoadPaletteData.h"
#include "PanelsTestSupport.h"
#include "UI/Common/CustomComboBox.h"
#include "UI/Common/ThumbnailBar.h"
#include "UI/FileManage/FileManager.h"

#include "calorix/testsupport/TempDir.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using calorix::apptest::MessageCapture;
using panelstest::PanelTest;
using panelstest::pictureParameters;
using panelstest::pictureTemperatures;

namespace {

// Fills the panel with a picture whose file facts (size, time) the room reads: waits for them, then
// delivers the layout requests they post and those their layouts post in turn (each posts its
// parent's in the next round), until a round posts none.
void waitForFileFactsLaidOut(ImageAttribute& panel)
{
    const auto* fileSize = panel.findChild<QLabel*>("ipb_labelFileSizeValue");
    // The size label is empty until the file has been read, so its text tells that the facts are
    // there. A timeout here ends only this helper, which is why callers test HasFatalFailure.
    ASSERT_TRUE(QTest::qWaitFor([fileSize] { return !fileSize->text().isEmpty(); }, 20000));
    // Counts layout requests without consuming them: returning false lets each event go on to its
    // widget, where the layout is then done.
    struct LayoutRequests : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            count += event->type() == QEvent::LayoutRequest ? 1 : 0;
            return false;
        }
    } requests;
    // A filter on the application object sees the events of all widgets, so nested layouts inside
    // the panel are counted too.
    qApp->installEventFilter(&requests);
    // A limit, so that layouts which keep posting requests to each other cannot hang the test.
    for (int round = 0; round < 100; ++round) {
        requests.count = 0;
        QCoreApplication::processEvents();
        if (requests.count == 0)
            break;
    }
    // Removed before the counter goes out of scope.
    qApp->removeEventFilter(&requests);
}

// Gives each test a shown panel and a real JPEG file. Tests that need other fonts or another
// language replace the panel by a new one.
class ImageAttributeTest : public PanelTest {
protected:
    void SetUp() override
    {
        // The base class goes first, and the panel is built last, when the palettes are loaded and
        // the picture is on disk.
        PanelTest::SetUp();
        LoadPaletteData::instance()->loadPalettes();
        QImage picture(160, 120, QImage::Format_RGB32);
        picture.fill(QColor(30, 60, 90));
        // The tests compare the name shown by the panel with this one.
        picturePath = QString::fromStdString(folder.filePath("IRI_20240305_060708.jpg"));
        ASSERT_TRUE(QImageWriter(picturePath, "jpeg").write(picture));
        panel = std::make_unique<ImageAttribute>();
        panel->show();
    }

    QString text(const char* name) { return panel->findChild<QLabel*>(QLatin1String(name))->text(); }
    // Read from the tool tip, because the label itself may show a long name elided.
    QString fileName() { return panel->findChild<QLabel*>("tb_labelImageName")->toolTip(); }
    QString edit(const char* name) { return panel->findChild<QLineEdit*>(QLatin1String(name))->text(); }
    QSize thumbnailSize() { return panel->findChild<QLabel*>("tb_labelImage")->pixmap(Qt::ReturnByValue).size(); }
    // Compares pixels with the placeholder picture. Both sides are converted to one format first,
    // since images of different formats do not compare equal.
    bool showsPlaceholder()
    {
        const QImage placeholder(QStringLiteral(":/image/analyse/no_image.png"));
        return panel->findChild<QLabel*>("tb_labelImage")
                   ->pixmap(Qt::ReturnByValue)
                   .toImage()
                   .convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
               placeholder.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }

    // Declared before the panel and so destroyed after it: the file outlives the panel that may
    // still read it.
    calorix::testsupport::TempDir folder;
    QString picturePath;
    std::unique_ptr<ImageAttribute> panel;
};

// Sends the same secondary parameters twice, first with state 1 and then with state 2; only state
// 2 may bring them into the edits.
TEST_F(ImageAttributeTest, ARecordFillsEveryBarAndTheSecondaryParametersWinInState2)
{
    // The scroll bar gets its own width on top of the 244 pixels, so that it does not cover the
    // rows.
    EXPECT_EQ(panel->width(),
              244 + panel->findChild<QScrollArea*>("attributeArea")->verticalScrollBar()->sizeHint().width())
        << "the rows and the scroll bar beside them";
    IMAGE_PARAMETERS params = pictureParameters();
    params.secondary = {1, 50, 0, 99, 10, 500};
    panel->onImageItemClicked(QVariant::fromValue(params), QVariant::fromValue(pictureTemperatures(160, 19, 40, 41)),
                              picturePath);
    EXPECT_EQ(fileName(), "IRI_20240305_060708.jpg");
    EXPECT_TRUE(showsPlaceholder()) << "no file is read here";
    EXPECT_EQ(text("ipb_labelIRResolutionValue"), "640*512");
    EXPECT_EQ(edit("irpb_editFullImageDistance"), "2.5") << "state 1: the picture's own parameters";
    EXPECT_EQ(panel->findChild<CustomComboBox*>("irpb_comboBoxEmissivity")->currentIndex(), 94);
    // The maximum of 160 lies above the range, so a limit with a > sign stands in its place; the
    // minimum of 19 lies inside and shows as it is.
    EXPECT_EQ(text("mpb_labelMaxTemperValue"), ">153.0") << "the range -20..150 was set first";
    EXPECT_EQ(text("mpb_labelMinTemperValue"), "19.0");

    // Nothing but the state changes, so the new values below are due to it alone.
    params.secondary.state = 2;
    QImage infrared(64, 48, QImage::Format_RGB32);
    infrared.fill(Qt::red);
    panel->onImageItemClickedWithIRImage(
        QVariant::fromValue(params), QVariant::fromValue(pictureTemperatures(30, 20, 25, 26)), infrared, picturePath);
    // Distance and reflected temperature are stored in tenths: 99 shows as 9.9 and 500 as 50.0,
    // while the humidity of 10 shows unscaled.
    EXPECT_EQ(edit("irpb_editFullImageDistance"), "9.9");
    EXPECT_EQ(edit("irpb_editRelativeHumidity"), "10");
    EXPECT_EQ(edit("irpb_editReflectTemper"), "50.0");
    // The list starts at 1 percent, so 50 percent is at index 49.
    EXPECT_EQ(panel->findChild<CustomComboBox*>("irpb_comboBoxEmissivity")->currentIndex(), 49);
    // Scaled to a height of 150 with the proportions kept: 64 x 48 becomes 64 * 150 / 48 = 200
    // wide.
    EXPECT_EQ(thumbnailSize(), QSize(200, 150));
    EXPECT_EQ(panel->findChild<QLabel*>("tb_labelImage")->pixmap(Qt::ReturnByValue).toImage().pixelColor(100, 75),
              QColor(Qt::red));
    EXPECT_EQ(fileName(), "IRI_20240305_060708.jpg");
}

// As the file page sends the partner picture a click on the thumbnail read.
TEST_F(ImageAttributeTest, SendingAPictureChangesOnlyTheThumbnail)
{
    // Filled first, so that the last two checks can show that temperatures and parameters stay
    // when only the thumbnail changes.
    panel->onImageItemClicked(QVariant::fromValue(pictureParameters()),
                              QVariant::fromValue(pictureTemperatures(30, 20, 25, 26)), picturePath);
    QImage other(300, 100, QImage::Format_RGB32);
    other.fill(Qt::white);
    const QString otherPath = QString::fromStdString(folder.filePath("other.png"));
    ASSERT_TRUE(other.save(otherPath));
    panel->onSendImageThumbnail(otherPath, filemanager::panelThumbnail(otherPath, {}));
    EXPECT_EQ(fileName(), "other.png");
    // The height alone is fixed at 150, so 300 x 100 grows to 450 x 150; the width is not limited
    // here.
    EXPECT_EQ(thumbnailSize(), QSize(450, 150));
    EXPECT_EQ(text("mpb_labelMaxTemperValue"), "30.0");
    EXPECT_EQ(edit("irpb_editFullImageDistance"), "2.5");
}

TEST_F(ImageAttributeTest, ClearingEmptiesTheBarsAndSilencesTheEmissivityLists)
{
    panel->onImageItemClicked(QVariant::fromValue(pictureParameters()),
                              QVariant::fromValue(pictureTemperatures(30, 20, 25, 26)), picturePath);
    // Makes the parameters editable, so that a choice in the list counts as an edit.
    panel->setMeasureParamEditable(true, false);
    QSignalSpy changes(panel.get(), &ImageAttribute::sglMeasureParamChange);
    panel->findChild<CustomComboBox*>("irpb_comboBoxEmissivity")->setCurrentIndex(10);
    ASSERT_EQ(changes.count(), 1) << "the parameter bar's edits go out through the panel";
    // Index 10 is the eleventh entry of a list that starts at 1 percent.
    EXPECT_EQ(changes.at(0).at(0).value<IMAGE_MEASURE_PARAM>().emissivityPercent, 11);

    panel->onClearImageInfo();
    // The lists can still be moved after clearing, but with no picture behind them a change must
    // not go out as an edit: the count stays at 1.
    panel->findChild<CustomComboBox*>("irpb_comboBoxEmissivity")->setCurrentIndex(20);
    panel->findChild<CustomComboBox*>("irpb_comboBoxEmissivityType")->setCurrentIndex(2);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(text("tb_labelImageName").isEmpty());
    EXPECT_TRUE(text("mpb_labelMaxTemperValue").isEmpty());
    EXPECT_TRUE(text("ipb_labelIRResolutionValue").isEmpty());
    EXPECT_TRUE(edit("irpb_editFullImageDistance").isEmpty());
}

TEST_F(ImageAttributeTest, RecordsOfTheWrongTypeClearThePanelInsteadOfShowingZeros)
{
    // Filled first, so that empty labels afterwards prove a clearing and not merely a panel never
    // filled.
    panel->onImageItemClicked(QVariant::fromValue(pictureParameters()),
                              QVariant::fromValue(pictureTemperatures(30, 20, 25, 26)), picturePath);
    MessageCapture messages;
    // A QVariant of another type converts to a default record, which would show as plausible
    // zeros. One wrong record is enough to clear everything, although the temperatures beside it
    // are valid.
    panel->onImageItemClicked(QVariant(42), QVariant::fromValue(pictureTemperatures(30, 20, 25, 26)), picturePath);
    EXPECT_TRUE(text("mpb_labelMaxTemperValue").isEmpty());
    EXPECT_TRUE(text("tb_labelImageName").isEmpty());
    EXPECT_EQ(messages.warnings().size(), 1);

    // The wrong record emptied the panel, so it is filled again before the temperatures alone are
    // updated.
    panel->onImageItemClicked(QVariant::fromValue(pictureParameters()),
                              QVariant::fromValue(pictureTemperatures(30, 20, 25, 26)), picturePath);
    panel->updateMeasureTemp(QVariant::fromValue(pictureTemperatures(31, 21, 26, 27)));
    EXPECT_EQ(text("mpb_labelMaxTemperValue"), "31.0");
    // The update has the same guard: a wrong record empties the temperatures. The capture keeps
    // its messages, so the second warning makes two.
    panel->updateMeasureTemp(QVariant(QStringLiteral("no record")));
    EXPECT_TRUE(text("mpb_labelMaxTemperValue").isEmpty());
    EXPECT_EQ(messages.warnings().size(), 2);
}

TEST_F(ImageAttributeTest, EachClickGivesOneSignal)
{
    QSignalSpy hides(panel.get(), &ImageAttribute::sglClickHideButton);
    QSignalSpy images(panel.get(), &ImageAttribute::sglImageClicked);
    QTest::mouseClick(panel->findChild<QPushButton*>("btnRightHide"), Qt::LeftButton);
    EXPECT_EQ(hides.count(), 1);
    // Emitted on the thumbnail bar itself, so this checks only that the panel passes the signal
    // on.
    emit panel->findChild<ThumbnailBar*>("thumbnailBar")->sigImageClicked();
    EXPECT_EQ(images.count(), 1);
    panel->setImportantLevel(true);
    EXPECT_TRUE(panel->findChild<QPushButton*>("ipb_btnMark")->styleSheet().contains("sidebar_collect_s.png"));
}

// The panel has no horizontal scroll bar: whatever the unit and language, every label lies inside it
// and shows its whole text, or an elided one with the whole text as tool tip.
TEST_F(ImageAttributeTest, EveryValueFitsThePanelInEveryUnitAndLanguage)
{
    // The program's fonts and style sheet, which size the panel's rows.
    loadFonts(QCoreApplication::applicationDirPath());
    loadStyleSheet();
    // Replaces the panel from SetUp, which was built before these fonts and styles were loaded.
    panel = std::make_unique<ImageAttribute>();
    panel->show();
    IMAGE_PARAMETERS params = pictureParameters();
    params.base.rangeMaximum = 150.0f;
    params.base.rangeMinimum = -20.0f;
    // One panel goes through all combinations, so texts and widths left from the unit or language
    // before must adapt too.
    for (const char* language : calorix::apptest::kEveryLanguage)
        for (const int unit : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << language << " unit " << unit);
            Translator::instance().changeLanguage(QLatin1String(language));
            // The setting serves whoever reads the unit later; the signal tells the panel that
            // already exists.
            setCommonSetting("temperature_unit", unit);
            emit GlobalAttribute::instance()->sglUpdateTempUnit(unit);
            panel->onImageItemClicked(QVariant::fromValue(params),
                                      QVariant::fromValue(pictureTemperatures(112.1f, -2.9f, 33.0f, 32.8f)),
                                      picturePath);
            // The file's facts come from the room a moment later; the panel is judged filled.
            waitForFileFactsLaidOut(*panel);
            // A fatal failure inside the helper does not end this test by itself.
            if (HasFatalFailure())
                return;
            const QWidget* area = panel->findChild<QWidget*>("attributeWidget");
            ASSERT_NE(area, nullptr);
            EXPECT_LE(area->width(), panel->width()) << "wider than the panel";
            const QList<QLabel*> labels = area->findChildren<QLabel*>();
            for (const QLabel* label : labels) {
                // Skips labels that are hidden, empty or show a picture, as they have no text to
                // measure. isVisibleTo asks about visibility inside the panel, whatever the state
                // of its window.
                if (!label->isVisibleTo(panel.get()) || label->text().isEmpty() ||
                    !label->pixmap(Qt::ReturnByValue).isNull())
                    continue;
                const std::string name = label->objectName().toStdString() + " " + label->text().toStdString();
                const QRect inPanel(label->mapTo(panel.get(), QPoint(0, 0)), label->size());
                // QRect::right() is the last column covered, so the limit is the width less 1.
                EXPECT_LE(inPanel.right(), panel->width() - 1) << name;
                // A caption may have two lines, and each must fit by itself; the extra pixel
                // allows for rounding in the font metrics.
                for (const QString& line : label->text().split(QLatin1Char('\n')))
                    EXPECT_LE(label->fontMetrics().horizontalAdvance(line), label->contentsRect().width() + 1) << name;
                // 0x2026 is the ellipsis character; a shortened text is accepted only if the tool
                // tip holds something to read instead.
                if (label->text().endsWith(QChar(0x2026))) {
                    EXPECT_FALSE(label->toolTip().isEmpty()) << name;
                }
            }
        }
    // The unit and the language outlive this test and would change the texts that later tests
    // expect.
    setCommonSetting("temperature_unit", 0);
    emit GlobalAttribute::instance()->sglUpdateTempUnit(0);
    Translator::instance().changeLanguage(QStringLiteral("none"));
    qApp->setStyleSheet(QString());
}

// Labels that show a value of the picture (its file name, the camera's type and serial number):
// these alone may be elided, with the whole text as tool tip.
bool showsAValue(const QLabel* label)
{
    // Matched by object name. A label missing from this list counts as a caption and may not be
    // elided.
    static const QStringList values = {"tb_labelImageName", "ipb_labelDeviceTypeValue", "ipb_labelDeviceSNNumber",
                                       "ipb_labelFileNameValue", "ipb_labelFilePathValue"};
    return values.contains(label->objectName());
}

// In its place on the pages the panel is 244 pixels wide and, in a window of the smallest height,
// lower than its rows: its scroll bar shows. In every language each caption shows its whole text
// (on two lines where one is too narrow), and no label reaches under the scroll bar.
TEST_F(ImageAttributeTest, EveryCaptionShowsWholeBesideTheScrollBarInEveryLanguage)
{
    loadFonts(QCoreApplication::applicationDirPath());
    loadStyleSheet();
    for (const char* language : calorix::apptest::kEveryLanguage) {
        SCOPED_TRACE(language);
        Translator::instance().changeLanguage(QLatin1String(language));
        // Built anew after the language change, so each language is judged on a fresh panel rather
        // than on one that has been switched.
        panel = std::make_unique<ImageAttribute>();
        // Narrower than the panel's own width by the scroll bar, which therefore takes its room
        // from the rows.
        panel->setFixedSize(244, 420);
        panel->show();
        panel->onImageItemClicked(QVariant::fromValue(pictureParameters()),
                                  QVariant::fromValue(pictureTemperatures(112.1f, -2.9f, 33.0f, 32.8f)), picturePath);
        // The file's facts come from the room a moment later; the panel is judged filled.
        waitForFileFactsLaidOut(*panel);
        if (HasFatalFailure())
            return;
        auto* area = panel->findChild<QScrollArea*>("attributeArea");
        ASSERT_NE(area, nullptr);
        // Fatal: without a visible scroll bar the width checks below would prove nothing.
        ASSERT_TRUE(area->verticalScrollBar()->isVisible()) << "the panel is lower than its rows";
        // The viewport ends where the scroll bar begins, so its last column is the limit for each
        // label.
        const QWidget* viewport = area->viewport();
        for (const QLabel* label : area->widget()->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(panel.get()) || label->text().isEmpty() ||
                !label->pixmap(Qt::ReturnByValue).isNull())
                continue;
            const std::string name = label->objectName().toStdString() + " \"" + label->text().toStdString() + "\"";
            const QRect shown(label->mapTo(viewport, QPoint(0, 0)), label->size());
            EXPECT_LE(shown.right(), viewport->width() - 1) << name << " reaches under the scroll bar";
            if (!showsAValue(label)) {
                EXPECT_FALSE(label->text().contains(QChar(0x2026))) << name << " is elided";
            }
            for (const QString& line : label->text().split(QLatin1Char('\n')))
                EXPECT_LE(label->fontMetrics().horizontalAdvance(line), label->contentsRect().width() + 1) << name;
            // A label that wraps tells the height it needs at its present width; one that does not
            // returns a negative number, and its size hint is used instead.
            EXPECT_LE(label->heightForWidth(label->width()) > 0 ? label->heightForWidth(label->width())
                                                                : label->sizeHint().height(),
                      label->height() + 1)
                << name << " is cut at the bottom";
        }
        // The emissivity modes side by side: each word whole.
        for (const QRadioButton* mode : area->widget()->findChildren<QRadioButton*>()) {
            // The tool tip holds the whole word, so a shortened text shows as a difference between
            // the two.
            if (mode->isVisibleTo(panel.get())) {
                EXPECT_EQ(mode->text(), mode->toolTip()) << mode->objectName().toStdString() << " is elided";
            }
        }
    }
    // Puts back the language and the style sheet, which later tests in the same process would
    // otherwise inherit.
    Translator::instance().changeLanguage(QStringLiteral("none"));
    qApp->setStyleSheet(QString());
}

} // namespace
