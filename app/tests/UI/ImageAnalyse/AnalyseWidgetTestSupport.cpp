/*
 * Makes the pictures, the write failures and the signal recording that the tests of the analysis
 * widget share. The write functions turn a small set-up into a file in the test's folder and
 * return its path, which a test then opens in a widget. failWrites and SignalRecorder are attached
 * to a picture or widget that already exists, and affect only what happens afterwards. The
 * AnalyseWidgetTest fixture resets the program-wide configuration around each test, so palettes
 * stored by one do not reach the next.
 */
#include "AnalyseWidgetTestSupport.h"

#include "InfraredImageTestAccess.h"

#include "Common/AppResources.h"
#include "Common/ConfigInfo.h"
#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Database/TableCommonSetting.h"

#include "calorix/testsupport/GridPictureFixtures.h"
#include "calorix/testsupport/OrvelPictureFixtures.h"
#include "calorix/testsupport/RadiometricJpegFixtures.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaMethod>
#include <QWidget>

#include <fcntl.h>

#include <memory>

namespace analysewidgettest {

namespace {

QJsonObject pointObject(const QPoint& point)
{
    return QJsonObject{{"x", point.x()}, {"y", point.y()}};
}

} // namespace

QString writeVisibleCompanion(const QString& infraredPath, int width, int height)
{
    const QFileInfo infrared(infraredPath);
    QString name = infrared.fileName();
    // Swaps the first three characters, so IRI_20240801_100000.jpg gets the companion
    // VIS_20240801_100000.jpg in the same folder. The infrared name must therefore start with a
    // prefix of three letters.
    name.replace(0, 3, QStringLiteral("VIS"));
    const QString path = infrared.absolutePath() + QLatin1Char('/') + name;
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        // A gradient that repeats, so places in the picture can be told apart. The remainders keep
        // red within 40 to 239 and green within 90 to 239; x = 250 gives red 90.
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(40 + x % 200, 90 + y % 150, 160));
    }
    EXPECT_TRUE(picture.save(path, "jpeg"));
    return path;
}

// Describes one measuring object as the file's analyser list stores it. The measuring values are
// fixed, so objects differ only in name, type and points.
QJsonObject gridObject(const QString& name, int analyserType, const QList<QPoint>& points)
{
    QJsonArray stored;
    for (const QPoint& point : points)
        stored.append(pointObject(point));
    return QJsonObject{
        {"name", name},   {"analyser_type", analyserType}, {"show_type", 0}, {"emiss", 95}, {"distance", 20},
        {"humidity", 60}, {"reflect_temp", 250},           {"point", stored}};
}

QString writeGrid(const calorix::testsupport::TempDir& dir, const std::string& name, const GridSetup& setup)
{
    calorix::testsupport::GridPictureRecipe recipe;
    // The recipe stores sizes in 16 bits, so width and height must stay below 65536.
    recipe.width = quint16(setup.width);
    recipe.height = quint16(setup.height);
    recipe.temperatures.resize(size_t(setup.width) * setup.height);
    // Unless the field is flat, the temperature climbs by 0.1 per pixel and starts again after 400
    // pixels, so it runs from minimum to minimum + 39.9. Pixel 405 gets minimum + 0.5.
    for (size_t pixel = 0; pixel < recipe.temperatures.size(); ++pixel)
        recipe.temperatures[pixel] = setup.flat ? setup.minimum : setup.minimum + 0.1f * float(pixel % 400);
    // Given temperatures replace the generated field as a whole; they are neither cut nor padded
    // to width * height.
    if (!setup.temperatures.empty())
        recipe.temperatures = setup.temperatures;
    recipe.latitude = setup.latitude;
    recipe.longitude = setup.longitude;
    QImage front(setup.width, setup.height, QImage::Format_RGB32);
    // A plain grey front, so a test can tell a saved canvas from the original picture by a single
    // pixel.
    front.fill(QColor(70, 70, 70));
    recipe.picture = front;
    // The colours are stored as signed numbers: 0xFFFF0000 becomes -65536 in the document. The
    // audio bytes go in as Base64, since JSON holds only text.
    recipe.document = QJsonObject{
        {"measure_param", QJsonObject{{"distance", 20}, {"fusion_type", setup.fusionType}}},
        {"iso_param", QJsonObject{{"iso_type", setup.isoType},
                                  {"iso_hightemperature", setup.isoHighTenths},
                                  {"iso_lowtemperature", setup.isoLowTenths},
                                  {"iso_color", int(0xFFFF0000u)},
                                  {"iso_othercolor", int(0xFF0000FFu)}}},
        {"mapping_param", QJsonObject{{"manual_mapping", setup.manualMapping ? 1 : 0},
                                      {"tmax_mapping", setup.mappingHighTenths},
                                      {"tmin_mapping", setup.mappingLowTenths}}},
        {"palette_param", QJsonObject{{"palette_index", setup.paletteIndex}}},
        {"mark_param", QJsonObject{{"important_level", setup.importantLevel},
                                   {"file_note", setup.note},
                                   {"audio_data", QString::fromLatin1(setup.audio.toBase64())}}},
        {"analyser_param", setup.analysers},
    };
    // Left out entirely when empty, so the file then looks like one without secondary settings.
    if (!setup.secondary.isEmpty())
        recipe.document.insert(QStringLiteral("secondary_measure_param"), setup.secondary);
    const QString path = calorix::testsupport::writeGridPicture(dir, name, recipe);
    if (setup.withVisible)
        writeVisibleCompanion(path);
    return path;
}

QString writeRadiometricJpeg(const calorix::testsupport::TempDir& dir, const std::string& name, int width, int height)
{
    return calorix::testsupport::writeRadiometricJpeg(dir, name,
                                                      calorix::testsupport::radiometricJpegRecipe(width, height));
}

