/*
 * Runs an 8-bit grey picture through a super-resolution network of OpenCV. The cheap checks on the
 * model file, its configuration and its scale come first, and only then is the network loaded. The
 * picture goes in as three equal colour channels and comes back as grey. Every refusal records its
 * reason, and the output is written last, after the size check has passed.
 */
#include "ModelScaling.h"

#include "ModelConfig.h"

#include <opencv2/dnn_superres.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdio>
#include <cstring>
#include <exception>
#include <sys/stat.h>

namespace calorix::scalvo {

namespace {

// stat() follows symbolic links, so a link to a file counts; a directory does not.
bool isRegularFile(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

} // namespace

bool scaleWithModel(const uint8_t* in, uint8_t* out, int width, int height, int outWidth, int outHeight, float scale,
                    const std::string& modelPath, std::string& why)
{
    if (!isRegularFile(modelPath)) {
        why = "no model file";
        return false;
    }
    const std::optional<ModelConfig> config = readModelConfig(modelPath + ".ini");
    if (!config) {
        why = "no usable " + modelPath + ".ini (algorithm= and scale= needed)";
        return false;
    }
    // Whole numbers from 2 to 8 are exact in float, so the comparison needs no tolerance; a
    // request for 2.5 matches no configuration.
    if (static_cast<float>(config->scale) != scale) {
        char requested[32];
        std::snprintf(requested, sizeof requested, "%g", static_cast<double>(scale));
        why = "the model enlarges by " + std::to_string(config->scale) + ", not by " + requested;
        return false;
    }
    try {
        cv::dnn_superres::DnnSuperResImpl network;
        network.readModel(modelPath);
        network.setModel(config->algorithm, config->scale);
        // Wraps the caller's pixels without copying; the cast only satisfies the constructor, as
        // the matrix is just read.
        const cv::Mat grey(height, width, CV_8U, const_cast<uint8_t*>(in));
        cv::Mat colour;
        cv::cvtColor(grey, colour, cv::COLOR_GRAY2BGR);
        cv::Mat enlarged;
        network.upsample(colour, enlarged);
        // Must precede the copy below, which takes its row count and length from the expected
        // sides.
        if (enlarged.cols != outWidth || enlarged.rows != outHeight || enlarged.type() != CV_8UC3) {
            why = "the model gave " + std::to_string(enlarged.cols) + "x" + std::to_string(enlarged.rows) +
                  " instead of " + std::to_string(outWidth) + "x" + std::to_string(outHeight);
            return false;
        }
        cv::Mat enlargedGrey;
        cv::cvtColor(enlarged, enlargedGrey, cv::COLOR_BGR2GRAY);
        // Copied row by row because a cv::Mat may pad its rows, while the output has no padding.
        for (int row = 0; row < outHeight; ++row)
            std::memcpy(out + static_cast<size_t>(row) * static_cast<size_t>(outWidth), enlargedGrey.ptr<uint8_t>(row),
                        static_cast<size_t>(outWidth));
        return true;
    } catch (const std::exception& error) {
        why = error.what();
    } catch (...) {
        why = "unknown failure of the model";
    }
    return false;
}

} // namespace calorix::scalvo
