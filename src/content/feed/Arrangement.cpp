/*
 * Puts batches of pictures in an order that keeps similar ones apart. ArrangeRefreshLevels varies
 * the styles of a batch, TryReplaceNormalLevels puts one or two specials in place of normal
 * pictures, and ArrangeTypeSpecialLevels alternates the themes of the normal pictures and then
 * spreads the specials among them. The first two and the spreading draw on the caller's random
 * source, while the order of themes depends on the pictures alone.
 */
#include "content/feed/Arrangement.h"

#include "content/level/LevelInfo.h"
#include "engine/core/Random.h"
#include "framework/diagnostics/Log.h"

#include <algorithm>
#include <deque>
#include <set>
#include <unordered_map>

namespace Palwick {

namespace {

// Places count from 0, so these are the third and the sixth picture.
constexpr size_t kFirstSpecialPlace = 2;
constexpr size_t kSecondSpecialPlace = 5;
// Each step of SpreadSpecials places at least one picture, so ordinary lists are done long before
// this.
constexpr int kMostSpreadingSteps = 10000;

/// The pictures that share a style, or a theme.
struct TagGroup {
    // The index must be that of a picture in the group. Moving it out leaves a null behind, which
    // the erase removes.
    LevelInfoPtr Take(size_t index = 0)
    {
        LevelInfoPtr level = std::move(levels[index]);
        levels.erase(levels.begin() + static_cast<ptrdiff_t>(index));
        return level;
    }

