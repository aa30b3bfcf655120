/*
 * Sets up the scene shared by the tests of play, and gives them helpers to choose, open and colour
 * a picture. OnLaunched loads the level lists first, then builds the save manager, the screens and
 * the managers of play, and after that reads the player's state and shows the first screen. A test
 * passes a picture from Named or WithFile to Open, and Fill then works on whichever picture is
 * active.
 */
#include "play/PictureTest.h"

#include "app/tables/Popups.h"
#include "content/catalogue/LevelManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Views.h"
#include "framework/config/RynGameConfig.h"
#include "play/capture/ScreenshotManager.h"
#include "play/capture/ShareManager.h"
#include "player/DataManager.h"
#include "ui/popups/UIManager.h"
#include "ui/screens/Screen.h"
#include "ui/screens/ScreenManager.h"

using namespace Palwick;

namespace Testing {

namespace {

class BareScreen : public Screen {
public:
    explicit BareScreen(const char* id) : Screen(id) {}
};

} // namespace

void PictureTest::OnLaunched()
{
    PluginTest::OnLaunched();
    Scene::S().AddRoot("Global").Add<RynGameConfig>();
    DataManager::S().ReadConfigAssets();
    LevelManager::S().LoadLevelConfig("LevelData", LevelType::Level);
    LevelManager::S().LoadLevelConfig("ChallengeData", LevelType::ChallengeNew);

    const std::vector<View> screens{Make<BareScreen>(ScreenManager::kHomeScreenId),
        Make<BareScreen>(ScreenManager::kGameScreenId).Holding(Make<PictureArea>().Bind(m_area).Fill())};
    Make<SaveManager>().BuildRoot();
    Make<Canvas>().Backed(kWhite).Holding(Make<ScreenManager>(screens).Fill()).With<UIManager>(AllPopups()).BuildRoot();
    Make<GameManager>().With<ScreenshotManager>().With<ShareManager>().BuildRoot();
    DataManager::S().InitData();
    DataManager::S().RefreshData();
    ScreenManager::S().StartShowScreen();
    m_area->Initialize();
    Input::S().SetMultiTouch(true);
    Tick();
}

LevelInfoPtr PictureTest::Named(const std::string& uniqueName)
{
    // Challenge pictures are searched first, so a name found among them wins over the general
    // lookup.
    for (const LevelInfoPtr& picture : LevelManager::S().AllChallengeLevelInfos())
        if (picture->UniqueName() == uniqueName) return picture;
    return LevelManager::S().GetLevelInfoByUniqueName(uniqueName);
}

LevelInfoPtr PictureTest::WithFile(const std::string& uniqueName, LevelFileData file)
{
    const LevelInfoPtr picture = Named(uniqueName);
    picture->SetFileData(std::make_shared<LevelFileData>(std::move(file)));
    // One transparent texture is made at the first call and then shared. The fixture owns it and
    // the pictures get a bare pointer, so it must outlive their use of it.
    if (!m_blankArt) m_blankArt = std::make_unique<Texture>(Bitmap({256, 256}, {255, 255, 255, 0}));
    picture->levelLineSprite = picture->levelOrgTexture = m_blankArt.get();
    return picture;
}

LevelInfoPtr PictureTest::Open(const LevelInfoPtr& picture)
{
    Game().StartLevel(picture);
    EXPECT_TRUE(RunUntil([] { return !Game().IsLevelLoading(); }));
    m_area->Setup(-1);
    RunFor(0.5f);
    return picture;
}

std::optional<RegionFill> PictureTest::Fill(int regionId)
{
    const std::optional<RegionFill> fill =
        Game().TryColorRegion(Game().ActiveLevelInfo()->FileData()->FindRegion(regionId));
    // A refused region leaves the optional empty, and the area is not told of it.
    if (fill) m_area->NotifyRegionColored(*fill->region);
    return fill;
}

const std::vector<Args>& PictureTest::Listen(EventSystem::Key message)
{
    // A std::map does not move its values when keys are added, so the handler's reference and the
    // returned one stay valid while further messages are listened to.
    std::vector<Args>& heard = m_heard[message.number];
    EventSystem::S().Register(message, this, [&heard](const Args& payload) { heard.push_back(payload); });
    return heard;
}

} // namespace Testing
