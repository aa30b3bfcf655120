/*
 * Steps to the next picture whenever the timer reaches `interval`, and counts a cycle when the
 * index wraps to 0. Once no cycles are left, each update shows the first picture.
 */
#include "ui/widgets/frames/FrameAnimation.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "ui/widgets/motion/Repetition.h"

namespace Palwick {

void FrameAnimation::OnUpdate()
{
    if (!HasTimesLeft(times)) return Show(0);
    m_timer += Time::Delta();
    if (m_timer < interval) return;
    // Time beyond the interval is dropped, so a slow frame never skips a picture.
    m_timer = 0;
    Show(m_frameNO + 1);
    if (m_frameNO == 0) CountDown(times);
}

void FrameAnimation::Show(size_t frame)
{
    if (sprites.empty()) return;
    m_frameNO = frame % sprites.size();
    GetNode().Get<Image>().SetTexture(sprites[m_frameNO]);
}

} // namespace Palwick
