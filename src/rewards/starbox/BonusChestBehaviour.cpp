/*
 * Draws the chest and plays its opening as a keyframe clip made in code. Open takes the prizes
 * from the pending award, fills the slots and starts one of two clips, depending on whether the
 * award has a background. Cues in the clip start the sparks and, at its end, the glow and the
 * owner's callback. The award must therefore be in place before Open, and the callback must be set
 * before the clip ends.
 */
#include "rewards/starbox/BonusChestBehaviour.h"

#include "content/art/ResMgr.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Particles.h"
#include "engine/anim/Tweens.h"
#include "player/DataManager.h"
#include "ui/kit/Kit.h"

namespace Palwick {
namespace {

constexpr const char* kShake = "BonusChestGameShake";
constexpr const char* kShakeWithBackground = "BonusChestGameShake1";
constexpr const char* kLidOpened = "LidOpened";
constexpr const char* kShowRewardOver = "onShowRewardOver";

constexpr float kChestSize = 300;
constexpr float kGlowSize = 420;
constexpr float kPrizeSize = 96;
// The first three places are for tools and coins; the fourth, high above the middle one, is for
// the background.
constexpr Vec2 kSlotPlaces[] = {{-180, 200}, {0, 255}, {180, 200}, {0, 440}};
constexpr Vec2 kHoardPlaces[] = {{-62, -4}, {62, -4}, {-22, 8}, {24, 4}};
constexpr Vec2 kLowPlace{0, -120};
constexpr float kOpenTime = 1.3f;
constexpr float kPopTime = 0.35f;
constexpr float kPopGap = 0.15f;
constexpr float kGlowOutTime = 1.5f;

bool HasBackground()
{
    return DataManager::S().GetAwardGameData().backgroundIndex >= 0;
}

// Tracks and cues find their nodes by name, so Box, Hoard, Lid and Slot0 onwards must stay the
// same here and in Layout.
Clip Opening(std::string name, int prizes)
{
    using Property = Clip::Property;
    Clip clip{.name = std::move(name), .duration = kOpenTime};
    clip.tracks = {
        {"Box", Property::Rotation,
            {{0, 0}, {0.1f, 8}, {0.2f, -8}, {0.3f, 8}, {0.4f, 0}, {0.7f, 0}, {0.8f, -8}, {0.9f, 10}, {1, -10},
                {1.1f, 6}, {1.2f, 0}}},
        {"Hoard", Property::Scale, {{kOpenTime, 0}, {1.55f, 1, Ease::OutBack}}},
        {"Box", Property::ScaleY, {{1.1f, 1}, {kOpenTime, 0.85f}, {1.55f, 1, Ease::OutBack}}},
        {"Lid", Property::Y, {{kOpenTime, 0}, {1.55f, 44, Ease::OutBack}}},
        {"Lid", Property::Rotation, {{kOpenTime, 0}, {1.55f, 12, Ease::OutBack}}},
    };
    // Prizes rise 0.15 s apart, each for 0.35 s. With three of them they start at 1.3, 1.45 and
    // 1.6 s and the clip ends at 1.95 s; a fourth moves the end to 2.1 s.
    for (int i = 0; i < prizes; ++i) {
        const float start = kOpenTime + kPopGap * static_cast<float>(i);
        clip.duration = start + kPopTime;
        const auto rise = [&](Property property, float to) {
            clip.tracks.push_back(
                {fmt::format("Slot{}", i), property, {{start, 0}, {clip.duration, to, Ease::OutBack}}});
        };
        rise(Property::Scale, 1);
        rise(Property::X, kSlotPlaces[i].x);
        rise(Property::Y, kSlotPlaces[i].y);
    }
    // Added after the loop, because the closing cue needs the final duration.
    clip.cues = {{kOpenTime, kLidOpened}, {clip.duration, kShowRewardOver}};
    return clip;
}

/// The coins that show under the open lid.
View Hoard()
{
    return Box(Times(std::ssize(kHoardPlaces),
        [](int index) { return Motif("coin", kTouchSize).At(Anchor::Center, kHoardPlaces[index]); }));
}

} // namespace

View BonusChestBehaviour::Closed(float size)
{
    return Motif("chest", size).Holding(Motif("chest_lid", size));
}

Vec2 BonusChestBehaviour::RestingPlace()
{
    return HasBackground() ? kLowPlace : Vec2{};
}

View BonusChestBehaviour::Layout()
{
    // The order of m_goRewards must match that of Items(): Slot0 to Slot2 come from the loop, and
    // the background's Slot3 is added last.
    constexpr int kSlots = StarBoxRewardItem::kSlotCount;
    // clang-format off
    return Box(
        Motif("rays", kGlowSize).Tint(Colors::Gold.WithAlpha(0)).Bind(m_imgBackgroundLight),
        Box(Hoard().Named("Hoard").Scaled(0),
            Motif("chest", kChestSize),
            Motif("chest_lid", kChestSize).Named("Lid"))
            .As("Box", m_goBox),
        StarBurst().Bind(m_sparks).Scaled(2),
        Times(kSlots, [this](int index) {
            return Column(0,
                Motif("coin", kPrizeSize).Bind(m_imageRewardIcon),
                Title("").Tint(kWhite).Bind(m_textRewardValue))
                .As(fmt::format("Slot{}", index), m_goRewards).Scaled(0);
        }),
        Box(Picture().Rounded(Corner::Card).Bind(m_imgBackground).Fill({Space::Small, Space::Small}))
            .Size(IconSize::Hero).Backed(Colors::Card, Corner::Dialog).As("Slot3", m_goRewards).Scaled(0))
        .With<Animator>(std::vector{Opening(kShake, kSlots), Opening(kShakeWithBackground, kSlots + 1)});
    // clang-format on
}

void BonusChestBehaviour::Open()
{
    m_listItems = StarBoxRewardItem::Of(DataManager::S().GetAwardGameData());
    // Runs over the three text slots and not over the items, since a fourth item is the
    // background, which has a picture of its own and no text.
    for (size_t i = 0; i < m_textRewardValue.size(); ++i) {
        m_imageRewardIcon[i]->SetTexture(ResMgr::S().GetStarBoxRewardItemSprite(m_listItems[i].type));
        m_textRewardValue[i]->SetText(Gain(m_listItems[i].value));
    }
    m_imgBackground->SetTexture(BackgroundIcon());

    auto& animator = GetNode().Get<Animator>();
    // The clips carry just two cues, so whatever is not the lid's cue is the end of the show.
    animator.cued.Add(this, [this](const std::string& cue, int) {
        if (cue == kLidOpened)
            m_sparks->Play();
        else
            onShowRewardOver();
    });
    animator.Play(HasBackground() ? kShakeWithBackground : kShake);
}

Ref<Texture> BonusChestBehaviour::BackgroundIcon() const
{
    // An award without a background, or an index with no bag item, gives an empty texture.
    if (!HasBackground()) return {};
    DataManager& data = DataManager::S();
    const BagItem* item = data.GetBagBackground(data.GetAwardGameData().backgroundIndex);
    return item ? ResMgr::S().GetGameBackGround(item->IconResName()) : Ref<Texture>();
}

void BonusChestBehaviour::onShowRewardOver()
{
    m_imgBackgroundLight->SetAlpha(1);
    Tweens::Scale(m_imgBackgroundLight, 1.5f, 0.8f).Looping(kForever, Loop::Yoyo);
    Tweens::Fade(*m_imgBackgroundLight, 0.7f, 0.8f).Looping(kForever, Loop::Yoyo);
    m_pShowOverCallback();
}

void BonusChestBehaviour::HideBox()
{
    // The clips drive the scale and place of the slots, so they are stopped before the owner
    // shrinks the slots.
    GetNode().Get<Animator>().Stop();
    m_goBox->SetActive(false);
    // The glow pulses forever; its tweens must end first, or they would go on changing the alpha
    // during the fade.
    Tweens::Kill(*m_imgBackgroundLight);
    Tweens::Fade(*m_imgBackgroundLight, 0, kGlowOutTime);
}

} // namespace Palwick
