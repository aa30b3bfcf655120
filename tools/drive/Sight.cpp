/*
 * Works out what is on the screen from the engine's stacking of nodes. VisibleNodes filters that
 * stack by clipping, fading and scale, and both the search by path and the printed tree start from
 * its result, built anew on each call. The results hold plain node pointers, so they should not be
 * kept across frames.
 */
#include "drive/Sight.h"

#include "engine/core/Application.h"
#include "engine/core/Strings.h"
#include "engine/ui/Stacking.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchArea.h"

#include <fmt/format.h>

using namespace Engine;

namespace Drive {

namespace {

constexpr float kFaintest = 0.01f;

// Compares from the node upwards. The last name must be the node's own, while the others may skip
// levels: "GameScreen/ButtonBack" also fits a ButtonBack inside a panel of GameScreen. An empty
// path fits nothing.
bool Matches(const Node& node, const std::vector<std::string>& names)
{
    if (names.empty() || node.Name() != names.back()) return false;
    auto wanted = names.rbegin();
    for (const Node* level = &node; level && wanted != names.rend(); level = level->Parent())
        if (level->Name() == *wanted) ++wanted;
    return wanted == names.rend();
}

// A hit on a parent counts as well, since a label in a button leaves the touch to the button.
bool IsReachable(const VisibleNode& visible)
{
    const Node* hit = HitTest(visible.shown.Center());
    return hit && (hit == visible.node || hit->IsInside(*visible.node) || visible.node->IsInside(*hit));
}

std::string TextOf(const Node& node)
{
    const Text* text = node.Find<Text>();
    if (!text || !text->IsEnabled()) return {};
    // Line breaks and tabs would otherwise split the node's line or add columns in DescribeTree.
    return ReplaceAll(ReplaceAll(text->GetText(), "\n", "\\n"), "\t", " ");
}

} // namespace

std::vector<VisibleNode> VisibleNodes()
{
    std::vector<VisibleNode> nodes;
    for (const Placement& placement : StackScreen(App().Options().size)) {
        const Rect rect = placement.toPixels.Bounds(placement.node->LocalRect());
        const Rect shown = rect.Intersection(placement.clip);
        // A node that only holds others may have no size.
        const bool isInView = rect.IsEmpty() ? shown.width >= 0 && shown.height >= 0 : !shown.IsEmpty();
        // The determinant test drops nodes whose scale has collapsed to zero or is not finite.
        if (isInView && placement.alpha >= kFaintest && std::isnormal(placement.toPixels.Determinant()))
            nodes.push_back({placement.node, rect, shown});
    }
    return nodes;
}

std::optional<VisibleNode> FindVisible(std::string_view path)
{
    const std::vector<std::string> names = SplitNonEmpty(path, '/');
    std::vector<VisibleNode> matches = VisibleNodes();
    std::erase_if(matches, [&](const VisibleNode& visible) { return !Matches(*visible.node, names); });
    if (matches.empty()) return {};
    const auto reachable = std::ranges::find_if(matches, IsReachable);
    // Without a reachable match the rearmost one is returned, so a result does not promise that a
    // tap will land on it.
    return reachable == matches.end() ? matches.front() : *reachable;
}

std::string NamedPath(const Node& node)
{
    const std::string above = node.Parent() ? NamedPath(*node.Parent()) : "";
    return above + (above.empty() || node.Name().empty() ? "" : "/") + node.Name();
}

std::string DescribeTree()
{
    const float screenHeight = App().Options().size.AsVec2().y;
    std::string lines;
    for (const auto& [node, rect, shown] : VisibleNodes()) {
        const std::string text = TextOf(*node);
        if (node->Name().empty() && text.empty()) continue;
        lines += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\n", NamedPath(*node), std::lround(rect.x),
            std::lround(screenHeight - rect.Max().y), std::lround(rect.width), std::lround(rect.height), text);
    }
    return lines;
}

} // namespace Drive
