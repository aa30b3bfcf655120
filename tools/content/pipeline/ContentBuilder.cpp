#include "pipeline/ContentBuilder.h"

#include "pipeline/AssetBundles.h"
#include "pipeline/Tables.h"

namespace ContentTool {

namespace {

constexpr const char* kResources = "resources";
constexpr const char* kConfiguration = "update_configs";

} // namespace

ContentBuilder::ContentBuilder(BuildSettings settings)
    : m_settings(std::move(settings)), m_motifs(m_settings.motifs), m_cache(m_settings.cache)
{}

void ContentBuilder::Build(const Path& output) const
{
    AssetBundles bundles(m_settings.assets / "bundles", m_motifs, m_cache, m_settings.jobs);
    const Translations translations = ReadTranslations(m_settings.assets / "languages");
    bundles.Add(kResources, Delivery::Shipped, translations.termTables);
    bundles.Add(kConfiguration, Delivery::Both, {{"Language.json", translations.languageTable}});

    ContentFolder folder(output);
    bundles.Publish(folder);
    folder.Finish();
}

} // namespace ContentTool
