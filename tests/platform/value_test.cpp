#include "platform/value.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform_test_support.h"

namespace platform {
namespace {

TEST(ValueTest, ParseKeepsTypesAndTextOrderAndSerializesBack) {
    const std::string text =
        R"({"result":{"interstitial_timer":"45","more_games":{"two":{"campaign":"b"},"one":{"campaign":"a"}},)"
        R"("n":-3.25,"big":12345678901,"ok":true,"none":null,"list":[1,"x",[]]}})";
    auto v = Value::parse(text);
    ASSERT_TRUE(v);
    const Value& r = (*v)["result"];
    EXPECT_EQ(r["interstitial_timer"].asString(), "45");
    EXPECT_EQ(r["interstitial_timer"].asNumber(-1), -1);  // text is not read as a number
    EXPECT_EQ(r["more_games"].asObject()[0].first, "two");
    EXPECT_EQ(r["n"].asNumber(), -3.25);
    EXPECT_EQ(r["big"].asNumber(), 12345678901.0);
    EXPECT_TRUE(r["none"].isNull() && r.has("none"));
    EXPECT_EQ(r["list"][1].asString(), "x");
    EXPECT_TRUE(r["missing"]["deeper"][7].isNull());
    EXPECT_EQ(v->serialize(), text);
}

TEST(ValueTest, BadTextFailsWithTheByteWhereItStopped) {
    const struct {
        const char* name;
        std::string text;
        std::size_t byte;
    } cases[] = {{"cut", R"({"a": [1, 2)", 11},
                 {"junk after", R"({"a": 1} x)", 9},
                 {"bare word", "abc", 0},
                 {"empty", "", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Value::ParseError error;
        EXPECT_FALSE(Value::parse(c.text, &error));
        EXPECT_EQ(error.byte, c.byte) << error.what;
    }
    Value::ParseError deep;
    EXPECT_FALSE(
        Value::parse(std::string(Value::MAX_DEPTH + 1, '[') + std::string(Value::MAX_DEPTH + 1, ']'), &deep));
    EXPECT_TRUE(deep.nestedTooDeep);
    EXPECT_TRUE(Value::parse(std::string(Value::MAX_DEPTH, '[') + std::string(Value::MAX_DEPTH, ']')));
}

TEST(ValueTest, SerializeNeverFailsOnValuesJsonCannotHold) {
    Value v = Value::object();
    v["inf"] = std::numeric_limits<double>::infinity();
    v["nan"] = std::numeric_limits<double>::quiet_NaN();
    v["bytes"] = std::string(
        "a\xff"
        "b");
    EXPECT_EQ(v.serialize(),
              "{\"inf\":null,\"nan\":null,\"bytes\":\"a\xef\xbf\xbd"
              "b\"}");
}

TEST(ValueTest, WritesThroughTheWrongTypeLeaveTheValueAlone) {
    platform_test::LogCapture log;
    Value n = 5;
    n["key"] = 1;
    n.at(2) = 1;
    n.push(1);
    EXPECT_EQ(n, Value(5));
    EXPECT_EQ(log.lines().size(), 3u);

    Value grown;
    grown.at(2) = true;  // null becomes an array, padded with nulls
    EXPECT_EQ(grown, Value(Value::Array{nullptr, nullptr, true}));
    Value obj = Value::object({{"a", 1}, {"b", 2}, {"a", 3}});
    EXPECT_EQ(obj.size(), 2u);
    EXPECT_EQ(obj["a"].asNumber(), 3);
    EXPECT_TRUE(obj.erase("a"));
    EXPECT_EQ(obj.serialize(), R"({"b":2})");
}

}  // namespace
}  // namespace platform
