#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Service.h"

#include <optional>
#include <string>

namespace Engine {

enum class Reachability { NotReachable, CarrierData, LocalNetwork };

/// What the game may know of the machine that it runs on. A simulated run gets a fixed one (8 GB, a network, English
/// in no country), and a test may set any of it.
class Device : public Service<Device> {
public:
    Device();

    /// The screen in pixels, as the run started. Screen positions count from its bottom-left corner.
    PixelSize ScreenSize() const;
    Reachability NetworkReachability() const;
    /// Until this is called, a real run looks at the network interfaces.
    void SetNetworkReachability(Reachability reachability) { m_reachability = reachability; }

    /// The part of the screen that no notch covers, in pixels.
    Rect safeArea;
    int memoryMegabytes = 0;
    /// As "de_DE"; "" when there is none.
    std::string locale;
    std::string model;
    std::string operatingSystem;

private:
    std::optional<Reachability> m_reachability;
};

} // namespace Engine
