#include "platform/url_encode.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

TEST(UrlEncodeTest, OnlyUnreservedCharactersPassPlain) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"a+b&c=d?e#f/g%h", "a%2Bb%26c%3Dd%3Fe%23f%2Fg%25h"},
        {"caf\xc3\xa9", "caf%C3%A9"},
        {std::string("nul\0x", 5), "nul%00x"},
        {"\r\n\xff", "%0D%0A%FF"},
    };
    for (const auto& c : cases) EXPECT_EQ(urlEncode(c.in), c.out) << c.in;
}

TEST(UrlEncodeTest, FormFieldsKeepTheirOrderAndCannotInjectFields) {
    const std::vector<FormField> fields = {
        {"feedback", "Great game & more=fun\nreally"}, {"game_id", "rumbleton_android"}, {"email_id", "-"}};
    EXPECT_EQ(formEncode(fields),
              "feedback=Great%20game%20%26%20more%3Dfun%0Areally&game_id=rumbleton_android&email_id=-");
    EXPECT_EQ(formEncode({}), "");
}

}  // namespace
}  // namespace platform
