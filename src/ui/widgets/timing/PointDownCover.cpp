/*
 * Adds up idle time while counting is on, and restarts it on touches and on changes in the number
 * of open dialogs.
 */
#include "ui/widgets/timing/PointDownCover.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "ui/popups/UIManager.h"

namespace Palwick {

namespace {

constexpr float kTimeOut = 5;

} // namespace

void PointDownCover::OnUpdate()
{
    if (!m_actionTimeOut) return;
    const int dialogs = UIManager::GetOpenedDialogCount();
    // The count starts at -1, so the first check always sees a change.
    if (std::exchange(m_nOpenDialogCount, dialogs) != dialogs) {
        Restart(dialogs == 0);
        if (dialogs != 0) return;
    }

    const std::vector<Touch>& touches = Input::S().Touches();
    if (!touches.empty() && touches.front().phase == Touch::Phase::Began) OnTouchBegan();
    if (!touches.empty() && touches.front().phase == Touch::Phase::Ended) OnTouchEnded();

    if (!m_bCountingTime) return;
    m_fIdleTime += Time::Delta();
    // The member is emptied before the call, so the action runs once and may set a new one.
    if (m_fIdleTime > kTimeOut) std::exchange(m_actionTimeOut, nullptr)();
}

void PointDownCover::Restart(bool isCounting)
{
    m_fIdleTime = 0;
    m_bCountingTime = isCounting;
}

} // namespace Palwick
