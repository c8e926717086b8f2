/*
 * Pins the exact bytes of encoded form bodies and MD5 digests, and the file name taken from a
 * slash-separated key. In the last test fileNameOfKey cuts out the name and isAcceptableFileName
 * judges that result, not the key.
 */
#include "AccountFrame.h"
#include "StorageDownload.h"

#include <gtest/gtest.h>

namespace {

using namespace orveloss;

TEST(FormBodyTest, ValuesArePercentEncodedByteByByteInFieldOrder)
{
    // A space becomes %20 and a literal plus %2B, so the two stay distinct; the accented letter is
    // two UTF-8 bytes and gives two escapes.
    EXPECT_EQ(formBody({{"username", "a&b=c+d \xc3\xa9"}, {"password", "x"}, {"type", "1"}}),
              QByteArray("username=a%26b%3Dc%2Bd%20%C3%A9&password=x&type=1"));
    EXPECT_EQ(formBody({{"start", std::to_string(200)}, {"empty", ""}, {"safe", "A-z_0.9~"}}),
              QByteArray("start=200&empty=&safe=A-z_0.9~"));
}

TEST(FormBodyTest, PasswordsBecome32LowerCaseHexDigits)
{
    // Worked out apart (Python's hashlib).
    EXPECT_EQ(md5Hex("p\xc3\xa4ssw\xc3\xb6rd-7"), "820e36a4dcf4baf345d1ea01fb334949");
    EXPECT_EQ(md5Hex(std::string(300, 'x')), "8a4876ea55d998a5d91ed59db796af28");
    EXPECT_EQ(md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(FileNameRuleTest, TheLastPartOfTheKeyNamesTheFileUnlessItCouldEscapeTheFolder)
{
    // A refused name is still returned as cut: "a/." yields ".", which is then rejected. C2 85 is
    // a control character but C2 A0 is not, so the byte C2 alone decides nothing.
    const struct {
        std::string key;
        const char* name;
        bool acceptable;
    } cases[] = {
        {"a/b/c.jpg", "c.jpg", true},
        {"c.jpg", "c.jpg", true},
        {"IRI_\xe5\x9b\xbe.jpg", "IRI_\xe5\x9b\xbe.jpg", true},
        {"a/b/", "", false},
        {"", "", false},
        {"/", "", false},
        {"..", "..", false},
        {"a/.", ".", false},
        {"...", "...", true},
        {"x\\y", "x\\y", false},
        {"C:x", "C:x", false},
        {std::string("a\0b", 3), std::string("a\0b", 3).c_str(), false},
        {"tab\tname", "tab\tname", false},
        {"del\x7f", "del\x7f", false},
        {"c1\xc2\x85", "c1\xc2\x85", false},
        {"latin\xc2\xa0space", "latin\xc2\xa0space", true},
    };
    for (const auto& c : cases) {
        const std::string name = fileNameOfKey(c.key);
        if (c.key.find('\0') == std::string::npos) {
            EXPECT_EQ(name, c.name) << c.key;
        }
        EXPECT_EQ(isAcceptableFileName(name), c.acceptable) << c.key;
    }
}

} // namespace
