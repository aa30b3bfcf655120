#pragma once

#include "framework/Prelude.h"

#include <set>

namespace Palwick {

/// The pictures whose bundles are in the installed package, as the shipped table "LevelLocalData" lists them. The
/// table is read on first use.
class ShippedPictures : public Service<ShippedPictures> {
public:
    ShippedPictures();

    bool Contains(const std::string& uniqueName) const { return m_names.contains(uniqueName); }

private:
    std::set<std::string> m_names;
};

} // namespace Palwick
