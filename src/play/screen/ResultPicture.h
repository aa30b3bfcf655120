#pragma once

#include "content/level/LevelInfoPtr.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Palwick {

class PictureCreator;

/// The finished picture on its card, and the replays of its colouring. Its node is the room that the card may take.
/// The colouring screen owns it, and the level-complete view directs it; a picture's details have one too.
class ResultPicture : public Widget {
public:
    /// Hidden and empty.
    void Reset();
    /// Appears, finished, over a node that shows the same picture, at `scale` times that node's own scale.
    void ShowOver(const LevelInfoPtr& picture, const Node& place, float scale);
    /// Fills the room, with no card: a finished picture as its art alone, and any other as far as it has come.
    void Present(const LevelInfoPtr& picture);
    /// Gains its frame, and moves to the middle of the room.
    void Settle(float seconds);
    void FadeOut(float seconds);

    /// A band of light crosses it, its colours fade, and the first replay starts.
    void Reveal(Action replayStarted);
    /// Its colours fade, and another replay starts.
    void Replay(Action replayStarted);
    /// The same with the art staying behind the regions, as it does in the first.
    void ReplayOverArt(Action replayStarted);
    void StartReplay();
    /// Whatever is left of a replay, even of one that has not started yet, appears at once.
    void EndReplay();
    /// Nothing moves any more.
    void Freeze();

    PictureCreator& Creator() const { return *m_resultPictureCreator; }

private:
    View Layout() override;

    void SweepLight();
    Routine FadeAndReplay(float delay, bool restoresArt, Action replayStarted);
    void StopFading();
    void ShowArt(int siblingIndex);

    Ref<Group> m_resultPictureContainer;
    Ref<Image> m_frame;
    Ref<Image> m_resultWhiteBg;
    Ref<Image> m_resultOrgImage;
    Ref<PictureCreator> m_resultPictureCreator;
    Ref<Group> m_rcFlowLights;

    LevelInfoPtr m_picture;
    RoutineHandle m_fading;
};

} // namespace Palwick
