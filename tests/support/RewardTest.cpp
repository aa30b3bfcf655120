/*
 * Strings driver commands together into the steps that reward tests repeat: start with stored
 * values, win a picture, settle at home. The waits between the steps let each screen or pop-up
 * arrive before the next command needs it.
 */
#include "support/RewardTest.h"

#include "drive/Sight.h"
#include "engine/storage/Preferences.h"
#include "ui/popups/UIManager.h"

namespace Testing {

using namespace Palwick;

void RewardTest::StartWith(std::initializer_list<std::pair<const char*, int>> stored)
{
    for (const auto& [key, value] : stored)
        Preferences::S().SetInt(key, value);
    // The values are stored first, so that the new run finds them when it starts.
    Restart();
    Play("home");
}

void RewardTest::Win(const std::string& name)
{
    Play("open " + name);
    WinOpenPicture();
}

void RewardTest::WinOpenPicture()
{
    FinishPicture();
    Play("tap LevelCompleteUIB/ButtonContinue \n until RewardScreen");
    Driver().WaitUntil([] { return !UIManager::S().IsInputBlocked(); }, "the rewards");
    Play("wait 0.6");
}

void RewardTest::SettleAtHome()
{
    Play("home \n wait 1.3");
    // Closing one pop-up may bring up the next, so each gets time to appear before the loop asks
    // again. It ends when there was nothing to close.
    while (UIManager::S().CloseLastActivePopup())
        Play("wait 1.3");
}

int RewardTest::Stored(const char* key)
{
    return Preferences::S().GetInt(key, 0);
}

Node& RewardTest::At(std::string_view path)
{
    const auto sight = Drive::FindVisible(path);
    if (!sight) Drive::Fail(std::string(path) + " is not visible");
    return *sight->node;
}

void RewardTest::TapTwice(std::string_view path)
{
    // Looked up once, so the second tap lands on the same spot even if the first has moved or
    // hidden the node.
    const Vec2 place = Drive::FindVisible(path).value().shown.Center();
    Driver().Tap(place);
    Driver().Tap(place);
}

void RewardTest::SkipVideo()
{
    Play("until AdPlaceholder \n wait 0.5 \n tap AdPlaceholder/ButtonClose \n wait 1");
}

} // namespace Testing
