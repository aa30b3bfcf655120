#include "drive/Monkey.h"

#include "content/level/LevelInfo.h"
#include "drive/Driver.h"
#include "drive/GameCommands.h"
#include "drive/Paint.h"
#include "drive/Sight.h"
#include "engine/core/Application.h"
#include "engine/core/Calendar.h"
#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TouchArea.h"
#include "play/controller/GameManager.h"
#include "player/DataManager.h"
#include "ui/home/MainScreen.h"
#include "ui/popups/UIManager.h"
#include "ui/screens/Screen.h"
#include "ui/screens/ScreenManager.h"

#include <fmt/format.h>

using namespace Engine;
using namespace Palwick;

namespace Drive {

namespace {

constexpr std::string_view kQuitButton = "ButtonQuit";
constexpr std::string_view kStayButton = "ButtonQuitStart";
constexpr int64_t kDay = 86'400;
/// A player who is asked whether to quit, and cannot stay by then, is stuck.
constexpr int kTriesToStay = 6;
/// Moves of a second or so, with the quit question under something else: longer than any advert.
constexpr int kMovesUnder = 60;
/// Without a change of screen, pop-up, colouring or completion.
constexpr int kMovesWithoutChange = 400;
/// The most regions that one stretch of colouring fills.
constexpr int kLongestRun = 40;

/// What opens a picture, in the library, the player's works and the daily challenge.
constexpr std::string_view kPictureOpeners[] = {"LevelListItem", "ButtonStartPlay"};
constexpr std::string_view kTabs[] = {"ButtonLibrary", "ButtonChallenge", "ButtonMyWorks"};

bool IsQuitButton(const Node* node)
{
    for (; node; node = node->Parent())
        if (node->Name() == kQuitButton) return true;
    return false;
}

/// A finger there could quit the game.
bool TouchesQuit(Vec2 position)
{
    return IsQuitButton(HitTest(position));
}

/// Also while it is still coming in, and not once it is going.
const Popup* QuitQuestion()
{
    const std::optional<VisibleNode> quit = FindVisible(kQuitButton);
    if (!quit) return nullptr;
    const Popup* popup = quit->node->FindUpwards<Popup>();
    return popup && popup->IsOpen() ? popup : nullptr;
}

std::vector<const Popup*> OpenPopups()
{
    std::vector<const Popup*> popups;
    if (!UIManager::Exists()) return popups;
    for (const Ref<Popup>& popup : UIManager::S().ActivePopups())
        if (popup && popup->IsOpen()) popups.push_back(popup.Get());
    return popups;
}

std::string NamesOf(const std::vector<const Popup*>& popups)
{
    std::vector<std::string> names;
    for (const Popup* popup : popups)
        names.push_back(popup->GetNode().Name());
    return fmt::format("{}", fmt::join(names, ", "));
}

Vec2 ScreenMiddle()
{
    return App().Options().size.AsVec2() / 2;
}

/// The front pop-up, which takes the touches of the middle of the screen with its scrim.
const Popup* CoveringPopup()
{
    const Node* hit = HitTest(ScreenMiddle());
    const std::vector<const Popup*> popups = OpenPopups();
    const auto covers = [hit](const Popup* popup) { return hit && hit->IsInside(popup->GetNode()); };
    const auto front = std::ranges::find_if(popups.rbegin(), popups.rend(), covers);
    return front == popups.rend() ? nullptr : *front;
}

std::string ScreenName()
{
    if (!ScreenManager::Exists() || !ScreenManager::S().GetCurrentScreen()) return {};
    std::string name = ScreenManager::S().GetCurrentScreen()->GetNode().Name();
    if (const MainScreen* home = ScreenManager::S().IsInMainScreen() ? MainScreen::Current() : nullptr)
        if (const Ref<Screen> tab = home->GetSubScreen(home->GetCurrentSubScreenName()))
            name += "/" + tab->GetNode().Name();
    return name;
}

bool IsColouringNow()
{
    return ScreenManager::Exists() && ScreenManager::S().CurrentScreenId() == ScreenManager::kGameScreenId &&
        GameManager::Exists() && GameManager::S().LoadedPicture();
}

/// Has numbers of its own, so that its moves do not depend on how many the game draws, and go on from one command to
/// the next.
class Monkey : public Service<Monkey> {
public:
    Monkey()
    {
        App().frameEnded.Add(this, [this] { Notice(); });
    }

