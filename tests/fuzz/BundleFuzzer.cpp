// Any bytes are either no bundle, or one whose assets each load or read as missing.

#include "engine/assets/Bundle.h"
#include "engine/core/Application.h"
#include "engine/core/LogStream.h"
#include "engine/render/Texture.h"

using namespace Engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Application app({.isSimulated = true});
    LogStream::S().SetEchoLevel(LogKind::Exception);

    if (const auto bundle = Bundle::FromBytes("fuzzed", {data, data + size}))
        for (const std::string& name : bundle->AssetNames())
            // An image is only measured until its pixels are wanted.
            if (const Ref<Texture> image = bundle->Load<Texture>(name)) image->Pixels();
    return 0;
}
