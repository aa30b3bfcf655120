#pragma once

#include "framework/Prelude.h"

namespace Palwick {

/// Types out the text of its node, a character at a time. What the text says at first is its first story.
class UITextTypeWriter : public Component {
public:
    explicit UITextTypeWriter(float typeInterval = 0.03f) : m_typeInterval(typeInterval) {}

    /// Takes a new story, and shows none of it yet.
    void Reset(std::string text);
    void StartPlayText();
    void ShowDirectly();
    void CancelPlay() { StopRoutines(); }
    /// Some of the story is not shown.
    bool IsShowing() const;

    Action textDoneCallback;

private:
    void OnCreate() override;
    Text& Label() const;
    Routine Type();

    float m_typeInterval;
    std::string m_story;
};

} // namespace Palwick
