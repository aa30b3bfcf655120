#pragma once

#include "engine/ui/Control.h"

#include <string>

namespace Engine {

class Text;
enum class EditKey;

/// A line of text to type into. A tap gives it the keyboard; Enter, or a press elsewhere, takes it away.
class InputField : public Control {
public:
    /// The placeholder, if any, is shown while the field is empty.
    void SetParts(Ref<Text> label, Ref<Node> placeholder = {});

    const std::string& GetText() const;
    void SetText(std::string text);

    Event<const std::string&> changed;

    void OnClick(const PointerEvent& event) override;

protected:
    void OnAttach() override;
    void OnDisable() override;

private:
    bool TakesKeys() const { return m_hasKeyboard && IsUsable(); }
    void SetHasKeyboard(bool hasKeyboard);
    void OnKey(EditKey key);
    void Show();

    Ref<Text> m_label;
    Ref<Node> m_placeholder;
    std::string m_text;
    bool m_hasKeyboard = false;
};

} // namespace Engine
