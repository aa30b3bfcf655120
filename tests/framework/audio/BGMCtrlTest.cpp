/*
 * Starts the music controller with different stored switches and checks whether the music plays.
 */
#include "framework/audio/BGMCtrl.h"

#include "engine/audio/AudioSource.h"
#include "engine/storage/Preferences.h"
#include "support/EngineTest.h"

namespace Zeltor {
namespace {

using BGMCtrlTest = Testing::EngineTest;

TEST_F(BGMCtrlTest, TheMusicIsOnAtFirstAndThenOnlyForAStoredOne)
{
    // The value -1 means that nothing is stored: the music is on, and the controller must store
    // the key itself. Of the stored values only 1 turns it on.
    for (const auto& [stored, isOn] : {std::pair{-1, true}, {0, false}, {1, true}, {2, false}}) {
        Restart();
        if (stored >= 0) Preferences::SetInt(BGMCtrl::kEnableKey, stored);
        Node& node = Scene::S().AddRoot("Music");
        AudioSource& music = node.Add<AudioSource>();
        node.Add<BGMCtrl>(music);
        Tick();
        EXPECT_EQ(music.IsEnabled(), isOn) << stored;
        EXPECT_TRUE(Preferences::HasKey(BGMCtrl::kEnableKey));
    }
}

} // namespace
} // namespace Zeltor
