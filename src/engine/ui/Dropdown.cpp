/*
 * Shows the current choice in a caption and builds a list of options on a click. The list exists
 * only while it is open: `Open` builds and places it, and `Close` empties `m_list` and destroys
 * the node. An option closes the list before it sets the value, so listeners of `changed` run with
 * the list gone.
 */
#include "engine/ui/Dropdown.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sorting.h"
#include "engine/ui/Views.h"

namespace Engine {

namespace {

constexpr int kListOrder = 30000;
constexpr float kTallestList = 480;
/// Covers the screen from wherever the drop-down is.
constexpr float kBackdropSize = 10000;

} // namespace

void Dropdown::SetParts(Ref<Text> caption, const View& option)
{
    m_caption = std::move(caption);
    m_optionView = std::make_shared<const View>(option);
    ShowChoice();
}

void Dropdown::SetOptions(std::vector<std::string> options)
{
    // An open list was built from the old options, and its indices may not fit the new ones.
    Close();
    m_options = std::move(options);
    // Brings the old choice into range: index 4 with three new options becomes 2, and `changed` is
    // raised.
    SetValue(m_value);
}

int Dropdown::Value() const
{
    return m_value;
}

void Dropdown::SetValue(int index)
{
    // The lower bound is applied last, because without options the upper one is -1 and the index
    // must still end at 0.
    index = std::max(std::min(index, static_cast<int>(m_options.size()) - 1), 0);
    const bool isNew = std::exchange(m_value, index) != index;
    ShowChoice();
    if (isNew) changed(index);
}

void Dropdown::OnClick(const PointerEvent&)
{
    if (IsUsable() && !m_list && m_optionView && !m_options.empty()) Open();
}

void Dropdown::OnDisable()
{
    Control::OnDisable();
    Close();
}

void Dropdown::Open()
{
    Ref<ScrollView> scroller;
    const View options = Column(0, Times(static_cast<int>(m_options.size()), [this](int i) { return Option(i); }));
    m_list = Box(Box().Size(kBackdropSize).BlocksTouches(), Scroller(Axis::Vertical, options).Bind(scroller).DockTop())
                 .Named("Options")
                 .DockBottom()
                 .Sorted(Layer::SystemLayer, kListOrder)
                 .OnClick(this, &Dropdown::Close)
                 .BuildIn(*this);

    Node& panel = scroller->GetNode();
    // The content has its height only after this, and the panel's height depends on it.
    ResolveLayout(panel);
    panel.SetSizeDelta({0, std::min(scroller->Content()->Size().y, kTallestList)});
    // Lifts a panel that reaches below the screen: with its bottom at -6 and the screen's at -5,
    // it moves up by 1.
    const float belowScreen = -kWorldHeight / 2 - panel.WorldRect().y;
    if (belowScreen > 0) panel.SetWorldPosition(panel.WorldPosition() + Vec2(0, belowScreen));
}

void Dropdown::Close()
{
    if (Node* list = std::exchange(m_list, {}).Get()) {
        list->SetActive(false);
        list->Destroy();
    }
}

View Dropdown::Option(int index)
{
    return m_optionView->Named("Option" + std::to_string(index))
        .Set<Text>([text = m_options[index]](Text& label) { label.SetText(text); })
        .OnClick(this, [this, index] {
            Close();
            SetValue(index);
        });
}

void Dropdown::ShowChoice()
{
    // Without options `m_value` is 0 but indexes nothing.
    if (m_caption) m_caption->SetText(m_options.empty() ? "" : m_options[m_value]);
}

} // namespace Engine
