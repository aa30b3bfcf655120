#pragma once

#include "content/art/ResMgr.h"

namespace Palwick {

/// Loads the interface images that have words in them from the current language's downloadable bundle.
class LocalizationUIManager : public TOrvSingleton<LocalizationUIManager> {
public:
    static constexpr std::string_view kObjectPath = "[Game]/LocalizationUIManager";

    /// In a language that has no bundle, English among them, the callback gets nothing, at once.
    template <class T>
    void LoadAssetAsync(const std::string& assetName, ResMgr::AssetCallback<T> onLoadFinish)
    {
        if (const std::optional<std::string> bundle = CurrentBundleName())
            ResMgr::S().LoadAssetAsync<T>(*bundle, assetName, std::move(onLoadFinish));
        else
            onLoadFinish(nullptr, {});
    }

    static std::optional<std::string> BundleNameOf(std::string_view language);

private:
    static std::optional<std::string> CurrentBundleName();
};

} // namespace Palwick
