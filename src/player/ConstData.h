#pragma once

namespace Palwick::ConstData {

enum class eCurrencyId { None, Hint, Brush, Coin };

} // namespace Palwick::ConstData
