// Takes screenshots of the analysis canvas for a person to look at (nothing compares them): one
// object of every kind, all selected so their handles show, with labels, markers, rectangle
// information, an alarm, the whole picture's markers and the pointer read-out; and the same picture
// as exported. Run by hand under a display:
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bin/calorix_app_canvas_screenshots <folder>

#include "UI/Common/Canvas/GraphicsItem.h"
#include "UI/Common/Canvas/GraphicsScene.h"
#include "UI/Common/Canvas/GraphicsView.h"

#include "Common/AppResources.h"
#include "Common/GlobalAttribute.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "Database/TableCommonSetting.h"
#include "Startup/FontsAndStyle.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTest>

#include <cmath>
#include <cstdio>

namespace {

// A warm scene in an iron-like palette: two hot spots on a cool, slightly sloped background.
QImage thermalPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double a = std::exp(-(std::pow(x - 200.0, 2) + std::pow(y - 170.0, 2)) / 6000.0);
            const double b = 0.7 * std::exp(-(std::pow(x - 470.0, 2) + std::pow(y - 330.0, 2)) / 12000.0);
            const double t = std::min(1.0, 0.15 + 0.2 * y / height + a + b);
            const int red = int(255 * std::min(1.0, t * 1.6));
            const int green = int(255 * std::clamp(t * 1.8 - 0.7, 0.0, 1.0));
            const int blue = int(255 * std::clamp(t < 0.35 ? t * 2.2 : 1.2 - t * 1.6, 0.0, 1.0));
            picture.setPixel(x, y, qRgb(red, green, blue));
        }
    }
    return picture;
}

bool save(const QImage& image, const QDir& folder, const char* name)
{
    const QString path = folder.filePath(QString::fromLatin1(name));
    const bool saved = image.save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", path.toLocal8Bit().constData());
    return saved;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder.path());
    initAppResources();
    Translator::instance().loadLanguage(QStringLiteral("english"));
    loadFonts(QCoreApplication::applicationDirPath());
    loadStyleSheet();
    TableCommonSetting::loadDefaultRows();

    GraphicsView view;
    view.setFrameShape(QFrame::NoFrame);
    view.setFixedSize(640, 480);
    view.setImage(thermalPicture(640, 480));
    view.setMeasureEnabled(true);
    view.setImage(thermalPicture(640, 480));
    view.setMeasureRange(120, -20);
    view.setMaxMinTempPos({200, 170}, {600, 30});

    struct Object {
        int kind;
        const char* name;
        QList<QPoint> points;
        float max, min, avg;
        QPointF maxPosition, minPosition;
    };
    const Object objects[] = {
        {1, "P1", {{120, 90}}, 48.2f, 48.2f, 48.2f, {120, 90}, {120, 90}},
        {2, "L1", {{40, 420}, {160, 360}, {260, 440}}, 39.5f, 22.1f, 30.4f, {160, 360}, {40, 420}},
        {3, "D1", {{300, 60}, {420, 130}}, 61.0f, 35.4f, 47.0f, {300, 60}, {420, 130}},
        {4, "R1", {{150, 130}, {260, 215}}, 128.0f, 40.3f, 70.2f, {200, 170}, {155, 210}},
        {5, "C1", {{400, 260}, {540, 390}}, 88.7f, 41.0f, 60.3f, {470, 330}, {410, 300}},
        {6, "S1", {{300, 250}, {370, 230}, {380, 330}, {310, 350}}, 55.1f, 30.2f, 41.0f, {370, 300}, {310, 340}},
        {7,
         "O1",
         {{560, 120}, {600, 150}, {610, 210}, {570, 240}, {530, 200}, {535, 150}},
         33.3f,
         25.1f,
         29.0f,
         {600, 160},
         {540, 200}},
        {8, "", {{40, 140}, {110, 280}}, 36.0f, 28.5f, 31.2f, {80, 200}, {50, 270}},
    };
    for (const Object& object : objects) {
        const qint64 id = object.kind == 8
                              ? view.pasteGraphicsItem(8, translateKey("GRAPHICS_TOOL_THREE_PHASE_A"), object.points)
                              : view.pasteGraphicsItem(object.kind, QString::fromLatin1(object.name), object.points);
        view.setGraphicsItemTemperature(id, object.max, object.maxPosition, object.min, object.minPosition, object.avg);
    }
    view.setGraphicsItemLabelPos(view.graphicsScene()->graphicsItems().at(2)->getId(), 4);
    view.setGraphicsItemAlarm(view.graphicsScene()->graphicsItems().at(4)->getId(), 1, 80.0f, 0.0f);
    // Rectangle information, point coordinates and the pointer's position in the read-out.
    emit GlobalAttribute::instance()->sglUpdateAnalyzeObjPosShow(4);
    view.setGraphicsTool(1);
    for (GraphicsItem* object : view.graphicsScene()->graphicsItems())
        object->setSelected(true);

    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        std::fprintf(stderr, "window not exposed in time\n");
    // Near the bottom-right corner the read-out turns to the left of and above the pointer.
    const QPoint pointer(560, 440);
    QMouseEvent move(QEvent::MouseMove, pointer, view.viewport()->mapTo(&view, pointer),
                     view.viewport()->mapToGlobal(pointer), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &move);
    view.setMouseTemperature(131.4f);
    QTest::qWait(300);
    bool ok = save(view.grab().toImage(), folder, "canvas_all_kinds.png");
    ok &= save(view.getImageWithItems(), folder, "canvas_export.png");
    // Three times larger around the point, the rectangle and the three-phase box: handles up close.
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.scaleView(3.0f);
    view.centerOn(150, 170);
    QTest::qWait(200);
    ok &= save(view.grab().toImage(), folder, "canvas_zoomed.png");
    return ok ? 0 : 1;
}
