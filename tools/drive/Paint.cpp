#include "drive/Paint.h"

#include "content/level/LevelFileData.h"
#include "content/level/LevelInfo.h"
#include "drive/Driver.h"
#include "drive/Sight.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TouchArea.h"
#include "play/palette/ColorList.h"
#include "play/picture/PictureArea.h"
#include "play/picture/PictureScrollArea.h"
#include "play/screen/GameScreen.h"

#include <fmt/format.h>

using namespace Palwick;

namespace Drive {

namespace {

/// A swatch may slide away from under the finger, or need several swipes to come into view.
constexpr int kAttempts = 60;
constexpr float kSwipeTime = 0.2f;

bool Reaches(Vec2 position, const Component& target)
{
    const Node* hit = HitTest(position);
    return hit && hit->IsInside(target.GetNode());
}

std::string SwatchOf(int color)
{
    return fmt::format("ColorList/Color{}", color + 1);
}

void SelectAColor(Driver& driver, const ColorList& palette)
{
    const Vec2 middle = WorldToScreen(palette.GetNode().WorldRect().Center());
    for (int attempt = 0; !palette.HasSelectColorItem(); ++attempt) {
        const std::optional<int> color = palette.Order().FirstUnfinished();
        if (!color || attempt == kAttempts) Fail("no colour could be selected");
        driver.WaitUntil([&] { return Reaches(middle, palette); }, "the palette");
        const std::string swatch = SwatchOf(*color);
        if (FindVisible(swatch))
            driver.Tap(swatch);
        else
            driver.Drag(middle * Vec2(0.2f, 1), middle * Vec2(1.8f, 1), kSwipeTime);
    }
}

/// Where the number of an uncoloured region of the selected colour can be tapped now.
std::optional<Vec2> FindNumber(const GameScreen& screen, LevelInfo& picture)
{
    const PictureArea& area = screen.GetPictureArea();
    if (area.ScrollArea().IsAnimating()) return std::nullopt;
    for (const Region& region : picture.FileData()->regions) {
        if (region.colorIndex != screen.GetColorList().SelectedColorIndex()) continue;
        if (picture.SaveData().coloredRegions.Contains(region.id)) continue;
        const Vec2 position = area.NumberScreenPosition(region);
        if (Reaches(position, area)) return position;
    }
    return std::nullopt;
}

/// Brings a number that is out of view, or under a button, to the middle.
void LookForNumber(const GameScreen& screen, LevelInfo& picture)
{
    const int id = picture.GetSmallestUncoloredRegion(screen.GetColorList().SelectedColorIndex());
    if (const Region* region = picture.FileData()->FindRegion(id)) screen.GetPictureArea().ZoomInOnRegion(*region);
}

void PaintOne(Driver& driver, const GameScreen& screen, LevelInfo& picture)
{
    SelectAColor(driver, screen.GetColorList());
    const PictureArea& area = screen.GetPictureArea();
    const Vec2 middle = WorldToScreen(area.GetNode().WorldRect().Center());
    driver.WaitUntil([&] { return Reaches(middle, area) && !area.ScrollArea().IsAnimating(); }, "the picture");
    if (!FindNumber(screen, picture)) LookForNumber(screen, picture);
    driver.WaitUntil([&] { return FindNumber(screen, picture).has_value(); }, "a number to tap");
    driver.Tap(FindNumber(screen, picture).value());
}

} // namespace

void PaintRegions(Driver& driver, std::optional<int> count)
{
    const GameScreen* screen = Scene::S().FindComponent<GameScreen>();
    const LevelInfoPtr picture = screen ? GameManager::S().ActiveLevelInfo() : nullptr;
    if (!picture || !picture->FileData()) Fail("no picture is open");

    const ColoredRegions& colored = picture->SaveData().coloredRegions;
    const int left = picture->AllRegionCount() - colored.Count();
    if (count > left) Fail(fmt::format("only {} regions are left", left));
    const int goal = colored.Count() + count.value_or(left);
    // A pop-up may open between aiming and tapping.
    for (int misses = 0; colored.Count() < goal;) {
        const int before = colored.Count();
        PaintOne(driver, *screen, *picture);
        misses = colored.Count() == before ? misses + 1 : 0;
        if (misses == 3) Fail("a tap on a number filled nothing");
    }
}

bool TryToPaint(Driver& driver)
{
    const GameScreen* screen = Scene::S().FindComponent<GameScreen>();
    const LevelInfoPtr picture = screen ? GameManager::S().ActiveLevelInfo() : nullptr;
    if (!picture || !picture->FileData()) return false;

    const ColorList& palette = screen->GetColorList();
    std::optional<Vec2> target;
    if (palette.HasSelectColorItem())
        target = FindNumber(*screen, *picture);
    else if (const std::optional<int> color = palette.Order().FirstUnfinished())
        if (const auto swatch = FindVisible(SwatchOf(*color)); swatch && Reaches(swatch->shown.Center(), palette))
            target = swatch->shown.Center();
    if (target) driver.Tap(*target);
    return target.has_value();
}

} // namespace Drive
