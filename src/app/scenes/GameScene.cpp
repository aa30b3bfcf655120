/*
 * Builds the scene "game" from separate root nodes: saving, the interface, music, sound and the
 * managers of play. Inits comes last, because its start-up calls on the screens and managers built
 * before it.
 */
#include "app/scenes/GameScene.h"

#include "app/scenes/Inits.h"
#include "app/tables/Popups.h"
#include "app/tables/Screens.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "framework/audio/BGMCtrl.h"
#include "framework/diagnostics/CalculateFPS.h"
#include "framework/fit/ScreenFit.h"
#include "framework/storage/SaveManager.h"
#include "play/capture/ScreenshotManager.h"
#include "play/capture/ShareManager.h"
#include "play/controller/GameManager.h"
#include "ui/kit/Kit.h"
#include "ui/screens/ScreenManager.h"
#include "ui/sound/SoundManager.h"

namespace Palwick {

namespace {

constexpr float kMusicVolume = 0.5f;

void AddMusic(Node& node)
{
    AudioSource& music = node.Get<AudioSource>();
    // Silent until its switch has read what the player chose.
    music.SetEnabled(false);
    music.SetClip(Resources::Load<AudioClip>("BGM"));
    music.SetLooping(true);
    music.SetVolume(kMusicVolume);
    // Enabling the source is thus enough to start the clip, which is why it is disabled above
    // before it has one.
    music.SetPlaysOnEnable(true);
    node.Add<BGMCtrl>(music);
}

} // namespace

// Separate from BuildGameScene, so the interface can also be built without the managers and the
// start-up.
void BuildInterface()
{
    Make<Canvas>()
        .With<ScaleCanvas>()
        .Backed(Colors::Page)
        .Holding(Make<ScreenManager>(AllScreens()).Named("Screens").Fill())
        .With<UIManager>(AllPopups())
        .BuildRoot();
}

void BuildGameScene()
{
    Make<SaveManager>().BuildRoot();
    BuildInterface();
    Make<AudioSource>().Named("Music").Do(AddMusic).BuildRoot();
    Make<SoundManager>().BuildRoot();
    Make<GameManager>().BuildRoot();
    Make<ScreenshotManager>().BuildRoot();
    Make<ShareManager>().BuildRoot();
    // The frame counter must share this node, since Inits looks for it there when the "fps" test
    // is on.
    Make<Inits>().With<CalculateFPS>().BuildRoot();
}

} // namespace Palwick
