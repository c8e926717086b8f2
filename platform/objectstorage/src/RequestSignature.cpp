/*
 * Builds the texts that identify and authorise an object request: its path, its date and its
 * signature. The path carries the key percent-encoded, while the signature covers the raw key. The
 * date given to authorizationHeader() is part of the signed text, so the request has to send that
 * same string.
 */
#include "calorix/objectstorage/RequestSignature.h"

#include <Poco/Base64Encoder.h>
#include <Poco/DateTimeFormat.h>
#include <Poco/DateTimeFormatter.h>
#include <Poco/HMACEngine.h>
#include <Poco/SHA1Engine.h>
#include <Poco/Timestamp.h>

#include <sstream>

namespace calorix::objectstorage {

namespace {

bool isUnreserved(unsigned char character)
{
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z') ||
           (character >= '0' && character <= '9') || character == '-' || character == '_' || character == '.' ||
           character == '~';
}

void appendEncodedPart(std::string& target, const std::string& part)
{
    static const char hex[] = "0123456789ABCDEF";
    // Encoded whole, ".." becomes "%2E%2E", so it does not read as a step up the path.
    const bool dotsOnly = part == "." || part == "..";
    for (const char byte : part) {
        // Plain char may be signed; without the conversion a byte such as 0xE6 could give a
        // negative index into hex instead of "%E6".
        const auto character = static_cast<unsigned char>(byte);
        if (isUnreserved(character) && !dotsOnly) {
            target += byte;
        } else {
            target += '%';
            target += hex[character >> 4];
            target += hex[character & 0x0F];
        }
    }
}

} // namespace

std::string objectRequestTarget(const std::string& bucket, const std::string& key)
{
    std::string target = "/";
    appendEncodedPart(target, bucket);
    target += '/';
    size_t position = 0;
    for (;;) {
        // Empty parts are kept: "a//b" stays "a//b", and an empty key leaves "/bucket/".
        const size_t slash = key.find('/', position);
        appendEncodedPart(target,
                          key.substr(position, slash == std::string::npos ? std::string::npos : slash - position));
        if (slash == std::string::npos)
            break;
        target += '/';
        position = slash + 1;
    }
    return target;
}

std::string httpDate(int64_t secondsSinceEpoch)
{
    const Poco::Timestamp timestamp = Poco::Timestamp::fromEpochTime(static_cast<std::time_t>(secondsSinceEpoch));
    return Poco::DateTimeFormatter::format(timestamp, Poco::DateTimeFormat::HTTP_FORMAT);
}

std::string authorizationHeader(const std::string& accessKeyId, const std::string& accessKeySecret,
                                const std::string& date, const std::string& bucket, const std::string& key)
{
    const std::string stringToSign = "GET\n\n\n" + date + "\n/" + bucket + "/" + key;
    Poco::HMACEngine<Poco::SHA1Engine> hmac(accessKeySecret);
    hmac.update(stringToSign);
    const Poco::DigestEngine::Digest& digest = hmac.digest();
    std::ostringstream encoded;
    {
        Poco::Base64Encoder encoder(encoded);
        // Turns off the encoder's line breaks, which a header value must not contain.
        encoder.rdbuf()->setLineLength(0);
        encoder.write(reinterpret_cast<const char*>(digest.data()), static_cast<std::streamsize>(digest.size()));
        // Writes out the last, incomplete group: 20 digest bytes are six groups of three and two
        // left over, giving 28 characters with one "=" at the end.
        encoder.close();
    }
    return "OSS " + accessKeyId + ":" + encoded.str();
}

} // namespace calorix::objectstorage
