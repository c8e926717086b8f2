#include "LevelSet.h"

#include <cmath>

namespace calorix::contour {

namespace levelset {

// Fills the one-pixel frame of a padded matrix from its inner edge.
void replicateFrame(cv::Mat1f& padded)
{
    const int lastRow = padded.rows - 1;
    const int lastColumn = padded.cols - 1;
    for (int r = 1; r < lastRow; ++r) {
        float* row = padded[r];
        row[0] = row[1];
        row[lastColumn] = row[lastColumn - 1];
    }
    padded.row(1).copyTo(padded.row(0));
    padded.row(lastRow - 1).copyTo(padded.row(lastRow));
}

} // namespace levelset

cv::Mat1f frontStart(int width, int height)
{
    cv::Mat1f phi(height, width, -2.0f);
    for (int r = 4; r <= height - 6; ++r) {
        float* row = phi[r];
        for (int c = 4; c <= width - 6; ++c)
            row[c] = 2.0f;
    }
    return phi;
}

void padReplicate(const cv::Mat1f& field, cv::Mat1f& padded)
{
    cv::copyMakeBorder(field, padded, 1, 1, 1, 1, cv::BORDER_REPLICATE);
}

float diracTerm(float phi, float epsilon)
{
    const float scale = static_cast<float>(static_cast<double>(epsilon) / 3.14159);
    return scale / (phi * phi + epsilon * epsilon);
}

float heavisideTerm(float phi, float epsilon)
{
    return 0.5f * (1.0f + 0.636620283f * std::atan(phi / epsilon));
}

void edgeTerm(const cv::Mat1f& phi, cv::Mat1f& edge, EdgeScratch& scratch)
{
    padReplicate(phi, scratch.paddedPhi);
    scratch.paddedNormalX.create(phi.rows + 2, phi.cols + 2);
    scratch.paddedNormalY.create(phi.rows + 2, phi.cols + 2);
    for (int r = 0; r < phi.rows; ++r) {
        const float* above = scratch.paddedPhi[r] + 1;
        const float* row = scratch.paddedPhi[r + 1] + 1;
        const float* below = scratch.paddedPhi[r + 2] + 1;
        float* normalX = scratch.paddedNormalX[r + 1] + 1;
        float* normalY = scratch.paddedNormalY[r + 1] + 1;
        for (int c = 0; c < phi.cols; ++c) {
            const float gradientX = std::fabs(row[c + 1] - row[c - 1]);
            const float gradientY = std::fabs(below[c] - above[c]);
            const float norm = std::sqrt(gradientX * gradientX + gradientY * gradientY + 1e-10f);
            normalX[c] = gradientX / norm;
            normalY[c] = gradientY / norm;
        }
    }
    levelset::replicateFrame(scratch.paddedNormalX);
    levelset::replicateFrame(scratch.paddedNormalY);

    edge.create(phi.rows, phi.cols);
    for (int r = 0; r < phi.rows; ++r) {
        const float* normalXAbove = scratch.paddedNormalX[r] + 1;
        const float* normalXBelow = scratch.paddedNormalX[r + 2] + 1;
        const float* normalY = scratch.paddedNormalY[r + 1] + 1;
        float* target = edge[r];
        for (int c = 0; c < phi.cols; ++c)
            target[c] = std::fabs(normalXBelow[c] - normalXAbove[c]) + std::fabs(normalY[c + 1] - normalY[c - 1]);
    }
}

void laplacianTerm(const cv::Mat1f& phi, cv::Mat1f& laplacian, cv::Mat1f& paddedPhi)
{
    padReplicate(phi, paddedPhi);
    laplacian.create(phi.rows, phi.cols);
    for (int r = 0; r < phi.rows; ++r) {
        const float* above = paddedPhi[r] + 1;
        const float* row = paddedPhi[r + 1] + 1;
        const float* below = paddedPhi[r + 2] + 1;
        float* target = laplacian[r];
        for (int c = 0; c < phi.cols; ++c) {
            const float sum = above[c - 1] + 2.0f * above[c] + above[c + 1] + 2.0f * row[c - 1] - 12.0f * row[c] +
                              2.0f * row[c + 1] + below[c - 1] + 2.0f * below[c] + below[c + 1];
            target[c] = 0.5f * sum;
        }
    }
}

RegionMeans regionMeans(const cv::Mat1f& phi, const cv::Mat1b& image, float epsilon)
{
    double weight = 0.0;
    double insideSum = 0.0;
    double outsideSum = 0.0;
    for (int r = 1; r < phi.rows; ++r) {
        const float* front = phi[r];
        const uint8_t* pixels = image[r];
        for (int c = 1; c < phi.cols; ++c) {
            const double heaviside = heavisideTerm(front[c], epsilon);
            weight += heaviside;
            insideSum += heaviside * pixels[c];
            outsideSum += (1.0 - heaviside) * pixels[c];
        }
    }
    const double area = static_cast<double>(phi.rows) * phi.cols;
    RegionMeans means;
    means.inside = insideSum / (weight + 1e-10);
    means.outside = outsideSum / (area - weight + 1e-10);
    return means;
}

void evolveFront(cv::Mat1f& phi, const cv::Mat1b& image, const LevelSetParameters& parameters)
{
    EdgeScratch scratch;
    cv::Mat1f edge;
    cv::Mat1f laplacian;
    for (int iteration = 0; iteration < parameters.iterations; ++iteration) {
        edgeTerm(phi, edge, scratch);
        // The padded phi of the edge term is still the current one.
        laplacianTerm(phi, laplacian, scratch.paddedPhi);
        const RegionMeans means = regionMeans(phi, image, parameters.epsilon);
        const float inside = static_cast<float>(means.inside);
        const float outside = static_cast<float>(means.outside);
        for (int r = 0; r < phi.rows; ++r) {
            float* front = phi[r];
            const uint8_t* pixels = image[r];
            const float* curvature = edge[r];
            const float* smoothing = laplacian[r];
            for (int c = 0; c < phi.cols; ++c) {
                const float dirac = diracTerm(front[c], parameters.epsilon);
                const float value = pixels[c];
                const float region = (value - outside) * (value - outside) - (value - inside) * (value - inside);
                const float change = parameters.regularisationWeight * (smoothing[c] - curvature[c]) +
                                     parameters.lengthWeight * dirac * curvature[c] +
                                     parameters.regionWeight * dirac * region;
                front[c] += parameters.timeStep * change;
            }
        }
    }
}

} // namespace calorix::contour
