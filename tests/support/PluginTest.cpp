/*
 * Puts a recorder between the game and the desktop plugin. Each native call is noted in the
 * fixture, then answered from the fixture's own answers or passed on. The settings are kept in the
 * fixture too, and handed over whole at launch and after each change, which is how they outlast a
 * restart.
 */
#include "support/PluginTest.h"

#include "desktop/Desktop.h"
#include "engine/core/Settings.h"
#include "platform/bridge/Platform.h"
#include "platform/messages/MipVeskMessenger.h"

namespace Testing {

using namespace Engine;

namespace {

Json WithMember(Json object, std::string_view path, Json value)
{
    // For "ads.interstitial" the key is "ads", and the call below sets "interstitial" in a copy of
    // that member. Without a dot, `substr` takes the whole path and the value is set here. Members
    // beside the path stay as they were.
    const size_t dot = path.find('.');
    const std::string_view key = path.substr(0, dot);
    object.Set(
        key, dot == path.npos ? std::move(value) : WithMember(object[key], path.substr(dot + 1), std::move(value)));
    return object;
}

} // namespace

// Writes into the fixture through a reference, so the fixture has to outlive it. Being nested, it
// can reach the private answers.
class PluginTest::Recorder : public NativePlugin {
public:
    explicit Recorder(PluginTest& test) : m_test(test) {}

    Json Call(std::string_view className, std::string_view method, const Json::Array& arguments) override
    {
        // Noted before the answer is looked up, so calls with a set answer are recorded as well.
        m_test.m_calls.push_back({std::string(className), std::string(method), arguments});
        const auto answer = m_test.m_answers.find(method);
        return answer != m_test.m_answers.end() ? answer->second : m_plugin->Call(className, method, arguments);
    }

    bool OpenLink(const std::string& address) override
    {
        m_test.m_openedLinks.push_back(address);
        return m_plugin->OpenLink(address);
    }

private:
    PluginTest& m_test;
    std::unique_ptr<NativePlugin> m_plugin = Desktop::MakePlugin({.touchesDesktop = false});
};

void PluginTest::OnLaunched()
{
    // Tells `SetSetting` whether there is a run to update. Before the first launch it only changes
    // `m_settings`, which the next line then hands over.
    m_run = App().Life();
    Settings::S().Replace(m_settings);
    Native::S().SetPlugin(std::make_unique<Recorder>(*this));
    Platform::VeskMessenger();
}

void PluginTest::SetSetting(std::string_view path, Json value)
{
    m_settings = WithMember(m_settings, path, std::move(value));
    if (m_run.IsAlive()) Settings::S().Replace(m_settings);
}

void PluginTest::SetRemote(std::string_view key, Json value)
{
    Json remote = m_settings["remote"];
    // The key is set directly and not as a path, so a dot in it does not lead to a deeper level.
    remote.Set(key, std::move(value));
    SetSetting("remote", remote);
}

void PluginTest::SwitchOn(std::string_view testSwitch)
{
    Json switches = m_settings["switches"];
    // Adds to the switches that are already on; the same name twice is listed twice.
    switches.Append(testSwitch);
    SetSetting("switches", switches);
}

void PluginTest::SendMessage(const std::string& message, const std::string& payload)
{
    Native::S().Send(MipVeskMessenger::kNodeName, message, payload);
}

std::vector<Json::Array> PluginTest::Calls(std::string_view method) const
{
    std::vector<Json::Array> calls;
    for (const NativeCall& call : m_calls)
        if (call.method == method) calls.push_back(call.arguments);
    return calls;
}

std::vector<std::string> PluginTest::CallTexts(std::string_view method) const
{
    std::vector<std::string> texts;
    for (const Json::Array& arguments : Calls(method))
        texts.push_back(Json::MakeArray(arguments).Text());
    return texts;
}

std::vector<std::string> PluginTest::TakeCalls()
{
    std::vector<std::string> texts;
    // The exchange empties the record while the loop walks the old one. The calls filtered out
    // here are therefore forgotten too, and `Calls` finds none of them afterwards.
    for (const NativeCall& call : std::exchange(m_calls, {}))
        if (!call.method.starts_with("getGameFunctionSetting") && call.method != "isTestOn")
            texts.push_back(call.method + Json::MakeArray(call.arguments).Text());
    return texts;
}

} // namespace Testing
