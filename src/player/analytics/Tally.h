#pragma once

#include <algorithm>
#include <vector>

namespace Palwick {

/// Counts by key, in the order in which the keys first came.
template <class Key>
struct Tally {
    int& operator[](const Key& key)
    {
        const auto known = std::ranges::find(keys, key);
        if (known != keys.end()) return counts[known - keys.begin()];
        keys.push_back(key);
        return counts.emplace_back(0);
    }

    std::vector<Key> keys;
    std::vector<int> counts;
};

} // namespace Palwick
