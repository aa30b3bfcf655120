/*
 * Counts frames in `OnUpdate` and, after at least a second of real time, hands the rate to
 * `Record`. That adds it to a sum held in a service, so the average outlives this component. Each
 * sixth measurement passes the average to `SetAverageFps`, which stores new lows and posts some of
 * them. The label is built when a rate is first shown.
 */
#include "framework/diagnostics/CalculateFPS.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sorting.h"
#include "engine/ui/Views.h"
#include "framework/storage/PlayerPrefsMgr.h"
#include "platform/services/KelSta.h"

#include <fmt/format.h>

namespace Zeltor {

namespace {

constexpr std::string_view kLowestKey = "QV_AVERAGEFPS";
constexpr std::string_view kLowestPostedKey = "QV_POSTLOWERAVERAGEFPS";
constexpr int kTopRate = 60;
constexpr int kMeasurementsPerAverage = 6;

/// The average spans the run, whatever becomes of the scene.
struct Measurements : Service<Measurements> {
    int64_t sum = 0;
    int64_t count = 0;
};

Color ColorOfRate(int rate)
{
    if (rate > 50) return Color::Hex(0x00ff00);
    return Color::Hex(rate > 40 ? 0xffeb04 : 0xff0000);
}

} // namespace

void CalculateFPS::SetAverageFps(float average)
{
    if (average >= m_lowestAverage) return;
    m_lowestAverage = average;
    PlayerPrefsMgr::SetFloat(kLowestKey, average, false);

    // With the initial limits of 100 and 40, an average of 45 is stored but not posted, while 38
    // is both and uses up one of the three posts.
    if (average < m_lowestPostedAverage && m_postsLeft > 0) {
        --m_postsLeft;
        m_lowestPostedAverage = average;
        PlayerPrefsMgr::SetFloat(kLowestPostedKey, average, false);
        KelSta::OnUserData(Json::MakeObject({{"fps", static_cast<int>(average)}}).Text());
    }
    PlayerPrefsMgr::Save();
}

void CalculateFPS::OnCreate()
{
    // 100 lies above the top rate, so the first average on a new installation always counts as a
    // low.
    m_lowestAverage = PlayerPrefsMgr::GetFloat(kLowestKey, 100);
    m_lowestPostedAverage = PlayerPrefsMgr::GetFloat(kLowestPostedKey, 40);
}

void CalculateFPS::OnUpdate()
{
    if (m_label) m_label->SetActive(drawOnGUI);

    ++m_frameCount;
    if (!m_measuringSince) m_measuringSince = Time::Real();
    const double elapsed = Time::Real() - *m_measuringSince;
    // Past this point `elapsed` is at least 1, so the division is sound.
    if (elapsed < 1) return;

    // Frames that took exactly their time must not fall a rounding error short of the rate.
    constexpr double kRoundingSlack = 1e-3;
    // Dividing by the true length of the interval evens out late frames: 45 frames in 1.25 seconds
    // give 36.
    const int rate = static_cast<int>(std::exchange(m_frameCount, 0) / elapsed + kRoundingSlack);
    m_measuringSince = Time::Real();
    Record(std::min(rate, kTopRate));
}

void CalculateFPS::OnPause(bool isPaused)
{
    // Drops the unfinished interval, or the time spent paused would count as one very slow
    // measurement.
    m_frameCount = 0;
    m_measuringSince.reset();
    if (m_label) m_label->SetActive(drawOnGUI && !isPaused);
}

void CalculateFPS::OnDestroy()
{
    // The label hangs under a root of its own, which has to be destroyed separately.
    if (m_label) m_label->GetNode().Root().Destroy();
}

void CalculateFPS::Record(int rate)
{
    Measurements& measurements = Measurements::S();
    measurements.sum += rate;
    // Whole division drops the fraction: 119 over 2 measurements gives 59.
    const auto average = static_cast<int>(measurements.sum / ++measurements.count);
    if (measurements.count % kMeasurementsPerAverage == 0) SetAverageFps(static_cast<float>(average));
    if (drawOnGUI) Show(rate, average);
}

void CalculateFPS::Show(int rate, int average)
{
    if (!m_label) {
        const TextStyle style{.size = 32, .alignment = Anchor::Bottom, .shrinks = false};
        const View label = Label("", style).Size(64, 32).Pivot(Anchor::TopLeft).At({0.25f, 0.25f});
        Box(label.As("Label", m_label)).Named("Fps").With<Canvas>().Sorted(Layer::Native).BuildRoot();
    }
    m_label->SetText(fmt::format("Fps: {} Average: {}", rate, average));
    m_label->SetColor(ColorOfRate(rate));
}

} // namespace Zeltor
