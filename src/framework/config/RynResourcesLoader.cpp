/*
 * Finds an asset by bundle and name, opening the bundle on demand and turning to the built-in
 * resources for listed bundles that cannot be opened.
 */
#include "framework/config/RynResourcesLoader.h"

#include "engine/assets/Resources.h"

using namespace Engine;

std::string RynResourcesLoader::LoadText(const std::string& abName, std::string_view assetName)
{
    const Ref<TextAsset> asset = LoadAsset<TextAsset>(abName, assetName);
    return asset ? asset->Bytes() : std::string();
}

void RynResourcesLoader::PreloadAssetBundle(const std::string& abName)
{
    if (HasLoadAssetBundle(abName)) return;
    // A bundle that fails to open leaves no entry, so the next load tries again.
    if (std::unique_ptr<Bundle> bundle = Bundle::OpenShipped(abName)) m_assetBundles[abName] = std::move(bundle);
}

Ref<Asset> RynResourcesLoader::LoadAny(const std::string& abName, std::string_view assetName)
{
    PreloadAssetBundle(abName);
    // An open bundle has the last word: an asset missing from it is not looked for elsewhere.
    if (HasLoadAssetBundle(abName)) return m_assetBundles[abName]->LoadAny(assetName);

    const auto fallback = abNameToResName.find(abName);
    if (fallback == abNameToResName.end() || fallback->second.empty()) return nullptr;
    return Resources::Load<Asset>(assetName);
}