    void Move(Driver& driver)
    {
        ++m_reached.moves;
        WatchForChange(driver);
        if (const Popup* question = QuitQuestion()) {
            if (Stay(driver, *question)) return;
        } else {
            m_triesToStay = 0;
            m_movesUnder = 0;
        }

        bool hasMoved = false;
        if (const Popup* popup = CoveringPopup())
            hasMoved = PlayPopup(driver, *popup);
        else if (IsColouring())
            hasMoved = PlayPicture(driver);
        else if (IsAtHome())
            hasMoved = PlayHome(driver);
        if (!hasMoved) PlayAnything(driver);
        driver.Tick(m_random.Range(0, 20));
    }

    const Reached& GetReached() const { return m_reached; }

private:
    /// Takes what the game shows in every frame, so that nothing that comes and goes between two moves is missed.
    void Notice()
    {
        for (const Popup* popup : OpenPopups())
            m_reached.popups.insert(popup->GetNode().Name());
        if (const std::string screen = ScreenName(); !screen.empty()) m_reached.screens.insert(screen);

        const bool isColouring = IsColouringNow();
        if (isColouring && !m_wasColouring) ++m_reached.picturesOpened;
        m_wasColouring = isColouring;

        if (!DataManager::Exists()) return;
        const int wins = DataManager::totalWinCount.Get();
        if (m_wins && wins > *m_wins) m_reached.picturesFinished += wins - *m_wins;
        m_wins = wins;
    }

    /// Says so, once for each state, when nothing that shows has changed for long, and presses the back key.
    void WatchForChange(Driver& driver)
    {
        std::string seen = DescribeTree();
        if (seen != m_seen) {
            m_seen = std::move(seen);
            m_movesWithoutChange = 0;
            return;
        }
        if (++m_movesWithoutChange < kMovesWithoutChange) return;
        m_movesWithoutChange = 0;
        Report(fmt::format("{} moves changed nothing on {}", kMovesWithoutChange, DescribeState()));
        driver.Back();
    }

    static std::string DescribeState()
    {
        const std::string screen = ScreenName();
        const std::string popups = NamesOf(OpenPopups());
        return fmt::format("{}{}{}", screen.empty() ? "the screen" : screen, popups.empty() ? "" : " with ", popups);
    }

    void Report(const std::string& state)
    {
        if (std::ranges::count(m_reached.stuck, state) == 0) m_reached.stuck.push_back(state);
    }

    /// Never quits. False once staying has failed too often, so that the monkey looks for another way.
    bool Stay(Driver& driver, const Popup& question)
    {
        if (question.GetState() == Popup::State::Showing) {
            driver.Wait(0.5f);
            return true;
        }
        const std::optional<VisibleNode> stay = FindVisible(kStayButton);
        if (stay && Reaches(*stay)) {
            if (++m_triesToStay > kTriesToStay) return false;
            driver.Tap(stay->shown.Center());
            driver.Wait(0.5f);
            if (m_triesToStay == kTriesToStay && QuitQuestion())
                Report(fmt::format("the quit question does not close on {}", DescribeState()));
            return true;
        }

        // Something lies in front of the question: an advert, which ends by itself, or a pop-up, which the back key
        // ought to close.
        if (m_movesUnder >= kMovesUnder) return false;
        const Node* hit = stay ? HitTest(stay->shown.Center()) : nullptr;
        const Popup* front = hit ? hit->FindUpwards<Popup>() : nullptr;
        const std::string over = front ? front->GetNode().Name() : hit ? NamedPath(*hit) : "nothing";
        const std::string before = NamesOf(OpenPopups());
        if (m_random.Range(0, 3) == 0)
            driver.Back();
        else
            driver.Wait(1);
        if (NamesOf(OpenPopups()) != before) {
            m_movesUnder = 0;
        } else if (++m_movesUnder == kMovesUnder) {
            Report(fmt::format(
                "the quit question lies under {} on {}, and the back key does nothing", over, DescribeState()));
        }
        return true;
    }

