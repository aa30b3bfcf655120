/*
 * Checks the log of caught exceptions, the messages for settings that cannot be used, and the
 * running of other programs, whose results arrive on later ticks.
 */
#include "engine/core/ChildProcess.h"
#include "engine/core/Settings.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace testing;

using ServicesTest = EngineTest;

// Kept out of line so that it has a frame of its own for the stack trace to name.
[[gnu::noinline]] void ThrowOurOwn()
{
    throw Error("TestError", "ours");
}

[[gnu::noinline]] void ProvokeTheLibrary()
{
    // The conversion throws before anything is compared, so the exception starts inside the
    // library and the trace has to lead back here.
    EXPECT_EQ(std::stoi("none"), 0);
}

TEST_F(ServicesTest, ALoggedExceptionNamesItsKindAndWhereItCameFrom)
{
    Guarded(ThrowOurOwn);
    Guarded(ProvokeTheLibrary);
    EXPECT_THAT(TakeExceptions(), ElementsAre("TestError: ours", StartsWith("invalid_argument: ")));
    EXPECT_THAT(m_log.at(0).stackTrace, StartsWith("(anonymous namespace)::ThrowOurOwn()"));
    EXPECT_THAT(m_log.at(1).stackTrace, HasSubstr("ProvokeTheLibrary"));
}

TEST_F(ServicesTest, BadSettingsAreRefusedByNameAndLineInPlainWords)
{
    const std::string path = m_folder / "settings.json";
    Files::Write(path, R"({"mirrors": {"cloud": "here", "cdn": 3}})");
    Settings::S().Load(path);
    // A mirror that is not text is passed over by itself; the rest of the file still counts.
    EXPECT_EQ(Settings::S().TextOr("mirrors.cdn", "none"), "none");

    // The player reads plain words and what to do; why the file does not read, in the reader's words, is logged.
    Files::Write(path, "{\n\"a\" 1}");
    EXPECT_THAT([&] { Settings::S().Load(path); },
        ThrowsMessage<Error>(AllOf(
            HasSubstr(path + ", line 2, which is not written as JSON. Mend that line"), Not(HasSubstr("parse")))));
    EXPECT_TRUE(Logged(path + ", line 2: syntax error while parsing"));
    Files::Write(path, "[]");
    EXPECT_THAT([&] { Settings::S().Load(path); },
        ThrowsMessage<Error>(HasSubstr(path + ", which must hold one JSON object, in braces. Mend the file")));
    // Well formed, but larger than any settings, it would take thirty times its size to parse.
    Files::Write(path, R"({"a": ")" + std::string(1 << 20, 'x') + R"("})");
    // The text of 1048576 bytes has 9 more around it: seven before and two after.
    EXPECT_THAT([&] { Settings::S().Load(path); },
        ThrowsMessage<Error>(HasSubstr(path + ": the file is 1048585 bytes, more than")));
    // None of the refused files has replaced the settings of the last good load.
    EXPECT_EQ(Settings::S().TextOr("mirrors.cloud", ""), "here");
}

TEST_F(ServicesTest, AProgramGetsItsArgumentsAsTheyAreAndReportsLater)
{
    // A shell would split this name and run part of it; as a plain argument it names one file.
    const std::string odd = m_folder / "a b; $(c)";
    std::map<std::string, int> statuses;
    const auto run = [&](const std::vector<std::string>& arguments) {
        return RunProgram(arguments, {this, [&, name = arguments[0]](int status) { statuses[name] = status; }});
    };
    EXPECT_TRUE(run({"touch", odd}));
    EXPECT_TRUE(run({"false"}));
    // A program that cannot start is reported twice: at once by the return value, and later as
    // status -1.
    EXPECT_FALSE(run({"no-such-program"}));
    EXPECT_THAT(statuses, IsEmpty());

    ASSERT_TRUE(RunUntil([&] { return statuses.size() == 3; }));
    EXPECT_THAT(statuses, ElementsAre(Pair("false", 1), Pair("no-such-program", -1), Pair("touch", 0)));
    EXPECT_TRUE(Files::Exists(odd));
}

} // namespace
