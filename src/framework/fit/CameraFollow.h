#pragma once

#include "framework/Prelude.h"

namespace Zeltor {

/// Keeps a camera's node over another node. On a portrait screen it first widens the view, so that as much is seen
/// across as would have been seen from top to bottom.
class CameraFollow : public Component {
public:
    explicit CameraFollow(Ref<Node> player) : m_player(std::move(player)) {}

    bool follow = true;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Ref<Node> m_player;
};

} // namespace Zeltor