    bool PlayPopup(Driver& driver, const Popup& popup)
    {
        const int roll = m_random.Range(0, 100);
        if (roll < 60) return TapSomeControl(driver, &popup.GetNode());
        if (roll < 68) {
            driver.Back();
            return true;
        }
        if (roll < 74) {
            // Long enough for a video to end, or a reward to count up.
            driver.Wait(m_random.Range(5.0f, 35.0f));
            return true;
        }
        return false;
    }

    bool PlayPicture(Driver& driver)
    {
        const int roll = m_random.Range(0, 100);
        if (roll < 62) {
            // Stops at whatever comes over the picture, such as the end of it.
            const int run = m_random.Range(1, kLongestRun + 1);
            int taps = 0;
            for (; taps < run * 2 && !CoveringPopup() && TryToPaint(driver); ++taps)
                driver.Tick(m_random.Range(0, 8));
            return taps > 0;
        }
        const std::optional<VisibleNode> picture = FindVisible("GameScreen/PictureArea");
        const Vec2 onPicture = picture ? SomewhereIn(picture->shown) : Anywhere();
        if (roll < 72) return Touch(driver, onPicture);
        if (roll < 77) return TapNamed(driver, "GameScreen/ButtonHint");
        if (roll < 81) return TapNamed(driver, "GameScreen/ButtonBrush") && Touch(driver, onPicture);
        if (roll < 84) return TapNamed(driver, "GameScreen/ButtonBack");
        if (roll < 88) {
            return Pinch(driver, onPicture, m_random.Range(0.5f, 3.0f));
        }
        return false;
    }

    bool PlayHome(Driver& driver)
    {
        const int roll = m_random.Range(0, 100);
        if (roll < 45) return TapOneOf(driver, kPictureOpeners) || TapOneOf(driver, kTabs);
        if (roll < 55) return TapOneOf(driver, kTabs);
        if (roll < 59) return TapNamed(driver, "ButtonSetting") || TapNamed(driver, "ButtonMyWorks");
        if (roll < 67) {
            const Vec2 from = ScreenMiddle() * Vec2(1, m_random.Range(0.4f, 1.6f));
            driver.Drag(from, from * Vec2(1, m_random.Range(0.3f, 1.7f)), m_random.Range(0.1f, 0.6f));
            return true;
        }
        return false;
    }

    /// Whatever a restless player might do anywhere.
    void PlayAnything(Driver& driver)
    {
        const int roll = m_random.Range(0, 100);
        const Vec2 place = Anywhere();
        const float amount = m_random.Range(0.0f, 1.0f);
        if (roll < 40) {
            if (!TapSomeControl(driver, nullptr)) Touch(driver, place);
        } else if (roll < 52) {
            Touch(driver, place);
        } else if (roll < 64) {
            Drag(driver, place, Anywhere(), amount / 2);
        } else if (roll < 67) {
            Drag(driver, place, place, amount * 1.5f);
        } else if (roll < 71) {
            Pinch(driver, place, 0.4f + amount * 2);
        } else if (roll < 78) {
            driver.Back();
        } else if (roll < 92) {
            driver.Wait(amount * 3);
        } else if (roll < 96) {
            // Now and then for hours.
            driver.Background(amount < 0.9f ? amount * 120 : amount * 6 * 3600);
        } else if (roll < 98) {
            Calendar::S().Set(Calendar::Now().AddSeconds(kDay));
        } else {
            // Midnight passes while the game runs.
            const DateTime now = Calendar::Now();
            Calendar::S().Set(now.AddSeconds(kDay - now.SecondOfDay() - 3));
            driver.Wait(5);
        }
    }

