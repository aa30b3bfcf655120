#pragma once

/// Small enumerations that several features share.
namespace Palwick::ConstData {

enum class eCurrencyId { None, Hint, Brush, Coin };
enum class ePauseType { Pause, Quit };
enum class eMainSubScreenType { Library, Challenge, Bonus, Bag, MyWorks };
enum class eForceGuides { ResultDoubleAD, GameUseBrush, OpenStarBox };

} // namespace Palwick::ConstData
