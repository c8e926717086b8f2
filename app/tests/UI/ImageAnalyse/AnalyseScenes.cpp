/*
 * Writes one synthetic thermal scene in three picture formats and plays pointer input on the
 * canvas that shows it. The three writers take their values from sceneTemperature, which works in
 * fractions of the width and height, so the warm spot and the cool band sit at the same relative
 * place at any size. Each writer fills a recipe row by row, encodes the temperatures as its format
 * needs and returns the path of the written file. registeredUid turns such a path into the id
 * under which the image management knows the picture.
 */
#include "AnalyseScenes.h"

#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "UI/Common/Canvas/GraphicsView.h"

#include "calorix/testsupport/GridPictureFixtures.h"
#include "calorix/testsupport/OrvelPictureFixtures.h"
#include "calorix/testsupport/RadiometricJpegFixtures.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QMouseEvent>
#include <QPoint>
#include <QTest>

#include <cmath>

namespace analysescenes {

namespace {

// The objects differ only in name, type and points; the other settings are shared. Types 2 and 4
// are given two points here, type 1 a single one.
QJsonObject storedObject(const char* name, int type, const QList<QPoint>& points)
{
    QJsonArray stored;
    for (const QPoint& point : points)
        stored.append(QJsonObject{{"x", point.x()}, {"y", point.y()}});
    return QJsonObject{{"name", name}, {"analyser_type", type}, {"show_type", 1}, {"emiss", 95},
                       {"distance", 20}, {"humidity", 60},      {"reflect_temp", 250}, {"point", stored}};
}

} // namespace

float sceneTemperature(int x, int y, int width, int height)
{
    const double u = double(x) / width;
    const double v = double(y) / height;
    // The warm spot peaks at u 0.38, v 0.45: 21 + 2.28 + 1.35 + 24 gives 48.63 degrees there, and
    // it fades smoothly outwards.
    const double valve = 24.0 * std::exp(-(std::pow((u - 0.38) / 0.12, 2) + std::pow((v - 0.45) / 0.16, 2)));
    // The cool band has hard edges: at a height of 512 it covers rows 359 to 409. At its middle on
    // the left border the scene reads 21 + 2.25 - 4, or 19.25 degrees.
    const double pipe = std::abs(v - 0.75) < 0.05 ? -4.0 : 0.0;
    return float(21.0 + 6.0 * u + 3.0 * v + valve + pipe);
}

QString writeGridScene(const calorix::testsupport::TempDir& dir, const std::string& name, int isoType)
{
    calorix::testsupport::GridPictureRecipe recipe;
    recipe.width = 640;
    recipe.height = 512;
    recipe.temperatures.resize(size_t(recipe.width) * recipe.height);
    for (int y = 0; y < recipe.height; ++y) {
        for (int x = 0; x < recipe.width; ++x)
            recipe.temperatures[size_t(y) * recipe.width + x] = sceneTemperature(x, y, recipe.width, recipe.height);
    }
    QImage front(recipe.width, recipe.height, QImage::Format_RGB32);
    front.fill(QColor(60, 60, 60));
    recipe.picture = front;
    // The colours do not fit a positive int, so the cast keeps their 32 bits as a negative number:
    // 0xFFFF2020 is stored as -57312.
    recipe.document = QJsonObject{
        {"iso_param", QJsonObject{{"iso_type", isoType},
                                  {"iso_hightemperature", 420},
                                  {"iso_lowtemperature", 250},
                                  {"iso_color", int(0xFFFF2020u)},
                                  {"iso_othercolor", int(0xFF2060FFu)}}},
        {"palette_param", QJsonObject{{"palette_index", 2}}},
        {"analyser_param", QJsonArray{storedObject("R1", 2, {{160, 130}, {330, 330}}),
                                      storedObject("L1", 4, {{60, 400}, {580, 360}}),
                                      storedObject("P1", 1, {{480, 120}})}},
    };
    const QString path = calorix::testsupport::writeGridPicture(dir, name, recipe);
    // The visible companion: a plain daylight picture of the same scene.
    QImage visible(1280, 1024, QImage::Format_RGB32);
    for (int y = 0; y < visible.height(); ++y) {
        for (int x = 0; x < visible.width(); ++x) {
            // These shapes repeat sceneTemperature at 1280 by 1024: 490 / 1280 is about 0.38, 460
            // / 1024 about 0.45, and row 768 is 0.75 of the height. They do not overlap, so the
            // order of the choice below does not matter.
            const bool valve = std::pow((x - 490.0) / 150, 2) + std::pow((y - 460.0) / 160, 2) < 1.0;
            const bool pipe = std::abs(y - 768) < 50;
            visible.setPixel(x, y, valve ? qRgb(150, 120, 90) : pipe ? qRgb(110, 110, 120) : qRgb(190, 200, 205));
        }
    }
    QString visiblePath = path;
    // The name has to start with IRI_: without that prefix both paths would be equal and this
    // picture would overwrite the one just written.
    visiblePath.replace(QStringLiteral("/IRI_"), QStringLiteral("/VIS_"));
    visible.save(visiblePath, "jpeg");
    return path;
}

QString writeRadiometricScene(const calorix::testsupport::TempDir& dir, const std::string& name)
{
    const int width = 320;
    const int height = 240;
    calorix::testsupport::RadiometricJpegRecipe recipe = calorix::testsupport::radiometricJpegRecipe(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            recipe.y16[size_t(y) * width + x] = int16_t(900 + 10 * sceneTemperature(x, y, width, height));
    }
    return calorix::testsupport::writeRadiometricJpeg(dir, name, recipe);
}

QString writeProtobufScene(const calorix::testsupport::TempDir& dir, const std::string& name)
{
    calorix::testsupport::OrvelPictureRecipe recipe;
    recipe.segmentLength = 1000;
    recipe.frame.resize(size_t(recipe.width) * recipe.height);
    for (int y = 0; y < recipe.height; ++y) {
        for (int x = 0; x < recipe.width; ++x) {
            // Each row is stored mirrored, column 0 taking the scene's last column, so the scene
            // appears the right way round only once the rows are flipped back.
            const float degrees = sceneTemperature(recipe.width - 1 - x, y, recipe.width, recipe.height);
            // The table is entered in tenths of a degree above its start: 5.27 degrees above gives
            // entry 52, whose raw value lies 52 steps past the first.
            const int entry = int((degrees - calorix::testsupport::kOrvelTableStartTemp) * 10.0f);
            recipe.frame[size_t(y) * recipe.width + x] = uint16_t(calorix::testsupport::kOrvelCurveFirstRaw +
                                                                  calorix::testsupport::kOrvelCurveRawStep * entry);
        }
    }
    const QByteArray bytes = calorix::testsupport::makeOrvelPictureFile(recipe);
    return QString::fromStdString(dir.writeFile(name, bytes.toStdString()));
}

void hoverCanvas(GraphicsView* view, const QPoint& pixel)
{
    // Half a pixel is added to aim at the pixel's centre; its corner could round to a neighbour.
    const QPoint at = view->mapFromScene(QPointF(pixel) + QPointF(0.5, 0.5));
    QMouseEvent move(QEvent::MouseMove, at, view->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    // Runs the event loop for a moment, so that work the move has queued is done before the caller
    // looks.
    QTest::qWait(100);
}

void dragOnCanvas(GraphicsView* view, const QPoint& from, const QPoint& to)
{
    QWidget* viewport = view->viewport();
    const QPoint start = view->mapFromScene(QPointF(from));
    const QPoint end = view->mapFromScene(QPointF(to));
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, start);
    for (int step = 1; step <= 8; ++step) {
        // Multiplying before dividing makes the eighth step land exactly on end, where the button
        // is then released.
        const QPoint at = start + (end - start) * step / 8;
        QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, end);
    QTest::qWait(50);
}

QString registeredUid(const QString& path)
{
    // The result is dereferenced at once, so path must name a picture that the image management
    // can load.
    return ImageManagement::instance()->getImage(path)->getImageId();
}

} // namespace analysescenes
