/*
 * Edits a text with keys from the shared input, which a field heeds only while it has the keyboard
 * and is usable. Typing and erasing both go through `SetText`, which stores the text and refreshes
 * the label and placeholder before it raises `changed`.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace Engine {

void InputField::SetParts(Ref<Text> label, Ref<Node> placeholder)
{
    m_label = std::move(label);
    m_placeholder = std::move(placeholder);
    Show();
}

const std::string& InputField::GetText() const
{
    return m_text;
}

void InputField::SetText(std::string text)
{
    if (text == m_text) return;
    m_text = text;
    Show();
    // Listeners get the local copy, so one that calls `SetText` in turn does not alter the string
    // that the others are reading.
    changed(text);
}

void InputField::OnClick(const PointerEvent&)
{
    if (IsUsable()) SetHasKeyboard(true);
}

void InputField::OnAttach()
{
    Control::OnAttach();
    Input& input = Input::S();
    input.keyPressed.Add(this, &InputField::OnKey);
    input.textTyped.Add(this, [this](const std::string& typed) {
        if (TakesKeys()) SetText(m_text + typed);
    });
    input.pointerPressed.Add(this, [this](const Node* hit) {
        // A press that hit no node counts as elsewhere.
        if (!hit || !hit->IsInside(GetNode())) SetHasKeyboard(false);
    });
}

void InputField::OnDisable()
{
    Control::OnDisable();
    SetHasKeyboard(false);
}

void InputField::SetHasKeyboard(bool hasKeyboard)
{
    if (std::exchange(m_hasKeyboard, hasKeyboard) != hasKeyboard) Show();
}

void InputField::OnKey(EditKey key)
{
    if (!TakesKeys()) return;
    // Any key but Enter erases the last character whole: an "é" of two bytes loses both.
    if (key == EditKey::Enter)
        SetHasKeyboard(false);
    else if (!m_text.empty())
        SetText(m_text.substr(0, m_text.size() - Characters(m_text).back().size()));
}

void InputField::Show()
{
    // The bar marks the field that has the keyboard; it is in the label alone and never in
    // `m_text`.
    if (m_label) m_label->SetText(m_hasKeyboard ? m_text + "|" : m_text);
    if (m_placeholder) m_placeholder->SetActive(m_text.empty());
}

} // namespace Engine
