#pragma once

#include "LevelSetKernels.h"

#include <opencv2/core.hpp>

// The level-set front that grows over the warm region of the sharpened crop: a region term pulls
// it toward the pixels that look like its inside, an edge term and a smoothing term shape it.
// The whole-field terms below are the plain forms of what evolveFront computes a few rows at a time.
namespace calorix::contour {

struct LevelSetParameters {
    int iterations = 20;
    float regionWeight = 1.0f;
    float lengthWeight = 65.025f;
    float regularisationWeight = 1.0f;
    float timeStep = 0.1f;
    float epsilon = 1.0f;
};

// +2 on rows 4 .. height - 6 and columns 4 .. width - 6, -2 elsewhere (everywhere below 10 pixels).
cv::Mat1f frontStart(int width, int height);

// The field with one more pixel on every side, copied from the edge.
void padReplicate(const cv::Mat1f& field, cv::Mat1f& padded);

float diracTerm(float phi, float epsilon);
float heavisideTerm(float phi, float epsilon);

// Buffers of the edge term, kept between iterations.
struct EdgeScratch {
    cv::Mat1f paddedPhi;
    cv::Mat1f paddedNormalX;
    cv::Mat1f paddedNormalY;
};
// Dy(nx) + Dx(ny), where (nx, ny) is the normalised absolute gradient (Dx phi, Dy phi) and
// Dx f = |f(x + 1, y) - f(x - 1, y)|, Dy likewise, edges replicated. The derivatives are crossed
// and the term is never negative.
void edgeTerm(const cv::Mat1f& phi, cv::Mat1f& edge, EdgeScratch& scratch);
// Half the 3 x 3 sum with weights 1 2 1 / 2 -12 2 / 1 2 1, edges replicated.
void laplacianTerm(const cv::Mat1f& phi, cv::Mat1f& laplacian, cv::Mat1f& paddedPhi);

// Mean image value inside (c1) and outside (c2) the smoothed front.
struct RegionMeans {
    double inside = 0.0;
    double outside = 0.0;
};
// The sums leave out the first row and column while the outside mean still divides by the whole
// area; this biases c2 low, and the front's behaviour on real pictures depends on it.
RegionMeans regionMeans(const cv::Mat1f& phi, const cv::Mat1b& image, float epsilon);

// Runs the iterations on phi in place; every term of an iteration comes from the phi before it.
// One pass down the rows per iteration, with the given kernels (every version gives the same bits).
void evolveFront(cv::Mat1f& phi, const cv::Mat1b& image, const LevelSetParameters& parameters = {},
                 const LevelSetKernels& kernels = levelSetKernels());

} // namespace calorix::contour
