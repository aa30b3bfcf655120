/*
 * Finds the handler of a call by one string, class and method joined by a dot, and runs it.
 * Services enter their handlers through Add, AddFact or Accept before the game calls; a name
 * entered twice keeps its first handler.
 */
#include "desktop/plugin/MethodTable.h"

#include "engine/core/Error.h"

#include <fmt/format.h>

namespace Desktop {

const Json& Arguments::At(size_t index) const
{
    // Static, because the reference that is returned has to outlive this call.
    static const Json kMissing;
    return index < m_values.size() ? m_values[index] : kMissing;
}

void MethodTable::AddFact(std::string_view className, std::string_view method, Json answer)
{
    // Takes no arguments, so Add wraps it in a handler that ignores them.
    Add(className, method, [answer = std::move(answer)] { return answer; });
}

void MethodTable::Accept(std::string_view className, std::initializer_list<std::string_view> methods)
{
    for (const std::string_view method : methods)
        AddFact(className, method, nullptr);
}

Json MethodTable::Call(std::string_view className, std::string_view method, const Json::Array& arguments) const
{
    const std::string name = FullName(className, method);
    const auto handler = m_handlers.find(name);
    if (handler == m_handlers.end()) throw Error("NoSuchMethod", name);
    return handler->second(Arguments(arguments));
}

std::string MethodTable::FullName(std::string_view className, std::string_view method)
{
    return fmt::format("{}.{}", className, method);
}

} // namespace Desktop
