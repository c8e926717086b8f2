/*
 * Sets up shared state, reads palette bars and plays mouse gestures for the palette and slider
 * tests. Setup goes first, because the bar readers ask the shared palette store at the moment of
 * the call. They hand back copies, so a test can keep one bar and compare it with a later one. The
 * gesture helpers send Qt events synchronously, so their effects can be checked on the next line.
 */
#include "PaletteToolTestSupport.h"

#include "Common/AppPaths.h"
#include "Common/Palette/LoadPaletteData.h"
#include "Database/SettingsDatabase.h"
#include "Database/TableCommonSetting.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace calorix::apptest {

void useTemperatureSettings(int unit, int precision)
{
    // A function-local static runs this once per process and keeps the result, so after a failed
    // opening later calls fail at the assertion below too.
    static const bool opened = SettingsDatabase::openDatabase() && TableCommonSetting::initTable();
    ASSERT_TRUE(opened);
    ASSERT_TRUE(TableCommonSetting::setSettingValue(QStringLiteral("temperature_unit"), unit));
    ASSERT_TRUE(TableCommonSetting::setSettingValue(QStringLiteral("precision_level"), precision));
}

void preparePaletteTools()
{
    registerImageRecordMetaTypes();
    LoadPaletteData::instance()->loadPalettes();
}

QByteArray currentPaletteBar()
{
    int width = 0;
    int height = 0;
    const uchar* bar = LoadPaletteData::instance()->getCurrentPaletteBar(&width, &height);
    return bar ? QByteArray(reinterpret_cast<const char*>(bar), width * height * 3) : QByteArray();
}

QImage familyPaletteBar(int index)
{
    int width = 0;
    int height = 0;
    const uchar* bar = LoadPaletteData::instance()->getPaletteBar(PaletteTypeFull, index, &width, &height);
    if (!bar)
        return QImage();
    // The inner QImage only wraps the store's memory; rgbSwapped exchanges red and blue and leaves
    // the result with pixels of its own.
    return QImage(bar, width, height, width * 3, QImage::Format_RGB888).rgbSwapped();
}

sRGB keyColor(int position, int red, int green, int blue)
{
    sRGB entry;
    entry.index = quint8(position);
    entry.r = quint8(red);
    entry.g = quint8(green);
    entry.b = quint8(blue);
    return entry;
}

PaletteInfo basePaletteInfo(int index, int h, int s, int v)
{
    PaletteInfo info;
    info.palette_mode = 1;
    info.palette_index = index;
    info.h_value = h;
    info.s_value = s;
    info.v_value = v;
    return info;
}

QByteArray adjustedBarBytes(int index, int h, int s, int v)
{
    const PaletteInfo info = basePaletteInfo(index, h, s, v);
    int width = 0;
    int height = 0;
    // The caller owns this array, so it is freed here once its bytes are copied; the two readers
    // above free nothing.
    const std::unique_ptr<uchar[]> bar(LoadPaletteData::instance()->getCustomPaletteBar(&width, &height, info));
    return bar ? QByteArray(reinterpret_cast<const char*>(bar.get()), width * height * 3) : QByteArray();
}

QImage adjustedBarImage(int index, int h, int s, int v)
{
    const QByteArray bytes = adjustedBarBytes(index, h, s, v);
    const int width = 20;
    // The height follows from the size: 15360 bytes are 5120 pixels, or 256 rows of 20. No bytes
    // give height 0 and so a null image.
    return QImage(reinterpret_cast<const uchar*>(bytes.constData()), width, bytes.size() / 3 / width, width * 3,
                  QImage::Format_RGB888)
        .rgbSwapped();
}

QByteArray configurationFileBytes()
{
    return readFile(getAppDataPath() + QStringLiteral("/configinfo.ini"));
}

void pressAt(QWidget* widget, const QPoint& position, Qt::MouseButton button)
{
    QMouseEvent event(QEvent::MouseButtonPress, position, button, button, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void moveHeld(QWidget* widget, const QPoint& position, Qt::MouseButtons buttons)
{
    // No single button causes a move, so the held ones go only into the buttons argument.
    QMouseEvent event(QEvent::MouseMove, position, Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void moveFree(QWidget* widget, const QPoint& position)
{
    moveHeld(widget, position, Qt::NoButton);
}

void releaseAt(QWidget* widget, const QPoint& position, Qt::MouseButton button)
{
    QMouseEvent event(QEvent::MouseButtonRelease, position, button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void dragAlong(QWidget* widget, int y, std::initializer_list<int> xs)
{
    // The list must not be empty. With {10, 60, 90} this presses at 10, moves to 60 and 90 and
    // releases at 90.
    const int* x = xs.begin();
    pressAt(widget, QPoint(*x, y));
    for (++x; x != xs.end(); ++x)
        moveHeld(widget, QPoint(*x, y));
    releaseAt(widget, QPoint(*(xs.end() - 1), y));
}

} // namespace calorix::apptest
