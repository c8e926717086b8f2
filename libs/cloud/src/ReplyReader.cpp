/*
 * Turns the raw JSON answers of the account service into result codes, tokens and gallery records.
 * A body first has its out-of-range numbers replaced, then it is parsed with a depth limit, and
 * isSuccess decides whether the service agreed. The login and status readers map that to a code,
 * while the gallery readers share readPage, which fills a separate page and appends it only when
 * complete. Parser exceptions are caught here and become failure results.
 */
#include "ReplyReader.h"

#include <Poco/Exception.h>
#include <Poco/JSON/Array.h>
#include <Poco/JSON/Parser.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <exception>
#include <limits>
#include <typeinfo>

namespace orveloss {

namespace {

// The parser stores an integer in different C++ types depending on its size, and Poco::UInt64 is
// not the same type on every platform, so the plain unsigned types are listed too.
bool isUnsigned(const Poco::Dynamic::Var& value)
{
    const std::type_info& type = value.type();
    return type == typeid(Poco::UInt64) || type == typeid(unsigned) || type == typeid(unsigned long);
}

// Also true for unsigned values. Callers test isUnsigned first, because converting a value above
// 2^63 - 1 to Int64 would throw.
bool isInteger(const Poco::Dynamic::Var& value)
{
    const std::type_info& type = value.type();
    return isUnsigned(value) || type == typeid(Poco::Int64) || type == typeid(int) || type == typeid(long);
}

bool isFloating(const Poco::Dynamic::Var& value)
{
    return value.type() == typeid(double) || value.type() == typeid(float);
}

// A member's text when it is a JSON string, else empty.
std::string textOf(const Poco::Dynamic::Var& value)
{
    return value.type() == typeid(std::string) ? value.extract<std::string>() : std::string();
}

// The characters that can stand before a number in JSON. A digit after anything else is copied as
// it stands and left for the parser to judge.
bool isDelimiterBefore(char character)
{
    return character == '[' || character == ',' || character == ':' || character == ' ' || character == '\t' ||
           character == '\n' || character == '\r';
}

// True when an integer literal (digits only, sign apart) lies within [-2^63, 2^64 - 1].
bool isIntegerInRange(const std::string& digits, bool negative)
{
    const std::string limit = negative ? "9223372036854775808" : "18446744073709551615";
    // JSON integers have no leading zeros, so fewer digits means a smaller number, and at equal
    // length text order is numeric order. 18446744073709551616 has 20 digits like the limit but
    // ends in 6 instead of 5, so it is out of range.
    if (digits.size() != limit.size())
        return digits.size() < limit.size();
    return digits <= limit;
}

// The parser gets numbers outside the 64-bit range wrong (2^64 + 1 reads as 1, 1e400 fails the
// whole document), so every such number is replaced by one that reads the same to us: a double
// far outside the range, which is neither 1 nor a time.
std::string withNumbersInRange(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    bool inString = false;
    size_t index = 0;
    while (index < text.size()) {
        const char character = text[index];
        if (inString) {
            result += character;
            // An escaped character is copied together with its backslash, so \" does not end the
            // string. Digits inside strings must stay untouched.
            if (character == '\\' && index + 1 < text.size())
                result += text[++index];
            else if (character == '"')
                inString = false;
            ++index;
            continue;
        }
        const bool startsNumber = (character == '-' || (character >= '0' && character <= '9')) &&
                                  (index == 0 || isDelimiterBefore(text[index - 1]));
        if (!startsNumber) {
            inString = character == '"';
            result += character;
            ++index;
            continue;
        }
        size_t end = index + 1;
        // The scan starts after the first character, so a leading minus does not make the token a
        // non-integer. A point, an exponent or a later sign does.
        bool isInteger = true;
        while (end < text.size() && std::strchr("0123456789+-.eE", text[end]) != nullptr) {
            isInteger = isInteger && text[end] >= '0' && text[end] <= '9';
            ++end;
        }
        const std::string token = text.substr(index, end - index);
        const bool negative = token[0] == '-';
        bool outOfRange = false;
        if (isInteger) {
            const std::string digits = token.substr(negative ? 1 : 0);
            // A lone minus has no digits. It is passed on unchanged for the parser to reject.
            outOfRange = !digits.empty() && !isIntegerInRange(digits, negative);
        } else {
            double value = 0;
            const auto parsed = std::from_chars(token.data(), token.data() + token.size(), value);
            outOfRange = parsed.ec == std::errc::result_out_of_range;
        }
        // For example, "success":18446744073709551617 becomes "success":1e300, which isSuccess
        // refuses, where the parser alone would have read 1.
        result += outOfRange ? (negative ? "-1e300" : "1e300") : token;
        index = end;
    }
    return result;
}

// Null when the body cannot be parsed, success is not 1, or rows is missing, not an array or
// empty. readPage treats all of these as one failure.
Poco::JSON::Array::Ptr successfulRows(const QByteArray& body)
{
    Poco::JSON::Object::Ptr reply;
    if (!parseReplyObject(body, reply) || !isSuccess(reply))
        return nullptr;
    const Poco::JSON::Array::Ptr rows = reply->getArray("rows");
    return rows && rows->size() > 0 ? rows : nullptr;
}

template <typename Record, typename Fill> int readPage(const QByteArray& body, QVector<Record>& records, Fill fill)
{
    try {
        const Poco::JSON::Array::Ptr rows = successfulRows(body);
        if (!rows)
            return -1;
        // Rows are collected apart from the caller's list, so an exception halfway leaves that
        // list as it was.
        QVector<Record> page;
        page.reserve(static_cast<int>(rows->size()));
        for (size_t index = 0; index < rows->size(); ++index) {
            Record record;
            const Poco::JSON::Object::Ptr row = rows->getObject(static_cast<unsigned>(index));
            // A row that is not an object still takes up a record. The page size must equal the
            // number of rows, since collectPages asks for another page only after exactly 100.
            if (row)
                fill(*row, record);
            page.append(record);
        }
        records += page;
        return 0;
    } catch (const Poco::Exception&) {
        return -1;
    } catch (const std::exception&) {
        return -1;
    }
}

} // namespace

bool parseReplyObject(const QByteArray& body, Poco::JSON::Object::Ptr& object)
{
    try {
        Poco::JSON::Parser parser;
        // Deeper nesting makes the parser throw, which ends below as false.
        parser.setDepth(kMaxReplyDepth);
        const Poco::Dynamic::Var document =
            parser.parse(withNumbersInRange(std::string(body.constData(), size_t(body.size()))));
        // The type is checked before extract, which throws on a mismatch.
        if (document.type() == typeid(Poco::JSON::Object::Ptr)) {
            object = document.extract<Poco::JSON::Object::Ptr>();
            return !object.isNull();
        }
        if (document.type() == typeid(Poco::JSON::Array::Ptr)) {
            // An empty object has no "success", so a login answered with an array ends as -2,
            // while the other calls return -1.
            object = new Poco::JSON::Object;
            return true;
        }
        return false;
    } catch (const Poco::Exception&) {
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

bool isSuccess(const Poco::JSON::Object::Ptr& object)
{
    if (!object || !object->has("success"))
        return false;
    const Poco::Dynamic::Var value = object->get("success");
    try {
        // Each numeric type is compared in its own range. Booleans and strings match none of the
        // branches and fall through to false.
        if (isUnsigned(value))
            return value.convert<Poco::UInt64>() == 1;
        if (isInteger(value))
            return value.convert<Poco::Int64>() == 1;
        if (isFloating(value))
            return value.convert<double>() == 1.0;
    } catch (const Poco::Exception&) {
    }
    return false;
}

int readLoginReply(const QByteArray& body, std::string& token)
{
    Poco::JSON::Object::Ptr reply;
    if (!parseReplyObject(body, reply))
        return -1;
    // The token is stored before success is judged, so a refusal with a token still overwrites the
    // caller's value.
    if (reply->has("token"))
        token = textOf(reply->get("token"));
    return isSuccess(reply) ? 0 : -2;
}

int readStatusReply(const QByteArray& body)
{
    Poco::JSON::Object::Ptr reply;
    return parseReplyObject(body, reply) && isSuccess(reply) ? 0 : -1;
}

int64_t readTime(const Poco::Dynamic::Var& value)
{
    try {
        if (isUnsigned(value)) {
            // The upper half of the unsigned range has no signed counterpart, so 2^63 and above
            // give 0 instead of wrapping to a negative time.
            const Poco::UInt64 number = value.convert<Poco::UInt64>();
            return number <= static_cast<Poco::UInt64>(std::numeric_limits<int64_t>::max())
                       ? static_cast<int64_t>(number)
                       : 0;
        }
        if (isInteger(value))
            return value.convert<Poco::Int64>();
        if (isFloating(value)) {
            const double number = value.convert<double>();
            // Converting a double outside the range (or NaN) would be undefined.
            if (!(number >= -9223372036854775808.0 && number < 9223372036854775808.0))
                return 0;
            // 1.9 becomes 1 and -1.9 becomes -1. The check above excludes 2^63 itself, because the
            // largest int64_t is one less.
            return static_cast<int64_t>(std::trunc(number));
        }
    } catch (const Poco::Exception&) {
    }
    return 0;
}

int readDevicePage(const QByteArray& body, QVector<DEVICE_INFO>& devices)
{
    // A missing key yields an empty value, which textOf turns into an empty text and readTime into
    // 0, so no separate check is needed.
    return readPage(body, devices, [](const Poco::JSON::Object& row, DEVICE_INFO& device) {
        device.mac_address = textOf(row.get("mac_address"));
        device.bucket_name = textOf(row.get("bucket_name"));
        device.last_operate_time = readTime(row.get("last_operate_time"));
        device.last_login_time = readTime(row.get("last_login_time"));
    });
}

int readAnalysePage(const QByteArray& body, QVector<ANALYSE_INFO>& files)
{
    return readPage(body, files, [](const Poco::JSON::Object& row, ANALYSE_INFO& file) {
        file.file_name = textOf(row.get("file_name"));
        file.storage_type = textOf(row.get("storage_type"));
        file.mark = textOf(row.get("mark"));
    });
}

} // namespace orveloss
