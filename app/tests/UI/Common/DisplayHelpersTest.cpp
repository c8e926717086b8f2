#include "UI/Common/DisplayHelpers.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(DisplayHelpers, ElidedTextFitsOrStaysWhole)
{
    const QFont font;
    const QString text = QStringLiteral("IRI_20240611_101112_long_picture_name.jpg");
    EXPECT_EQ(getElidedText(font, text, 10000), text);
    const QString elided = getElidedText(font, text, 60);
    EXPECT_LT(elided.size(), text.size());
    EXPECT_TRUE(elided.endsWith(QChar(0x2026))) << elided.toStdString();
    EXPECT_EQ(getElidedText(font, text, 0), text) << "nothing fits: the text stays whole";
}

// A label, a check box and a button of the form's fixed width 60: a short text keeps the form's
// width, a longer one widens the widget to show it whole, and only a text past the room is elided;
// the whole text is always the tip and the accessible name.
TEST(DisplayHelpers, FittedTextsAreWholeUnlessPastTheirRoom)
{
    const QString shortText = QStringLiteral("Left");
    const QString longText = QStringLiteral("Horizontal margin of the report page");
    struct Case {
        const char* name;
        QString text;
        int room;
        bool whole;
    };
    const Case cases[] = {
        {"short", shortText, 400, true},
        {"long, with room", longText, 400, true},
        {"long, past the room", longText, 100, false},
    };
    const auto check = [](QWidget* widget, const Case& c, int fitted, const QString& shown) {
        SCOPED_TRACE(std::string(widget->metaObject()->className()) + " " + c.name);
        EXPECT_EQ(shown == c.text, c.whole) << shown.toStdString();
        if (!c.whole) {
            EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
        }
        EXPECT_EQ(widget->toolTip(), c.text);
        EXPECT_EQ(widget->accessibleName(), c.text);
        EXPECT_EQ(widget->minimumWidth(), fitted);
        EXPECT_GE(widget->maximumWidth(), fitted);
        EXPECT_GE(fitted, 60) << "never below the form's width";
        EXPECT_LE(fitted, std::max(60, c.room));
        // A whole text gets all the width it asks for.
        if (c.whole) {
            EXPECT_GE(fitted, widget->sizeHint().width());
        }
    };
    for (const Case& c : cases) {
        QLabel label;
        label.setFixedWidth(60);
        const int labelWidth = fitText(&label, c.text, 60, c.room);
        check(&label, c, labelWidth, label.text());
        QCheckBox box;
        box.setFixedWidth(60);
        const int boxWidth = fitText(&box, c.text, 60, c.room);
        check(&box, c, boxWidth, box.text());
        QPushButton button;
        button.setFixedWidth(60);
        const int buttonWidth = fitText(&button, c.text, 60, c.room);
        check(&button, c, buttonWidth, button.text());
        if (c.text == shortText) {
            EXPECT_EQ(labelWidth, 60) << "a short text keeps the form's width";
        }
    }
}

TEST(DisplayHelpers, GeometryAndDigitHelpers)
{
    float scale = -1.0f;
    EXPECT_TRUE(getFitScale(640, 480, 640, 480, &scale));
    EXPECT_EQ(scale, 1.0f);
    EXPECT_TRUE(getFitScale(640, 480, 400, 300, &scale));
    EXPECT_EQ(scale, 0.5f);
    EXPECT_TRUE(getFitScale(640, 480, 300, 300, &scale));
    EXPECT_EQ(scale, 0.25f);
    scale = -1.0f;
    EXPECT_FALSE(getFitScale(640, 0, 300, 300, &scale));
    EXPECT_EQ(scale, -1.0f);

    // Halves round upward, also below zero (qRound would give -2).
    EXPECT_EQ(scalePoint(QPoint(1, -1), QSize(2, 2), QSize(3, 3)), QPoint(2, -1));
    EXPECT_EQ(scalePoint(QPoint(5, 5), QSize(), QSize(3, 3)), QPoint(0, 0));
    // Normalised first: Qt makes (10, 20, -4, -6) the rectangle from (5, 13) to (10, 20).
    EXPECT_EQ(scaleRect(QRect(10, 20, -4, -6), QSize(100, 100), QSize(50, 200)), QRect(3, 26, 3, 16));
    EXPECT_TRUE(scaleRect(QRect(1, 1, 2, 2), QSize(10, 10), QSize(0, 5)).isNull());

    // A position belongs to the pixel that contains it, never to the nearest one.
    const struct {
        QPointF position;
        QPoint pixel;
    } positions[] = {{{224.5, 84.5}, {224, 84}},
                     {{224.99, 84.75}, {224, 84}},
                     {{225.0, 85.0}, {225, 85}},
                     {{0.25, 0.75}, {0, 0}},
                     {{-0.25, -0.75}, {-1, -1}}};
    for (const auto& row : positions)
        EXPECT_EQ(pixelAt(row.position), row.pixel) << row.position.x() << "," << row.position.y();
    // The middle of a widget pixel: at 2x widget pixels 448 and 449 both show picture pixel 224.
    EXPECT_EQ(pictureAt(QPoint(448, 169), QSize(640, 480), QSize(320, 240)), QPoint(224, 84));
    EXPECT_EQ(pictureAt(QPoint(449, 168), QSize(640, 480), QSize(320, 240)), QPoint(224, 84));
    EXPECT_EQ(pictureAt(QPoint(112, 42), QSize(160, 120), QSize(320, 240)), QPoint(225, 85));
    EXPECT_EQ(pictureAt(QPoint(5, 5), QSize(), QSize(3, 3)), QPoint(0, 0));

    const struct {
        int value;
        int count;
        int expected;
    } digits[] = {{1999, 2, 19}, {5, 2, 5}, {123, 0, 0}, {-123, 2, -1}, {-123, 1, 0}, {20240611, 4, 2024}};
    for (const auto& d : digits)
        EXPECT_EQ(getLeadingDigits(d.value, d.count), d.expected) << d.value << ", " << d.count;

    // Names and folders from the text alone.
    const struct {
        const char* path;
        const char* name;
        const char* folder;
    } paths[] = {{"/share/pictures/IRI_1.jpg", "IRI_1.jpg", "/share/pictures"},
                 {"/IRI_1.jpg", "IRI_1.jpg", "/"},
                 {"IRI_1.jpg", "IRI_1.jpg", ""},
                 {"/share/pictures/", "", "/share/pictures"},
                 {"", "", ""}};
    for (const auto& p : paths) {
        EXPECT_EQ(fileNameOf(QLatin1String(p.path)), QLatin1String(p.name)) << p.path;
        EXPECT_EQ(folderOf(QLatin1String(p.path)), QLatin1String(p.folder)) << p.path;
    }
}

} // namespace
