/*
 * Sells one special picture for coins or a watched video, and then enters it. OnShowing takes the
 * picture, looks up its price and sets up the buttons, and each later change of coins chooses
 * again between the unlock button and the one for missing coins. Both ways of paying meet in
 * UnlockAndEnterLevel. A player short of coins gets an explanation the first time, whether they
 * tap the missing price or try to close.
 */
#include "rewards/unlock/UnlockLevelPopup.h"

#include "content/art/ResMgr.h"
#include "content/feed/CardPickVersionBManager.h"
#include "content/level/LevelInfo.h"
#include "framework/events/EventSystem.h"
#include "platform/ads/ADMgr.h"
#include "platform/ads/RewardedVideo.h"
#include "play/controller/GameManager.h"
#include "player/DataManager.h"
#include "player/analytics/TAData.h"
#include "ui/kit/Kit.h"
#include "ui/popups/UIManager.h"
#include "ui/sound/ButtonSound.h"

namespace Palwick {

namespace {

constexpr StoredInt kCoinsWereExplained{"InsufincientCoinPopup", 0, Storage::Direct};
// Used both to ask whether a video is ready and to show it, so the two must stay the same.
constexpr int kVideoPlacement = 37;
constexpr int kBoughtPicture = 2;
constexpr float kThumbnailSize = 360;

} // namespace

View UnlockLevelPopup::Layout()
{
    // clang-format off
    return Dialog(Term("SpecialPicture"), CloseButton().Named("ButtonClose").OnClick(this, &UnlockLevelPopup::OnClickClose),
        Column(Space::Large,
            Box(Well(Box(Icon("image", IconSize::Large, Colors::Faint))).As("LoadingIndicator", m_goLoadingIndicator).Fill(),
                Picture().Rounded(Corner::Card).Shadowed(kSoftShadow).As("RawImage", m_rawImage).Fill().Hidden(),
                IconBadge("lock", Colors::Gold, IconSize::Large).At(Anchor::TopRight, {-Space::Small, -Space::Small}))
                .Size(kThumbnailSize),
            PrimaryButton("").As("ButtonUnlock", m_buttonUnlock).Bind(m_textPrice)
                .Do(ButtonSound::Playing(eAudioClipName::ReduceCoin))
                .OnClick(this, &UnlockLevelPopup::OnClickUnlock),
            SecondaryButton("").As("ButtonInsuffincientCoins", m_buttonInsuffincientCoins).Bind(m_textMissedPrice)
                .OnClick(this, &UnlockLevelPopup::OnClickInsuffincientCoins),
            VideoButton(Term("WatchAVideo")).As("ButtonWatchVideo", m_buttonWatchVideo)
                .OnClick(this, &UnlockLevelPopup::OnClickWatchVideo),
            Note(Term("video is not available")).As("ButtonVideoPreparing", m_buttonVideoPreparing)));
    // clang-format on
}

void UnlockLevelPopup::OnCreate()
{
    EventSystem::S().Register(ePropertyMessage::ChangeCoin, this, &UnlockLevelPopup::OnRecvChangeCoin);
}

void UnlockLevelPopup::OnShowing(const Args& inData)
{
    m_levelInfo = inData.Get<LevelInfoPtr>(0);
    const bool hasVideo = ADMgr::S().AskForAVideo(kVideoPlacement, false);
    m_buttonWatchVideo->SetActive(hasVideo);
    m_buttonVideoPreparing->SetActive(!hasVideo);

    // Called for the price it puts into m_iPrice, not for its answer. The labels and
    // CheckButtonState below depend on that price.
    CardPickVersionBManager::S().IsSpecialLevel(m_levelInfo, m_iPrice);
    const std::string price = fmt::format("{} #coin#", m_iPrice);
    m_textPrice->SetText(Term("UnlockWith", price));
    m_textMissedPrice->SetText(Term("CoinsNeeded", price));
    CheckButtonState();
    ResMgr::S().LoadLevelUIIcon(m_levelInfo, {this, &UnlockLevelPopup::ShowThumbnail});
}

void UnlockLevelPopup::ShowThumbnail(Ref<Texture> thumbnail)
{
    // Without a thumbnail the loading indicator simply stays, and the picture can still be
    // unlocked.
    if (!thumbnail) return;
    m_goLoadingIndicator->SetActive(false);
    m_rawImage->SetTexture(thumbnail);
    m_rawImage->SetActive(true);
}

void UnlockLevelPopup::CheckButtonState()
{
    // Having exactly the price is enough. One of the two buttons is always shown, never both.
    const bool canAfford = DataManager::S().CoinNum() >= m_iPrice;
    m_buttonUnlock->SetActive(canAfford);
    m_buttonInsuffincientCoins->SetActive(!canAfford);
}

void UnlockLevelPopup::OnClickUnlock()
{
    // IsOpen is tested before the spending, so a tap on a pop-up that is already closed costs
    // nothing.
    if (!IsOpen() || !DataManager::S().TrySpendCurrency(ConstData::eCurrencyId::Coin, m_iPrice)) return;
    UnlockAndEnterLevel();
    TAData::Event::coin_change(m_levelInfo->UniqueName(), kBoughtPicture);
}

void UnlockLevelPopup::OnClickWatchVideo()
{
    const RewardedVideo video{
        .adId = kVideoPlacement,
        .pay = [picture = m_levelInfo] { CardPickVersionBManager::S().SetSpecialLevelUnlocked(picture); },
        .ended = {this, &UnlockLevelPopup::OnVideoDismiss},
    };
    // The flag is raised only when a video really starts.
    if (video.Show()) GameManager::S().isEnterLevelPlayUnlockVideo = true;
}

void UnlockLevelPopup::OnVideoDismiss(bool isWatched)
{
    // If the pop-up was closed in the meantime, the player is not pulled into the picture.
    if (isWatched && IsOpen()) UnlockAndEnterLevel();
}

void UnlockLevelPopup::UnlockAndEnterLevel()
{
    Close(false);
    CardPickVersionBManager& feed = CardPickVersionBManager::S();
    // After a video the reward may have unlocked the picture already, while after a purchase this
    // is where it happens.
    if (!feed.IsUnlockedSpecialLevel(m_levelInfo)) feed.SetSpecialLevelUnlocked(m_levelInfo);
    GameManager::S().LevelSelected(m_levelInfo, false);
    feed.UserEnterLevel(m_levelInfo);
}

void UnlockLevelPopup::OnClickInsuffincientCoins()
{
    // The first tap explains, and later ones lead to the shop.
    if (!ExplainCoinsOnce()) UIManager::S().ShowPopup(eUIPopupClassName::CoinShop);
}

void UnlockLevelPopup::OnClickClose()
{
    // While coins are missing, the first attempt to close opens the explanation instead, and this
    // pop-up closes when that one reports back. With enough coins, ExplainCoinsOnce is not even
    // called, so the explanation is kept for later.
    if (!m_buttonInsuffincientCoins->IsActive() || !ExplainCoinsOnce()) Close(false);
}

bool UnlockLevelPopup::ExplainCoinsOnce()
{
    if (kCoinsWereExplained.IsOn()) return false;
    const auto close = [this](bool, const Args&) { Close(false); };
    UIManager::S().ShowPopup(eUIPopupClassName::InsufincientCoinPopup, {}, {this, close});
    // Stored, so the explanation is given once and not once per opening.
    kCoinsWereExplained.Set(1);
    return true;
}

} // namespace Palwick
