/*
 * Lets a separate process play until it is killed, then starts the game on the data folder it left
 * and compares what was stored with what the process had printed. ReadTestimony turns that output
 * into achievements and a time of death, PlayUntilKilled supplies them, and the test decides from
 * the times which of them must have survived. Each life is drawn from one seeded Random, so a seed
 * repeats the same draws.
 */
#include "endurance/Endurance.h"
#include "endurance/StoredFiles.h"
#include "engine/core/ChildProcess.h"
#include "engine/core/Random.h"
#include "support/ColouringTest.h"

#include <sstream>

using namespace Palwick;

namespace {

/// The save interval, and the frames that it takes to notice that it is over.
constexpr double kLongestLoss = 5.1;
constexpr int kLongestLife = 40 * 60; // frames
/// After so many a new player takes over, before the pictures run out.
constexpr int kKillsPerPlayer = 5;

struct Achievement {
    double seconds = 0;
    std::string picture;
    int regions = 0;
    bool isFinished = false;
};

struct Testimony {
    std::vector<Achievement> achievements;
    std::optional<double> end;
};

// A line such as "12.5 plain 40 1" is an achievement, and one with just "13.0" gives the end.
// Lines that do not begin with a number are skipped. The last word must be 0 or 1, as a stream
// reads a bool that way by default.
Testimony ReadTestimony(const std::string& output)
{
    Testimony testimony;
    for (const std::string& line : Split(output, '\n')) {
        std::istringstream words(line);
        Achievement done;
        if (!(words >> done.seconds)) continue;
        if (words >> done.picture >> done.regions >> done.isFinished)
            testimony.achievements.push_back(done);
        else
            testimony.end = done.seconds;
    }
    return testimony;
}

class KillTest : public Testing::ColouringTest {
protected:
    Testimony PlayUntilKilled(Random& random)
    {
        // A short life is as likely to end in the start-up as in a picture.
        const int frames = random.Range(0, random.Range(0, 4) == 0 ? kLongestLife / 10 : kLongestLife);
        ChildProcess player = ChildProcess::Start(
            {Testing::BinaryFolder() + "/tests/doomed-player", m_options.dataFolder, m_options.contentFolder,
                std::to_string(random.Range(0, 1'000'000)), std::to_string(frames)},
            ChildProcess::Streams::Connected)
                                  .value();
        const int status = player.Wait();
        const Testimony testimony = ReadTestimony(player.Output());
        // Past this check the end is set, which the test relies on when it dereferences it.
        if (status != -1 || !testimony.end) throw std::runtime_error("the player was not killed:\n" + player.Output());
        return testimony;
    }
};

TEST_F(KillTest, TheNextStartFindsEveryWinAndAllButTheLastSecondsOfColouring)
{
    Random random(Testing::Seed());
    int wins = 0;
    for (int kill = 0; kill < Testing::Rounds(kKillsPerPlayer); ++kill) {
        SCOPED_TRACE(fmt::format("seed {}, kill {}", Testing::Seed(), kill));
        Quit();
        // Kills 0 to 4 share player0 and 5 to 9 share player1, so one player's files go through
        // several kills in a row.
        m_options.dataFolder = m_folder / fmt::format("player{}", kill / kKillsPerPlayer);
        const Testimony testimony = PlayUntilKilled(random);
        Testing::ExpectSoundFiles(m_options.dataFolder);

        Launch();
        Play("home");
        for (const Achievement& done : testimony.achievements) {
            wins += done.isFinished;
            EXPECT_TRUE(PictureNamed(done.picture).completed || !done.isFinished) << done.picture;
            // With an end at 20.0, colouring reported at 14.8 is due and that at 15.0 is not,
            // since the limit is 14.9. What is not due is compared with 0, while a finished
            // picture is due however late it came.
            const bool isDue = done.isFinished || done.seconds < *testimony.end - kLongestLoss;
            EXPECT_GE(ColoredCount(done.picture), isDue ? done.regions : 0) << done.picture;
        }
    }
    fmt::print("{} pictures were finished between the kills\n", wins);
}

} // namespace
