#pragma once

#include <QByteArray>

#include <string>
#include <vector>

class QObject;

namespace orveloss {

constexpr int kAccountWaitMs = 3000;

struct FormField {
    const char* name;
    std::string value;
};

// name=value pairs joined by "&", in the given order; every byte of a value outside letters,
// digits and "-._~" percent-encoded (a "+" too, which a form reader would take for a blank).
QByteArray formBody(const std::vector<FormField>& fields);

// The MD5 digest of the text's bytes as 32 lower-case hexadecimal digits.
std::string md5Hex(const std::string& text);

// Posts the form body to path on the account server (the text SetServer takes) and waits for the
// answer in a nested event loop on the calling thread, at most the account wait from the moment
// it is sent. True with the body when a 2xx answer arrived in time; false on an invalid server
// (nothing sent), a time-out (the request is cancelled and its late data never read), a network,
// TLS or HTTP error, any other status, or when `caller` was destroyed meanwhile. Manager, reply,
// timer and loop belong to the call.
bool postForm(const std::string& server, const char* path, const QByteArray& body, QObject* caller,
              QByteArray& replyBody);

} // namespace orveloss
