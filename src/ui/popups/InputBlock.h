#pragma once

#include "framework/Prelude.h"

#include <optional>

namespace Palwick {

class UIManager;

/// Keeps every touch away from the game for as long as it exists, and so gives input back exactly once on every path.
/// In a routine it is a local; one that outlives its function is a `std::optional<InputBlock>` member.
class InputBlock {
public:
    /// `onTap` runs once, if the player taps meanwhile.
    explicit InputBlock(Action onTap = {});
    InputBlock(InputBlock&& other) noexcept : m_manager(std::exchange(other.m_manager, nullptr)) {}
    InputBlock& operator=(InputBlock&& other) noexcept;
    ~InputBlock();

private:
    Ref<UIManager> m_manager;
};

} // namespace Palwick
