#pragma once

#include "bundle/BakeCache.h"
#include "compose/Motifs.h"
#include "pipeline/AssetBundles.h"
#include "pipeline/Bakery.h"

namespace ContentTool {

struct BuildSettings {
    /// The folder of sources.
    Path assets;
    /// The motif set's icons.json.
    Path motifs;
    Path cache;
    int jobs = 1;
    /// Leave out the mirror's pictures that are not in the cache, instead of baking them.
    bool noBake = false;
};

/// Turns the sources into a content folder. Nothing is written there until every source has been accepted.
class ContentBuilder {
public:
    explicit ContentBuilder(BuildSettings settings);

    void Build(const Path& output) const;

    /// The same content with the tests' small pictures, and their own tuning tables, in the library's place.
    void BuildForTests(const Path& output) const;

    /// Of the library's pictures whose names contain one of `parts`, or of all when there are none.
    void WriteSheets(const Path& output, const std::vector<std::string>& parts) const;

private:
    AssetBundles GatherAssets(const std::vector<Picture>& pictures) const;
    void Publish(const AssetBundles& bundles, const std::vector<Picture>& pictures, const Path& output) const;

    BuildSettings m_settings;
    Motifs m_motifs;
    BakeCache m_cache;
    Bakery m_bakery;
};

} // namespace ContentTool
