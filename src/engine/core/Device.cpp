/*
 * Fills in the machine's description once, on construction, from fixed values in a simulated run
 * and from the system otherwise. Reachability is the exception: without a set value, each query
 * walks the network interfaces again.
 */
#include "engine/core/Device.h"

#include "engine/core/Application.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>

namespace Engine {

namespace {

constexpr int kSimulatedMegabytes = 8192;

std::string SystemLocale()
{
    // The first variable that is set and not empty decides, even if it names no language: LC_ALL=C
    // gives "" although LANG may say de_DE. The encoding is cut off, so "de_DE.UTF-8" becomes
    // "de_DE".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view full = value;
        const std::string_view name = full.substr(0, full.find_first_of(".@"));
        return name == "C" || name == "POSIX" ? "" : std::string(name);
    }
    return "";
}

bool IsConnected(const ifaddrs& interface)
{
    // An interface may come without an address, so that is tested before the family is read.
    // Loopback is up even on a machine that is offline.
    if (!interface.ifa_addr || interface.ifa_flags & IFF_LOOPBACK || !(interface.ifa_flags & IFF_RUNNING)) return false;
    return interface.ifa_addr->sa_family == AF_INET || interface.ifa_addr->sa_family == AF_INET6;
}

bool HasNetwork()
{
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return true; // Let the transfer find out.
    // Frees the whole list on both ways out of the loop.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, &freeifaddrs);
    for (const ifaddrs* interface = first; interface; interface = interface->ifa_next)
        if (IsConnected(*interface)) return true;
    return false;
}

} // namespace

Device::Device()
{
    safeArea = {0, 0, static_cast<float>(ScreenSize().width), static_cast<float>(ScreenSize().height)};
    if (App().Options().isSimulated) {
        memoryMegabytes = kSimulatedMegabytes;
        locale = "en";
        model = "Simulator";
        operatingSystem = "Linux";
        m_reachability = Reachability::LocalNetwork;
        return;
    }
    utsname system{};
    uname(&system);
    // Multiplies in 64 bits, as the byte count would overflow an `int`; the shift by 20 then turns
    // bytes into megabytes.
    memoryMegabytes = static_cast<int>(int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE) >> 20);
    locale = SystemLocale();
    model = std::string("Desktop ") + system.machine;
    operatingSystem = std::string(system.sysname) + " " + system.release;
}

PixelSize Device::ScreenSize() const
{
    return App().Options().size;
}

Reachability Device::NetworkReachability() const
{
    if (m_reachability) return *m_reachability;
    return HasNetwork() ? Reachability::LocalNetwork : Reachability::NotReachable;
}

} // namespace Engine
