#include "drive/Monkey.h"

#include "drive/Driver.h"
#include "drive/Paint.h"
#include "drive/Sight.h"
#include "engine/core/Application.h"
#include "engine/core/Calendar.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TouchArea.h"

using namespace Engine;

namespace Drive {

namespace {

constexpr std::string_view kQuitButton = "ButtonQuit";
constexpr std::string_view kStayButton = "ButtonQuitStart";
constexpr int64_t kDay = 86'400;
/// In per cent of the moves on an open picture.
constexpr int kPaintingShare = 70;

/// Has numbers of its own, so that its moves do not depend on how many the game draws, and go on from one command to
/// the next.
class Monkey : public Service<Monkey> {
public:
    void Move(Driver& driver)
    {
        if (IsAskedToQuit()) {
            driver.Wait(0.5f);
            FindVisible(kStayButton) ? driver.Tap(kStayButton) : driver.Back();
            return;
        }
        // Taps at random would hardly ever finish a picture, and so never meet what follows.
        if (m_random.Range(0, 100) < kPaintingShare && TryToPaint(driver)) return;

        const int roll = m_random.Range(0, 100);
        const Vec2 place = Anywhere();
        const float amount = m_random.Range(0.0f, 1.0f);
        if (roll < 48)
            driver.Tap(SomeControl().value_or(place));
        else if (roll < 62)
            driver.Tap(place);
        else if (roll < 74)
            driver.Drag(place, Anywhere(), amount / 2);
        else if (roll < 77)
            driver.Drag(place, place, amount * 1.5f);
        else if (roll < 81)
            driver.Pinch(place, 0.4f + amount * 2);
        else if (roll < 87)
            driver.Back();
        else if (roll < 97)
            driver.Wait(amount * 3);
        else if (roll < 99)
            driver.Background(amount * 120);
        else
            Calendar::S().Set(Calendar::Now().AddSeconds(kDay));
        driver.Tick(m_random.Range(0, 20));
    }

private:
    /// Also while the question is still fading in.
    static bool IsAskedToQuit() { return Scene::S().FindNode(kQuitButton) != nullptr; }

    Vec2 Anywhere()
    {
        const PixelSize screen = App().Options().size;
        return Vec2{m_random.Range(0, screen.width), m_random.Range(0, screen.height)};
    }

    /// The middle of a touch area that nothing covers.
    std::optional<Vec2> SomeControl()
    {
        std::vector<VisibleNode> nodes = VisibleNodes();
        std::erase_if(nodes, [](const VisibleNode& visible) { return !visible.node->Find<TouchArea>(); });
        m_random.Shuffle(nodes);
        for (const VisibleNode& visible : nodes)
            if (HitTest(visible.shown.Center()) == visible.node) return visible.shown.Center();
        return {};
    }

    Random m_random{App().Options().seed.value_or(1)};
};

} // namespace

void PlayAtRandom(Driver& driver, int moves)
{
    for (int move = 0; move < moves && !App().IsQuitRequested(); ++move)
        Monkey::S().Move(driver);
}

} // namespace Drive
