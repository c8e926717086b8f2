#include "LevelSet.h"

#include "LevelSetKernels.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace calorix::contour {

namespace levelset {

int laneWidth(int width)
{
    return (width + kLevelSetLanes - 1) / kLevelSetLanes * kLevelSetLanes;
}

// A row with one value before it and whole lanes after it, the outside copied from the edge
// values, so the lane terms read their neighbours without checks and no field is ever padded.
class PaddedRow {
public:
    void resize(int width)
    {
        m_width = width;
        m_values.assign(static_cast<size_t>(laneWidth(width)) + 2, 0.0f);
    }
    float* data() { return m_values.data() + 1; }
    void load(const float* source)
    {
        std::copy(source, source + m_width, data());
        replicateEdges();
    }
    void replicateEdges()
    {
        float* values = data();
        values[-1] = values[0];
        std::fill(values + m_width, values + laneWidth(m_width) + 1, values[m_width - 1]);
    }

private:
    int m_width = 0;
    std::vector<float> m_values;
};

// The grey levels of an image row as floats, whole lanes long (the lanes past the row hold 0).
void loadGreys(const uint8_t* pixels, int width, std::vector<float>& greys)
{
    greys.resize(static_cast<size_t>(laneWidth(width)), 0.0f);
    for (int c = 0; c < width; ++c)
        greys[static_cast<size_t>(c)] = pixels[c];
}

// Sums over the Heaviside of the front for the region means. Every H is half of 1 + y, y a float
// below 2 in magnitude, so a multiple of 2^-25; every I is an integer below 256. So each H I and
// every partial sum below 2^28 is exact in double: summed in lanes or pixel by pixel, in any order,
// the sums are the same.
struct HeavisideSums {
    double weight = 0.0;   // sum of H
    double weighted = 0.0; // sum of H I
};

// The image's sum over the rows and columns the means count (all but the first of each).
double greySum(const cv::Mat1b& image)
{
    uint64_t sum = 0;
    for (int r = 1; r < image.rows; ++r) {
        const uint8_t* pixels = image[r];
        for (int c = 1; c < image.cols; ++c)
            sum += pixels[c];
    }
    return static_cast<double>(sum);
}

// c1 = SI / (S + 1e-10), c2 = SO / (area - S + 1e-10), with SO = sum of (1 - H) I = sum I - SI
// (exact, as above).
RegionMeans meansOf(const HeavisideSums& sums, double greys, int rows, int cols)
{
    const double area = static_cast<double>(rows) * cols;
    RegionMeans means;
    means.inside = sums.weighted / (sums.weight + 1e-10);
    means.outside = (greys - sums.weighted) / (area - sums.weight + 1e-10);
    return means;
}

HeavisideSums heavisideSums(const cv::Mat1f& phi, const cv::Mat1b& image, float epsilon, const LevelSetKernels& kernels)
{
    PaddedRow row;
    std::vector<float> greys;
    HeavisideSums sums;
    row.resize(phi.cols);
    for (int r = 1; r < phi.rows; ++r) {
        row.load(phi[r]);
        loadGreys(image[r], image.cols, greys);
        kernels.addHeavisideSums(row.data(), greys.data(), phi.cols, epsilon, sums.weight, sums.weighted);
    }
    return sums;
}

LevelSetWeights weightsOf(const LevelSetParameters& parameters, const RegionMeans& means)
{
    LevelSetWeights weights;
    weights.diracScale = static_cast<float>(static_cast<double>(parameters.epsilon) / 3.14159);
    weights.epsilonSquared = parameters.epsilon * parameters.epsilon;
    weights.inside = static_cast<float>(means.inside);
    weights.outside = static_cast<float>(means.outside);
    weights.regularisation = parameters.regularisationWeight;
    weights.length = parameters.lengthWeight;
    weights.region = parameters.regionWeight;
    weights.timeStep = parameters.timeStep;
    return weights;
}

// One iteration in a single pass down the rows, phi updated in place. The old values a row still
// needs live in a ring of four padded rows (r - 1 .. r + 2), the normals in rings of three (nx,
// rows r - 1 .. r + 1) and two (ny, rows r and r + 1); a few rows stay in cache whatever the crop's
// size. Adds the Heaviside sums of the new front when asked.
class FrontPass {
public:
    FrontPass(int width, const LevelSetKernels& kernels) : m_width(width), m_kernels(kernels)
    {
        for (PaddedRow& row : m_oldRows)
            row.resize(width);
        for (PaddedRow& row : m_normalXRows)
            row.resize(width);
        for (PaddedRow& row : m_normalYRows)
            row.resize(width);
        m_updated.resize(static_cast<size_t>(laneWidth(width)));
    }

