#pragma once

// Pictures of a plausible scene for the by-hand screenshot programs of the image page: a warm valve
// left of centre, a cooler pipe, a gentle floor gradient; in the three file kinds, made by
// testsupport's writers.

#include "calorix/testsupport/TempDir.h"

class GraphicsView;

#include <QPoint>
#include <QString>

#include <string>

namespace analysescenes {

// Degrees Celsius at (x, y) of a width x height picture of the scene.
float sceneTemperature(int x, int y, int width, int height);
// A 640 x 512 grid picture with a rectangle, a line and a point stored, the isotherm type given,
// and its "VIS_" companion.
QString writeGridScene(const calorix::testsupport::TempDir& dir, const std::string& name, int isoType);
// A 320 x 240 radiometric JPEG.
QString writeRadiometricScene(const calorix::testsupport::TempDir& dir, const std::string& name);
// A protobuf picture of a module, the scene mirrored.
QString writeProtobufScene(const calorix::testsupport::TempDir& dir, const std::string& name);

// A pointer move over the canvas at a picture pixel, as the mouse gives it; waits a moment so the
// read-out follows.
void hoverCanvas(GraphicsView* view, const QPoint& pixel);
// Presses at one picture pixel, drags to another and releases, as a user draws an object.
void dragOnCanvas(GraphicsView* view, const QPoint& from, const QPoint& to);
// The id ImageManagement holds the picture at path under (registering it).
QString registeredUid(const QString& path);

} // namespace analysescenes