    bool Touch(Driver& driver, Vec2 position)
    {
        if (TouchesQuit(position)) return false;
        driver.Tap(position);
        return true;
    }

    void Drag(Driver& driver, Vec2 from, Vec2 to, float seconds)
    {
        if (!TouchesQuit(from) && !TouchesQuit(to)) driver.Drag(from, to, seconds);
    }

    /// Not near a quit button: one of two fingers might tap it.
    static bool Pinch(Driver& driver, Vec2 middle, float factor)
    {
        if (FindVisible(kQuitButton)) return false;
        driver.Pinch(middle, factor);
        return true;
    }

    bool TapNamed(Driver& driver, std::string_view path)
    {
        const std::optional<VisibleNode> target = FindVisible(path);
        return target && Reaches(*target) && Touch(driver, target->shown.Center());
    }

    template <size_t N>
    bool TapOneOf(Driver& driver, const std::string_view (&names)[N])
    {
        std::vector<VisibleNode> nodes = VisibleNodes();
        std::erase_if(nodes, [&](const VisibleNode& visible) {
            return std::ranges::count(names, visible.node->Name()) == 0 || !Reaches(visible);
        });
        if (nodes.empty()) return false;
        return Touch(driver, nodes[m_random.Range(0, static_cast<int>(nodes.size()))].shown.Center());
    }

    /// A touch area that nothing covers, inside `within` unless that is null. Never the quit button.
    bool TapSomeControl(Driver& driver, const Node* within)
    {
        std::vector<VisibleNode> nodes = VisibleNodes();
        std::erase_if(nodes, [&](const VisibleNode& visible) {
            return !visible.node->Find<TouchArea>() || (within && !visible.node->IsInside(*within)) ||
                IsQuitButton(visible.node) || HitTest(visible.shown.Center()) != visible.node;
        });
        if (nodes.empty()) return false;
        return Touch(driver, nodes[m_random.Range(0, static_cast<int>(nodes.size()))].shown.Center());
    }

    static bool Reaches(const VisibleNode& visible)
    {
        const Node* hit = HitTest(visible.shown.Center());
        return hit && hit->IsInside(*visible.node);
    }

    Vec2 Anywhere()
    {
        const PixelSize screen = App().Options().size;
        return Vec2{m_random.Range(0, screen.width), m_random.Range(0, screen.height)};
    }

    Vec2 SomewhereIn(const Rect& rect)
    {
        return {rect.x + m_random.Range(0.0f, rect.width), rect.y + m_random.Range(0.0f, rect.height)};
    }

    Random m_random{App().Options().seed.value_or(1)};
    Reached m_reached;
    bool m_wasColouring = false;
    std::optional<int> m_wins;
    int m_triesToStay = 0;
    int m_movesUnder = 0;
    std::string m_seen;
    int m_movesWithoutChange = 0;
};

} // namespace

std::string Reached::Summary() const
{
    const auto list = [](const std::set<std::string>& names) {
        return names.empty() ? std::string("none") : fmt::format("{}", fmt::join(names, " "));
    };
    std::string text =
        fmt::format("monkey: {} moves, {} pictures opened, {} finished, {} pop-ups seen: {}, screens: {}", moves,
            picturesOpened, picturesFinished, popups.size(), list(popups), list(screens));
    for (const std::string& state : stuck)
        text += fmt::format("; stuck: {}", state);
    return text;
}

const Reached& PlayAtRandom(Driver& driver, int moves)
{
    for (int move = 0; move < moves && !App().IsQuitRequested(); ++move)
        Monkey::S().Move(driver);
    return Monkey::S().GetReached();
}

} // namespace Drive
