#include "ui/screens/ScreenManager.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Views.h"
#include "support/EngineTest.h"
#include "ui/screens/Screen.h"

using namespace Palwick;

namespace {

class SampleScreen : public Screen {
public:
    explicit SampleScreen(std::string id) : Screen(std::move(id), {.animationType = TransitionInfo::Type::Swipe}) {}
};

class ScreenManagerTest : public Testing::EngineTest {
protected:
    void OnLaunched() override
    {
        const std::vector screens = {Make<SampleScreen>("main"), Make<SampleScreen>("a"), Make<SampleScreen>("b")};
        Make<Canvas>().Holding(Make<ScreenManager>(screens).Fill().Bind(m_screens)).BuildRoot();
        m_screens->StartShowScreen();
        Tick();
    }

    float XOf(const char* id) const { return m_screens->GetScreenById(id)->RectT().AnchoredPosition().x; }
    bool IsShown(const char* id) const { return m_screens->GetScreenById(id)->CG().BlocksTouches(); }

    Ref<ScreenManager> m_screens;
};

TEST_F(ScreenManagerTest, ForwardsComesFromTheRightAndBackFromTheLeft)
{
    m_screens->Show("a");
    Tick(2);
    EXPECT_GT(XOf("a"), 0);
    EXPECT_LT(XOf("main"), 0);
    RunFor(1);
    EXPECT_FALSE(IsShown("main"));

    m_screens->Back();
    Tick(2);
    EXPECT_GT(XOf("a"), 0);
    EXPECT_LT(XOf("main"), 0);
    RunFor(1);
    EXPECT_TRUE(IsShown("main") && !IsShown("a") && !IsShown("b"));
    EXPECT_EQ(XOf("main"), 0);
}

TEST_F(ScreenManagerTest, TheBackStackIsFollowedAndWhatIsUnknownChangesNothing)
{
    m_screens->Show("a");
    m_screens->Show("b");
    m_screens->Show("b");
    m_screens->Show("nowhere");
    EXPECT_TRUE(Logged("Could not find screen with the given screenId: nowhere"));
    m_screens->BackTo("a");
    EXPECT_EQ(m_screens->CurrentScreenId(), "a");

    m_screens->Show("b");
    m_screens->BackTo("nowhere");
    EXPECT_TRUE(m_screens->IsInMainScreen());
    m_screens->Back();
    EXPECT_TRUE(Logged("There is no screen on the back stack"));
}

} // namespace
