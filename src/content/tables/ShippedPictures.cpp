/*
 * Collects the names once, in the constructor; an empty or malformed table leaves the set empty,
 * and rows without a text name are skipped.
 */
#include "content/tables/ShippedPictures.h"

#include "content/tables/TableText.h"

namespace Palwick {

ShippedPictures::ShippedPictures()
{
    constexpr const char* kTable = "LevelLocalData";
    const Json table = ParseTable(kTable, ShippedTableText(kTable)).value_or(Json());
    for (const Json& row : table.Items())
        if (const auto name = row["pictureUniqueName"].AsString()) m_names.insert(*name);
}

} // namespace Palwick
