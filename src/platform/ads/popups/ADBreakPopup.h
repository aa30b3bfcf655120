#pragma once

#include "ui/popups/Popup.h"

namespace Palwick {

/// Covers the screen from the moment before an ad until the ad manager closes it. Opened with {seconds}: after that
/// long a tap closes it too, in case the ad never comes.
class ADBreakPopup : public Popup {
public:
    ADBreakPopup();

private:
    View Layout() override;
    void OnShowing(const Args& inData) override;
    void OnHiding(bool cancelled) override;
    void OnDestroy() override;

    Ref<Image> m_imageMask;
    Ref<Graphic> m_imageLoading;
    Ref<Graphic> m_textLoading;
    float m_fLockDuration = 0.5f;
};

} // namespace Palwick
