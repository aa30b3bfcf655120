#pragma once

#include "bundle/Bundle.h"
#include "bundle/ContentFolder.h"

namespace ContentTool {

class BakeCache;
class Motifs;

/// The bundles other than pictures, gathered in memory until they are published together.
class AssetBundles {
public:
    /// Reads and renders the sources in `folder` (assets/bundles).
    AssetBundles(const Path& folder, const Motifs& motifs, const BakeCache& cache, int jobs);

    /// Refuses an entry that the bundle already has.
    void Add(const std::string& bundle, Delivery delivery, const FileSet& entries);

    /// Adds entries, in place of any of the same names.
    void Replace(const std::string& bundle, Delivery delivery, const FileSet& entries);

    void Publish(ContentFolder& output) const;

private:
    std::map<std::pair<std::string, Delivery>, FileSet> m_bundles;
};

} // namespace ContentTool
