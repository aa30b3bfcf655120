/*
 * Builds a small page with a button and a long list, and reports as text what happens to it. One
 * component holds the page and its state, and passes clicks, scrolling, the back button and the
 * application's pausing and quitting to a single callback.
 */
#include "support/SampleScene.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Views.h"

#include <fmt/format.h>

using namespace Engine;

namespace Testing {

namespace {

class Sample : public Component {
public:
    explicit Sample(std::function<void(const std::string&)> report) : m_report(std::move(report)) {}

private:
    static View ListRow(int index)
    {
        // Thirty rows of 100 come to 3000 units before spacing, against a list 800 high, so there
        // is always something to scroll.
        return Shape(kWhite, 20)
            .Named(fmt::format("Row{}", index))
            .Height(100)
            .Shadowed({kBlack.WithAlpha(0.12f), 8, {0, -2}})
            .Holding(Label(fmt::format("Row {}", index), {}));
    }

    void OnAttach() override
    {
        // `Bind` and `As` tie the label and the list to their members as the page is built, so
        // `m_list` is not to be used before `ApplyTo`.
        Shape(kSamplePage)
            .Fill()
            .Holding(Shape(kSampleAccent, kFullyRound)
                         .Named("ButtonCount")
                         .Size(400, 100)
                         .At(Anchor::Top, {0, -100})
                         .OnClick(this, &Sample::Count)
                         .Holding(Label("Tap me", {32, kWhite}).Bind(m_label)),
                Scroller(Axis::Vertical, Column(16, Times(30, ListRow)).Padding(24))
                    .As("List", m_list)
                    .Height(800)
                    .DockBottom())
            .ApplyTo(GetNode());
        m_list->scrolled.Add(this, [this](Vec2 position) {
            // Reported once in the component's life. The exchange runs only when the position is
            // below 0.99, so a tremor to 0.995 neither reports nor uses up the one report.
            if (position.y < 0.99f && !std::exchange(m_hasScrolled, true)) m_report("scrolled");
        });
    }

    void Count()
    {
        // Counted before it is formatted, so the first click reads "clicked 1". The report takes
        // its text from the label, and so matches what is shown.
        m_label->SetText(fmt::format("clicked {}", ++m_clicks));
        m_report(m_label->GetText());
    }

    void OnUpdate() override
    {
        if (Input::S().WasBackPressed()) m_report("back");
    }
    void OnPause(bool isPaused) override { m_report(isPaused ? "paused" : "resumed"); }
    void OnQuit() override { m_report("quit"); }

    // Called without a check, so it must hold a function; an empty one throws at the first event.
    std::function<void(const std::string&)> m_report;
    Ref<Text> m_label;
    Ref<ScrollView> m_list;
    int m_clicks = 0;
    bool m_hasScrolled = false;
};

} // namespace

void BuildSampleScene(std::function<void(const std::string&)> report)
{
    Make<Canvas>().Holding(Make<Sample>(std::move(report))).BuildRoot();
}

} // namespace Testing
