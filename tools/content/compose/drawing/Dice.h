#pragma once

#include <cstdint>
#include <string_view>

namespace ContentTool::Compose {

/// Random numbers that depend on a name alone, where the standard distributions differ between libraries.
/// Compilers order a call's arguments as they please: throw once per call, or inside braces.
class Dice {
public:
    explicit Dice(std::string_view name)
    {
        for (const char letter : name)
            m_state = m_state * 131 + static_cast<unsigned char>(letter);
    }

    double Between(double low, double high) { return low + (high - low) * static_cast<double>(Next() >> 11) * 0x1p-53; }
    double Within(double reach) { return Between(-reach, reach); }
    int Below(int count) { return static_cast<int>(Next() % static_cast<uint64_t>(count)); }
    bool Heads() { return Below(2) == 0; }

private:
    /// SplitMix64.
    uint64_t Next()
    {
        uint64_t z = m_state += 0x9e3779b97f4a7c15;
        z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
        z = (z ^ z >> 27) * 0x94d049bb133111eb;
        return z ^ z >> 31;
    }

    uint64_t m_state = 0;
};

} // namespace ContentTool::Compose
