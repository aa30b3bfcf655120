#pragma once

namespace Palwick {

/// What a slot of a star box can hold.
enum class StarBoxRewardType { None, Hint, Brush, Coin, Background };

} // namespace Palwick
