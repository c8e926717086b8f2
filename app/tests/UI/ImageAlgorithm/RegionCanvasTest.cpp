/*
 * Drives the paint widget with synthetic mouse and wheel events and checks what it signals, draws
 * and maps. The helpers deliver events synchronously through QApplication::sendEvent, so a signal
 * spy or getter can be read right after a gesture, without an event loop or a visible window. A
 * canvas gets its mode, picture, outlines and path through setImageInfo first, and a spy is
 * connected before the gesture it counts. Widget positions equal picture pixels at zoom 1.0 and
 * differ from them once the wheel has turned.
 */
#include "UI/ImageAlgorithm/imageAlogorithmPaintWidget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QSignalSpy>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

void sendMouse(QWidget& widget, QEvent::Type type, const QPoint& position, Qt::MouseButton button = Qt::LeftButton)
{
    // A release leaves no button held, so buttons() is empty for it; the other event types carry
    // the button as held.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, position, widget.mapToGlobal(position), button, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// Passes through the midpoint, e.g. (70, 35) between (20, 10) and (120, 60), so the widget sees a
// move on the way. Equal ends make it a click.
void drag(QWidget& widget, const QPoint& from, const QPoint& to)
{
    sendMouse(widget, QEvent::MouseButtonPress, from);
    sendMouse(widget, QEvent::MouseMove, (from + to) / 2);
    sendMouse(widget, QEvent::MouseMove, to);
    sendMouse(widget, QEvent::MouseButtonRelease, to);
}

// Sends one event per step, because 120 is the angle delta of a single wheel notch; 0 steps send
// nothing.
void turnWheel(QWidget& widget, int steps)
{
    for (int i = 0; i < std::abs(steps); ++i) {
        const QPoint delta(0, steps > 0 ? 120 : -120);
        QWheelEvent event(QPointF(5, 5), QPointF(widget.mapToGlobal(QPoint(5, 5))), QPoint(), delta, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&widget, &event);
    }
}

QPixmap picture(int width, int height, const QColor& colour = Qt::black)
{
    QPixmap pixmap(width, height);
    // A new QPixmap has undefined content until it is filled.
    pixmap.fill(colour);
    return pixmap;
}

TEST(RegionCanvasTest, GesturesReportTheirRectangleInPicturePixels)
{
    struct Case {
        const char* name;
        QPoint from;
        QPoint to;
        bool paintRect;
        QPoint leftTop;
        QPoint rightBottom;
    };
    // A click reports the whole picture, (0, 0) to its size (200, 100). The short drag moves 30
    // pixels down but just 3 across and still counts as a click. Reversed ends are sorted into
    // left top and right bottom, and a drag out of the widget stops at the last pixel, (199, 99).
    const Case cases[] = {
        {"click", QPoint(50, 50), QPoint(50, 50), false, QPoint(0, 0), QPoint(200, 100)},
        {"short drag", QPoint(50, 50), QPoint(53, 80), false, QPoint(0, 0), QPoint(200, 100)},
        {"drag", QPoint(20, 10), QPoint(120, 60), true, QPoint(20, 10), QPoint(120, 60)},
        {"reversed drag", QPoint(120, 60), QPoint(20, 10), true, QPoint(20, 10), QPoint(120, 60)},
        {"drag out of the widget", QPoint(150, 50), QPoint(400, 300), true, QPoint(150, 50), QPoint(199, 99)},
    };
    for (const Case& c : cases) {
        imageAlogorithmPaintWidget canvas;
        canvas.setImageInfo(imageAlogorithmPaintWidget::RectangleMode, picture(200, 100), {}, "/pictures/a.jpg");
        QSignalSpy finished(&canvas, &imageAlogorithmPaintWidget::sigPaintFinished);
        drag(canvas, c.from, c.to);
        ASSERT_EQ(finished.size(), 1) << c.name;
        EXPECT_EQ(finished.at(0).at(0).toBool(), c.paintRect) << c.name;
        EXPECT_EQ(finished.at(0).at(2).toString(), QString("/pictures/a.jpg")) << c.name;
        EXPECT_EQ(finished.at(0).at(3).toPoint(), c.leftTop) << c.name;
        EXPECT_EQ(finished.at(0).at(4).toPoint(), c.rightBottom) << c.name;
        EXPECT_EQ(canvas.rectanglePoints().size(), c.paintRect ? 2 : 0)
            << c.name << ": no rectangle stays after a click";
    }

    // Zoomed to 2.0 the corners are still picture pixels.
    imageAlogorithmPaintWidget zoomed;
    zoomed.setImageInfo(imageAlogorithmPaintWidget::RectangleMode, picture(200, 100), {}, "b.jpg");
    // Ten steps of a tenth double the size, so widget point (40, 20) means picture pixel (20, 10)
    // and (240, 120) means (120, 60).
    turnWheel(zoomed, 10);
    ASSERT_EQ(zoomed.size(), QSize(400, 200));
    QSignalSpy finished(&zoomed, &imageAlogorithmPaintWidget::sigPaintFinished);
    drag(zoomed, QPoint(40, 20), QPoint(240, 120));
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished.at(0).at(3).toPoint(), QPoint(20, 10));
    EXPECT_EQ(finished.at(0).at(4).toPoint(), QPoint(120, 60));
}

