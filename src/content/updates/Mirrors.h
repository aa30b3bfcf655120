#pragma once

#include <optional>
#include <string>

namespace Palwick {

/// The two mirrors of the content tree, cloud storage and a delivery network, and which of them is tried first.
/// Without an address in the settings both are the content folder's own copy of the tree. The updater owns it.
class Mirrors {
public:
    /// After this many failures a request turns to the other mirror.
    static constexpr int kFailuresBeforeFailover = 2;

    static bool UsingGCFirst();
    static void SetUsingGCFirst(bool isCloudFirst);
    /// Chooses by the device's country, once in an installation's life.
    static void ChooseAtFirstStart();

    /// Where to ask for a file that has failed so many times.
    static std::string AddressOf(const std::string& fileName, int failures);

    /// Prefers the other mirror from now on, unless the last switch was less than a minute ago.
    void SwitchUsingGCFirst();
    /// Every second report tries a switch.
    void ReportSlow();

private:
    std::optional<double> m_lastSwitchTime;
    int m_slowReports = 0;
};

} // namespace Palwick
