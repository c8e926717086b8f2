/*
 * Compares the request target, the date and the authorization header, the texts that StorageClient
 * builds its GET request from, with fixed strings. A change in escaping or signing shows up here
 * without a connection.
 */
#include "calorix/objectstorage/RequestSignature.h"

#include <gtest/gtest.h>

namespace {

using namespace calorix::objectstorage;

TEST(RequestSignatureTest, KeysAreEncodedPartByPartAndNeverShortened)
{
    // Slashes in the key separate parts and stay, while one in the bucket becomes %2F. Parts that
    // are just dots are escaped, so "a/../b" is not shortened to "b".
    const struct {
        const char* bucket;
        const char* key;
        const char* target;
    } cases[] = {
        {"photos", "a/b/c.jpg", "/photos/a/b/c.jpg"},
        {"photos", "dir one/IRI_\xc3\xa4+1.jpg", "/photos/dir%20one/IRI_%C3%A4%2B1.jpg"},
        {"photos", "a/../b/./c", "/photos/a/%2E%2E/b/%2E/c"},
        {"photos", "a//b/", "/photos/a//b/"},
        {"photos", "x?y#z%", "/photos/x%3Fy%23z%25"},
        {"my/bucket", "k", "/my%2Fbucket/k"},
        {"b", "~name_-.v1", "/b/~name_-.v1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(objectRequestTarget(c.bucket, c.key), c.target) << c.key;
}

TEST(RequestSignatureTest, DatesAreHttpDates)
{
    EXPECT_EQ(httpDate(784111777), "Sun, 06 Nov 1994 08:49:37 GMT");
    EXPECT_EQ(httpDate(0), "Thu, 01 Jan 1970 00:00:00 GMT");
}

// The signed text holds the key as given, with its space and "+", not the escaped target.
TEST(RequestSignatureTest, AuthorizationIsTheKeyIdAndTheBase64HmacOfMethodDateAndResource)
{
    // Worked out independently (Python's hmac and base64) over
    // "GET\n\n\nSun, 06 Nov 1994 08:49:37 GMT\n/photos/dir one/IRI_ä+1.jpg".
    EXPECT_EQ(authorizationHeader("Qm7Hx2Kd9Wv4Rp8N", "pW3kT8nQ5vY2cH7mJ4rD9sG6bL1xF0", "Sun, 06 Nov 1994 08:49:37 GMT",
                                  "photos", "dir one/IRI_\xc3\xa4+1.jpg"),
              "OSS Qm7Hx2Kd9Wv4Rp8N:Npe2HY3gyLgeT1WPBuqckwksMQA=");
    // Dates one second apart must give different headers.
    EXPECT_NE(authorizationHeader("id", "secret", "Sun, 06 Nov 1994 08:49:37 GMT", "photos", "a"),
              authorizationHeader("id", "secret", "Sun, 06 Nov 1994 08:49:38 GMT", "photos", "a"));
}

} // namespace
