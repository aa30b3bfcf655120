/*
 * Plays the reveal of a bought frame as one coroutine. Steps builds a spare cell where the tapped
 * one stands, brings it to the middle, swaps the lock for the picture, scrolls the grid and flies
 * the spare cell to the first locked place. The grid's own cells are not refilled here; that is
 * left to whoever passed the callback, which runs last.
 */
#include "rewards/bag/FrameReveal.h"

#include "content/art/ResMgr.h"
#include "engine/anim/Particles.h"
#include "engine/anim/Tweens.h"
#include "framework/lists/UGridListView.h"
#include "rewards/bag/BaseBagItem.h"
#include "ui/kit/Kit.h"
#include "ui/popups/InputBlock.h"

namespace Palwick {

namespace {

constexpr float kStepTime = 0.3f;
constexpr float kTurnTime = 0.1f;
constexpr int kTurns = 8;
constexpr float kAdmireTime = 0.6f;
constexpr float kDimAlpha = 0.7f;
/// The bag may be scaled down, and the whole screen is still to dim.
constexpr float kDimOverhang = kPageWidth;
constexpr float kLightSize = 640;
constexpr float kPrizeScale = 1.8f;

/// Where the first locked cell is, in reading order; the origin when none shows.
Vec2 FirstLockedCell(const Node& grid)
{
    std::vector<Vec2> places;
    for (const BaseBagItem* cell : grid.FindAllInTree<BaseBagItem>())
        if (cell->IsActive() && cell->Status() == BagItem::ItemStatus::Locked)
            places.push_back(cell->GetNode().WorldPosition());
    // World y grows upwards, so it is negated to put the top row first, and x then decides within
    // a row. Of (0, 100), (50, 100) and (0, -60), the keys are (-100, 0), (-100, 50) and (60, 0),
    // and the first wins.
    return places.empty() ? Vec2() : std::ranges::min(places, {}, [](Vec2 at) { return std::pair(-at.y, at.x); });
}

} // namespace

View FrameReveal::Layout()
{
    // clang-format off
    return Box(
        Shape(Colors::Scrim.WithAlpha(0)).As("ImageAniPanel", m_imageAniPanel).Fill(-kDimOverhang),
        Box(Rays(kLightSize)).As("ImageLight", m_goImageLight).Scaled(0).Hidden(),
        StarBurst().Bind(m_goEffect).Scaled(2 * kPrizeScale));
    // clang-format on
}

void FrameReveal::Play(BagItem& frame, const Node& cell, Node& grid, int placeInGrid, Action finished)
{
    StartRoutine(Steps(&frame, cell.WorldPosition(), grid, placeInGrid, std::move(finished)));
}

Routine FrameReveal::Steps(BagItem* frame, Vec2 start, Ref<Node> grid, int placeInGrid, Action finished)
{
    // Lives in the coroutine's frame, so it holds through every wait, and still while the callback
    // runs.
    const InputBlock block;
    Node& copy = Make<BaseBagItem>().BuildIn(*this);
    auto& cell = copy.Get<BaseBagItem>();
    cell.Refresh({frame, BagItem::ItemStatus::Locked}, {}, {});
    // Must follow Refresh, which turns the price on for a frame without a texture.
    cell.HidePrice();
    copy.SetWorldPosition(start);
    m_goImageLight->SetActive(true);

    const Tween entrance = Sequence(*this)
                               .Append(Tweens::MoveLocal(copy, {}, kStepTime))
                               .Join(Tweens::Scale(copy, kPrizeScale, kStepTime))
                               .Join(Tweens::Fade(*m_imageAniPanel, kDimAlpha, kStepTime))
                               .Append(Tweens::RotateY(copy, 90, kTurnTime).Looping(kTurns, Loop::Yoyo))
                               .Append(Tweens::Scale(m_goImageLight, 1, kStepTime));
    co_await entrance.End();
    cell.Refresh({frame, BagItem::ItemStatus::Normal}, ResMgr::S().GetGameFrame(frame->IconResName()), {});
    m_goEffect->Play();
    co_await Seconds(kAdmireTime);

    Tweens::Fade(*m_imageAniPanel, 0, kStepTime);
    Tweens::Scale(copy, 1, kStepTime);
    // The fade and the shrinking above run for the same time, so waiting for this one covers all
    // three.
    const Tween dimming = Tweens::Scale(m_goImageLight, 0, kStepTime);
    co_await dimming.End();
    m_goImageLight->SetActive(false);
    grid->Get<UGridListView>().Jump2Index(placeInGrid);
    co_await Seconds(kStepTime);

    // Looked up only after the scroll has had its time, because it reads where the cells stand at
    // this moment.
    const Tween landing = Tweens::Move(copy, FirstLockedCell(*grid), kStepTime);
    co_await landing.End();
    copy.Destroy();
    finished();
}

} // namespace Palwick
