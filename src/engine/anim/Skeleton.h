#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Geometry.h"

namespace Engine {

class Texture;

/// A joint, with the picture, if any, that turns with it.
struct Bone {
    std::string name;
    /// An earlier bone; "" for the skeleton's node.
    std::string parent;
    /// The joint, from its parent's.
    Vec2 position;
    Ref<Texture> texture;
    Vec2 size;
    /// Where in the picture the joint is.
    Vec2 pivot = Anchor::Center;
};

/// A jointed figure. Each bone becomes a node, and the clips' tracks name the bones.
class Skeleton : public Component {
public:
    Skeleton(std::vector<Bone> bones, std::vector<Clip> clips);

    void Play(std::string_view clip, bool loops = false);
    bool IsPlaying() const;
    /// 0 freezes it.
    void SetTimeScale(float scale);

protected:
    void OnAttach() override;

private:
    std::vector<Bone> m_bones;
    std::vector<Clip> m_clips;
    Ref<Animator> m_animator;
};

} // namespace Engine
