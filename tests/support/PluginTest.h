#pragma once

#include "engine/core/Json.h"
#include "support/EngineTest.h"

#include <map>

namespace Testing {

struct NativeCall {
    std::string className;
    std::string method;
    Engine::Json::Array arguments;
};

/// Runs that have the desktop plugin and the receiver of its messages, and keep off the real desktop. Settings, answers
/// and recorded calls last through a `Restart`, and a fixture's constructor may set the first two. A fixture with an
/// `OnLaunched` of its own calls this one first.
class PluginTest : public EngineTest {
protected:
    void OnLaunched() override;

    /// A member of the settings file, at a path such as "ads.interstitial". It takes effect at once.
    void SetSetting(std::string_view path, Engine::Json value);
    void SetRemote(std::string_view key, Engine::Json value);
    void SwitchOn(std::string_view testSwitch);

    /// For what a desktop never says: from now on every method of this name gives this, and the plugin is not asked.
    void SetAnswer(const std::string& method, Engine::Json answer) { m_answers[method] = std::move(answer); }
    /// As if from the plugin, and at once.
    static void SendMessage(const std::string& message, const std::string& payload = {});

    /// The arguments of each call of a method, oldest first.
    std::vector<Engine::Json::Array> Calls(std::string_view method) const;
    /// The same as JSON text: `["level5",""]`.
    std::vector<std::string> CallTexts(std::string_view method) const;
    int CallCount(std::string_view method) const { return static_cast<int>(Calls(method).size()); }
    /// Every call but the reads of settings and switches, as `logEvent["level5",""]`; then forgets them all.
    std::vector<std::string> TakeCalls();

    /// Read at each launch.
    Engine::Json m_settings = Engine::Json::MakeObject();
    std::vector<NativeCall> m_calls;
    std::vector<std::string> m_openedLinks;

private:
    class Recorder;

    std::map<std::string, Engine::Json, std::less<>> m_answers;
    Engine::Lifetime m_run;
};

} // namespace Testing
