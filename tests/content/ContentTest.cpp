/*
 * Gives content tests a private copy of the shipped package and the mirror, and the means to
 * change that mirror while the game runs. Publish writes a bundle along with its line in the
 * version list, Withdraw takes a file away, and LearnVersions makes the game read the list again.
 * Handlers registered at launch count version announcements and collect download states for the
 * tests to compare. The remaining helpers load the catalogue, read statistics from the recorded
 * calls and supply small samples.
 */
#include "content/ContentTest.h"

#include "content/catalogue/LevelManager.h"
#include "content/updates/UpdateMgr.h"
#include "engine/assets/Bitmap.h"
#include "engine/net/BundleDownload.h"
#include "engine/storage/Files.h"
#include "framework/events/EventSystem.h"
#include "framework/storage/SaveManager.h"
#include "play/controller/GameManager.h"

#include <filesystem>

namespace Testing {

using namespace Palwick;

ContentTest::ContentTest()
{
    // Set in the constructor, so that the game already finds the copy when it launches. Changes to
    // the mirror then never touch the shared test content.
    m_options.contentFolder = m_folder / "the content";
    std::filesystem::copy(TestContentFolder(), m_options.contentFolder, std::filesystem::copy_options::recursive);
}

void ContentTest::OnLaunched()
{
    InterfaceTest::OnLaunched();
    EventSystem::S().Register(eGameMessage::BundleVersionUpdate, this, [this] { ++m_versionAnnouncements; });
    EventSystem::S().Register(eGameMessage::LevelDownloadingEvent, this, [this](const Args& message) {
        m_states.push_back(message.Get<State>(0));
        // The third argument is read only for an error, where it holds the text.
        if (m_states.back() == State::Error) m_loadError = message.Get<std::string>(2);
    });
}

std::string ContentTest::MirrorFile(const std::string& name) const
{
    return MirrorRoot() + "/coloring/PellamorBundle/AssetBundles/Android/" + name;
}

void ContentTest::Publish(const std::string& name, const std::vector<ZipEntry>& entries)
{
    Publish(name, ZipOf(entries));
}

void ContentTest::Publish(const std::string& name, const std::string& bytes)
{
    Files::Write(MirrorFile(name), bytes);
    const std::string list = MirrorFile("versions.txt");
    // The new line goes at the end, and an earlier one for the same bundle stays in place. The
    // list must exist already, so Publish can't follow a withdrawal of versions.txt.
    Files::Write(
        list, fmt::format("{}\n{},{}\n", Files::Read(list).value(), name, Engine::BundleHash::Of(bytes).Text()));
}

void ContentTest::Withdraw(const std::string& name)
{
    // The bundle's line in the version list stays, so the game still believes in the bundle and
    // its download fails.
    std::filesystem::remove(MirrorFile(name));
}

void ContentTest::LearnVersions()
{
    // Counted before asking, so an earlier announcement can't satisfy the wait, and one sent
    // during the call itself isn't missed.
    const int before = m_versionAnnouncements;
    UpdateMgr::S().UpdateABHashInfo();
    ASSERT_TRUE(RunUntil([&] { return m_versionAnnouncements > before; }, 120));
}

LevelInfoPtr ContentTest::Picture(const std::string& name)
{
    LevelManager& catalogue = LevelManager::S();
    // Loads only into an empty catalogue, so after a refresh this looks through the refreshed
    // lists instead of bringing the shipped ones back.
    if (catalogue.AllLevelInfos().empty()) {
        catalogue.LoadLevelConfig("levels", LevelType::Level);
        catalogue.LoadLevelConfig("challenges", LevelType::ChallengeNew);
    }
    return catalogue.GetLevelInfoByUniqueName(name);
}

std::vector<std::string> ContentTest::Records(int number) const
{
    std::vector<std::string> records;
    // Each recorded call holds the record's number as its first argument and the JSON text as its
    // third.
    for (const Json::Array& call : Calls("onEvent"))
        if (call.at(0).AsInteger() == number) records.push_back(call.at(2).AsString().value());
    return records;
}

void ContentTest::AddController()
{
    Scene::S().AddRoot("SaveManager").Add<SaveManager>();
    Scene::S().AddRoot("GameManager").Add<GameManager>();
}

std::string ContentTest::Png()
{
    return Bitmap({4, 2}).EncodePng();
}

} // namespace Testing
