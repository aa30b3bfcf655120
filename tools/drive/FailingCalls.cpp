/*
 * Wraps a native plugin so that chosen calls throw instead of reaching it. MakeCallsFail adds
 * names to a shared set, which the wrapper consults on each Call, so a name also affects plugins
 * wrapped earlier.
 */
#include "drive/FailingCalls.h"

#include "engine/core/Error.h"

#include <fmt/format.h>

#include <set>

using namespace Engine;

namespace Drive {

namespace {

class FailingCalls : public Service<FailingCalls> {
public:
    void Add(std::string method) { m_methods.insert(std::move(method)); }

    bool Fails(std::string_view className, std::string_view method) const
    {
        // "show" matches that method in every class, "Store.show" in Store alone.
        return m_methods.contains(std::string(method)) || m_methods.contains(fmt::format("{}.{}", className, method));
    }

private:
    std::set<std::string> m_methods;
};

class FailingPlugin final : public NativePlugin {
public:
    explicit FailingPlugin(std::unique_ptr<NativePlugin> plugin) : m_plugin(std::move(plugin)) {}

    Json Call(std::string_view className, std::string_view method, const Json::Array& arguments) override
    {
        // Tested before forwarding, so a failing call has no native effect. The kind comes first
        // because the driver's log listener recognises planted failures by it.
        if (FailingCalls::S().Fails(className, method))
            throw Error(std::string(kPlantedFailure), fmt::format("{}.{} was made to fail", className, method));
        return m_plugin->Call(className, method, arguments);
    }

    bool OpenLink(const std::string& address) override { return m_plugin->OpenLink(address); }

private:
    std::unique_ptr<NativePlugin> m_plugin;
};

} // namespace

std::unique_ptr<NativePlugin> WithFailingCalls(std::unique_ptr<NativePlugin> plugin)
{
    return std::make_unique<FailingPlugin>(std::move(plugin));
}

void MakeCallsFail(std::string method)
{
    FailingCalls::S().Add(std::move(method));
}

} // namespace Drive
