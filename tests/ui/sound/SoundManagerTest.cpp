/*
 * Plays clips through the shared sound manager and reads the outcome from the child nodes under
 * the manager's own node, whose names tell which sounds are still there. Each test shows a manager
 * before it checks anything, and the first shows a second one after a restart to see that a
 * switched-off sound type stays off.
 */
#include "ui/sound/SoundManager.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "support/StageTest.h"
#include "ui/kit/Buttons.h"
#include "ui/sound/ButtonSound.h"

using namespace Palwick;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Type = SoundManager::SoundType;

class SoundManagerTest : public StageTest {
protected:
    static std::vector<std::string> Sounding()
    {
        std::vector<std::string> names;
        for (const Node* node : SoundManager::S().GetNode().Children())
            names.push_back(node->Name());
        return names;
    }
};

TEST_F(SoundManagerTest, SoundsOverlapEndByThemselvesAndStayOffAcrossARestart)
{
    // Tapped once before a manager has been shown, so a click with none on the stage is covered
    // too.
    const View button = Box().Size(100).With<Button>().With<ButtonSound>();
    Tap(Show(button));

    Show(Make<SoundManager>());
    SoundManager::S().Play(eAudioClipName::AddCoin, false, 0.5f);
    SoundManager::S().Play(eAudioClipName::AddCoin);
    SoundManager::S().Play(eAudioClipName::None);
    TapAt(kMiddle);
    // Two AddCoin nodes mean that a repeat gets a node of its own instead of restarting the first;
    // None adds no node and is only logged.
    EXPECT_THAT(Sounding(), ElementsAre("sound_AddCoin", "sound_AddCoin", "sound_ButtonClick"));
    EXPECT_TRUE(Logged("There is no Sound Info with the given id: None"));
    RunFor(4);
    EXPECT_THAT(Sounding(), IsEmpty());

    SoundManager::S().SetSoundTypeOnOff(Type::SoundEffect, false);
    Restart();
    Show(Make<SoundManager>());
    Tap(Show(button));
    EXPECT_THAT(Sounding(), IsEmpty());
    EXPECT_TRUE(SoundManager::S().IsMusicOn());
}

TEST_F(SoundManagerTest, TakingARewardChimesInPlaceOfTheClick)
{
    Show(Make<SoundManager>());
    Tap(Show(ClaimButton("Claim")));
    EXPECT_THAT(Sounding(), ElementsAre("sound_AddCoin"));
}

TEST_F(SoundManagerTest, MusicLoopsFromTheStartAndFollowsItsSwitch)
{
    const SoundManager::SoundInfo music{eAudioClipName::BGM, Resources::Load<AudioClip>("AddCoin"), Type::Music, true};
    Show(Make<SoundManager>(std::vector{music}));
    // The first test's effects end within the same 4 seconds, so music still there afterwards has
    // looped.
    RunFor(4);
    for (const bool isOn : {true, false, true}) {
        SoundManager::S().SetSoundTypeOnOff(Type::Music, isOn);
        Tick();
        EXPECT_EQ(Sounding().size(), isOn ? 1 : 0);
    }
}

} // namespace
