/*
 * Checks the small conversions that other code builds on: numbers, text, JSON, random ranges, gzip
 * and Base64. Most cases sit at an edge, where a looser reading would let bad input through or
 * change a value.
 */
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/storage/Compression.h"
#include "support/EngineTest.h"

#include <climits>

namespace {

using namespace Engine;
using namespace Testing;
using namespace testing;

TEST(Strings, NumbersAreReadFromTheWholeText)
{
    EXPECT_EQ(ParseInt(" +42\r\n"), 42);
    EXPECT_EQ(ParseDouble("-1.5e2"), -150);
    // The last of these is one more than the largest int.
    for (const char* text : {"", " ", "+", "+-1", "1x", "1.0", "1 2", "2147483648"})
        EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"nan", "inf", "1e999", "1,5"})
        EXPECT_FALSE(ParseDouble(text)) << text;
    EXPECT_THAT(
        (std::array{TruncateToInt(-1.9), TruncateToInt(NAN), TruncateToInt(1e30)}), ElementsAre(-1, 0, INT_MAX));
}

TEST(Strings, AreCutAndRewrittenByBytesAndCharacters)
{
    EXPECT_THAT(Split(",a,", ','), ElementsAre("", "a", ""));
    EXPECT_THAT(Characters("aé한"), ElementsAre("a", "é", "한"));
    // Text that was put in is not searched again, or this would never end.
    EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(ToUpper("az{é"), "AZ{é");
    EXPECT_EQ(PercentEncode("a~/ é"), "a~%2F%20%C3%A9");
}

TEST(Json, KeepsOrderAndTheKindsOfNumbers)
{
    // The text must come back unchanged: 1.0 keeps its point, and the large number is 2^53 + 1,
    // which a double would round.
    const std::string text = R"({"z":1,"a":[1.0,-0.25,true,null,"é\n\""],"big":9007199254740993,"none":{}})";
    EXPECT_EQ(Json::Parse(text).value().Text(), text);
    // A repeated key keeps its first place and takes its last value.
    EXPECT_EQ(Json::Parse(R"({"a":1,"b":2,"a":3})").value().Text(), R"({"a":3,"b":2})");
    EXPECT_EQ(Json::MakeArray({0.1f, NAN, "\xff"}).Text(), "[0.1,null,\"\uFFFD\"]");
}

TEST(Json, DamageIsRefusedWithItsLine)
{
    // The line is where reading failed, so a comma left before a brace counts on the brace's line.
    // The million open brackets must be refused without using up the stack.
    const std::pair<std::string, int> cases[] = {{"", 1}, {"{\n\"a\": 1,\n}", 3}, {"[1,\n2", 2}, {"{} x", 1},
        {"[1e999]", 1}, {"\"\xff\"", 1}, {std::string("{}\n\0x", 5), 2}, {std::string(1'000'000, '['), 1}};
    for (const auto& [text, line] : cases) {
        Json::ParseError error;
        EXPECT_FALSE(Json::Parse(text, &error)) << text.substr(0, 20);
        EXPECT_EQ(error.line, line) << text.substr(0, 20);
        EXPECT_NE(error.reason, "");
    }
}

TEST(Random, RepeatsForASeedAndKeepsToItsRange)
{
    Random random(7);
    Random twin(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        // Between these comparisons one generator draws an int and the other a float, so both
        // kinds of draw must use up the same amount of the sequence.
        ASSERT_EQ(random.Range(INT_MIN, INT_MAX), twin.Range(INT_MIN, INT_MAX));
        seen.insert(random.Range(-2, 2));
        EXPECT_THAT(twin.Range(1.0f, 2.0f), AllOf(Ge(1), Le(2)));
    }
    // For whole numbers the upper end is left out, so 2 never comes.
    EXPECT_THAT(seen, ElementsAre(-2, -1, 0, 1));
    EXPECT_EQ(random.Range(5, 5), 5);
}

TEST(Compression, GzipRefusesDamageAndBombs)
{
    const std::string text(100'000, 'x');
    const std::string packed = Gzip(text);
    EXPECT_EQ(Gunzip(packed), text);
    EXPECT_EQ(Gunzip(Gzip("")), "");
    EXPECT_FALSE(Gunzip(packed.substr(0, packed.size() - 1)));
    EXPECT_FALSE(Gunzip(text));
    // One byte more than 64 MB, though it packs to very little: what counts is the size unpacked.
    EXPECT_FALSE(Gunzip(Gzip(std::string((64 << 20) + 1, 'x'))).has_value());
}

TEST(Compression, Base64IsTheStandardOne)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff", "+/8="}};
    // The cases cover two, one and no padding signs, and the + and / in which the standard
    // alphabet differs from the one for URLs.
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64Encode(bytes), text);
        EXPECT_EQ(Base64Decode(text), bytes);
    }
    for (const char* text : {"Zg=", "Z===", "Z=g=", "Zm9*"})
        EXPECT_FALSE(Base64Decode(text)) << text;
}

} // namespace
