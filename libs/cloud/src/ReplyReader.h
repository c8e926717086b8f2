#pragma once

#include "OrvelOssRecords.h"

#include <QByteArray>
#include <QVector>

#include <Poco/Dynamic/Var.h>
#include <Poco/JSON/Object.h>

#include <cstdint>
#include <string>

// Reading the account service's JSON answers. Every function takes the reply body as it came; none
// throws.
namespace orveloss {

// Nesting deeper than this is not an answer of the service.
constexpr int kMaxReplyDepth = 64;

// The body's top-level object: false when the body is not JSON or its top level is neither an
// object nor an array; an array gives an empty object.
bool parseReplyObject(const QByteArray& body, Poco::JSON::Object::Ptr& object);

// True only when "success" is the number 1 (1.0 too); true, "1", 2 or a missing key are not.
bool isSuccess(const Poco::JSON::Object::Ptr& object);

// UserLogin's reading: 0 success, -2 JSON without success, -1 not JSON. Writes token when the
// answer holds "token" (empty when it is not a text), whatever the result.
int readLoginReply(const QByteArray& body, std::string& token);
// The other account calls: 0 success, otherwise -1.
int readStatusReply(const QByteArray& body);

// A gallery page: 0 with its rows appended (a row that is not an object gives an empty record)
// when "success" is 1 and "rows" is a non-empty array; otherwise -1 with nothing appended.
int readDevicePage(const QByteArray& body, QVector<DEVICE_INFO>& devices);
int readAnalysePage(const QByteArray& body, QVector<ANALYSE_INFO>& files);

// A time field: a number truncated toward zero; 0 for anything else and for numbers outside the
// signed 64-bit range.
int64_t readTime(const Poco::Dynamic::Var& value);

} // namespace orveloss
