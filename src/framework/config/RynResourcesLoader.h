#pragma once

#include "engine/assets/Bundle.h"
#include "engine/core/Service.h"

#include <map>

/// Assets from the bundles of the installed package. A bundle is opened when it is first needed, and stays open until
/// it is unloaded.
class RynResourcesLoader : public Engine::Service<RynResourcesLoader> {
public:
    static RynResourcesLoader& GetInstance() { return S(); }

    /// Empty when the bundle or the asset is missing, or the asset is of another type.
    template <class T>
    Engine::Ref<T> LoadAsset(const std::string& abName, std::string_view assetName)
    {
        return dynamic_cast<T*>(LoadAny(abName, assetName).Get());
    }

    /// The bytes of a text asset; "" when it is missing.
    std::string LoadText(const std::string& abName, std::string_view assetName);

    void PreloadAssetBundle(const std::string& abName);
    bool HasLoadAssetBundle(const std::string& abName) const { return m_assetBundles.contains(abName); }
    /// Empties every `Ref` to its assets.
    void UnloadAssetBundle(const std::string& abName) { m_assetBundles.erase(abName); }

    /// The bundles whose assets are looked for among the built-in resources when they cannot be opened.
    std::map<std::string, std::string> abNameToResName;

private:
    Engine::Ref<Engine::Asset> LoadAny(const std::string& abName, std::string_view assetName);

    std::map<std::string, std::unique_ptr<Engine::Bundle>> m_assetBundles;
};
