#pragma once

#include "framework/Prelude.h"

namespace Palwick {

/// Makes the button on its node a shortcut to a daily feature. It acts only while the home screen is the current one.
class SnapItem : public Component {
private:
    void OnCreate() override;
    virtual void Open() = 0;
};

class SnapChallengeItem : public SnapItem {
    void Open() override;
};

class SnapSignItem : public SnapItem {
    void Open() override;
};

class SnapTaskItem : public SnapItem {
    void Open() override;
};

} // namespace Palwick
