#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"

#include <map>
#include <string_view>
#include <vector>

namespace Engine {

class ZipArchive;
struct DecodedEntry;

/// An asset that is being decoded on another thread. Poll it; it is never done in the frame that asked for it.
class AssetRequest {
public:
    bool IsDone() const;
    /// Empty when the bundle has no such asset, it is damaged, or the bundle was unloaded meanwhile.
    Ref<Asset> Result() const;

private:
    friend class Bundle;
    struct State;

    std::shared_ptr<State> m_state;
};

/// An open ZIP file of assets. Each is decoded when first asked for and belongs to the bundle, so destroying the bundle
/// (unloading it) empties every `Ref` to them. A damaged asset is logged as a warning and reads as missing; but an
/// image that is asked for at once is then only measured, and decoded when it is first needed, so that one whose header
/// is whole and the rest damaged is logged then, and stays clear.
class Bundle : public Object {
public:
    Bundle(std::string name, std::shared_ptr<const ZipArchive> archive);

    /// Null, and the reason, when it is missing, damaged or claims an absurd size.
    static std::unique_ptr<Bundle> Open(const std::string& path, std::string* error = nullptr);
    static std::unique_ptr<Bundle> FromBytes(std::string name, std::string bytes, std::string* error = nullptr);
    /// A bundle of the installed package.
    static std::unique_ptr<Bundle> OpenShipped(const std::string& name, std::string* error = nullptr);

    const std::string& Name() const;
    /// Names have no extension.
    std::vector<std::string> AssetNames() const;
    bool Contains(std::string_view assetName) const;

    Ref<Asset> LoadAny(std::string_view assetName);
    AssetRequest LoadAsync(std::string_view assetName);

    /// Empty when it is missing or of another type.
    template <class T>
    Ref<T> Load(std::string_view assetName)
    {
        return dynamic_cast<T*>(LoadAny(assetName).Get());
    }

private:
    friend class AssetRequest;

    struct Slot {
        size_t entry = 0;
        bool isDecoded = false;
        std::unique_ptr<Asset> asset;
    };

    void Adopt(const std::string& assetName, DecodedEntry decoded);

    std::string m_name;
    std::shared_ptr<const ZipArchive> m_archive;
    std::map<std::string, Slot, std::less<>> m_slots;
};

} // namespace Engine
