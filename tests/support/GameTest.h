#pragma once

#include "drive/Driver.h"
#include "support/PluginTest.h"

namespace Testing {

/// The whole game from its first frame, played through the driver. Every run starts at `m_start` on the calendar.
class GameTest : public PluginTest {
protected:
    void OnLaunched() override;

    /// Driver commands, one a line. The first that fails ends the test.
    void Play(const std::string& script);
    Drive::Driver& Driver() { return *m_driver; }

    /// By the driver's paths, which skip levels.
    static bool Sees(std::string_view path);
    /// The first text that shows at or below a path; "" when there is none.
    static std::string TextAt(std::string_view path);

    std::string m_start = "2026-03-10 12:00";

private:
    std::optional<Drive::Driver> m_driver;
};

} // namespace Testing
