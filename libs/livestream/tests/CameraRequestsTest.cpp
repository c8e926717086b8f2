/*
 * Pins the exact bytes of the HTTP requests for a camera, from the parameter list to the signed
 * POST. commandBody and queryBody each yield two texts, the body to send and the JSON document for
 * the signature, and buildCameraRequest joins them with address, command name, timestamp and app
 * id. Time and id are plain arguments, so the signature can be compared as a literal.
 */
#include "calorix/livestream/CameraRequests.h"

#include <gtest/gtest.h>

namespace calorix::livestream {
namespace {

TEST(CameraRequests, CommandsSendAFormAndSignItAsJsonStrings)
{
    const CameraRequestBody distance = commandBody({{"distance", -5}});
    EXPECT_EQ(distance.body, "distance=-5");
    // Numbers are quoted in the signed document: -5 travels as distance=-5 but is signed as the
    // string "-5".
    EXPECT_EQ(distance.signedDocument, R"({"distance":"-5"})");
    const CameraRequestBody emission = commandBody({{"emission", 95}, {"index", 1}});
    EXPECT_EQ(emission.body, "emission=95&index=1");
    EXPECT_EQ(emission.signedDocument, R"({"emission":"95","index":"1"})");
    EXPECT_EQ(queryBody().body, "{}");
    EXPECT_EQ(queryBody().signedDocument, "{}");
}

TEST(CameraRequests, TheHeadIsExactAndTheBodyEndsTheRequest)
{
    const std::string request = buildCameraRequest(
        "192.0.2.7", "setEmission", commandBody({{"emission", 95}, {"index", 1}}), 1700000000, "12345678");
    EXPECT_EQ(request, "POST /api/v1/measure/setEmission HTTP/1.1\r\n"
                       "Host: 192.0.2.7:23021\r\n"
                       "Content-Length: 19\r\n"
                       "Content-Type: application/x-www-form-urlencoded\r\n"
                       "OV-AppId: 12345678\r\n"
                       "OV-Timestamp: 1700000000\r\n"
                       "OV-Algorithm: OV-Algorithm-Sha256\r\n"
                       "OV-Signature: cd83d1025e575ed0af5bef945e266de2640bc4f47bd729c49b6bced4af1e9d99\r\n"
                       "\r\n"
                       "emission=95&index=1");
    const std::string query = buildCameraRequest("192.0.2.7", "getDeviceInfo", queryBody(), 1700000000, "12345678");
    EXPECT_NE(query.find("Content-Length: 2\r\n"), std::string::npos);
    // The search text runs from the signature over the blank line into the body, so it also proves
    // that nothing stands between them.
    EXPECT_NE(query.find("OV-Signature: 219572e01af77e97bd093457ad623a4cef8bdba7c801f1fc41302e6c24911aca\r\n\r\n{}"),
              std::string::npos);
}

} // namespace
} // namespace calorix::livestream
