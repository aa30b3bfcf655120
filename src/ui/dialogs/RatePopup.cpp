/*
 * Takes one rating and decides at once whether to ask for another in the store. The first tap
 * fills the stars, draws the lot and reveals the button, whose action then follows the stored
 * outcome. The rating only picks the chance; it is not sent anywhere from here.
 */
#include "ui/dialogs/RatePopup.h"

#include "engine/core/Random.h"
#include "framework/config/RynGameConfig.h"
#include "platform/bridge/NimJni.h"
#include "player/DataManager.h"
#include "ui/kit/Kit.h"

namespace Palwick {

namespace {

constexpr int kStars = 5;
constexpr float kStarSize = 84;
constexpr float kStarPopSeconds = 0.25f;
constexpr float kStarStagger = 0.05f;

} // namespace

View RatePopup::Layout()
{
    // clang-format off
    const auto star = [this](int index) {
        // `index` counts from 0 and the rating from 1. The filled stars are gathered in the same
        // order, so m_filledStars[0] belongs to ButtonStar1.
        return Tappable(Box(
            Icon("star", kStarSize, Colors::Track),
            Motif("star", kStarSize).As("Image", m_filledStars).Hidden()))
            .Size(kStarSize).Named(fmt::format("ButtonStar{}", index + 1))
            .OnClick(this, [this, index] { OnClickStar(index + 1); });
    };
    return Dialog(Term("RateTitle"), CloseButton().Named("ButtonClose").OnClick(Closing(true)),
        Column(Space::Large,
            Row(Space::Small, Times(kStars, star)),
            Body(Term("RateWords")).As("TextHint", m_textHint),
            PrimaryButton("").As("ButtonDone", m_buttonDone).Bind(m_textDone).OnClick(this, &RatePopup::OnClickDone).Hidden()),
        "sparkles");
    // clang-format on
}

void RatePopup::OnStart()
{
    DataManager::ratePopupCount.Add();
}

void RatePopup::OnClickStar(int value)
{
    if (m_nRateValue != 0) return;
    m_nRateValue = value;
    // A rating of 3 fills stars 0, 1 and 2, after 0, 0.05 and 0.1 seconds.
    for (int i = 0; i < value; ++i)
        PopIn(m_filledStars[i], kStarPopSeconds, kStarStagger * static_cast<float>(i));

    const RynGameConfig& config = RynGameConfig::Current();
    const int chance = value == kStars ? config.GetRate5StarInStoreProb() : config.GetRateInStoreProb();
    // A chance of 30 succeeds on draws of 0 to 29, and a chance of 0 never does. The result is
    // kept so that the words and the button agree.
    m_bShowGotoApp = Random::S().Range(0, 100) < chance;
    m_textHint->SetText(Term(m_bShowGotoApp ? "Please Rate Us in Store" : "Thanks for your rate"));
    m_textDone->SetText(Term(m_bShowGotoApp ? "Go to Store" : "Done"));
    m_buttonDone->SetActive(true);
}

void RatePopup::OnClickDone()
{
    if (m_bShowGotoApp) NimJni::GotoRateApp();
    Close(false);
}

} // namespace Palwick
