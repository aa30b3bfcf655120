#pragma once

#include "content/level/LevelInfo.h"
#include "content/loading/LevelResDownloadState.h"
#include "support/InterfaceTest.h"
#include "support/Samples.h"

namespace Testing {

/// Runs on a copy of the test content, whose package and mirror a test may change.
class ContentTest : public InterfaceTest {
protected:
    using State = Palwick::LevelResDownloadState;

    ContentTest();
    void OnLaunched() override;

    std::string MirrorRoot() const { return m_options.contentFolder + "/mirror"; }
    std::string MirrorFile(const std::string& name) const;
    std::string ShippedFile(const std::string& name) const { return m_options.contentFolder + "/shipped/" + name; }
    /// Puts a bundle on the mirror, and lists it under its version.
    void Publish(const std::string& name, const std::vector<ZipEntry>& entries);
    void Publish(const std::string& name, const std::string& bytes);
    void Withdraw(const std::string& name);

    /// Asks for the hash list, and runs until the versions are announced.
    void LearnVersions();
    /// From the catalogue, which starts with the shipped lists.
    static Palwick::LevelInfoPtr Picture(const std::string& name);
    /// The JSON text of each statistics record of that number.
    std::vector<std::string> Records(int number) const;
    int TimesSent(State state) const { return static_cast<int>(std::ranges::count(m_states, state)); }

    /// The colouring controller, with the save service that it needs.
    static void AddController();
    static std::string Png();

    int m_versionAnnouncements = 0;
    /// The loader's messages, oldest first, and the text of its last error.
    std::vector<State> m_states;
    std::string m_loadError;
};

} // namespace Testing
