#pragma once

#include <vector>

namespace Engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    OutElastic,
};

/// Exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

/// A value over time, through keys in rising order of time; flat before the first and after the last.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        /// How the value gets here from the key before.
        Ease ease = Ease::InOutSine;
    };

    /// From (0, 0) to (1, 1).
    Curve(Ease ease = Ease::Linear) : m_keys{{0, 0}, {1, 1, ease}} {}
    Curve(std::initializer_list<Key> keys) : m_keys(keys) {}

    float Evaluate(float time) const;
    float EndTime() const { return m_keys.empty() ? 0 : m_keys.back().time; }

private:
    std::vector<Key> m_keys;
};

} // namespace Engine
