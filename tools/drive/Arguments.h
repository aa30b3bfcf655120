#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <string_view>

namespace Drive {

/// The words after a command's name, taken from the left. One that is missing or malformed fails the command.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    int CountLeft() const;

    std::string Word();
    /// All that is left, with the blanks inside it.
    std::string Rest();
    /// None of these may be negative.
    int Count();
    float Amount();
    /// Window pixels from the top left, given as a screen position.
    Engine::Vec2 Position();

private:
    float Number();

    std::string_view m_text;
};

} // namespace Drive
