#pragma once

#include "framework/Prelude.h"

#include <optional>

namespace Zeltor {

/// Measures the frame rate once a second, keeps the lowest running average in the preferences, and reports a few new
/// lows a run to the statistics service.
class CalculateFPS : public Component {
public:
    /// The lowest running average of any run.
    float AverageFps() const { return m_lowestAverage; }
    /// Anything but a new low is ignored.
    void SetAverageFps(float average);

    /// Shows the rate over everything else.
    bool drawOnGUI = false;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPause(bool isPaused) override;
    void OnDestroy() override;

    void Record(int rate);
    void Show(int rate, int average);

    int m_frameCount = 0;
    /// In real time.
    std::optional<double> m_measuringSince;
    float m_lowestAverage = 0;
    float m_lowestPostedAverage = 0;
    int m_postsLeft = 3;
    Ref<Text> m_label;
};

} // namespace Zeltor
