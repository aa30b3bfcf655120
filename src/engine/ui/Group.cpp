/*
 * Works out what the groups on and above a node come to by walking up its parents on each call,
 * with nothing cached. Alphas multiply, while one group that is not interactable is enough to
 * switch the node off. A node without groups comes out opaque and interactable.
 */
#include "engine/ui/Group.h"

#include "engine/core/Application.h"
#include "engine/scene/Node.h"

namespace Engine {

namespace {

/// The groups that bear on a node, nearest first.
std::vector<const Group*> GroupsOver(const Node& node)
{
    std::vector<const Group*> groups;
    for (const Node* level = &node; level; level = level->Parent()) {
        const Group* group = level->Find<Group>();
        // A disabled group neither counts nor ends the walk, even if it ignores its parents.
        if (!group || !group->IsEnabled()) continue;
        groups.push_back(group);
        // Tested after the group is added, so its own settings still apply.
        if (group->IgnoresParents()) break;
    }
    return groups;
}

} // namespace

void Group::SetAlpha(float alpha)
{
    alpha = Clamp01(alpha);
    if (std::exchange(m_alpha, alpha) != alpha && IsRunning()) App().RequestDraw();
}

void Group::SetIgnoresParents(bool ignoresParents)
{
    if (std::exchange(m_ignoresParents, ignoresParents) != ignoresParents && IsRunning()) App().RequestDraw();
}

void Group::SetShown(bool isShown)
{
    SetAlpha(isShown ? 1 : 0);
    m_isInteractable = isShown;
    m_blocksTouches = isShown;
}

float AlphaInTree(const Node& node)
{
    float alpha = 1;
    for (const Group* group : GroupsOver(node))
        alpha *= group->Alpha();
    return alpha;
}

bool IsInteractableInTree(const Node& node)
{
    return std::ranges::all_of(GroupsOver(node), &Group::IsInteractable);
}

} // namespace Engine
