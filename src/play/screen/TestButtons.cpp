/*
 * Gives testers buttons that finish a picture, add hints and tune the outline and the zoom limit.
 * Initialize must run before any tuning button is used, since they all work on the picture area it
 * stores. The buttons change that area and take their labels from what it then reports. Finishing
 * is left to the two public callbacks.
 */
#include "play/screen/TestButtons.h"

#include "framework/events/EventSystem.h"
#include "framework/events/Messages.h"
#include "platform/bridge/NimJni.h"
#include "play/picture/PictureArea.h"
#include "player/DataManager.h"
#include "ui/kit/Kit.h"

namespace Palwick {
namespace {

constexpr float kThresholdStep = 0.1f;
constexpr int kTestHints = 3;

View TestButton(std::string text = {})
{
    return SecondaryButton(std::move(text), ButtonSize::Compact);
}

void AddHints()
{
    DataManager::S().AddCurrency(ConstData::eCurrencyId::Hint, kTestHints, true);
}

/// With that many decimals, less the last one when it is 0.
std::string Decimal(float value, int decimals)
{
    // With one decimal 0.5 stays "0.5" and 1.0 becomes "1". Only one zero goes: 1.2 with three
    // decimals gives "1.20".
    const std::string text = fmt::format("{:.{}f}", value, decimals);
    return text.ends_with('0') ? fmt::format("{:.{}f}", value, decimals - 1) : text;
}

} // namespace

View TestButtons::Layout()
{
    // Each builder makes a click action with its change fixed in it, so one method serves both
    // directions. The buttons with Plus in their names are the ones that lower the value.
    const auto threshold = [this](float change) { return Action(this, [this, change] { ChangeThreshold(change); }); };
    const auto maxScale = [this](float change) { return Action(this, [this, change] { ChangeMaxScale(change); }); };
    // clang-format off
    return Column(Space::Small,
        Row(Space::Small,
            TestButton("Art").Named("ButtonTestForArt").OnClick(this, [this] { onFinishForArt(); }),
            TestButton("Win").Named("ButtonTest").OnClick(this, [this] { onFinish(); }),
            TestButton("+Hints").Named("ButtonAddHints").OnClick(AddHints)),
        Row(Space::Small,
            TestButton().As("ButtonAddLine", m_buttonAddLine).OnClick(threshold(kThresholdStep)),
            TestButton().As("ButtonPlusLine", m_buttonPlusLine).OnClick(threshold(-kThresholdStep)),
            TestButton("outline").As("ButtonOutline", m_buttonOutline).OnClick(this, &TestButtons::ToggleOutline),
            TestButton().As("ButtonAddMaxScale", m_buttonAddMaxScale).OnClick(maxScale(1)),
            TestButton().As("ButtonPlusMaxScale", m_buttonPlusMaxScale).OnClick(maxScale(-1)))
        .Named("Tuning").Hidden());
    // clang-format on
}

void TestButtons::Initialize(PictureArea& pictureArea)
{
    m_pictureArea = pictureArea;
    SetActive(NimJni::IsTestOn("test"));
    // Outside a test the widget stays hidden and does not listen for the threshold message.
    if (!IsActive()) return;
    // The zoom labels are filled here, whereas those for the line threshold stay empty until the
    // message comes.
    ShowMaxScale();
    EventSystem::S().Register(eGameMessage::RefreshOutlineShaderEdgeAlphaThreshold, this,
        &TestButtons::OnRefreshOutlineShaderEdgeAlphaThreshold);
}

void TestButtons::ChangeThreshold(float change)
{
    // The labels are not touched here; they change when the refresh message arrives.
    m_pictureArea->SetOutlineShaderEdgeAlphaThreshold(
        m_pictureArea->GetOutlineShaderEdgeAlphaThreshold() + change, m_pictureArea->GetMinZoom());
}

void TestButtons::OnRefreshOutlineShaderEdgeAlphaThreshold()
{
    // Both buttons show the present value, not the step: at 0.4 they read "+0.4" and "-0.4".
    const std::string threshold = Decimal(m_pictureArea->GetOutlineShaderEdgeAlphaThreshold(), 1);
    m_buttonAddLine->SetText("+" + threshold);
    m_buttonPlusLine->SetText("-" + threshold);
}

void TestButtons::ToggleOutline()
{
    // Toggled first, so that the label tells the new state. The zoom beneath it is the one at this
    // press and does not follow later changes.
    m_pictureArea->TriggerOutline();
    m_buttonOutline->SetText(fmt::format(
        "outline {}\n{}", m_pictureArea->IsShowOutline() ? "on" : "off", Decimal(m_pictureArea->GetZoomScale(), 3)));
}

void TestButtons::ChangeMaxScale(float change)
{
    m_pictureArea->SetMaxScale(m_pictureArea->GetMaxScale() + change);
    // Reads the limit back from the picture area, so the labels show what it really holds.
    ShowMaxScale();
}

void TestButtons::ShowMaxScale()
{
    m_buttonAddMaxScale->SetText(fmt::format("+{:.0f}", m_pictureArea->GetMaxScale()));
    m_buttonPlusMaxScale->SetText(fmt::format("-{:.0f}", m_pictureArea->GetMaxScale()));
}

} // namespace Palwick
