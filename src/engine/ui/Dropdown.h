#pragma once

#include "engine/ui/Control.h"

#include <string>

namespace Engine {

class Text;
class View;

/// One choice out of several. A tap opens the options below it, over everything else; a tap elsewhere closes them.
class Dropdown : public Control {
public:
    /// `caption` shows the choice. `option` is built once for each option, named "Option0" and so on; its first `Text`
    /// gets the option's text, and it must have a height.
    void SetParts(Ref<Text> caption, const View& option);
    void SetOptions(std::vector<std::string> options);

    int Value() const;
    /// Raises `changed` when it changes.
    void SetValue(int index);

    Event<int> changed;

    void OnClick(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    void Open();
    void Close();
    View Option(int index);
    void ShowChoice();

    Ref<Text> m_caption;
    std::shared_ptr<const View> m_optionView;
    std::vector<std::string> m_options;
    int m_value = 0;
    Ref<Node> m_list;
};

} // namespace Engine
