#pragma once

#include "engine/core/Service.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Engine {

/// A source of random numbers that gives the same ones for the same seed on every machine. `Random::S()` is the run's;
/// a rule that draws takes a `Random&`, so that its test can bring its own.
class Random : public Service<Random> {
public:
    /// Seeded from the application's options.
    Random();
    explicit Random(uint32_t seed);

    /// From `min` up to, but without, `max`; `min` when that range is empty.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);

    template <class T>
    void Shuffle(std::vector<T>& items)
    {
        for (int i = static_cast<int>(items.size()) - 1; i > 0; --i)
            std::swap(items[i], items[Range(0, i + 1)]);
    }

private:
    uint64_t m_state = 0;
};

} // namespace Engine
