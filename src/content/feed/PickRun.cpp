/*
 * Fills a batch share by share. `PickBatch` serves the reference picture's style first, then the
 * other styles in number order, and `Finish` fills what is left with the best of any style.
 * `BeginShare` sets how many pictures the current share may take; `Take` counts each one against
 * both share and batch and removes it from the cache, so that no later rule finds it.
 */
#include "content/feed/PickRun.h"

#include "content/feed/PickCache.h"
#include "content/tables/LevelResData.h"

namespace Palwick {

namespace {

class PickRun {
public:
    PickRun(Levels pool, int count) : m_cache(std::move(pool)), m_wanted(count) {}

    /// The reference picture's own share, which other styles complete when its style has run out.
    void PickSameT1Levels(const LevelResData& like, int count)
    {
        const int t1 = like.T1();
        BeginShare(t1, count, true);
        // The first four rules give one picture each at most, so a share of 3 can be used up by
        // three different rules before `SameStyle` is asked.
        if (Left()) Take(PickRule::SameTags, m_cache.GetLevelFromT1T2T3T4(t1, like.T2(), like.T3(), like.T4()));
        if (Left()) Take(PickRule::SharedMainTag, m_cache.GetLevelFromT1MainTag(t1, like.MainTag()));
        if (Left()) Take(PickRule::SameT3, m_cache.GetLevelFromT1T2T3(t1, like.T2(), like.T3()));
        if (Left()) Take(PickRule::SameT2, m_cache.GetLevelFromT1T2(t1, like.T2()));
        if (Left()) Take(PickRule::SameStyle, m_cache.GetLevelsFromT1(t1, Left()));
        if (Left()) Take(PickRule::OtherStyleSameTheme, m_cache.GetLevelsFromDiffT1T4(t1, like.T4()));
        if (Left()) Take(PickRule::OtherStyleSharedMainTag, m_cache.GetLevelsFromDiffT1MainTag(t1, like.MainTag()));
        if (Left()) Take(PickRule::OtherStyle, m_cache.GetLevelsFromDiffT1(t1, Left()));
    }

    void PickOtherStyle(int style, const LevelResData& like, int count)
    {
        BeginShare(style, count);
        if (Left()) Take(PickRule::OtherStyleSameTheme, m_cache.GetLevelFromT1T4(style, like.T4()));
        if (Left()) Take(PickRule::OtherStyleSharedMainTag, m_cache.GetLevelFromT1MainTag(style, like.MainTag()));
        if (Left()) Take(PickRule::OtherStyle, m_cache.GetLevelsFromT1(style, Left()));
    }

    void PickBestOfStyle(int style, int count)
    {
        BeginShare(style, count);
        Take(PickRule::SameStyle, m_cache.GetLevelsFromT1(style, Left()));
    }

    std::vector<Pick> Finish()
    {
        // Whatever the shares could not fill is still in `m_wanted`: with 6 wanted and 5 taken it
        // is 1.
        BeginShare(0, m_wanted);
        Take(PickRule::AnyStyle, m_cache.GetLevelsFromT(Left()));
        return std::move(m_picks);
    }

private:
    struct Share {
        int style = 0;
        int left = 0;
        bool isCascade = false;
    };

    void BeginShare(int style, int count, bool isCascade = false)
    {
        // A share cannot exceed what the batch still wants: with 4 wanted and shares of 3, 1, 1
        // and 1, all filled in turn, the last two get 0.
        m_share = {style, std::max(0, std::min(count, m_wanted)), isCascade};
    }

    // Ask this before a look-up that gives a single picture: it does not know that the share is
    // full, and `Take` would count below zero.
    int Left() const { return m_share.left; }

    void Take(PickRule rule, const Levels& levels)
    {
        for (const LevelInfoPtr& level : levels) {
            m_picks.push_back({level, rule, m_share.style, m_share.isCascade});
            --m_share.left;
            --m_wanted;
        }
        m_cache.RemoveCacheDicts(levels);
    }

    PickCache m_cache;
    int m_wanted;
    Share m_share;
    std::vector<Pick> m_picks;
};

} // namespace

std::vector<Pick> PickBatch(Levels pool, int count, const Quota& quota, const LevelResData* reference)
{
    PickRun run(std::move(pool), count);
    if (reference) run.PickSameT1Levels(*reference, quota.CountOf(reference->T1()));
    for (int style = 1; style <= quota.StyleCount(); ++style) {
        if (!reference)
            run.PickBestOfStyle(style, quota.CountOf(style));
        else if (style != reference->T1())
            run.PickOtherStyle(style, *reference, quota.CountOf(style));
    }
    return run.Finish();
}

} // namespace Palwick
