/*
 * Builds grid pictures in memory from a recipe and writes them to a test's folder. makeGridPicture
 * joins three parts: the JPEG picture, the block with temperatures and JSON document, and the
 * trailer that tells where the block starts. The block and trailer functions also work alone, so a
 * block can be put behind some other file. The order of the write calls is the file layout, which
 * makes it the thing to keep when changing this code.
 */
#include "calorix/testsupport/GridPictureFixtures.h"

#include "calorix/common/ByteWriter.h"

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstdint>

namespace calorix::testsupport {

namespace gridfixtures {

const uint8_t kGridMagic[16] = {0x37, 0x66, 0x07, 0x1A, 0x12, 0x3A, 0x4C, 0x9F,
                                0xA9, 0x5D, 0x21, 0xD2, 0xDA, 0x7D, 0x26, 0xBC};

// Stores a text in exactly size bytes whatever its length, so that the fields after it keep their
// offsets.
void writeField(ByteWriter& writer, const QByteArray& bytes, int size)
{
    writer.writeFixedString(std::string(bytes.constData(), size_t(bytes.size())), uint64_t(size));
}

QByteArray frontPicture(const QImage& picture)
{
    QImage shown = picture;
    // A null image cannot be saved as JPEG, so a recipe without a picture gets an 8 x 6 grey one.
    // Its size is independent of the recipe's width and height, which describe the temperature
    // grid.
    if (shown.isNull()) {
        shown = QImage(8, 6, QImage::Format_RGB32);
        shown.fill(Qt::gray);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    shown.save(&buffer, "jpeg");
    return bytes;
}

} // namespace gridfixtures

GridPictureRecipe gridRecipeWithDocument(const QJsonObject& document)
{
    GridPictureRecipe recipe;
    recipe.document = document;
    return recipe;
}

// Given temperatures are returned as they stand, and their number is not matched against width x
// height. Otherwise a ramp is made in which every pixel differs from its neighbours: the default 4
// x 3 grid runs from 20.0 to 25.5.
std::vector<float> gridTemperatures(const GridPictureRecipe& recipe)
{
    if (!recipe.temperatures.empty())
        return recipe.temperatures;
    std::vector<float> ramp(size_t(recipe.width) * recipe.height);
    for (size_t pixel = 0; pixel < ramp.size(); ++pixel)
        ramp[pixel] = 20.0f + 0.5f * float(pixel);
    return ramp;
}

QByteArray makeGridBlock(const GridPictureRecipe& recipe)
{
    using gridfixtures::writeField;
    // A rawDocument that is set wins even when it is empty; document is then left out altogether.
    const QByteArray document =
        recipe.rawDocument ? *recipe.rawDocument : QJsonDocument(recipe.document).toJson(QJsonDocument::Compact);
    std::vector<uint8_t> bytes;
    ByteWriter writer(bytes);
    // Everything but the temperatures and the document has a fixed size, 158 bytes in all. The
    // default recipe adds 12 x 4 bytes of temperatures and the two bytes of "{}", which makes a
    // block of 208 bytes.
    writer.writeI16(recipe.leadingWord);
    writer.writeU16(recipe.width);
    writer.writeU16(recipe.height);
    writeField(writer, recipe.captureTime, 14);
    for (float temperature : gridTemperatures(recipe))
        writer.writeF32(temperature);
    writer.writeF32(recipe.emissivity);
    writer.writeF32(recipe.ambientTemperature);
    writer.writeU8(recipe.lensAngle);
    writer.writeI32(recipe.distanceMetres);
    writer.writeU8(recipe.humidityPercent);
    writer.writeF32(recipe.reflectedTemperature);
    writeField(writer, recipe.manufacturer, 32);
    writeField(writer, recipe.deviceTypeName, 32);
    writeField(writer, recipe.serialNumber, 32);
    writer.writeF64(recipe.longitude);
    writer.writeF64(recipe.latitude);
    writer.writeI32(recipe.altitude);
    // The length counts bytes of the stored text, not characters, and stands right before it.
    writer.writeU32(uint32_t(document.size()));
    writer.writeBytes(document.constData(), uint64_t(document.size()));
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));
}

