#pragma once

#include "bundle/BakeCache.h"
#include "compose/Motifs.h"
#include "support/Files.h"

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

private:
    BuildSettings m_settings;
    Motifs m_motifs;
    BakeCache m_cache;
};

} // namespace ContentTool
