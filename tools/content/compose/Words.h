#pragma once

#include <string>
#include <string_view>

namespace ContentTool {

/// Hands out the words of a line of the picture files, in order. What is missing or malformed throws
/// `std::runtime_error`, naming `what` was expected.
class Words {
public:
    explicit Words(std::string_view line);

    bool AtEnd() const { return m_rest.empty(); }
    std::string Next(std::string_view what);
    int NextNumber(std::string_view what, int least, int most, int base = 10);

private:
    void SkipSpace();

    std::string_view m_rest;
};

} // namespace ContentTool
