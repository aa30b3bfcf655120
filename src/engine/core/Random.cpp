/*
 * Draws repeatable numbers from a 64-bit state and scales each 32-bit draw to the range asked for.
 */
#include "engine/core/Random.h"

#include "engine/core/Application.h"

#include <random>

namespace Engine {

namespace {

/// SplitMix64. The standard distributions are avoided, since their results differ between libraries.
uint32_t Next(uint64_t& state)
{
    uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return static_cast<uint32_t>(mixed >> 32);
}

} // namespace

Random::Random() : Random(App().Options().seed.value_or(std::random_device()())) {}

Random::Random(uint32_t seed) : m_state(seed) {}

int Random::Range(int min, int max)
{
    if (max <= min) return min;
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    // Takes the upper half of the product: for Range(0, 6), a draw of 2147483648 gives 3. The span
    // is below 2^32, so the product fits into 64 bits.
    return static_cast<int>(min + static_cast<int64_t>(Next(m_state) * span >> 32));
}

float Random::Range(float min, float max)
{
    // Dividing by UINT32_MAX lets the highest draw give exactly 1, and so max.
    const double share = Next(m_state) / double{UINT32_MAX};
    return static_cast<float>(min + (double{max} - min) * share);
}

} // namespace Engine
