#pragma once

#include <cstdint>
#include <string>

namespace calorix::objectstorage {

// The request line target of an object: "/" bucket "/" key, every "/"-separated part of the key
// percent-encoded on its own (letters, digits and "-_.~" stay; "." and ".." parts are encoded
// whole), so the path is sent exactly as the key is, never shortened or merged. The bucket is one
// part.
std::string objectRequestTarget(const std::string& bucket, const std::string& key);

// An HTTP date ("Sun, 06 Nov 1994 08:49:37 GMT") of seconds since 1970-01-01 00:00 UTC.
std::string httpDate(int64_t secondsSinceEpoch);

// The Authorization header's value of a GET: "OSS " key id ":" base64 of the HMAC-SHA1, keyed with
// the secret, over "GET\n\n\n" date "\n/" bucket "/" key (no content digest, no content type, the
// key as it is). The one place the signature is made.
std::string authorizationHeader(const std::string& accessKeyId, const std::string& accessKeySecret,
                                const std::string& date, const std::string& bucket, const std::string& key);

} // namespace calorix::objectstorage
