#pragma once

// What the image analysis widget and view tests share: pictures of the three kinds made by
// testsupport's writers (grid pictures with a "VIS_" companion when asked), a recorder of every
// signal a widget or view sends in order, and the environment those tests need (settings rows,
// palettes, no custom palettes).

#include "AppTestSupport.h"
#include "calorix/testsupport/TempDir.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMetaMethod>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <vector>

#include <gtest/gtest.h>

#include <functional>
#include <string>

class ImageAnalyseWidget;
class InfraredImage;

namespace analysewidgettest {

// A grid picture as a camera writes it. Temperatures run from minimum upwards in steps of 0.1
// degrees in raster order unless all equal (flat).
struct GridSetup {
    int width = 64;
    int height = 48;
    float minimum = 20.0f;
    bool flat = false;
    int fusionType = 0;
    int isoType = 0;
    // Tenths of a degree.
    int isoHighTenths = 0;
    int isoLowTenths = 0;
    bool manualMapping = false;
    int mappingHighTenths = 0;
    int mappingLowTenths = 0;
    int paletteIndex = 2;
    int importantLevel = 0;
    // Analysis objects as the grid document stores them.
    QJsonArray analysers;
    // Writes a "VIS_" companion (a 128 x 96 JPEG) beside an "IRI_" file.
    bool withVisible = false;
    // width x height degrees row by row in place of the ramp, when not empty.
    std::vector<float> temperatures;
    // The secondary measurement parameters as the grid document stores them, when not empty.
    QJsonObject secondary;
    // The voice note's bytes and the text note.
    QByteArray audio;
    QString note;
    // Degrees; both 0: no position.
    double latitude = 47.25;
    double longitude = 8.5;
};

QString writeGrid(const calorix::testsupport::TempDir& dir, const std::string& name, const GridSetup& setup = {});
// The "VIS_" companion of an "IRI_" path: a width x height JPEG.
QString writeVisibleCompanion(const QString& infraredPath, int width = 128, int height = 96);
// A radiometric JPEG of a catalogue camera (the measurement file library's writer).
QString writeRadiometricJpeg(const calorix::testsupport::TempDir& dir, const std::string& name, int width = 32,
                             int height = 24);
// A protobuf picture of a module.
QString writeProtobuf(const calorix::testsupport::TempDir& dir, const std::string& name);
// A stored analysis object of the grid document.
QJsonObject gridObject(const QString& name, int analyserType, const QList<QPoint>& points);

// The picture ImageManagement holds for path.
InfraredImage* registeredPicture(const QString& path);
// Makes the picture's next `failures` writes fail (a temporary file that cannot be written to);
// later ones succeed. The old file stays as it was.
void failWrites(InfraredImage& picture, int failures);

// Records every signal its sender's own classes declare (not those of its Qt bases), in the order
// they are sent, with their arguments. Direct connections: only what the sender sends while the
// recorder lives.
class SignalRecorder : public QObject {
public:
    struct Emission {
        QByteArray name;
        QVariantList arguments;
    };

    explicit SignalRecorder(QObject* sender);

    QList<QByteArray> names() const;
    // The emissions of one signal, in order.
    QList<Emission> named(const char* name) const;
    int count(const char* name) const { return named(name).size(); }
    // The arguments of the only emission of name (a test failure otherwise).
    QVariantList only(const char* name) const;
    void clear() { m_emissions.clear(); }
    const QList<Emission>& emissions() const { return m_emissions; }

    int qt_metacall(QMetaObject::Call call, int id, void** arguments) override;

private:
    QVector<QMetaMethod> m_signals;
    QList<Emission> m_emissions;
};

// Settings rows at their built-in values, palettes loaded, no custom palettes, edition 0.
class AnalyseWidgetTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // n stored custom palettes (mode 1 over base palettes 0, 1, ...).
    static void storeCustomPalettes(int count);

    calorix::testsupport::TempDir m_dir;
};

// A widget of the page's size, shown (offscreen), so its canvases have their real sizes.
void showAtPageSize(QWidget& widget);

} // namespace analysewidgettest
