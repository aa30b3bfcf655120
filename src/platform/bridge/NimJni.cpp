/*
 * Adds to the plain plugin calls a record of the last banner request, canvas units and a check for
 * empty toasts.
 */
#include "platform/bridge/NimJni.h"

#include "engine/core/Device.h"
#include "framework/util/Utils.h"

using namespace Zeltor;

void NimJni::ShowAD(bool show, bool top, const std::string& token, int tracker)
{
    // Recorded before the call, so the request is kept even if the plugin throws.
    S().banner = {.tracker = tracker, .top = top, .visible = show, .token = token};
    NimJni_Android::ShowAD(show, top, token, tracker);
}

float NimJni::GetAdHeight()
{
    return NimJni_Android::GetAdHeight() / Utils::GetCanvasScaleY();
}

void NimJni::Toast(std::string_view message)
{
    if (!message.empty()) NimJni_Android::Toast(message);
}

bool NimJni::IsIphoneX()
{
    const Device& device = Device::S();
    return device.safeArea.Size() != device.ScreenSize().AsVec2() || GetSafeAreaBottom() != 0;
}

Rect NimJni::GetSafetyArea(bool /*scaled*/)
{
    const Rect safe = Device::S().safeArea;
    // The safe area counts from the bottom: a screen 2400 high with Max().y at 2300 gives 100, or
    // 50 at scale 2.
    const float top = Device::S().ScreenSize().AsVec2().y - safe.Max().y;
    const float height = safe.height - static_cast<float>(GetSafeAreaBottom());
    const float scale = Utils::GetCanvasScaleY();
    return {0, top / scale, safe.width / scale, height / scale};
}
