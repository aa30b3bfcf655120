/*
 * Runs one line of text as a command. The first word is looked up in a table, where the number of
 * words left over picks among the forms of that name, and the chosen handler then reads those
 * words from the same Arguments object. Most handlers only convert their words and pass them on to
 * the driver or to a helper. The table also supplies the help text and the message for a wrong
 * number of words, so a new command needs just a handler and a row.
 */
#include "drive/Commands.h"

#include "drive/Arguments.h"
#include "drive/Driver.h"
#include "drive/FailingCalls.h"
#include "drive/GameCommands.h"
#include "drive/Monkey.h"
#include "drive/OpenPicture.h"
#include "drive/Paint.h"
#include "drive/Sight.h"
#include "engine/core/Calendar.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>

#include <filesystem>
#include <ostream>

using namespace Engine;

namespace Drive {

namespace {

void Home(Driver& driver, Arguments&)
{
    WaitForHome(driver);
    if (const std::string over = PopupsOverHome(); !over.empty())
        driver.Output() << "home: the library is under " << over << std::endl;
}

void Popup(Driver& driver, Arguments& arguments)
{
    OpenPopup(driver, arguments.Count());
}

void Wait(Driver& driver, Arguments& arguments)
{
    driver.Wait(arguments.Amount());
}

void Until(Driver& driver, Arguments& arguments)
{
    const std::string path = arguments.Word();
    // The count was checked before the call, so a word left here can only be the optional limit of
    // the longer form.
    const float seconds = arguments.CountLeft() > 0 ? arguments.Amount() : kPatience;
    driver.WaitUntil([&] { return FindVisible(path).has_value(); }, path, seconds);
}

void TapNode(Driver& driver, Arguments& arguments)
{
    driver.Tap(arguments.Word());
}

void TapPosition(Driver& driver, Arguments& arguments)
{
    driver.Tap(arguments.Position());
}

void Hold(Driver& driver, Arguments& arguments)
{
    const Vec2 position = arguments.Position();
    // A hold is a drag that ends where it began.
    driver.Drag(position, position, arguments.Amount());
}

void Drag(Driver& driver, Arguments& arguments)
{
    // Both positions are read in statements of their own, because C++ does not fix the order in
    // which the arguments of a call are evaluated, and the two could change places.
    const Vec2 from = arguments.Position();
    const Vec2 to = arguments.Position();
    driver.Drag(from, to, arguments.Amount());
}

void Pinch(Driver& driver, Arguments& arguments)
{
    const Vec2 middle = arguments.Position();
    const float factor = arguments.Amount();
    // Amount has already refused negative numbers; this also refuses zero, and values too small
    // for a normal float.
    if (!std::isnormal(factor)) Fail("the factor must be above 0");
    driver.Pinch(middle, factor);
}

void Back(Driver& driver, Arguments& /*arguments*/)
{
    driver.Back();
}

void Background(Driver& driver, Arguments& arguments)
{
    driver.Background(arguments.Amount());
}

void Clock(Driver& /*driver*/, Arguments& arguments)
{
    // The date and the time are two words with a blank between them, so both are taken at once.
    const std::optional<DateTime> time = DateTime::Parse(arguments.Rest());
    if (!time) Fail("there is no such date and time");
    Calendar::S().Set(*time);
}

void Open(Driver& driver, Arguments& arguments)
{
    OpenPicture(driver, arguments.Word());
}

void Paint(Driver& driver, Arguments& arguments)
{
    // Peeks through a copy, so that the word is still there for Count to read when it is a number.
    const bool isAll = Arguments(arguments).Word() == "all";
    PaintRegions(driver, isAll ? std::nullopt : std::optional(arguments.Count()));
}

void Monkey(Driver& driver, Arguments& arguments)
{
    driver.Output() << PlayAtRandom(driver, arguments.Count()).Summary() << std::endl;
}

void Tree(Driver& driver, Arguments& /*arguments*/)
{
    driver.Output() << DescribeTree() << std::flush;
}

void Shot(Driver& /*driver*/, Arguments& arguments)
{
    // A relative name is resolved against the current working directory.
    Files::Write(std::filesystem::absolute(arguments.Rest()), Renderer::S().Screenshot().EncodePng());
}

void FailCalls(Driver& /*driver*/, Arguments& arguments)
{
    MakeCallsFail(arguments.Word());
}

/// A name may have several forms, told apart by how many words they take.
struct Command {
    std::string_view name;
    // Not only help: the number of words in it is the number of arguments the form accepts. Blanks
    // inside a placeholder count too, so the date and time of "clock" make two.
    std::string_view parameters;
    // Called with the command's name already taken off, and with the number of words checked but
    // not their contents.
    void (*run)(Driver&, Arguments&);
    std::string_view help;
    /// The last parameter takes the rest of the line, blanks and all.
    bool takesRest = false;
};

// Rows are tried from the top and listed in this order by the help. Two forms of one name must
// differ in their number of words, or the lower one is never reached.
constexpr Command kCommands[] = {
    {"home", "", Home, "runs until the library is up and takes input, and names the pop-ups over it"},
    {"wait", "S", Wait, "runs for S seconds"},
    {"until", "PATH", Until, "runs until the node is visible, for at most 30 seconds"},
    {"until", "PATH S", Until, "the same, for at most S seconds"},
    {"tap", "PATH", TapNode, "taps a visible node, such as GameScreen/ButtonBack"},
    {"tap", "X Y", TapPosition, "taps a pixel, counted from the top left"},
    {"hold", "X Y S", Hold, "keeps a finger down for S seconds"},
    {"drag", "X1 Y1 X2 Y2 S", Drag, "moves a finger in S seconds"},
    {"pinch", "X Y FACTOR", Pinch, "spreads or closes two fingers"},
    {"back", "", Back, "presses the back key"},
    {"background", "S", Background, "pauses for S seconds, and resumes"},
    {"clock", "YYYY-MM-DD HH:MM", Clock, "sets the calendar"},
    {"fail", "METHOD", FailCalls, "makes every later call of the plugin's method (or CLASS.METHOD) throw"},
    {"paint", "N", Paint, "fills N regions, or with \"all\" the rest, by tapping swatches and numbers"},
    {"popup", "NUMBER", Popup, "opens a pop-up with sample inputs"},
    {"open", "NAME", Open, "selects a picture, and runs until it can be coloured"},
    {"monkey", "N", Monkey, "plays N seeded random moves, and prints what it has reached since its first"},
    {"tree", "", Tree, "prints the visible nodes: path, x, y, width, height, text"},
    {"shot", "FILE", Shot, "writes the screen as a PNG; the name may hold blanks", true},
};

std::string Usage(const Command& command)
{
    return fmt::format("{}{}{}", command.name, command.parameters.empty() ? "" : " ", command.parameters);
}

} // namespace

// For "tap 10 20" the name is taken off and two words are left. The form with PATH wants one and
// is passed over, and the form with X and Y wants two and runs. An empty line fails at once, since
// it has no first word.
void RunCommand(Driver& driver, std::string_view line)
{
    Arguments arguments(line);
    const std::string name = arguments.Word();
    std::vector<std::string> forms;
    for (const Command& command : kCommands) {
        if (command.name != name) continue;
        const int wanted = Arguments(command.parameters).CountLeft();
        const int given = arguments.CountLeft();
        // A form that takes the rest still needs its minimum: "shot my screen.png" gives two words
        // where one is wanted and runs, while "shot" alone does not.
        if (given == wanted || (command.takesRest && given > wanted)) return command.run(driver, arguments);
        forms.push_back(Usage(command));
    }
    if (forms.empty()) Fail(fmt::format("there is no command \"{}\"", name));
    // Reached when the name exists but no form fits: "tap" alone is answered with "expected tap
    // PATH or tap X Y".
    Fail(fmt::format("expected {}", fmt::join(forms, " or ")));
}

std::string DescribeCommands()
{
    std::string text = "Commands, one a line:\n";
    // The usage is padded to 28 characters so that the help texts line up; a longer one would push
    // its own text to the right.
    for (const Command& command : kCommands)
        text += fmt::format("  {:<28}{}\n", Usage(command), command.help);
    return text;
}

} // namespace Drive
