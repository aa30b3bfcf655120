/*
 * Exercises the pop-up manager on a bare canvas, with sample pop-ups in place of the game's. Open
 * hands the manager a callback for the closing; that callback and the listeners for the open and
 * close messages write into one list, m_news, so a test can check the order of events across both.
 * The cases cover the life of a pop-up, the drawing order, the back key, input blocks and pop-ups
 * that come unasked and wait their turn.
 */
#include "ui/popups/UIManager.h"

#include "engine/ui/Canvas.h"
#include "framework/events/EventSystem.h"
#include "support/Gestures.h"
#include "support/PluginTest.h"
#include "ui/kit/Kit.h"

using namespace Palwick;
using testing::ElementsAre;
using Number = eUIPopupClassName;

namespace {

/// Closes at once when it is opened with any input.
class SamplePopup : public Popup {
public:
    explicit SamplePopup(Options options = {}, bool counts = true) : Popup(std::move(options)), m_counts(counts) {}

    bool CountsForDrawingOrder() const override { return m_counts; }

    Ref<Node> button;
    int taps = 0;
    int appearances = 0;

private:
    View Layout() override
    {
        // The tap is counted before the pop-up closes with "paid", which reaches the opener's
        // callback as its output.
        return Dialog(std::string("Sample"), PrimaryButton("Pay").Bind(button).OnClick(this, [this] {
            ++taps;
            CloseWithAction("paid");
        }));
    }
    void OnShowing(const Args& inData) override
    {
        if (!inData.IsEmpty()) Close(true);
    }
    // Runs when the showing animation has ended, so a pop-up that is hidden before then adds
    // nothing.
    void OnShowAnimOver() override { ++appearances; }

    // False for one whose drawing order the next pop-ups are not to build on.
    bool m_counts;
};

class UIManagerTest : public Testing::PluginTest {
protected:
    void OnLaunched() override
    {
        PluginTest::OnLaunched();
        // The options differ where a test depends on them: Rate's messages carry true for its top
        // bar, Bag slides in, TopBar refuses the back key, and LevelResDownload does not count for
        // the drawing order.
        const std::vector<UIManager::PopupInfo> popups = {
            {Number::Common, Make<SamplePopup>()},
            {Number::Rate, Make<SamplePopup>(Popup::Options{.showWithTopBar = true})},
            {Number::Bag, Make<SamplePopup>(Popup::Options{.animType = Popup::AnimType::RightIn})},
            {Number::SelectLevel, Make<SamplePopup>()},
            {Number::TopBar,
                Make<SamplePopup>(Popup::Options{.canAndroidBackClosePopup = false, .layer = Layer::UILayer})},
            {Number::LevelResDownload, Make<SamplePopup>(Popup::Options(), false)},
        };
        m_ui = Make<Canvas>().With<UIManager>(popups).BuildRoot().Get<UIManager>();
        for (const auto message : {eUICommonMessage::OpenPopup, eUICommonMessage::ClosePopup})
            EventSystem::S().Register(message, this,
                [this](int key, const Args& args) { m_news.push_back(fmt::format("{} {}", key, args.Get<bool>(0))); });
    }

    Ref<SamplePopup> Open(Number number, const Args& input = {}, std::optional<InputBlock> block = {})
    {
        const auto closed = [this](bool cancelled, const Args& out) {
            m_news.push_back(cancelled ? "cancelled" : out.GetOr<std::string>(0));
        };
        // A refused opening gives null, and the cast passes null on, so callers can test the
        // result.
        return dynamic_cast<SamplePopup*>(m_ui->ShowPopup(number, input, {this, closed}, std::move(block)).Get());
    }

    static int OrderOf(const Ref<Popup>& popup) { return popup->GetNode().Get<Sorting>().Order(); }

