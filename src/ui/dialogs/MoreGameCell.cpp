/*
 * Shows one game and opens it on a tap. InitData fills the cell and starts LoadIcon, which brings
 * in the picture from a local file over later frames. Both buttons call Open, and only one of them
 * is active at a time.
 */
#include "ui/dialogs/MoreGameCell.h"

#include "engine/net/HttpRequest.h"
#include "engine/render/Texture.h"
#include "platform/services/KelCB.h"
#include "ui/kit/Kit.h"

namespace Palwick {

namespace {

constexpr float kIconSize = 160;
constexpr float kIconY = 52;
constexpr float kIconDrop = 10;
constexpr float kNameY = -60;
constexpr float kIconTimeout = 10;

} // namespace

View MoreGameCell::Layout()
{
    const Action open(this, &MoreGameCell::Open);
    // clang-format off
    return Card(Box(
        Card(Box()).Size(kIconSize).At(Anchor::Center, {0, kIconY}).As("Shadow", m_goShadow),
        Picture().Rounded(Corner::Card).Size(kIconSize).At(Anchor::Center, {0, kIconY}).As("ImageIcon", m_imageIcon),
        Strong("").Width(kSize.x - 2 * Space::Medium).At(Anchor::Center, {0, kNameY}).As("TextName", m_textName),
        Tappable(Box()).Fill().As("ButtonOpen", m_buttonOpen).OnClick(open),
        ClaimButton(Term("MoreGameFree"), ButtonSize::Compact)
            .Pin(Anchor::Bottom, {0, Space::Small}).As("ButtonFree", m_buttonFree).OnClick(open)))
        .Size(kSize.x, kSize.y);
    // clang-format on
}

void MoreGameCell::InitData(const KelCBItemMoreGame& item, bool showFree)
{
    // A copy, because Open needs the item long after the caller's list may be gone.
    m_pItemData = item;
    m_textName->SetText(item.name.value_or(""));
    m_buttonFree->SetActive(showFree);
    m_buttonOpen->SetActive(!showFree);
    m_goShadow->SetActive(showFree);
    // With no button below, the icon sits lower: 52 - 10 = 42.
    m_imageIcon->GetNode().SetAnchoredY(showFree ? kIconY : kIconY - kIconDrop);
    // Hidden until its own picture is ready, so a refilled cell does not show the previous game's
    // icon, and a failed load leaves none.
    m_imageIcon->SetActive(false);
    KelCB::OnMoreGameItemDidPresent(item);
    // An earlier load still under way could otherwise finish last and put the wrong icon here.
    StopRoutines();
    StartRoutine(LoadIcon(item.localImagePath.value_or("")));
}

// The path is taken by value, since the routine goes on after InitData has returned.
Routine MoreGameCell::LoadIcon(std::string path)
{
    HttpRequest::Options options;
    options.url = "file://" + path;
    options.timeout = kIconTimeout;
    const HttpRequest request(std::move(options));
    while (!request.IsDone())
        co_await NextFrame();

    // A failed request and a body that is no picture end the same way, with no bitmap.
    std::optional<Bitmap> bitmap = request.HasFailed() ? std::nullopt : Bitmap::Decode(request.Body());
    if (!bitmap) co_return;
    m_pSpriteIcon = std::make_shared<Texture>(std::move(*bitmap));
    m_imageIcon->SetTexture(*m_pSpriteIcon);
    m_imageIcon->SetActive(true);
}

void MoreGameCell::Open()
{
    KelCB::OnMoreGameItemDidClick(m_pItemData);
}

} // namespace Palwick
