/*
 * Builds the list of picture writers that a caller loops over to repeat one scenario for each file
 * format. Calling pictureKinds writes nothing. Each entry pairs a label with a closure that, when
 * called, fills a fresh recipe from the temperature field, row by row, and writes one file into
 * the given folder. The closures share no state, so they can run in any order and repeatedly under
 * different names.
 */
#include "AnalysePageObjectsFixtures.h"

#include "calorix/common/ModelCatalogue.h"
#include "calorix/testsupport/GridPictureFixtures.h"
#include "calorix/testsupport/OrvelPictureFixtures.h"
#include "calorix/testsupport/RadiometricJpegFixtures.h"

#include <QByteArray>
#include <QJsonObject>

namespace analysepageobjects {

std::vector<PictureKind> pictureKinds(int width, int height, const TemperatureField& field)
{
    // The closures capture by value, so each holds its own copy of field and stays usable after
    // the caller's function object is gone.
    return {
        {"grid",
         [=](const calorix::testsupport::TempDir& dir, const std::string& name) {
             calorix::testsupport::GridPictureRecipe recipe;
             recipe.width = quint16(width);
             recipe.height = quint16(height);
             for (int y = 0; y < height; ++y)
                 for (int x = 0; x < width; ++x)
                     recipe.temperatures.push_back(field(x, y));
             // A module whose stored temperatures the picture can correct for other parameters,
             // and its second set of parameters, equal to the first.
             recipe.deviceTypeName = *calorix::catalogue::models(calorix::ModelList::ModuleGroupA).begin();
             recipe.document = QJsonObject{
                 {"measure_param", QJsonObject{{"distance", 20}}},
                 {"secondary_measure_param",
                  QJsonObject{
                      {"emiss", 95}, {"emiss_type", 0}, {"distance", 20}, {"humidity", 60}, {"reflect_temp", 250}}},
             };
             return calorix::testsupport::writeGridPicture(dir, name, recipe);
         }},
        {"radiometric JPEG",
         [=](const calorix::testsupport::TempDir& dir, const std::string& name) {
             calorix::testsupport::RadiometricJpegRecipe recipe =
                 calorix::testsupport::radiometricJpegRecipe(width, height);
             recipe.image.fields.rangeUpper = 3000;
             // Assigns by index, so the recipe must already hold width * height values. 70 degrees
             // is stored as 900 + 700 = 1600; the cast drops any fraction.
             for (int y = 0; y < height; ++y)
                 for (int x = 0; x < width; ++x)
                     recipe.y16[size_t(y) * width + x] = int16_t(900 + 10 * field(x, y));
             return calorix::testsupport::writeRadiometricJpeg(dir, name, recipe);
         }},
        {"protobuf",
         [=](const calorix::testsupport::TempDir& dir, const std::string& name) {
             calorix::testsupport::OrvelPictureRecipe recipe;
             recipe.width = width;
             recipe.height = height;
             recipe.segmentLength = 1000;
             // The module corrects for the emissivity.
             recipe.moduleJson = calorix::testsupport::orvelDefaultModuleJson();
             // Must match the default JSON exactly: if the text is not found, replace throws
             // std::out_of_range.
             const std::string off = "\"bEmissCorrection\":0";
             recipe.moduleJson.replace(recipe.moduleJson.find(off), off.size(), "\"bEmissCorrection\":1");
             for (int y = 0; y < height; ++y) {
                 for (int x = 0; x < width; ++x) {
                     // One table entry per tenth of a degree, fraction cut off: 7.25 degrees above
                     // the table's start gives entry 72, so 72 raw steps above the curve's first
                     // value. A field below the start would give a negative entry.
                     const int entry = int((field(x, y) - calorix::testsupport::kOrvelTableStartTemp) * 10.0f);
                     recipe.frame.push_back(uint16_t(calorix::testsupport::kOrvelCurveFirstRaw +
                                                     calorix::testsupport::kOrvelCurveRawStep * entry));
                 }
             }
             const QByteArray bytes = calorix::testsupport::makeOrvelPictureFile(recipe);
             return QString::fromStdString(dir.writeFile(name, bytes.toStdString()));
         }},
    };
}

} // namespace analysepageobjects