    Ref<UIManager> m_ui;
    std::vector<std::string> m_news;
};

TEST_F(UIManagerTest, AClosedPopupIsBuiltAfreshAndAHiddenOneIsKept)
{
    const Ref<SamplePopup> first = Open(Number::Rate);
    EXPECT_FALSE(Open(Number::Rate));
    first->Hide(true);
    EXPECT_FALSE(Open(Number::Rate)) << "it is still fading out";
    RunFor(1);
    EXPECT_EQ(first->appearances, 0);
    // Only the first opening and its hiding are noted; the refused openings add nothing, not even
    // a cancellation.
    EXPECT_THAT(m_news, ElementsAre("1001 true", "cancelled", "1002 true"));

    EXPECT_EQ(Open(Number::Rate), first);
    RunFor(1);
    EXPECT_EQ(first->appearances, 1);
    first->Close(false);
    RunFor(1);
    // The reference empties itself once the closed pop-up is destroyed, so the next opening has to
    // build another.
    EXPECT_FALSE(first);
    EXPECT_TRUE(Open(Number::Rate));
    EXPECT_FALSE(Open(Number::Almost)) << "no class has that number";
}

TEST_F(UIManagerTest, APopupThatIsFadingOutSwallowsTapsAndActsOnNone)
{
    const Ref<SamplePopup> below = Open(Number::Rate);
    const Ref<SamplePopup> above = Open(Number::Common);
    RunFor(1);
    Testing::Tap(above->button);
    // The first tap closes the pop-up, so this one falls on it while it fades, and must neither
    // count nor reach the one below.
    Testing::Tap(above->button);
    EXPECT_EQ(above->taps, 1);
    EXPECT_EQ(below->taps, 0);
    EXPECT_EQ(std::ranges::count(m_news, "paid"), 1);
}

TEST_F(UIManagerTest, OneThatClosesItselfAsItShowsIsNeitherStackedNorAnnounced)
{
    // The input makes it close from within OnShowing. The opener gets null and a cancellation, no
    // message goes out, and the block handed over is released.
    EXPECT_FALSE(Open(Number::Rate, {1}, InputBlock()));
    EXPECT_TRUE(m_ui->ActivePopups().empty());
    EXPECT_FALSE(m_ui->IsInputBlocked());
    EXPECT_THAT(m_news, ElementsAre("cancelled"));
}

TEST_F(UIManagerTest, EachPopupIsDrawnAboveTheLastButUnderTheDownloadProgress)
{
    EXPECT_EQ(OrderOf(Open(Number::TopBar)), 0);
    EXPECT_EQ(OrderOf(Open(Number::Common)), 3);
    // Set to 10 by hand but left out of the count, so Rate follows Common's 3 with 4. The
    // auto-closing one goes above the download as well, to 11.
    Open(Number::LevelResDownload)->GetNode().Get<Sorting>().SetOrder(10);
    EXPECT_EQ(OrderOf(Open(Number::Rate)), 4);
    EXPECT_EQ(OrderOf(m_ui->ShowAutoClosePop(Number::Rate)), 11);
}

TEST_F(UIManagerTest, TheBackKeyClosesTheTopPopupIfItMay)
{
    EXPECT_FALSE(m_ui->CloseLastActivePopup());
    Open(Number::TopBar);
    EXPECT_FALSE(m_ui->CloseLastActivePopup());

    const Ref<SamplePopup> detail = Open(Number::SelectLevel);
    const Ref<SamplePopup> message = Open(Number::Common);
    EXPECT_TRUE(m_ui->CloseLastActivePopup());
    EXPECT_FALSE(message->IsOpen());
    // With the message gone the key goes to the details, which take it and yet stay open.
    EXPECT_TRUE(m_ui->CloseLastActivePopup());
    EXPECT_TRUE(detail->IsOpen());
}

TEST_F(UIManagerTest, ABarThatOpensUnderADialogLeavesItTheBackKey)
{
    const Ref<SamplePopup> message = Open(Number::Common);
    Open(Number::TopBar);
    EXPECT_TRUE(m_ui->CloseLastActivePopup());
    EXPECT_FALSE(message->IsOpen());
}

TEST_F(UIManagerTest, ABlockEndsWithItsHolderAndASpareReleaseCountsForNothing)
{
    struct Holder : Component {
        InputBlock block;
    };
    Node& holder = Make<Holder>().BuildRoot();
    EXPECT_TRUE(m_ui->IsInputBlocked());
    holder.Destroy();
    Tick();
    EXPECT_FALSE(m_ui->IsInputBlocked());

    // Were this to bring the number of holders below zero, the block that follows would only raise
    // it to zero and not hold.
    m_ui->TriggerBlockPanel(false);
    const InputBlock block;
    EXPECT_TRUE(m_ui->IsInputBlocked());
}

TEST_F(UIManagerTest, OneThatSlidesInComesFromTheRight)
{
    const Ref<SamplePopup> page = Open(Number::Bag);
    EXPECT_EQ(page->RectT().AnchoredPosition().x, m_ui->GetCanvasWidth());
    RunFor(1);
    EXPECT_EQ(page->RectT().AnchoredPosition().x, 0);
    EXPECT_EQ(page->appearances, 1);
}

// A chain of them, such as the home screen's greetings, opens each as the one before it answers.
TEST_F(UIManagerTest, OneThatComesByItselfWaitsForADialogAndTheNextOfAChainOpensAsItsForerunnerCloses)
{
    const auto note = [this](std::string news) { return Action(this, [this, news] { m_news.push_back(news); }); };
    const auto chain = [this, note](
                           bool, const Args&) { m_ui->ShowUnaskedPopup(Number::Bag, {}, {}, note("next opened")); };
    const Ref<SamplePopup> dialog = Open(Number::Common);
    m_ui->ShowUnaskedPopup(Number::Rate, {}, {this, chain}, note("first opened"));
    // Withdrawn while it waits, it is told so through its closing callback, as cancelled.
    m_ui->ShowUnaskedPopup(Number::SelectLevel, {},
        {this, [this](bool cancelled, const Args&) { m_news.push_back(cancelled ? "withdrawn" : "closed"); }});
    m_ui->WithdrawUnaskedPopup(Number::SelectLevel);
    RunFor(1);
    EXPECT_FALSE(m_ui->GetPopup(Number::Rate)) << "over the dialog";
    EXPECT_TRUE(m_ui->IsUnaskedPopupWaiting(Number::Rate));
    EXPECT_THAT(m_news, ElementsAre("1001 false", "withdrawn"));

    m_news.clear();
    dialog->Close(true);
    RunFor(1);
    ASSERT_TRUE(m_ui->GetPopup(Number::Rate) && m_ui->GetPopup(Number::Rate)->IsOpen());
    m_ui->GetPopup(Number::Rate)->Close(false);
    // No time has run since Rate was closed, so its callback must have opened Bag at once.
    EXPECT_TRUE(m_ui->GetPopup(Number::Bag) && m_ui->GetPopup(Number::Bag)->IsOpen());
    // Rate's closing is announced last, because its callback runs before the announcement and
    // opens Bag from inside.
    EXPECT_THAT(m_news,
        ElementsAre("cancelled", "1002 false", "1001 true", "first opened", "1001 false", "next opened", "1002 true"));
}

TEST_F(UIManagerTest, NothingOpensByName)
{
    EXPECT_FALSE(UIManager::OpenUIPanel("Common") || UIManager::OpenUIDialog("Common"));
    EXPECT_FALSE(UIManager::GetOpenedUIPanelByName("Common") || UIManager::GetCommonUIPrefabByName("Common"));
    const Ref<SamplePopup> message = Open(Number::Common);
    UIManager::CloseUIDialog("Common");
    EXPECT_TRUE(message->IsOpen());
    EXPECT_EQ(UIManager::GetOpenedDialogCount(), 0);
}

TEST_F(UIManagerTest, InputStaysBlockedUntilEveryHolderLetsGo)
{
    const Ref<SamplePopup> popup = Open(Number::Common);
    RunFor(1);
    int blockedTaps = 0;
    std::optional<InputBlock> first(std::in_place);
    // Two blocks hold at once, so letting go of the first frees nothing. Of the two taps on the
    // blocked screen, only one reaches this callback.
    std::optional<InputBlock> second = InputBlock({this, [&] { ++blockedTaps; }});
    first.reset();
    Testing::Tap(popup->button);
    Testing::Tap(popup->button);
    EXPECT_EQ(blockedTaps, 1);
    EXPECT_EQ(popup->taps, 0);

    // Assigning gives up the old block for a new one, so a single reset then leaves none.
    second = InputBlock();
    second.reset();
    Testing::Tap(popup->button);
    EXPECT_EQ(popup->taps, 1);
}

TEST_F(UIManagerTest, ABlockThatIsHandedOverEndsWithThePopupOrAtOnce)
{
    Open(Number::Common, {}, InputBlock());
    // Common is already open and Almost has no class, so this opening and the next are refused and
    // their blocks must end at once. If either lasted, input would still be blocked after the one
    // open pop-up closes.
    Open(Number::Common, {}, InputBlock());
    Open(Number::Almost, {}, InputBlock());
    EXPECT_TRUE(m_ui->IsInputBlocked());
    m_ui->CloseLastActivePopup();
    EXPECT_FALSE(m_ui->IsInputBlocked());
}

} // namespace
