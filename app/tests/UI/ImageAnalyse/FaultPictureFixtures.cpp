/*
 * Builds temperature grids, writes them as picture files and reads them back through
 * InfraredImage, so tests can compare stored values with known input. Grids are row by row, with
 * pixel (x, y) at y * width + x.
 */
#include "FaultPictureFixtures.h"

#include "Common/PictureModel/InfraredImage.h"

#include "Contoura.h"

#include <gtest/gtest.h>

#include <cmath>

namespace calorix::apptest {

std::vector<float> FaultPictures::warmDisk(float centreCelsius)
{
    std::vector<float> temperatures(size_t(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const float radius = std::hypot(float(x - 320), float(y - 256));
            // A faint slope, so background pixels differ slightly: 19.876 at the origin, 0.002
            // more per step right or down.
            float value = 19.876f + 0.002f * float(x + y);
            if (radius <= 102.0f)
                value = 55.2f - 0.1f * radius;
            // Inside the disk the value falls from 55.2 near the middle to 45.0 at radius 102.
            temperatures[size_t(y) * kWidth + size_t(x)] = value;
        }
    }
    // Must follow the loop, which has already put 55.2 at this pixel.
    temperatures[size_t(256) * kWidth + 320] = centreCelsius;
    return temperatures;
}

std::vector<float> FaultPictures::uniform(int width, int height, float celsius)
{
    return std::vector<float>(size_t(width) * size_t(height), celsius);
}

QString FaultPictures::write(const testsupport::TempDir& dir, const std::string& name, int width, int height,
                             const std::vector<float>& temperatures)
{
    testsupport::GridPictureRecipe recipe;
    // The size is narrowed to 16 bits, so larger values would wrap.
    recipe.width = quint16(width);
    recipe.height = quint16(height);
    recipe.temperatures = temperatures;
    return testsupport::writeGridPicture(dir, name, recipe);
}

std::vector<float> readTemperatures(const QString& path)
{
    InfraredImage picture;
    EXPECT_TRUE(picture.setFilePath(path));
    EXPECT_TRUE(picture.openImage());
    // The checks above do not stop the function, and a negative size cast to size_t would become
    // huge, hence the clamp to 0.
    std::vector<float> temperatures(size_t(std::max(0, picture.getWidth())) * size_t(std::max(0, picture.getHeight())));
    EXPECT_TRUE(picture.getTemperatureMatrix(temperatures.data()));
    return temperatures;
}

float truncatedToHundredths(float celsius)
{
    return float(double(contourHundredthsFromCelsius(celsius)) / 100.0);
}

} // namespace calorix::apptest