    void run(cv::Mat1f& phi, const cv::Mat1b& image, const LevelSetWeights& weights, float epsilon, HeavisideSums* sums)
    {
        m_phi = &phi;
        const int last = phi.rows - 1;
        for (int r = -1; r <= 2; ++r)
            loadOld(r);
        computeNormals(0);
        for (int r = 0; r <= last; ++r) {
            if (r < last)
                computeNormals(r + 1);
            loadGreys(image[r], m_width, m_greys);
            m_kernels.update(oldRow(r - 1), oldRow(r), oldRow(r + 1), normalX(r - 1), normalX(r + 1),
                             m_normalYRows[r % 2].data(), m_greys.data(), m_width, weights, m_updated.data());
            std::copy(m_updated.begin(), m_updated.begin() + m_width, phi[r]);
            if (sums != nullptr && r > 0)
                m_kernels.addHeavisideSums(m_updated.data(), m_greys.data(), m_width, epsilon, sums->weight,
                                           sums->weighted);
            // Row r + 3 is still unchanged: the rows below r are written only later.
            if (r + 3 <= last + 1)
                loadOld(r + 3);
        }
    }

private:
    // Rows -1 and height are the edge rows again.
    float* oldRow(int r) { return m_oldRows[(r + 1) & 3].data(); }
    void loadOld(int r) { m_oldRows[(r + 1) & 3].load((*m_phi)[std::clamp(r, 0, m_phi->rows - 1)]); }
    float* normalX(int r) { return m_normalXRows[std::clamp(r, 0, m_phi->rows - 1) % 3].data(); }
    void computeNormals(int r)
    {
        PaddedRow& normalX = m_normalXRows[r % 3];
        PaddedRow& normalY = m_normalYRows[r % 2];
        m_kernels.normals(oldRow(r - 1), oldRow(r), oldRow(r + 1), m_width, normalX.data(), normalY.data());
        normalX.replicateEdges();
        normalY.replicateEdges();
    }

    int m_width;
    const LevelSetKernels& m_kernels;
    cv::Mat1f* m_phi = nullptr;
    PaddedRow m_oldRows[4];
    PaddedRow m_normalXRows[3];
    PaddedRow m_normalYRows[2];
    std::vector<float> m_greys;
    std::vector<float> m_updated;
};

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
    return levelSetKernels().heaviside(phi, epsilon);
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
    const levelset::HeavisideSums sums = levelset::heavisideSums(phi, image, epsilon, levelSetKernels());
    return levelset::meansOf(sums, levelset::greySum(image), phi.rows, phi.cols);
}

void evolveFront(cv::Mat1f& phi, const cv::Mat1b& image, const LevelSetParameters& parameters,
                 const LevelSetKernels& kernels)
{
    if (parameters.iterations <= 0 || phi.empty())
        return;
    levelset::HeavisideSums sums = levelset::heavisideSums(phi, image, parameters.epsilon, kernels);
    const double imageSum = levelset::greySum(image);
    levelset::FrontPass pass(phi.cols, kernels);
    for (int iteration = 0; iteration < parameters.iterations; ++iteration) {
        const LevelSetWeights weights =
            levelset::weightsOf(parameters, levelset::meansOf(sums, imageSum, phi.rows, phi.cols));
        // The sums of the new front are the means of the next iteration; the last needs none.
        const bool isLast = iteration + 1 == parameters.iterations;
        sums = levelset::HeavisideSums();
        pass.run(phi, image, weights, parameters.epsilon, isLast ? nullptr : &sums);
    }
}

} // namespace calorix::contour
