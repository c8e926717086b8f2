/*
 * Checks the parser on texts in memory and the reader on real files in a temporary folder. The
 * parser cases cover layout and letter case, repeated and missing keys, and scales that are not
 * whole numbers from 2 to 8; the file cases cover a good file, a missing one, a directory and one
 * over the size limit.
 */
#include "ModelConfig.h"

#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using calorix::scalvo::ModelConfig;
using calorix::scalvo::parseModelConfig;
using calorix::scalvo::readModelConfig;

namespace {

TEST(ModelConfigTest, ReadsAlgorithmAndScale)
{
    struct Case {
        const char* text;
        // When false, the two fields after it are placeholders that are not compared.
        bool usable;
        const char* algorithm;
        int scale;
    };
    const std::vector<Case> cases{
        {"algorithm=espcn\nscale=2\n", true, "espcn", 2},
        {"; comment\r\n[model]\r\n  Algorithm = FSRCNN \r\n scale= 3", true, "fsrcnn", 3},
        {"scale=8\nalgorithm=lapsrn", true, "lapsrn", 8},
        {"algorithm=edsr\nscale=4\nalgorithm=bicubic\n", false, "", 0},
        {"algorithm=espcn\n", false, "", 0},
        {"scale=2\n", false, "", 0},
        {"algorithm=espcn\nscale=2.0\n", false, "", 0},
        {"algorithm=espcn\nscale=1\n", false, "", 0},
        {"algorithm=espcn\nscale=-2\n", false, "", 0},
        {"algorithm=espcn\nscale=9999999999999\n", false, "", 0},
        {"algorithm espcn\nscale 2\n", false, "", 0},
        {"", false, "", 0},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.text);
        const std::string text = testCase.text;
        const std::optional<ModelConfig> config =
            parseModelConfig(reinterpret_cast<const uint8_t*>(text.data()), text.size());
        // Has to hold before the values are looked at, so a mismatch ends the test here.
        ASSERT_EQ(config.has_value(), testCase.usable);
        if (config) {
            EXPECT_EQ(config->algorithm, testCase.algorithm);
            EXPECT_EQ(config->scale, testCase.scale);
        }
    }
}

TEST(ModelConfigTest, ReadsFilesOfReasonableSize)
{
    calorix::testsupport::TempDir folder;
    EXPECT_TRUE(readModelConfig(folder.writeFile("ok.ini", "algorithm=espcn\nscale=2\n")).has_value());
    EXPECT_FALSE(readModelConfig(folder.filePath("missing.ini")).has_value());
    // The folder itself is passed as the path: a directory must give nothing, whether opening or
    // reading it fails.
    EXPECT_FALSE(readModelConfig(folder.path()).has_value());
    // The two valid lines come first and the padding is a comment line, so the size of over 70 KiB
    // is the sole reason for refusal.
    const std::string padded = "algorithm=espcn\nscale=2\n#" + std::string(70 * 1024, 'x') + "\n";
    EXPECT_FALSE(readModelConfig(folder.writeFile("huge.ini", padded)).has_value());
}

} // namespace
