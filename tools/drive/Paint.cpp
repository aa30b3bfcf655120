/*
 * Colours the open picture by picking a swatch and then tapping the numbers of regions in that
 * colour. PaintRegions keeps the game running through the driver until enough regions are filled,
 * and fails with a reason when it gets stuck. TryToPaint does one small step and reports whether
 * it found one. Both get the screen from FindColouring and aim with FindNumber and Reaches, again
 * after frames have run, since a frame may move, cover or close what was found before.
 */
#include "drive/Paint.h"

#include "content/level/LevelFileData.h"
#include "content/level/LevelInfo.h"
#include "drive/Driver.h"
#include "drive/Sight.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TouchArea.h"
#include "play/controller/GameManager.h"
#include "play/palette/ColorList.h"
#include "play/picture/PictureArea.h"
#include "play/picture/PictureScrollArea.h"
#include "play/screen/GameScreen.h"
#include "ui/loading/LoadingTransition.h"
#include "ui/screens/ScreenManager.h"

#include <fmt/format.h>

using namespace Palwick;

namespace Drive {

namespace {

/// A swatch may slide away from under the finger, or need several swipes to come into view.
constexpr int kAttempts = 60;
constexpr float kSwipeTime = 0.2f;

/// The colouring screen and its picture, while the picture can be coloured. Each frame may close it, so it is asked
/// for again after every one.
struct Colouring {
    GameScreen& screen;
    LevelInfo& picture;
};

std::optional<Colouring> FindColouring()
{
    if (!ScreenManager::Exists() || ScreenManager::S().CurrentScreenId() != ScreenManager::kGameScreenId) return {};
    // A missing overlay counts as still loading, so the picture is not reported as open until
    // there is an overlay and it has gone.
    if (const LoadingTransition* overlay = LoadingTransition::Find(); !overlay || overlay->IsShowing()) return {};
    auto* screen = Scene::S().FindComponent<GameScreen>();
    LevelInfo* picture = screen && GameManager::Exists() ? GameManager::S().LoadedPicture() : nullptr;
    if (!picture) return {};
    return Colouring{*screen, *picture};
}

// For steps that cannot go on without a picture. The dereference relies on Fail not returning.
Colouring TheColouring()
{
    std::optional<Colouring> colouring = FindColouring();
    if (!colouring) Fail("no picture is open, or it is closing");
    return *colouring;
}

// True when a touch at the position would land on something belonging to the target, so a button
// or pop-up lying over it makes this false.
bool Reaches(Vec2 position, const Component& target)
{
    const Node* hit = HitTest(position);
    return hit && hit->IsInside(target.GetNode());
}

/// Runs until the condition holds, and fails naming whatever lies over the position meanwhile.
void WaitToReach(Driver& driver, Vec2 position, const std::function<bool()>& condition, std::string_view what)
{
    // Losing the picture ends the wait too, and TheColouring then fails with that reason instead
    // of blaming a cover. Since it is tested first, the conditions may call TheColouring
    // themselves.
    if (driver.TryWaitUntil([&] { return !FindColouring() || condition(); })) {
        TheColouring();
        return;
    }
    const Node* hit = HitTest(position);
    Fail(fmt::format("{} is covered by {}", what, hit ? NamedPath(*hit) : "nothing that takes a touch"));
}

// Colours count from 0 but swatch names from 1: colour 0 is "ColorList/Color1".
std::string SwatchOf(int color)
{
    return fmt::format("ColorList/Color{}", color + 1);
}

// Returns at once if a colour is selected already. Otherwise each round taps the swatch of the
// first unfinished colour or swipes the palette, then looks at the selection afresh; after 60
// rounds without one it fails.
void SelectAColor(Driver& driver)
{
    for (int attempt = 0; !TheColouring().screen.GetColorList().HasSelectColorItem(); ++attempt) {
        const ColorList& palette = TheColouring().screen.GetColorList();
        const std::optional<int> color = palette.Order().FirstUnfinished();
        if (!color || attempt == kAttempts) Fail("no colour could be selected");
        const Vec2 middle = WorldToScreen(palette.GetNode().WorldRect().Center());
        WaitToReach(
            driver, middle, [&] { return Reaches(middle, TheColouring().screen.GetColorList()); }, "the palette");
        const std::string swatch = SwatchOf(*color);
        // With the palette's middle at x = 500, the swipe runs from x = 100 to x = 900 at the same
        // height.
        if (FindVisible(swatch))
            driver.Tap(swatch);
        else
            driver.Drag(middle * Vec2(0.2f, 1), middle * Vec2(1.8f, 1), kSwipeTime);
    }
}

/// Where the number of an uncoloured region of the selected colour can be tapped now.
std::optional<Vec2> FindNumber(const Colouring& colouring)
{
    const PictureArea& area = colouring.screen.GetPictureArea();
    // While the picture moves, a position found now would be out of date by the time of the tap.
    if (area.ScrollArea().IsAnimating()) return std::nullopt;
    const int selected = colouring.screen.GetColorList().SelectedColorIndex();
    for (const Region& region : colouring.picture.FileData()->regions) {
        if (region.colorIndex != selected) continue;
        if (colouring.picture.SaveData().coloredRegions.Contains(region.id)) continue;
        const Vec2 position = area.NumberScreenPosition(region);
        // Numbers that are off the screen or covered are passed over, so the result is the first
        // tappable one in the file's order.
        if (Reaches(position, area)) return position;
    }
    return std::nullopt;
}

/// Brings a number that is out of view, or under a button, to the middle.
void LookForNumber(const Colouring& colouring)
{
    const int id = colouring.picture.GetSmallestUncoloredRegion(colouring.screen.GetColorList().SelectedColorIndex());
    if (const Region* region = colouring.picture.FileData()->FindRegion(id))
        colouring.screen.GetPictureArea().ZoomInOnRegion(*region);
}

void PaintOne(Driver& driver)
{
    SelectAColor(driver);
    const Vec2 middle = WorldToScreen(TheColouring().screen.GetPictureArea().GetNode().WorldRect().Center());
    // FindNumber finds nothing during scrolling, so without this wait the next step would move the
    // picture although a number may already be in view.
    WaitToReach(
        driver, middle,
        [&] {
            const PictureArea& area = TheColouring().screen.GetPictureArea();
            return Reaches(middle, area) && !area.ScrollArea().IsAnimating();
        },
        "the picture");
    if (!FindNumber(TheColouring())) LookForNumber(TheColouring());
    // After a zoom this holds only once the scrolling has ended and a number can be touched.
    WaitToReach(
        driver, middle, [] { return FindNumber(TheColouring()).has_value(); }, "the next number");
    driver.Tap(FindNumber(TheColouring()).value());
}

} // namespace

void PaintRegions(Driver& driver, std::optional<int> count)
{
    const ColoredRegions& colored = TheColouring().picture.SaveData().coloredRegions;
    const int left = TheColouring().picture.AllRegionCount() - colored.Count();
    // An empty count compares as less than any number, so asking for all that are left never fails
    // here.
    if (count > left) Fail(fmt::format("only {} regions are left", left));
    // With 40 regions of which 15 are coloured, a count of 10 gives a goal of 25, and no count
    // gives 40.
    const int goal = colored.Count() + count.value_or(left);
    // A pop-up may open between aiming and tapping.
    for (int misses = 0; TheColouring().picture.SaveData().coloredRegions.Count() < goal;) {
        const int before = TheColouring().picture.SaveData().coloredRegions.Count();
        PaintOne(driver);
        // Only misses in a row add up; a single fill sets them back to 0.
        misses = TheColouring().picture.SaveData().coloredRegions.Count() == before ? misses + 1 : 0;
        if (misses == 3) Fail("a tap on a number filled nothing");
    }
}

bool IsColouring()
{
    return FindColouring().has_value();
}

bool TryToPaint(Driver& driver)
{
    const std::optional<Colouring> colouring = FindColouring();
    if (!colouring) return false;

    const ColorList& palette = colouring->screen.GetColorList();
    std::optional<Vec2> target;
    if (palette.HasSelectColorItem()) {
        target = FindNumber(*colouring);
        if (!target) {
            const PictureArea& area = colouring->screen.GetPictureArea();
            // Zooming waits for a later call while the picture moves or its middle is covered.
            if (area.ScrollArea().IsAnimating() || !Reaches(WorldToScreen(area.GetNode().WorldRect().Center()), area))
                return false;
            LookForNumber(*colouring);
            // The zoom counts as a step although nothing was tapped; a later call can tap the
            // number once the picture is at rest.
            driver.Tick();
            return true;
        }
    } else if (const std::optional<int> color = palette.Order().FirstUnfinished()) {
        // Unlike SelectAColor this never swipes: a swatch out of view or covered gives false.
        if (const auto swatch = FindVisible(SwatchOf(*color)); swatch && Reaches(swatch->shown.Center(), palette))
            target = swatch->shown.Center();
    }
    if (target) driver.Tap(*target);
    return target.has_value();
}

} // namespace Drive
