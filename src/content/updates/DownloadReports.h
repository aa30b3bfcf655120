#pragma once

#include <string>
#include <vector>

namespace Palwick {

/// The statistics on how well the mirrors serve this player, rationed so that a bad network cannot flood them.
/// The updater owns it.
class DownloadReports {
public:
    // Only the first result of a day is sent.
    static void HashListEnded(bool isSuccess);
    static void ConfigBundleEnded(bool isSuccess);

    /// The third thumbnail to be given up on sends all three names, once in an installation's life.
    void ThumbnailGivenUp(const std::string& bundleName);

private:
    std::vector<std::string> m_picturesWithoutIcon;
};

} // namespace Palwick
