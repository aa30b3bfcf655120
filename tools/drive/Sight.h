#pragma once

#include "engine/scene/Node.h"

/// What a player could see of the running game.
namespace Drive {

/// An active node that is not faded out, masked away or off the screen. Something else may lie over it.
struct VisibleNode {
    Engine::Node* node = nullptr;
    /// In screen pixels from the bottom left: all of it, and what the masks and the screen's edges leave.
    Engine::Rect rect;
    Engine::Rect shown;
};

/// From the back to the front.
std::vector<VisibleNode> VisibleNodes();

/// `path` ends with the node's name, after those of any of its ancestors: "GameScreen/ButtonBack". Of several, the
/// first that a finger could reach is chosen.
std::optional<VisibleNode> FindVisible(std::string_view path);

/// The names of the node and its ancestors, without those that have none.
std::string NamedPath(const Engine::Node& node);

/// A line for each visible node with a name or a text: path, x, y, width, height and text, with tabs between them, in
/// whole pixels from the top left.
std::string DescribeTree();

} // namespace Drive