    int tag = 0;
    std::deque<LevelInfoPtr> levels;
};

/// In the order in which each tag first occurs.
std::deque<TagGroup> GroupBy(const Levels& levels, int (LevelResData::*tagOf)() const)
{
    std::deque<TagGroup> groups;
    // The pointers stay good while groups are added, because a deque doesn't move its elements
    // when it grows at the end.
    std::unordered_map<int, TagGroup*> byTag;
    for (const LevelInfoPtr& level : levels) {
        const int tag = (level->configData.*tagOf)();
        TagGroup*& group = byTag[tag];
        if (!group) group = &groups.emplace_back(TagGroup{tag, {}});
        group->levels.push_back(level);
    }
    return groups;
}

// The size must not be 0, and Range has to stop short of its upper end for the index to be valid.
size_t RandomIndex(size_t size, Random& random)
{
    return static_cast<size_t>(random.Range(0, static_cast<int>(size)));
}

bool CoinToss(Random& random)
{
    return random.Range(0, 100) < 50;
}

/// One of the largest groups of another style, or else the only one that is left.
TagGroup& NextStyle(std::deque<TagGroup>& styles, int previous, Random& random)
{
    std::vector<TagGroup*> largest;
    // Starting at 1 keeps out groups that are used up, so the caller can always take from the
    // result.
    size_t largestSize = 1;
    for (TagGroup& style : styles) {
        if (style.tag == previous || style.levels.size() < largestSize) continue;
        // A larger group throws out the ties collected so far. With sizes A 3, B 3 and C 1, A and
        // B have equal chances, but after an A only B is left.
        if (style.levels.size() > largestSize) largest.clear();
        largestSize = style.levels.size();
        largest.push_back(&style);
    }
    // Every other group is empty here, so the pictures that remain all belong to the previous
    // style.
    if (largest.empty()) return *std::ranges::find(styles, previous, &TagGroup::tag);
    return *largest[RandomIndex(largest.size(), random)];
}

// Needs at least one special. Half the time a second joins it: the first in the list with another
// theme, if there is one.
Levels ChooseSpecials(const Levels& specials, Random& random)
{
    Levels chosen = {specials[RandomIndex(specials.size(), random)]};
    if (CoinToss(random)) return chosen;
    const int theme = chosen.front()->configData.T4();
    const auto second = std::ranges::find_if(specials, [&](auto& level) { return level->configData.T4() != theme; });
    if (second != specials.end()) chosen.push_back(*second);
    return chosen;
}

/// Starts with the theme that keeps players best, and goes on each time with the largest other theme.
Levels AlternateThemes(const Levels& levels)
{
    std::deque<TagGroup> themes = GroupBy(levels, &LevelResData::T4);

    // The themes that wait for a turn, largest first; the one that has just had its turn is kept out.
    using Turn = std::pair<ptrdiff_t, size_t>;
    // The size is negated so that the set starts with the largest theme, and on equal sizes with
    // the one that occurred first. A waiting theme loses no pictures, so its key stays right until
    // it is taken out.
    const auto turnOf = [&](size_t theme) { return Turn(-std::ssize(themes[theme].levels), theme); };
    std::set<Turn> waiting;
    size_t current = 0;
    for (size_t theme = 0; theme < themes.size(); ++theme) {
        waiting.insert(turnOf(theme));
        // On equal values the later theme wins.
        if (themes[theme].levels.front()->t4Retain >= themes[current].levels.front()->t4Retain) current = theme;
    }
    if (!themes.empty()) waiting.erase(turnOf(current));

    Levels ordered;
    while (ordered.size() < levels.size()) {
        ordered.push_back(themes[current].Take());
        // With nobody waiting, whatever is left belongs to the current theme, which goes on
        // without a change.
        if (waiting.empty()) continue;
        // The next theme is taken out before the previous one goes back in, so the same theme
        // can't follow itself while another waits. Sizes A 4, B 2 and C 1, starting with A, give A
        // B A B A C A.
        const size_t previous = std::exchange(current, waiting.extract(waiting.begin()).value().second);
        if (!themes[previous].levels.empty()) waiting.insert(turnOf(previous));
    }
    return ordered;
}

Levels SpreadSpecials(const Levels& normals, const Levels& specials, Random& random)
{
    Levels spread;
    auto normal = normals.begin();
    auto special = specials.begin();
    const auto takeNormals = [&](int count) {
        for (; count > 0 && normal != normals.end(); --count)
            spread.push_back(*normal++);
    };
    for (int step = 0; step < kMostSpreadingSteps && spread.size() < normals.size() + specials.size(); ++step) {
        // The first place goes to a normal picture if there is one. Each special is then followed
        // by two or three normals while they last: six normals and two specials may give N S N N S
        // N N N.
        if (special == specials.end() || (step == 0 && !normals.empty())) {
            takeNormals(1);
        } else {
            spread.push_back(*special++);
            takeNormals(random.Range(2, 4));
        }
    }
    return spread;
}

} // namespace

void ArrangeRefreshLevels(Levels& batch, int userStyle, Random& random)
{
    if (batch.size() < 2) return;
    std::deque<TagGroup> styles = GroupBy(batch, &LevelResData::T1);
    // Only the first pick below depends on this order: the player's own style leads with its
    // lowest pickCardFunc. Later picks are drawn at random within their group.
    for (TagGroup& style : styles)
        std::ranges::stable_sort(style.levels, {}, &LevelInfo::pickCardFunc);

    Levels ordered;
    if (const auto own = std::ranges::find(styles, userStyle, &TagGroup::tag); own != styles.end())
        ordered.push_back(own->Take());
    while (ordered.size() < batch.size()) {
        // Before anything is placed, 0 is passed as the previous style, so a group with tag 0
        // comes first only if no other has pictures.
        TagGroup& style = NextStyle(styles, ordered.empty() ? 0 : ordered.back()->configData.T1(), random);
        ordered.push_back(style.Take(RandomIndex(style.levels.size(), random)));
    }
    batch = std::move(ordered);
}

Levels TryReplaceNormalLevels(Levels& batch, const Levels& specials, Random& random)
{
    if (specials.empty()) return {};
    const Levels chosen = ChooseSpecials(specials, random);
    // Two specials take both places, and a single one gets either by a coin toss.
    size_t place = chosen.size() > 1 || CoinToss(random) ? kFirstSpecialPlace : kSecondSpecialPlace;
    Levels placed;
    for (const LevelInfoPtr& special : chosen) {
        // A place beyond the end is skipped, and its special is missing from the result: a batch
        // of 4 takes a special at 2 but none at 5.
        if (place < batch.size()) placed.push_back(batch[place] = special);
        place = kSecondSpecialPlace;
    }
    return placed;
}

void ArrangeTypeSpecialLevels(Levels& levels, const LevelTest& isSpecial, Random& random)
{
    const SplitLevels split = SplitSpecials(levels, isSpecial);
    Levels arranged = SpreadSpecials(AlternateThemes(split.normal), split.special, random);
    if (arranged.size() != levels.size())
        Log::e("VideoUnlockArrangeTypeLevels error {} {}", levels.size(), arranged.size());
    levels = std::move(arranged);
}

} // namespace Palwick
