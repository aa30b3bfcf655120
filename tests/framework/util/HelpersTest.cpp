/*
 * Pins down how the shared helpers treat awkward input: malformed versions, weights of zero,
 * copies that do not fit, broken JSON and flat triangles. The cases that set the clock, the
 * device's memory or a preference, or that build nodes, run on the `PluginTest` fixture, under the
 * alias `UtilsTest`. Those for JSON, compression, geometry and the message queue are plain
 * `TEST`s. Within a case, later expectations often rest on what earlier lines set up, so the order
 * of the lines matters.
 */
#include "engine/core/Device.h"
#include "engine/core/Error.h"
#include "engine/render/Camera.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Views.h"
#include "framework/util/GZipUtil.h"
#include "framework/util/JsonHelper.h"
#include "framework/util/Math.h"
#include "framework/util/PQueue.h"
#include "framework/util/UtilExtensions.h"
#include "framework/util/Utilities.h"
#include "framework/util/Utils.h"
#include "support/PluginTest.h"

namespace Palwick {
namespace {

using UtilsTest = Testing::PluginTest;

TEST_F(UtilsTest, VersionNumbers)
{
    // The three parts weigh 10000, 100 and 1, so 2.10.0 gives 20000 + 1000 + 0 = 21000. Two parts,
    // four parts or a part that is no number give 0, and a result too large for an int stops at
    // `INT_MAX`.
    for (const auto& [text, number] : {std::pair{"1.2.3", 10203}, {"2.10.0", 21000}, {"1.2", 0}, {"1.2.3.4", 0},
             {"1.x.3", 0}, {"..", 0}, {"2000000000.0.0", INT_MAX}})
        EXPECT_EQ(Utils::ConvertVersionStringToNumber(text), number) << text;
}

TEST_F(UtilsTest, Days)
{
    const DateTime evening{{2026, 4, 5}, 23};
    // Full spans of 24 hours count, not dates: 23 hours later is already 6 April, yet the
    // difference is 0. Going back 25 hours gives -1, as the fraction is cut toward zero; rounding
    // down would give -2.
    EXPECT_EQ(Utils::DayDiff(evening, evening.AddSeconds(23 * 3600)), 0);
    EXPECT_EQ(Utils::DayDiff(evening, evening.AddSeconds(-25 * 3600)), -1);

    Calendar::S().Set(evening);
    const auto isPast = [](Date date) {
        return Utils::IsPastDays(static_cast<double>(DateTime{date} - DateTime{{1970}}));
    };
    EXPECT_FALSE(isPast({2026, 4, 5}));
    EXPECT_TRUE(isPast({2026, 4, 4}));
    // Day 10 is above day 5, and in the next line month 12 is above month 4, so comparing days or
    // months without the year would fail here.
    EXPECT_TRUE(isPast({2026, 3, 10}));
    EXPECT_TRUE(isPast({2025, 12, 31}));
    EXPECT_EQ(Utils::ConvertToUnixTimestamp(evening), std::floor(Calendar::UnixNow()));
}

TEST_F(UtilsTest, RandomPicks)
{
    std::array<int, 3> picks{};
    for (int i = 0; i < 400; ++i)
        ++picks.at(Utils::RandomWeightIndex({1, 0, 3}));
    // Weights 1, 0 and 3 share 400 draws as about 100, 0 and 300. The margin of 30 is over three
    // standard deviations, about 8.7 each.
    EXPECT_NEAR(picks[0], 100, 30);
    EXPECT_EQ(picks[1], 0);
    // With no weight at all the answer is still a valid index, 0.
    EXPECT_EQ(Utils::RandomWeightIndex({0, 0}), 0);

    EXPECT_THAT(Utils::GetRandom(1, true, 3, true, 3, Random::S(), false), testing::UnorderedElementsAre(1, 2, 3));
    // Four different numbers cannot come from 1 to 3, so the result is empty, not shortened. In
    // the next line both ends are excluded, which leaves only 2, and repeats are allowed.
    EXPECT_THAT(Utils::GetRandom(1, true, 3, true, 4, Random::S(), false), testing::IsEmpty());
    EXPECT_THAT(Utils::GetRandom(1, false, 3, false, 2, Random::S(), true), testing::ElementsAre(2, 2));

    EXPECT_THAT(Utils::GetRandomElement(std::vector{4, 5}), testing::AnyOf(4, 5));
    EXPECT_THROW(Utils::GetRandomElement(std::vector<int>()), std::out_of_range);
}

TEST_F(UtilsTest, ACopyIsMadeWholeOrNotAtAll)
{
    std::vector target{0, 0, 0};
    // Two elements do not fit into three places from -1 or from 2, so those calls change nothing.
    // From 1 the target becomes {0, 7, 8}, and the swap makes it {8, 7, 0}.
    for (const int start : {-1, 2, 1})
        Utils::CopyArray({7, 8}, target, start);
    Utilities::SwapValue(target.front(), target.back());
    EXPECT_THAT(target, testing::ElementsAre(8, 7, 0));
}

TEST_F(UtilsTest, TheCanvasIsTheGamesOrElseTheOverlays)
{
    const float screenHeight = Device::S().ScreenSize().AsVec2().y;
    // The scale is the screen's height over the canvas's, or 1 while there is no canvas. Once a
    // root named `Canvas` exists it wins over `LoadingTransition`, so 2 turns into 4.
    EXPECT_EQ(Utils::GetCanvasScaleY(), 1);
    Box().Named("LoadingTransition").Size(100, screenHeight / 2).BuildRoot();
    EXPECT_FLOAT_EQ(Utils::GetCanvasScaleY(), 2);
    Box().Named("Canvas").Size(100, screenHeight / 4).BuildRoot();
    EXPECT_FLOAT_EQ(Utils::GetCanvasScaleY(), 4);
}

TEST_F(UtilsTest, OnlyANodeUnderACameraHasOne)
{
    Node& root = Make<Canvas>().BuildRoot();
    Node& child = root.AddChild("Child");
    EXPECT_EQ(Utilities::GetCanvasCamera(child), nullptr);
    // The camera goes on the parent, so the lookup from the child has to climb to find it.
    const Camera& camera = root.Add<Camera>();
    EXPECT_EQ(Utilities::GetCanvasCamera(child), &camera);
}

TEST_F(UtilsTest, ExtensionsChangeOnePartOfAProperty)
{
    Text& text = Make<Text>().At(Anchor::Center, {1, 2}).BuildRoot().Get<Text>();
    text.SetColor(Color::Hex(0xff0000));
    // `EaseOut(0.5f)` is 1 - 0.5³ = 0.875, the alpha expected below. Red and the y of 2 must
    // survive the two changes.
    UtilExtensions::ChangeAlpha(text, Utilities::EaseOut(0.5f));
    UtilExtensions::SetAnchoredPositionX(text, 9);
    EXPECT_EQ(text.GetColor(), Color::Hex(0xff0000).WithAlpha(0.875f));
    EXPECT_EQ(text.GetNode().AnchoredPosition(), Vec2(9, 2));
}

TEST_F(UtilsTest, LowMemoryIsRealOrInATestBuildPretended)
{
    Device::S().memoryMegabytes = 2048;
    EXPECT_FALSE(Utils::IsVideoRecordingSupported());
    Device::S().memoryMegabytes = 4096;
    // The preference alone changes nothing: recording stays supported until the `test` switch is
    // on as well.
    Preferences::SetInt("TestLowDevices", 1);
    EXPECT_TRUE(Utils::IsVideoRecordingSupported());
    SwitchOn("test");
    EXPECT_FALSE(Utils::IsVideoRecordingSupported());
}

TEST(JsonHelperTest, NumbersConvertAndOtherKindsFallBack)
{
    const Json json = JsonHelper::ToObject(R"( {"neg":-3.9,"wide":4294967298,"huge":1e300,"zero":0.0,"text":"true"} )");
    EXPECT_EQ(JsonHelper::GetInt(json, "neg"), -3);
    // 4294967298 is 2³² + 2, and only the low 32 bits are kept. `GetLong` instead stops at the
    // largest value for 1e300, and `GetFloat` stays finite.
    EXPECT_EQ(JsonHelper::GetInt(json, "wide"), 2);
    EXPECT_EQ(JsonHelper::GetInt(json, "text", 7), 7);
    EXPECT_EQ(JsonHelper::GetLong(json, "huge"), INT64_MAX);
    EXPECT_TRUE(std::isfinite(JsonHelper::GetFloat(json, "huge")));
    EXPECT_TRUE(JsonHelper::GetBool(json, "neg"));
    // A number that is present beats the fallback, even when it is zero. The string "true" is not
    // converted, so the next line gets the default.
    EXPECT_FALSE(JsonHelper::GetBool(json, "zero", true));
    EXPECT_FALSE(JsonHelper::GetBool(json, "text"));
    EXPECT_TRUE(JsonHelper::GetJsonData(JsonHelper::GetJsonData(json, "text"), "member").IsNull());
    EXPECT_EQ(JsonHelper::GetString(json, "neg", "none"), "none");

    // 12 is valid JSON, but neither an object nor an array, so it is null like the malformed
    // texts.
    for (const char* text : {"", "{", "  ", "{]", "12", "{broken}"})
        EXPECT_TRUE(JsonHelper::ToObject(text).IsNull()) << text;
}

TEST(UtilitiesTest, EscapedJsonCanStandInsideAString)
{
    const Json value = Json::MakeObject({{"k\"ey", "back\\slash"}, {"a", Json::MakeArray({1, true})}});
    EXPECT_EQ(Utilities::ConvertToJsonString(value), R"({"k\"ey":"back\\slash","a":[1,true]})");
    // The second argument escapes the text once more, so that it fits between the quotes. Parsing
    // the outer array removes that layer, and parsing its string gives back the value.
    const Json outer = JsonHelper::ToObject("[\"" + Utilities::ConvertToJsonString(value, true) + "\"]");
    EXPECT_EQ(JsonHelper::ToObject(*outer.Items().at(0).AsString()), value);
}

TEST(GZipUtilTest, TextComesBackAndDamageThrows)
{
    EXPECT_EQ(GZipUtil::DecompressString(GZipUtil::CompressString("Blume 花")), "Blume 花");
    EXPECT_THROW(GZipUtil::DecompressString("not Base64!"), Error);
    // This is valid Base64, but its three bytes are too few for a gzip header, so the failure
    // comes after the first decoding.
    EXPECT_THROW(GZipUtil::DecompressString("AAAA"), Error);
}

TEST(MathTest, ATriangleHoldsItsEdgesWhicheverWayItWinds)
{
    // (2, 2) lies on the slanted edge, where x + y = 4, and counts as inside. (5, 0) is on the
    // bottom edge's line but past its end.
    for (const auto& [point, isInside] :
        {std::pair{Vec2(1, 1), true}, {{0, 0}, true}, {{2, 2}, true}, {{3, 3}, false}, {{5, 0}, false}}) {
        EXPECT_EQ(Math::TriangleContainsPoint(point, {0, 0}, {4, 0}, {0, 4}), isInside);
        EXPECT_EQ(Math::TriangleContainsPoint(point, {0, 0}, {0, 4}, {4, 0}), isInside);
    }
    // All four points lie on one line, so every cross product is zero, and a test of signs alone
    // would accept the point.
    EXPECT_FALSE(Math::TriangleContainsPoint({9, 0}, {0, 0}, {1, 0}, {2, 0}));
}

TEST(PQueueTest, ServesByPriorityThenByArrival)
{
    Object owner;
    Kel::PQueue queue;
    std::vector<int> served;
    queue.eventMessage.Add(&owner, [&](Kel::PQueue&, Kel::PQMessage& message) {
        served.push_back(message.id);
        // The handler answers through the message itself, and `DeQueue` returns that flag.
        message.handled = message.id != 2;
    });
    queue.EnQueue({1, 999});
    queue.EnQueue({2, 101});
    queue.EnQueue({3, 999});

    // The two messages of 999 go first, in order of arrival, then the one of 101, which is left
    // unhandled. The fourth call finds the queue empty and returns false without calling the
    // handler.
    for (const bool isHandled : {true, true, false, false})
        EXPECT_EQ(queue.DeQueue(), isHandled);
    EXPECT_THAT(served, testing::ElementsAre(1, 3, 2));
}

} // namespace
} // namespace Palwick
