/*
 * Renders the game's shots afresh and compares them with the reference pictures kept beside their
 * scripts. The scripts found in the shots' folder become the parameters of one test, so a new .txt
 * file there adds a case. A case has scripts/look.sh render into a temporary folder, loads both
 * pictures and measures them with ShotDifference. When they are not alike, the new shot and a
 * picture of the differences are written under the binary folder for someone to look at.
 */
#include "engine/storage/Files.h"
#include "look/ShotDifference.h"
#include "support/Folders.h"
#include "support/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace Engine;
using namespace Testing;

namespace {

std::string ShotsFolder()
{
    return SourceFolder() + "/tests/look/shots";
}

/// Each script in the shots' folder is a shot.
std::vector<std::string> ShotNames()
{
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(ShotsFolder()))
        if (file.path().extension() == ".txt") names.push_back(file.path().stem().string());
    // A directory is listed in no promised order; sorting keeps the cases in the same order on
    // each run.
    std::ranges::sort(names);
    return names;
}

// Throws where it cannot go on, as GoogleTest's fatal assertions do not work in a function that
// returns a value.
Bitmap Load(const std::string& path)
{
    const std::optional<std::string> bytes = Files::Read(path);
    if (!bytes) throw std::runtime_error("cannot read " + path);
    std::string error;
    std::optional<Bitmap> bitmap = Bitmap::Decode(*bytes, &error);
    if (!bitmap) throw std::runtime_error(path + ": " + error);
    return *std::move(bitmap);
}

class LookTest : public testing::TestWithParam<std::string> {};

TEST_P(LookTest, LooksAsItsReference)
{
    const std::string name = GetParam();
    const std::string reference = ShotsFolder() + "/" + name + ".png";
    ASSERT_TRUE(std::filesystem::exists(reference))
        << "no reference for this shot: render it with scripts/look.sh " << name << ", look at it and commit it";

    // Rendered by the script that renders the references, so that both are taken in the same way.
    const TemporaryFolder folder;
    Program render({"bash", SourceFolder() + "/scripts/look.sh", "--drive", BinaryFolder() + "/pellamor-drive", "--out",
        folder.Path(), name});
    ASSERT_EQ(render.Wait(), 0) << render.Output();

    const Bitmap was = Load(reference);
    const Bitmap now = Load(folder / (name + ".png"));
    const ShotDifference difference = ShotDifference::Between(was, now);
    if (difference.IsAlike()) return;

    const std::string failures = BinaryFolder() + "/Testing/look";
    std::filesystem::create_directories(failures);
    Files::Write(failures + "/" + name + ".png", now.EncodePng());
    Files::Write(failures + "/" + name + "-difference.png", DifferenceImage(was, now).EncodePng());
    ADD_FAILURE() << "The " << name << " shot no longer looks as " << reference << ": " << difference.Describe()
                  << ".\nThe new shot is " << failures << "/" << name << ".png, and where it differs is in red in "
                  << failures << "/" << name << "-difference.png. If the change of look is wanted, render the "
                  << "references again with scripts/look.sh, look at them and commit them.";
}

// The folder is read while tests are registered, before any runs. A shot's name becomes part of
// its test's name, so GoogleTest wants it made of letters, digits and underscores alone.
INSTANTIATE_TEST_SUITE_P(Shots, LookTest, testing::ValuesIn(ShotNames()),
    [](const testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
