#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

namespace ContentTool {

/// A source that cannot become content. Its text is written for the artist who has to mend the source.
class Refusal : public std::runtime_error {
public:
    template <typename... Arguments>
    explicit Refusal(fmt::format_string<Arguments...> reason, Arguments&&... arguments)
        : std::runtime_error(fmt::format(reason, std::forward<Arguments>(arguments)...))
    {}
};

/// Runs `work`, and puts `subject` in front of the reason of any failure.
template <typename Work>
auto Concerning(std::string_view subject, Work&& work)
{
    try {
        return work();
    } catch (const std::exception& failure) {
        throw Refusal("{}: {}", subject, failure.what());
    }
}

} // namespace ContentTool
