/*
 * Drives the whole build: pictures are prepared in the cache, the other bundles are gathered in
 * memory, and both are then published to one output folder. Build and BuildForTests differ in
 * their picture source, in the likeness check and in the tuning tables, and share GatherAssets and
 * Publish. WriteSheets stops after preparing and writes contact sheets instead.
 */
#include "pipeline/ContentBuilder.h"

#include "pipeline/ContactSheets.h"
#include "pipeline/PictureSets.h"
#include "pipeline/Tables.h"
#include "sound/Sounds.h"
#include "support/Refusal.h"

namespace ContentTool {

namespace {

constexpr const char* kResources = "resources";
constexpr const char* kConfiguration = "update_configs";

// Even without baking, a shipped picture missing from the cache is still baked.
Bakery::Scope LibraryScope(const BuildSettings& settings)
{
    return settings.noBake ? Bakery::Scope::ShippedOnly : Bakery::Scope::Everything;
}

FileSet ReadTables(const Path& folder)
{
    FileSet tables;
    for (const Path& file : FilesUnder(folder)) {
        // Keyed by the file name alone, without its folder. The text is kept exactly as read;
        // parsing it only serves to refuse a malformed table.
        const std::string& text = tables[file.filename().string()] = ReadFile(file);
        Concerning(file.string(), [&] { CheckJson(text); });
    }
    return tables;
}

} // namespace

// The settings must stay the first member, since the motifs, cache and bakery are initialised from
// them, and the cache must precede the bakery, which keeps a reference to it.
ContentBuilder::ContentBuilder(BuildSettings settings)
    : m_settings(std::move(settings)), m_motifs(m_settings.motifs), m_cache(m_settings.cache),
      m_bakery(m_cache, m_settings.jobs)
{}

void ContentBuilder::Build(const Path& output) const
{
    const std::vector<Picture> pictures =
        m_bakery.Prepare(LibraryPictures(m_settings.assets / "pictures", m_motifs), LibraryScope(m_settings));
    // Not for the tests' pictures, which repeat a few drawings on purpose.
    CheckDistinct(m_bakery.Glimpses(pictures));
    // GatherAssets finishes before Publish opens the output, so a refusal in it leaves the folder
    // untouched.
    Publish(GatherAssets(pictures), pictures, output);
}

void ContentBuilder::BuildForTests(const Path& output) const
{
    const Path folder = m_settings.assets / "test-pictures";
    const std::vector<Picture> pictures = m_bakery.Prepare(TestPictures(folder), Bakery::Scope::Everything);
    AssetBundles bundles = GatherAssets(pictures);
    // Replace rather than Add, which would refuse a test table named like one already in the
    // bundle.
    bundles.Replace(kConfiguration, Delivery::Both, ReadTables(folder / "tables"));
    Publish(bundles, pictures, output);
}

void ContentBuilder::WriteSheets(const Path& output, const std::vector<std::string>& parts) const
{
    std::vector<Picture> pictures = LibraryPictures(m_settings.assets / "pictures", m_motifs);
    // Filtered before Prepare, so pictures that match no part are neither drawn nor baked. One
    // matching part is enough.
    std::erase_if(pictures, [&](const Picture& picture) {
        const auto inName = [&](const std::string& part) { return picture.entry.name.find(part) != std::string::npos; };
        return !parts.empty() && std::ranges::none_of(parts, inName);
    });
    WriteContactSheets(
        m_bakery.Prepare(std::move(pictures), LibraryScope(m_settings)), m_bakery, output, m_settings.jobs);
}

// The pictures must be prepared already, because their lists carry the region counts.
AssetBundles ContentBuilder::GatherAssets(const std::vector<Picture>& pictures) const
{
    AssetBundles bundles(m_settings.assets / "bundles", m_motifs, m_cache, m_settings.jobs);
    const Translations translations = ReadTranslations(m_settings.assets / "languages");
    bundles.Add(kResources, Delivery::Shipped, translations.termTables);
    bundles.Add(kResources, Delivery::Shipped, Sounds(m_cache));
    bundles.Add(kConfiguration, Delivery::Both, {{"Language.json", translations.languageTable}});
    bundles.Add(kConfiguration, Delivery::Both, PictureLists(pictures));
    return bundles;
}

void ContentBuilder::Publish(
    const AssetBundles& bundles, const std::vector<Picture>& pictures, const Path& output) const
{
    ContentFolder folder(output);
    for (const Picture& picture : pictures)
        m_bakery.Publish(picture, folder);
    bundles.Publish(folder);
    // Comes last, once every picture and bundle has been handed to the folder.
    folder.Finish();
}

} // namespace ContentTool
