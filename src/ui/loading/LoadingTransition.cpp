/*
 * Carries the player from one scene to the next behind the overlay. A transition starts the
 * progress bar, the attribution poll and the catalogue's refresh together; when the refresh
 * reports back, the new scene is loaded, at once or after the rest of the allotted time. The
 * scene's loaded event then runs the caller's callback. The overlay isn't hidden here: that is
 * left to whoever calls `ShowLoading(false)`.
 */
#include "ui/loading/LoadingTransition.h"

#include "content/caches/BackgroundCacheManager.h"
#include "content/caches/LevelCacheManager.h"
#include "content/catalogue/LevelManager.h"
#include "content/language/UpdatableLanguageMgr.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sorting.h"
#include "framework/fit/ScreenFit.h"
#include "platform/bridge/NimJni.h"
#include "platform/services/SDKAdjust.h"
#include "player/DataManager.h"
#include "player/experiments/ABTestChoosePart.h"
#include "ui/kit/Kit.h"

namespace Palwick {

namespace {

constexpr StoredInt kRefreshAdCount{"QV_REFRESH_AD_COUNT", 0, Storage::Direct};
/// What the catalogue's refresh is given, and so what the bar takes to get most of the way.
constexpr float kAllottedTime = 3.2f;
// 3.1 seconds, so the bar comes to rest just before the allotted time is up.
constexpr float kBarTime = kAllottedTime - 0.1f;
constexpr int kAttributionTries = 5;
constexpr float kLogoSize = 220;
constexpr float kBarWidth = 400;
constexpr float kBarHeightAboveEdge = 200;

Clip Swaying()
{
    // The last key equals the first, so the loop closes without a jump, and its time of 2.4
    // seconds is the clip's length.
    const Curve sway{{0, -4}, {1.2f, 4}, {2.4f, -4}};
    return {
        .name = "sway", .duration = sway.EndTime(), .loops = true, .tracks = {{"", Clip::Property::Rotation, sway}}};
}

} // namespace

View LoadingTransition::Layout()
{
    // clang-format off
    const View content = Box(
        Gradient(Colors::AccentTint, Colors::GoldTint),
        Column(Space::Large,
            Motif("palette", kLogoSize).With<Animator>(std::vector{Swaying()}, "sway").Bind(m_logo),
            Display("Pellamor"),
            Strong(Term("Tagline")).As("TextTagline", m_tagline).Tint(Colors::Muted)).At(Anchor::Center, {0, kLogoSize / 2}),
        ProgressBar().As("Slider", m_slider).Width(kBarWidth).At(Anchor::Bottom, {0, kBarHeightAboveEdge}),
        Make<SafeArea>().Backed(Colors::GoldTint).DockBottom(),
        Make<ABTestChoosePart>().Bind(m_abTestChoosePart));
    // clang-format on
    return Box(content.As("Content", m_loadingContent).Fill().BlocksTouches().Alpha().Bind(m_loading))
        .With<Canvas>()
        .With<ScaleCanvas>()
        .Sorted(Layer::SystemLayer);
}

LoadingTransition* LoadingTransition::Find()
{
    for (Node* root : Scene::S().Roots())
        if (auto* overlay = root->Find<LoadingTransition>()) return overlay;
    return nullptr;
}

void LoadingTransition::OnCreate()
{
    // This hears of every scene that loads, which is why the handler compares names.
    Scene::S().loaded.Add(this, &LoadingTransition::OnSceneLoaded);
}

void LoadingTransition::ShowUI()
{
    ShowLoading(true);
    AlphaChage(1);
}

void LoadingTransition::ShowLoading(bool show)
{
    // Loading a scene stops the logo's sway, so it has to be started again for the next showing.
    m_logo->Get<Animator>().SetEnabled(true);
    // The overlay outlives a restart, which may be for a change of language.
    if (show) m_tagline->SetText(Term("Tagline"));
    m_loadingContent->SetActive(show);
    SetSliderProgress(0);
}

void LoadingTransition::AlphaChage(float alpha)
{
    m_loading->SetAlpha(alpha);
}

void LoadingTransition::SetSliderProgress(float value)
{
    // A slide still running would overwrite the value on its next step.
    Tweens::Kill(*m_slider);
    m_slider->SetValue(value);
}

void LoadingTransition::TryShowABTestChoosePart(Action next)
{
    if (NimJni::IsTestOn("test") && DataManager::IsFirstLaunch())
        m_abTestChoosePart->SetData(std::move(next));
    else
        next();
}

void LoadingTransition::TransitionSceneAsync(std::string sceneName, Action finished)
{
    // The name must be in place before the load, which reads it and whose event is matched against
    // it.
    m_newSceneName = std::move(sceneName);
    m_newSceneDoneCallback = std::move(finished);
    UpdatableLanguageMgr::S().ListenBundleVersionUpdate();
    LevelCacheManager::S().ListenBundleVersionUpdate();
    BackgroundCacheManager::S().ListenBundleVersionUpdate();

    // The bar stops somewhere between 75 and 80 percent, as the scene itself is still to be loaded
    // by then.
    Tweens::Slide(*m_slider, Random::S().Range(0.75f, 0.8f), kBarTime);
    kRefreshAdCount.Add();
    m_attributionPoll.Stop();
    m_attributionPoll = StartRoutine(PollAttribution());

    // A refresh that succeeds after 1 second waits the other 2.2, letting the bar finish its
    // slide. One that fails, or comes late, loads the scene straight away.
    const auto refreshed = [this, startTime = Time::Real()](bool isPrepared) {
        const auto timeLeft = static_cast<float>(startTime + kAllottedTime - Time::Real());
        if (isPrepared && timeLeft > 0)
            Tweens::Delay(*this, timeLeft, [this] { LoadingSceneAsync(); });
        else
            LoadingSceneAsync();
    };
    LevelManager::S().RefreshServerDatas(kAllottedTime, {this, refreshed});
}

void LoadingTransition::LoadingSceneAsync()
{
    m_attributionPoll.Stop();
    m_logo->Get<Animator>().SetEnabled(false);
    Scene::S().Load(m_newSceneName);
}

Routine LoadingTransition::PollAttribution()
{
    // It asks before each wait, so a known attribution ends the poll at once. Otherwise it asks at
    // 0, 1, 2, 3 and 4 seconds, unless the scene's loading stops it sooner.
    for (int tries = 0; tries < kAttributionTries && !SDKAdjust::AdjustGetAttribution(); ++tries)
        co_await Seconds(1);
}

void LoadingTransition::OnSceneLoaded(const std::string& name)
{
    if (name != m_newSceneName) return;
    m_newSceneName.clear();
    // The member is emptied before the call, so a callback that starts another transition doesn't
    // have its new callback wiped.
    std::exchange(m_newSceneDoneCallback, nullptr)();
}

} // namespace Palwick
