#include "rewards/bag/BagArt.h"

#include "content/art/ResMgr.h"
#include "engine/anim/Tweens.h"
#include "player/DataManager.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/effects/ShadeColor.h"

namespace Palwick {

namespace {

/// As wide as the widest canvas, and as high as the highest.
constexpr Vec2 kBackgroundSize{854, 1424};

} // namespace

void ShowFrame(Image& image, Ref<Texture> drawing, int frameIndex)
{
    image.SetTexture(std::move(drawing));
    if (const auto shade = ResMgr::S().GetGameFrameColor(frameIndex))
        image.GetNode().Get<ShadeColor>().SetColor(shade->top, shade->bottom);
}

View BagBackground::Layout()
{
    return Box(Picture().As("Image", m_image).Size(kBackgroundSize.x, kBackgroundSize.y)).Clipped();
}

void BagBackground::LoadSelected()
{
    if (const BagItem* selected = DataManager::S().GetSelectedBagBackground()) Load(selected->index);
}

void BagBackground::LoadSelectedOrFirst()
{
    if (!m_image->GetTexture()) Load(0);
    LoadSelected();
}

void BagBackground::Load(int index)
{
    const auto show = [this, chosen = DataManager::S().GetSelectedBagBackground()](Ref<Texture> background) {
        if (!background) return;
        m_image->SetTexture(background);
        // A slow download may arrive after the player has chosen again, and its arrival unloads that choice.
        if (chosen != DataManager::S().GetSelectedBagBackground()) Tweens::Delay(*this, 0, [this] { LoadSelected(); });
    };
    ResMgr::S().LoadBackground(index, {this, show});
}

} // namespace Palwick
