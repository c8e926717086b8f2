#include "calorix/testsupport/TreePaths.h"
#include "image_file.pb.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>

namespace {

std::string schemaProbe()
{
    return calorix::testsupport::buildPath("bin/" CALORIX_SCHEMA_PROBE_NAME);
}

// The program links the schema library; a second library linking it too is loaded next to it, as
// the still-image library is in the program. With two copies of the generated code the second
// registration of the schema would abort the process here.
TEST(OrvelSchemaOneCopy, ASecondUserInTheProcessParsesWithTheSameClasses)
{
    OrvelProto::OrvelIrImageData message;
    message.mutable_imagebaseinfo()->set_irwidth(384);
    const std::string bytes = message.SerializeAsString();

    void* probe = dlopen(schemaProbe().c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(probe, nullptr) << dlerror();
    using StoredWidth = int (*)(const char*, int);
    const auto storedWidth = reinterpret_cast<StoredWidth>(dlsym(probe, "SchemaProbeStoredWidth"));
    ASSERT_NE(storedWidth, nullptr);
    EXPECT_EQ(storedWidth(bytes.data(), int(bytes.size())), 384);
    EXPECT_EQ(storedWidth("\xff", 1), -1);

    OrvelProto::OrvelIrImageData parsed;
    ASSERT_TRUE(parsed.ParseFromString(bytes));
    EXPECT_EQ(parsed.imagebaseinfo().irwidth(), 384);
    dlclose(probe);
}

} // namespace
