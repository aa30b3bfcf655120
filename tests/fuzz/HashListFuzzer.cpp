// Whatever a hash list says, what names a cache entry is 32 hexadecimal digits.

#include "content/updates/HashList.h"
#include "engine/net/BundleDownload.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (const auto& [name, hash] : Palwick::ParseHashList({reinterpret_cast<const char*>(data), size})) {
        const std::string text = Engine::BundleHash::Parse(hash).Text();
        if (name.empty() || text.size() != 32 || text.find_first_not_of("0123456789abcdef") != text.npos) std::abort();
    }
    return 0;
}
