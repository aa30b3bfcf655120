#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Node.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Desktop {

/// What covers the game in place of a full-screen advertisement. It counts three real seconds down and ends as watched,
/// unless its close button ends it first.
class AdPlaceholder : public Engine::Component {
public:
    using Ended = Engine::Delegate<void(bool isWatched)>;

    static AdPlaceholder& Open(Ended ended);

    explicit AdPlaceholder(Ended ended) : m_ended(std::move(ended)) {}

    /// Once a frame: the game is paused under it, so it gets no updates.
    void Poll();

private:
    void OnAttach() override;
    void End(bool isWatched);

    Ended m_ended;
    float m_age = 0;
    Engine::Ref<Engine::Image> m_ring;
    Engine::Ref<Engine::Text> m_secondsLeft;
};

/// A labelled panel in place of a banner, over an area given in screen pixels. Returns its root.
Engine::Node& OpenAdPanel(const std::string& name, Engine::Rect area);

} // namespace Desktop
