/*
 * Runs one endless loop that fades the image and scales it in step, between 0 and 1, with a leg
 * time drawn once at each start.
 */
#include "ui/widgets/effects/BlinkAction.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"

namespace Palwick {

void BlinkAction::OnStart()
{
    Image& image = GetNode().Get<Image>();
    const float first = m_isShow ? 1 : 0;
    image.SetColor(kWhite.WithAlpha(first));
    GetNode().SetScale(first);

    const float seconds = Random::S().Range(0.3f, 0.5f);
    const Sequence blink(*this);
    // With `m_isShow` false the legs go to 1, then 0; ending on the starting value lets the loop
    // repeat without a jump.
    for (const float to : {1 - first, first})
        blink.Append(Tweens::Fade(image, to, seconds)).Join(Tweens::Scale(image, to, seconds));
    blink.Looping(kForever);
}

} // namespace Palwick