TEST(RegionCanvasTest, ADoubleClickHandsBackPictureAndOutlinesAfterItsFirstClickReported)
{
    imageAlogorithmPaintWidget canvas;
    const QList<QVector<QPoint>> outlines = {{QPoint(1, 1), QPoint(30, 1), QPoint(30, 20)}};
    canvas.setImageInfo(imageAlogorithmPaintWidget::RectangleMode, picture(64, 48, Qt::red), outlines, "c.jpg");
    QSignalSpy finished(&canvas, &imageAlogorithmPaintWidget::sigPaintFinished);
    QSignalSpy handedBack(&canvas, &imageAlogorithmPaintWidget::sigUpdateImageInfo);
    // Qt delivers a double click as press, release, double click, release. The first release
    // already reports a click; the second must not report another.
    sendMouse(canvas, QEvent::MouseButtonPress, QPoint(10, 10));
    sendMouse(canvas, QEvent::MouseButtonRelease, QPoint(10, 10));
    sendMouse(canvas, QEvent::MouseButtonDblClick, QPoint(10, 10));
    sendMouse(canvas, QEvent::MouseButtonRelease, QPoint(10, 10));
    ASSERT_EQ(finished.size(), 1);
    EXPECT_FALSE(finished.at(0).at(0).toBool());
    ASSERT_EQ(handedBack.size(), 1);
    EXPECT_EQ(handedBack.at(0).at(0).value<QImage>().pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(handedBack.at(0).at(1).value<QList<QVector<QPoint>>>(), outlines);

    canvas.sendImageInfo();
    EXPECT_EQ(handedBack.size(), 2);
    imageAlogorithmPaintWidget showing;
    showing.setImageInfo(imageAlogorithmPaintWidget::ShowMode, picture(64, 48), {}, QString());
    QSignalSpy shownBack(&showing, &imageAlogorithmPaintWidget::sigUpdateImageInfo);
    showing.sendImageInfo();
    EXPECT_EQ(shownBack.size(), 0) << "only the drawing mode hands its picture back on request";
}

TEST(RegionCanvasTest, TheZoomStepsByATenthWithinEachModesLimits)
{
    // Forty steps are more than the range holds, so those cases end at a limit. Downwards the zoom
    // passes 0.9, 0.8, 0.7 and 0.6 and stays at 0.5. Mode 1 shrinks but does not grow beyond 1.0.
    struct Case {
        int mode;
        int steps;
        double zoom;
    };
    // Double arithmetic: 1.0 plus tenths ends just above 2.9, the next sum lies above 3.0.
    const Case cases[] = {{2, 40, 2.9000000000000017},
                          {2, -40, 0.5000000000000001},
                          {0, 40, 1.0},
                          {1, 5, 1.0},
                          {1, -40, 0.5000000000000001}};
    for (const Case& c : cases) {
        imageAlogorithmPaintWidget canvas;
        canvas.setImageInfo(c.mode, picture(100, 50), {}, QString());
        turnWheel(canvas, c.steps);
        // The comparison is exact, so it also pins that the zoom is summed step by step: 1.0 + 19
        // * 0.1 in one go differs in the last digits.
        EXPECT_EQ(canvas.zoomFactor(), c.zoom) << "mode " << c.mode << ", steps " << c.steps;
        canvas.setImageInfo(c.mode, picture(100, 50), {}, QString());
        EXPECT_EQ(canvas.zoomFactor(), 1.0) << "a new picture resets the zoom";
        EXPECT_EQ(canvas.size(), QSize(100, 50));
    }
}

TEST(RegionCanvasTest, OutlinesAreDrawnWhiteOnBlackAtTheShownSize)
{
    imageAlogorithmPaintWidget canvas;
    const QList<QVector<QPoint>> outlines = {{QPoint(10, 10), QPoint(60, 10), QPoint(60, 40), QPoint(10, 40)}};
    canvas.setImageInfo(imageAlogorithmPaintWidget::RectangleMode, picture(100, 50, Qt::darkGreen), outlines, "d.jpg");
    turnWheel(canvas, 10);
    // Doubling puts the outline's top edge at y 20, from x 20 to 120, so (70, 20) lies on it and
    // (70, 50) inside the shape.
    const QImage shown = canvas.grab().toImage();
    ASSERT_EQ(shown.size(), QSize(200, 100));
    EXPECT_EQ(shown.pixelColor(70, 20), QColor(Qt::white)) << "the top edge at twice the picture's scale";
    EXPECT_EQ(shown.pixelColor(70, 18), QColor(Qt::black)) << "its black border";
    EXPECT_EQ(shown.pixelColor(70, 50), QColor(Qt::darkGreen)) << "no fill";

    // A press hides the outlines for the rectangle being drawn; setContours shows them again.
    sendMouse(canvas, QEvent::MouseButtonPress, QPoint(150, 80));
    EXPECT_FALSE(canvas.isShowingContours());
    sendMouse(canvas, QEvent::MouseButtonRelease, QPoint(150, 80));
    // An empty list is enough to switch showing back on; the flag does not depend on there being
    // outlines.
    canvas.setContours({});
    EXPECT_TRUE(canvas.isShowingContours());
}

TEST(RegionCanvasTest, PictureToShownSizeMappingRoundsAndHandlesEmptySizes)
{
    // The point is scaled from the first size to the second: 5 * 320 / 640 is 2.5 and rounds to 3,
    // 7 * 300 / 100 is 21. A default QSize is -1 by -1, and as a source it gives (0, 0).
    EXPECT_EQ(imageAlogorithmPaintWidget::mapPoint(QPoint(5, 5), QSize(640, 480), QSize(320, 240)), QPoint(3, 3));
    EXPECT_EQ(imageAlogorithmPaintWidget::mapPoint(QPoint(7, 3), QSize(100, 50), QSize(300, 150)), QPoint(21, 9));
    EXPECT_EQ(imageAlogorithmPaintWidget::mapPoint(QPoint(7, 3), QSize(), QSize(300, 150)), QPoint(0, 0));
}

} // namespace