// Four bytes of offset and the 16 of the magic make up the 20. The offset counts from the start of
// the file.
QByteArray makeGridTrailer(qint32 blockOffset)
{
    std::vector<uint8_t> bytes;
    ByteWriter writer(bytes);
    writer.writeI32(blockOffset);
    writer.writeBytes(gridfixtures::kGridMagic, sizeof gridfixtures::kGridMagic);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));
}

QByteArray makeGridPicture(const GridPictureRecipe& recipe)
{
    const QByteArray picture = gridfixtures::frontPicture(recipe.picture);
    // The block follows the picture directly, so the picture's length is the block's offset.
    return picture + makeGridBlock(recipe) + makeGridTrailer(picture.size());
}

QString writeGridPicture(const TempDir& dir, const std::string& name, const GridPictureRecipe& recipe)
{
    const QByteArray bytes = makeGridPicture(recipe);
    return QString::fromStdString(dir.writeFile(name, std::string(bytes.constData(), size_t(bytes.size()))));
}

QJsonObject sampleGridDocument()
{
    // The points used below all lie inside the default 4 x 3 grid, columns 0 to 3 and rows 0 to 2.
    const auto point = [](int x, int y) { return QJsonObject{{"x", x}, {"y", y}}; };
    const QJsonObject rectangle{
        {"name", "R1"},
        {"analyser_type", 2},
        {"show_type", 2},
        {"emiss", 90},
        {"emiss_type", 0},
        {"distance", 30},
        {"humidity", 50},
        {"reflect_temp", 215},
        {"mark_type", 3},
        {"max_temp", 0},
        {"avg_temp", 0},
        {"min_temp", 0},
        {"alarm_type", 3},
        {"alarm_maxt", 500},
        {"alarm_avg", 300},
        {"alarm_min", 100},
        {"point", QJsonArray{point(0, 0), point(2, 1)}},
    };
    // The line carries fewer members than the rectangle: no emiss_type, mark_type, temperature or
    // alarm entries. Together the two objects cover both a full and a sparse record.
    const QJsonObject line{
        {"name", "L1"},   {"analyser_type", 4}, {"show_type", 0},    {"emiss", 0},
        {"distance", -1}, {"humidity", 0},      {"reflect_temp", 0}, {"point", QJsonArray{point(0, 2), point(3, 2)}},
    };
    return QJsonObject{
        {"measure_param", QJsonObject{{"emiss_type", 3},
                                      {"distance", 15},
                                      {"first_shutter_temp", 312},
                                      {"gears", 1},
                                      {"atmospheric_transmittance", 95},
                                      {"optical_transmittance", 90},
                                      {"window_temp", 221},
                                      {"k3", 7},
                                      {"b2", -4},
                                      {"distance_a0", 10},
                                      {"distance_a1", 11},
                                      {"distance_a2", 12},
                                      {"distance_a3", 13},
                                      {"distance_a4", 14},
                                      {"distance_a5", 15},
                                      {"temp_max", 365},
                                      {"temp_min", 200},
                                      {"fusion_type", 1}}},
        {"iso_param", QJsonObject{{"iso_type", 3},
                                  {"iso_hightemperature", 300},
                                  {"iso_lowtemperature", 250},
                                  {"iso_color", -65536},
                                  {"iso_othercolor", -16776961}}},
        {"mapping_param", QJsonObject{{"manual_mapping", 1}, {"tmax_mapping", 320}, {"tmin_mapping", 190}}},
        {"palette_param", QJsonObject{{"palette_index", 4}}},
        {"mark_param", QJsonObject{{"important_level", 5},
                                   {"file_note", "valve, left side"},
                                   {"audio_data", QString::fromLatin1(QByteArray("voice").toBase64())}}},
        {"analyser_param", QJsonArray{rectangle, line}},
    };
}

} // namespace calorix::testsupport
