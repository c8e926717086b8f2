/*
 * Pins the request signature to fixed values, so any change to the signed text or the hashing
 * shows up. The last test rebuilds the signature by hand from sha256Hex to fix its exact layout.
 */
#include "calorix/common/CameraSignature.h"

#include <gtest/gtest.h>

namespace calorix {
namespace {

TEST(CameraSignature, HashesAsLowerCaseHex)
{
    EXPECT_EQ(sha256Hex("{}"), "44136fa355b3678a1146ad16f7e8649e94fb4fc21fe77e8310c060f61caaff8a");
    EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST(CameraSignature, MatchesTheCamerasKnownSignatures)
{
    struct Case {
        const char* path;
        const char* document;
        const char* signature;
    };
    const Case cases[] = {
        {"/api/v1/measure/getDeviceInfo", "{}", "219572e01af77e97bd093457ad623a4cef8bdba7c801f1fc41302e6c24911aca"},
        {"/api/v1/measure/setEmission", R"({"emission":"95","index":"1"})",
         "cd83d1025e575ed0af5bef945e266de2640bc4f47bd729c49b6bced4af1e9d99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The signature takes the document only as its hex digest, so the document has to be
        // hashed first.
        EXPECT_EQ(cameraRequestSignature(c.path, "1700000000", "12345678", sha256Hex(c.document)), c.signature);
    }
}

TEST(CameraSignature, SeparatorIsBackslashNAndTheOuterHashCoversHexText)
{
    const std::string path = "/api/v1/measure/getDeviceInfo";
    const std::string body = sha256Hex("{}");
    // Here each separator is a real line feed, one byte, and the result must differ. The expected
    // form below uses two characters, a backslash and an n. In both, the outer call hashes the 64
    // hex characters of the inner digest, not its 32 raw bytes.
    const std::string withLineFeeds =
        sha256Hex(sha256Hex("POST\n" + path + "\n1700000000\n12345678\nOV-Algorithm-Sha256\n" + body));
    EXPECT_NE(cameraRequestSignature(path, "1700000000", "12345678", body), withLineFeeds);
    EXPECT_EQ(cameraRequestSignature(path, "1700000000", "12345678", body),
              sha256Hex(sha256Hex("POST\\n" + path + "\\n1700000000\\n12345678\\nOV-Algorithm-Sha256\\n" + body)));
}

} // namespace
} // namespace calorix
