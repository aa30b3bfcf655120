#pragma once

#include "engine/core/Application.h"
#include "engine/core/LogStream.h"
#include "engine/scene/Scene.h"
#include "support/Folders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Testing {

/// A simulated run with an empty scene, a data folder of its own and the test content. An exception that reaches the
/// log fails the test, unless the test takes it. The fixture can own callbacks: `{this, [&] { ... }}`.
class EngineTest : public testing::Test, public Engine::Object {
protected:
    void SetUp() override { Launch(); }
    void TearDown() override;

    void Launch();
    void Quit() { m_app.reset(); }
    /// A new run on the same data folder.
    void Restart();
    /// Called at the start of every run, to put in what the tests need.
    virtual void OnLaunched() {}

    void Tick(int frames = 1);
    void RunFor(float seconds);
    /// False when `seconds` pass first. Time is paced while something works in the background.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 30);

    /// Some entry of the log, in any run of this test, holds this text.
    bool Logged(std::string_view text) const;
    /// The messages of the exceptions logged since the last call.
    std::vector<std::string> TakeExceptions();

    TemporaryFolder m_folder;
    /// A fixture's constructor may change these.
    Engine::AppOptions m_options{
        .dataFolder = m_folder / "data", .contentFolder = TestContentFolder(), .seed = 1, .isSimulated = true};
    std::vector<Engine::LogEntry> m_log;

private:
    std::vector<Engine::LogEntry> m_exceptions;
    std::unique_ptr<Engine::Application> m_app;
};

} // namespace Testing
