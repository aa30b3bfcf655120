/*
 * Holds a story apart from the label and reveals it through one routine, which each entry point
 * stops before it touches the text.
 */
#include "ui/widgets/text/UITextTypeWriter.h"

#include "engine/core/Strings.h"
#include "engine/ui/Text.h"

namespace Palwick {

void UITextTypeWriter::Reset(std::string text)
{
    StopRoutines();
    m_story = std::move(text);
    Label().SetText("");
}

void UITextTypeWriter::StartPlayText()
{
    StopRoutines();
    StartRoutine(Type());
}

void UITextTypeWriter::ShowDirectly()
{
    StopRoutines();
    Label().SetText(m_story);
    textDoneCallback();
}

bool UITextTypeWriter::IsShowing() const
{
    // Compares lengths in bytes, not the words themselves.
    return Label().GetText().size() != m_story.size();
}

void UITextTypeWriter::OnCreate()
{
    // A story given before creation is kept.
    if (m_story.empty()) Reset(Label().GetText());
}

Text& UITextTypeWriter::Label() const
{
    return GetNode().Get<Text>();
}

Routine UITextTypeWriter::Type()
{
    std::string shown;
    const std::vector<std::string> characters = Characters(m_story);
    for (const std::string& character : characters) {
        shown += character;
        Label().SetText(shown);
        co_await Seconds(m_typeInterval);
    }
    // Comes one interval after the last character; a stopped routine does not get here.
    textDoneCallback();
}

} // namespace Palwick
