/*
 * Offers a video in return for one hint or one brush. OnShowing takes the tool from the second
 * argument and dresses the dialog for it; the click passes RewardedVideo one callback that pays
 * and another that closes the pop-up.
 */
#include "rewards/offers/UseHintPopup.h"

#include "content/art/ResMgr.h"
#include "platform/ads/RewardedVideo.h"
#include "player/DataManager.h"
#include "ui/kit/Kit.h"

namespace Palwick {

using ConstData::eCurrencyId;

namespace {

constexpr int kHintPlacement = 34;
constexpr int kBrushPlacement = 45;

} // namespace

View UseHintPopup::Layout()
{
    // clang-format off
    return Dialog(Term("NeedAHand"), CloseButton().Named("ButtonClose").OnClick(Closing(true)),
        Column(Space::Large,
            Prize(Motif("bulb", IconSize::Hero).As("ImageTool", m_imageTool)),
            Body(Term("Hint words")).As("TextContent", m_textTextContent),
            VideoButton(Term("WatchAVideo")).As("ButtonWatchVideo", m_buttonWatchVideo)
                .OnClick(this, &UseHintPopup::OnClickWatchVideo)));
    // clang-format on
}

void UseHintPopup::OnShowing(const Args& inData)
{
    // With fewer than two arguments the dialog keeps the hint's look and m_eCurrencyId is left as
    // it was. The first argument is not read here.
    if (inData.Size() < 2) return;
    m_eCurrencyId = inData.Get<eCurrencyId>(1);
    m_imageTool->SetTexture(ResMgr::S().GetToolSprite(m_eCurrencyId));
    m_imageTool->SetNativeSize();
    m_textTextContent->SetText(Term(m_eCurrencyId == eCurrencyId::Brush ? "Brush words" : "Hint words"));
    // Only a player who has none of the tool left sees the word for free on the button; with one
    // or more the usual caption stays.
    if (DataManager::S().GetCurrencyCount(m_eCurrencyId) <= 0)
        m_buttonWatchVideo->FindChild("Text")->Get<Text>().SetText(Term("Free"));
}

void UseHintPopup::OnClickWatchVideo()
{
    // The payment copies the tool and does not touch the pop-up, so it can run without it. Each
    // tool has its own ad placement.
    const RewardedVideo video{.adId = m_eCurrencyId == eCurrencyId::Brush ? kBrushPlacement : kHintPlacement,
        .pay = [tool = m_eCurrencyId] { DataManager::S().AddCurrency(tool, 1, true); },
        .ended = {this, &UseHintPopup::OnVideoEnded}};
    video.Show();
}

void UseHintPopup::OnVideoEnded(bool isWatched)
{
    // A video that was not watched to its reward leaves the pop-up open for another try.
    if (isWatched) Close(false);
}

} // namespace Palwick