QString writeProtobuf(const calorix::testsupport::TempDir& dir, const std::string& name)
{
    const QByteArray bytes = calorix::testsupport::makeOrvelPictureFile();
    return QString::fromStdString(dir.writeFile(name, bytes.toStdString()));
}

InfraredImage* registeredPicture(const QString& path)
{
    return ImageManagement::instance()->getImage(path);
}

// Makes the next writes of this picture fail without touching the folder's permissions. The
// counter is shared, so copies of the function count together.
void failWrites(InfraredImage& picture, int failures)
{
    auto remaining = std::make_shared<int>(failures);
    InfraredImageTestAccess::fileWriter(picture).setTemporaryCreator([remaining](const std::string& temporary) {
        // The file is created either way, but a descriptor opened for reading only refuses the
        // first write to it. With failures = 1 the first attempt gets O_RDONLY and the second
        // O_WRONLY; after that the counter goes below zero and writes keep succeeding.
        const int mode = *remaining > 0 ? O_RDONLY : O_WRONLY;
        --*remaining;
        return ::open(temporary.c_str(), O_CREAT | O_EXCL | mode, 0600);
    });
}

// --- SignalRecorder ---

SignalRecorder::SignalRecorder(QObject* sender)
{
    const QMetaObject* own = sender->metaObject();
    // The signals of the sender's classes down to the first of Qt's (those of a surface's base
    // class included).
    const QMetaObject* base = own->superClass();
    while (base != nullptr && base->className()[0] != 'Q')
        base = base->superClass();
    // Method indexes include inherited methods, so counting from the base's methodCount leaves out
    // the signals of Qt's own classes, such as destroyed.
    for (int index = base->methodCount(); index < own->methodCount(); ++index) {
        const QMetaMethod method = own->method(index);
        if (method.methodType() != QMetaMethod::Signal)
            continue;
        // Each signal gets a slot number just past QObject's own methods. qt_metacall subtracts
        // those again, so the third connected signal arrives there as id 2, its place in
        // m_signals.
        const int slot = QObject::staticMetaObject.methodCount() + m_signals.size();
        // Direct, because the argument pointers are read during the emission and no types are
        // passed that a queued call would need.
        QMetaObject::connect(sender, index, this, slot, Qt::DirectConnection, nullptr);
        m_signals.append(method);
    }
}

int SignalRecorder::qt_metacall(QMetaObject::Call call, int id, void** arguments)
{
    // QObject deals with its own methods first and returns the number that is left; a negative one
    // means the call is already handled.
    id = QObject::qt_metacall(call, id, arguments);
    if (id < 0 || call != QMetaObject::InvokeMetaMethod)
        return id;
    if (id < m_signals.size()) {
        const QMetaMethod& method = m_signals.at(id);
        Emission emission;
        emission.name = method.name();
        // arguments[0] is the place for a return value, so parameter i is found at i + 1. A
        // QVariant parameter is copied as it is, since it would otherwise be wrapped in a second
        // QVariant.
        for (int i = 0; i < method.parameterCount(); ++i) {
            const int type = method.parameterType(i);
            emission.arguments.append(type == QMetaType::QVariant ? *static_cast<QVariant*>(arguments[i + 1])
                                                                  : QVariant(type, arguments[i + 1]));
        }
        m_emissions.append(emission);
    }
    return -1;
}

QList<QByteArray> SignalRecorder::names() const
{
    QList<QByteArray> names;
    for (const Emission& emission : m_emissions)
        names.append(emission.name);
    return names;
}

QList<SignalRecorder::Emission> SignalRecorder::named(const char* name) const
{
    QList<Emission> found;
    for (const Emission& emission : m_emissions) {
        if (emission.name == name)
            found.append(emission);
    }
    return found;
}

QVariantList SignalRecorder::only(const char* name) const
{
    // For a signal that must have come exactly once. Another count is reported as a failure, but
    // the test goes on with the first emission or an empty list.
    const QList<Emission> found = named(name);
    EXPECT_EQ(found.size(), 1) << name;
    return found.isEmpty() ? QVariantList() : found.first().arguments;
}

// --- The environment ---

void AnalyseWidgetTest::SetUp()
{
    initAppResources();
    TableCommonSetting::loadDefaultRows();
    LoadPaletteData::instance()->loadPalettes();
    // The configuration is a singleton that outlives a test, so both settings are put to a known
    // state here and again in TearDown.
    ConfigInfo::instance().setCustomPaletteJson(QString());
    ConfigInfo::setVersionTypeForTesting(0);
}

void AnalyseWidgetTest::TearDown()
{
    ConfigInfo::instance().setCustomPaletteJson(QString());
    ConfigInfo::setVersionTypeForTesting(0);
}

void AnalyseWidgetTest::storeCustomPalettes(int count)
{
    QJsonArray palettes;
    for (int i = 0; i < count; ++i) {
        PaletteInfo palette;
        palette.palette_mode = 1;
        palette.palette_index = i;
        palette.h_value = 100;
        // Saturation drops by 10 per palette so that each one differs: three palettes get 100, 90
        // and 80. It stays at or above 0 for up to 11 palettes.
        palette.s_value = 100 - 10 * i;
        palette.v_value = 100;
        palettes.append(palette.toJson());
    }
    ConfigInfo::instance().setCustomPaletteJson(
        QString::fromUtf8(QJsonDocument(palettes).toJson(QJsonDocument::Compact)));
}

void showAtPageSize(QWidget& widget)
{
    // Sized before it is shown, so the first layout already has the size that mouse positions and
    // canvas checks rely on.
    widget.resize(895, 693);
    widget.show();
}

} // namespace analysewidgettest
