/*
 * Fetches the text of configuration tables, at once from the shipped bundle or later from the
 * downloaded one, and parses it. Failure to load comes out as an empty text, which ParseTable
 * takes quietly as no table.
 */
#include "content/tables/TableText.h"

#include "content/art/ResMgr.h"
#include "framework/config/RynConst.h"
#include "framework/config/RynResourcesLoader.h"
#include "framework/diagnostics/Log.h"

namespace Palwick {

std::string ShippedTableText(const std::string& name)
{
    return RynResourcesLoader::S().LoadText(RynConst::kABUpdateConfigs, name);
}

void LoadDownloadedTableText(const std::string& name, Delegate<void(const std::string&)> onText)
{
    ResMgr& resources = ResMgr::S();
    // The callback is captured by value because it runs after this function has returned. A null
    // asset becomes "", so the caller has one case to handle.
    resources.LoadAssetAsync<TextAsset>(RynConst::kABUpdateConfigs, name,
        {&resources, [onText](Ref<TextAsset> asset, const std::string&) { onText(asset ? asset->Bytes() : ""); }});
}

std::optional<Json> ParseTable(std::string_view name, std::string_view text, const Engine::JsonItemReader& readRow)
{
    // No log here, since an empty text stands for a missing table rather than a broken one.
    if (text.empty()) return std::nullopt;
    Json::ParseError error;
    std::optional<Json> table = Engine::ParseJsonItems(text, readRow, &error);
    if (!table) Log::w("The table {} is ignored: line {}: {}", name, error.line, error.reason);
    return table;
}

} // namespace Palwick
