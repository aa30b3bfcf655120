#include "drive/WayHome.h"
#include "endurance/Endurance.h"
#include "endurance/StoredFiles.h"
#include "engine/storage/Files.h"
#include "framework/diagnostics/CrashReporter.h"
#include "player/DataManager.h"
#include "support/ColouringTest.h"
#include "ui/popups/UIManager.h"

#include <sys/resource.h>

#include <csignal>

using namespace Palwick;
namespace fs = std::filesystem;

namespace {

constexpr int kBegun = 4;
constexpr int kAdded = 3;

/// While it lives, no thread of the process can put a byte into a file.
class FullDisk {
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &m_usual);
        const rlimit full{0, m_usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_usual);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_usual{};
    sighandler_t m_handler = std::signal(SIGXFSZ, SIG_IGN);
};

/// A read is tried again at once, and a write of the start-up scenes once there is a game to tell of a second failure.
/// Neither a file left over nor the plugin's own record is the player's work, and a good copy that could not be kept
/// does not stop the file itself from being saved.
bool MayPassInSilence(FileStep step, const std::string& path)
{
    return step == FileStep::Read || CrashReporter::OnIOExceptionEvent().Count() == 0 || step == FileStep::Remove ||
        path.ends_with("installation.json") || path.ends_with(".good");
}

/// A player who has finished one picture and begun another comes back, on a disk that fails.
class FailingDiskTest : public Testing::ColouringTest {
protected:
    void SetUp() override
    {
        Launch();
        Play("home \n open plain_house \n paint all");
        Drive::FindWayHome(Driver());
        Play(fmt::format("open plain \n paint {}", kBegun));
        Drive::FindWayHome(Driver());
        m_coins = DataManager::S().CoinNum();
        Quit();
        fs::copy(m_options.dataFolder, m_folder / "before", fs::copy_options::recursive);
    }

    void OnLaunched() override
    {
        Files::S().faults = m_faults;
        ColouringTest::OnLaunched();
        Driver().AllowStorageErrors();
        App().frameEnded.Add(this, &FailingDiskTest::ReadMessage);
    }

    /// Closed at once, so that the journey need not know when it comes.
    void ReadMessage()
    {
        m_wasTold |= Sees("Toast/Bubble");
        if (!UIManager::Exists() || !UIManager::S().GetPopup(eUIPopupClassName::Common)) return;
        m_wasTold = true;
        UIManager::S().ClosePopup(eUIPopupClassName::Common, false);
    }

    void RestoreFiles() const
    {
        fs::remove_all(m_options.dataFolder);
        fs::copy(m_folder / "before", m_options.dataFolder, fs::copy_options::recursive);
    }

    void Journey()
    {
        m_wasTold = false;
        Launch();
        Play("home");
        Drive::FindWayHome(Driver());
        Play(fmt::format("open plain \n paint {} \n wait 6", kAdded));
        Drive::FindWayHome(Driver());
        Play("open plain_mirror");
        FinishPicture();
        Play("tap ButtonSavePhoto \n wait 2");
        Drive::FindWayHome(Driver());
        // Long enough for every write that failed to be tried again.
        Play("wait 11");
    }

    /// Whatever the failures were, they were storage errors, and they left sound files behind.
    void StartOnASoundDisk()
    {
        m_faults = nullptr;
        EXPECT_THAT(TakeExceptions(), testing::Each(testing::Truly(Drive::IsStorageError)));
        Testing::ExpectSoundFiles(m_options.dataFolder);
        Launch();
        Play("home");
    }

    void ExpectOldWork()
    {
        EXPECT_TRUE(PictureNamed("plain_house").completed);
        EXPECT_GE(ColoredCount("plain"), kBegun);
        EXPECT_GE(DataManager::S().CoinNum(), m_coins);
    }

    void ExpectNewWork()
    {
        EXPECT_TRUE(PictureNamed("plain_mirror").completed);
        EXPECT_EQ(ColoredCount("plain"), kBegun + kAdded);
    }

    std::function<int(FileStep, const std::string&)> m_faults;
    bool m_wasTold = false;
    int m_coins = 0;
};

TEST_F(FailingDiskTest, AnyOneOperationMayFailAndNothingIsLost)
{
    int operations = 0;
    m_faults = [&](FileStep, const std::string&) { return ++operations, 0; };
    Journey();
    m_faults = Files::S().faults = nullptr;
    Quit();
    ASSERT_FALSE(m_wasTold);

    const int rounds = std::min(Testing::Rounds(4), operations);
    fmt::print("Failing {} of {} operations\n", rounds, operations);
    for (int round = 0; round < rounds; ++round) {
        int untilFault = round * operations / rounds;
        std::string victim;
        bool isSilent = true;
        m_faults = [&](FileStep step, const std::string& path) {
            if (untilFault-- != 0) return 0;
            victim = fmt::format("step {} of {}", static_cast<int>(step), path);
            isSilent = MayPassInSilence(step, path);
            return EIO;
        };
        RestoreFiles();
        Journey();
        SCOPED_TRACE(victim);
        EXPECT_TRUE(m_wasTold || isSilent) << "the player was not told";
        Quit();
        StartOnASoundDisk();
        ExpectOldWork();
        ExpectNewWork();
        Quit();
    }
}

TEST_F(FailingDiskTest, AFullDiskIsReportedAndCostsNoOldWork)
{
    {
        const FullDisk fullDisk;
        Journey();
        Quit();
    }
    EXPECT_TRUE(m_wasTold);
    StartOnASoundDisk();
    ExpectOldWork();
}

TEST_F(FailingDiskTest, WorkDoneOnAFullDiskIsSavedOnceThereIsRoom)
{
    m_faults = [](FileStep step, const std::string&) { return step == FileStep::Write ? ENOSPC : 0; };
    Journey();
    EXPECT_TRUE(m_wasTold);
    Files::S().faults = nullptr;
    Quit();
    StartOnASoundDisk();
    ExpectOldWork();
    ExpectNewWork();
}

TEST_F(FailingDiskTest, AFolderInTheWayOfAnyFileIsSetAsideAndNothingIsLost)
{
    struct InTheWay {
        const char* name;
        /// Where the folder goes for a file of the data folder, or nothing for none.
        std::function<std::optional<std::string>(const fs::path& file)> place;
        const char* logged;
    };
    const std::vector<InTheWay> cases = {
        {"in the place of every file's temporary copy", [](const fs::path& file) { return file.string() + ".tmp"; },
            "was a folder in the way of saving"},
        {"in the place of every thumbnail",
            [](const fs::path& file) {
                return file.extension() == ".png" ? std::optional(file.string()) : std::nullopt;
            },
            "was a folder in the place of the file"},
    };
    for (const InTheWay& planted : cases) {
        SCOPED_TRACE(planted.name);
        RestoreFiles();
        std::vector<std::string> places;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_options.dataFolder))
            if (entry.is_regular_file())
                if (const std::optional<std::string> place = planted.place(entry.path())) places.push_back(*place);
        for (const std::string& place : places) {
            fs::remove(place);
            fs::create_directories(place + "/inside");
        }
        m_log.clear();

        Journey();
        Quit();
        EXPECT_FALSE(m_wasTold) << "the player was told that the disk is full";
        EXPECT_TRUE(Logged(planted.logged));
        StartOnASoundDisk();
        ExpectOldWork();
        ExpectNewWork();
        Quit();
    }
}

} // namespace
