/*
 * Steps through the pictures on a timer, and ends a pass at the last one, or at the first when
 * `revert` is set. The pause that follows holds the step timer still.
 */
#include "ui/widgets/frames/ImageAnimation.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "ui/widgets/motion/Repetition.h"

namespace Palwick {

void ImageAnimation::OnUpdate()
{
    if (m_pause > 0) {
        m_pause -= Time::Delta();
        return;
    }
    if (sprites.empty() || !HasTimesLeft(times)) return;
    m_timer += Time::Delta();
    if (m_timer < interval) return;

    m_timer = 0;
    const size_t last = sprites.size() - 1;
    // Adding `last` steps back by one, modulo the size: of 4 pictures, 0 + 3 gives 3, then 3 + 3
    // gives 2.
    Show(m_frameNO + (revert ? last : 1));
    if (m_frameNO != (revert ? 0 : last)) return;
    m_pause = delays;
    CountDown(times);
}

void ImageAnimation::Show(size_t frame)
{
    if (sprites.empty()) return;
    m_frameNO = frame % sprites.size();
    GetNode().Get<Image>().SetTexture(sprites[m_frameNO]);
}

} // namespace Palwick
