#include "content/feed/CardPickVersionBManager.h"
#include "support/ColouringTest.h"

#include <filesystem>

namespace Palwick {
namespace {

/// How long the library waits for its catalogue before it asks again, and a little more.
constexpr float kRefreshInterval = 125;

/// The whole game with its mirror out of reach, until a test brings it back.
class Offline : public Testing::ColouringTest {
protected:
    Offline()
    {
        m_settings.Set("mirrors",
            Json::MakeObject({{"cloud", "file://" + m_folder / "mirror/coloring/PellamorBundle/AssetBundles/"}}));
    }

    void BringMirrorBack()
    {
        std::filesystem::create_directory_symlink(Testing::TestContentFolder() + "/mirror", m_folder / "mirror");
    }
};

TEST_F(Offline, ShippedPicturesPlayAndTheLibraryQuietlyWaitsForTheMirror)
{
    Play("home \n wait 10");
    m_log.clear();
    Play("wait 30");
    EXPECT_THAT(m_log, testing::IsEmpty());
    EXPECT_FALSE(CardPickVersionBManager::S().IsInitLibrary());

    Play("open plain \n paint 2 \n tap GameScreen/ButtonBack \n home");
    EXPECT_EQ(ColoredCount("plain"), 2);

    // With no change of network to tell of it, the mirror is found by the library's next refresh.
    BringMirrorBack();
    EXPECT_TRUE(RunUntil([] { return CardPickVersionBManager::S().IsInitLibrary(); }, kRefreshInterval));
    Play("home \n open plain_mirror \n paint 1");
    EXPECT_EQ(ColoredCount("plain_mirror"), 1);
}

TEST_F(Offline, TheLibraryStillListensForTheCatalogueAfterItsFirstWaitHasRunOut)
{
    Play("home \n wait 125");
    BringMirrorBack();
    EXPECT_TRUE(RunUntil([] { return CardPickVersionBManager::S().IsInitLibrary(); }, kRefreshInterval));
}

} // namespace
} // namespace Palwick
