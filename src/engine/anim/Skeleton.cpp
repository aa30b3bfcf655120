/*
 * Builds a tree of nodes from a list of bones and leaves all movement to an Animator on the
 * skeleton's own node. OnAttach creates that animator, so the playing methods need it to have run.
 */
#include "engine/anim/Skeleton.h"

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

#include <map>

namespace Engine {

Skeleton::Skeleton(std::vector<Bone> bones, std::vector<Clip> clips)
    : m_bones(std::move(bones)), m_clips(std::move(clips))
{}

void Skeleton::OnAttach()
{
    std::map<std::string, Node*> joints{{"", &GetNode()}};
    for (const Bone& bone : m_bones) {
        // Throws when the parent is not in the map yet, so a bone has to come after its parent in
        // the list.
        Node& parent = *joints.at(bone.parent);
        Node& joint = parent.AddChild(bone.name);
        joint.EditHints().isFloating = true;
        joint.SetAnchor(parent.Pivot());
        joint.SetPivot(bone.pivot);
        joint.SetSize(bone.size);
        joint.SetAnchoredPosition(bone.position);
        if (bone.texture) joint.Add<Image>(bone.texture);
        joints[bone.name] = &joint;
    }
    m_animator = GetNode().Add<Animator>(std::move(m_clips));
}

void Skeleton::Play(std::string_view clip, bool loops)
{
    m_animator->Play(clip);
    // Has to follow Play, which sets looping to the clip's own setting.
    m_animator->SetLooping(loops);
}

bool Skeleton::IsPlaying() const
{
    return m_animator->IsPlaying();
}

void Skeleton::SetTimeScale(float scale)
{
    m_animator->SetSpeed(scale);
}

} // namespace Engine
