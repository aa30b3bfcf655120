/*
 * Sizes a camera's node once for the screen, then moves it onto another node at late updates while
 * `follow` is set.
 */
#include "framework/fit/CameraFollow.h"

#include "engine/core/Device.h"

namespace Zeltor {

void CameraFollow::OnCreate()
{
    const Vec2 screen = Device::S().ScreenSize().AsVec2();
    // A 900 by 1800 screen doubles the size.
    if (screen.x < screen.y) GetNode().SetSize(GetNode().Size() * (screen.y / screen.x));
}

void CameraFollow::OnLateUpdate()
{
    if (follow && m_player) GetNode().SetWorldPosition(m_player->WorldPosition());
}

} // namespace Zeltor
