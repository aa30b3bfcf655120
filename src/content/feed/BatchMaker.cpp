/*
 * Draws one batch of pictures, orders it and records it in the feed's stored lists. Refresh and
 * Flip ask for the batch size, pick normal pictures by quota or take what is left, arrange them,
 * and only then remove the result from the pool. When the pool runs short, Flip turns to pictures
 * that were listed before. The reference picture is looked up once, at construction, and steers
 * the quota, the picks and the opening style. Picking also advances the refresh count, which
 * outlives the object.
 */
#include "content/feed/BatchMaker.h"

#include "content/feed/Arrangement.h"
#include "content/feed/FeedState.h"
#include "content/feed/PickRun.h"
#include "content/feed/PickTraces.h"
#include "content/feed/ReferencePicture.h"
#include "content/level/LevelInfo.h"
#include "engine/core/Random.h"
#include "framework/diagnostics/Log.h"
#include "framework/events/EventSystem.h"

#include <algorithm>

namespace Palwick {

namespace {

/// Two to a line, as the library's grid has them.
std::string StylesText(const Levels& batch)
{
    std::string text;
    for (size_t i = 0; i < batch.size(); ++i)
        text += fmt::format("{}{}", i % 2 == 0 ? '\n' : ' ', batch[i]->configData.T1());
    return text;
}

} // namespace

BatchMaker::BatchMaker(FeedState& feed) : m_feed(feed), m_reference(ReferencePicture::FindIn(feed.pictures)) {}

int BatchMaker::BatchSize() const
{
    return CurrentQuota().Total();
}

void BatchMaker::Refresh()
{
    // Asked before the pool or the lists change, because it throws when no quota row fits.
    const int size = BatchSize();
    Levels batch;
    // Specials count here too. With a batch size of 6 and 5 pictures left, all 5 go out without
    // GetFreshLevels, and so without its CountRefresh.
    if (std::ssize(m_feed.pool) < size) {
        batch = m_feed.pool;
        MarkAsLeftOver(batch);
        Arrange(batch);
    } else {
        SplitLevels pool = Split(m_feed.pool);
        if (m_feed.log) Log::i("RefreshC normalLevels {} videoLevels {}", pool.normal.size(), pool.special.size());
        batch = GetFreshLevels(std::move(pool.normal), size, PickSource::Library);
        ArrangeWithSpecials(batch, pool.special);
    }
    if (batch.empty()) return;
    // Runs after the specials are in place, so a normal picture that one of them replaced is no
    // longer in the batch and stays in the pool.
    RemoveAll(m_feed.pool, batch);
    m_feed.lists.shown.Append(IdsOf(batch));
    m_feed.lists.shown.Save();
}

void BatchMaker::Flip()
{
    const int size = BatchSize();
    const SplitLevels pool = Split(m_feed.pool);
    Levels batch = WithoutProgress(pool.normal);
    if (std::ssize(batch) < size) {
        MarkAsLeftOver(batch);
        TopUpFromSeen(batch, size - static_cast<int>(batch.size()), pool.special);
    } else {
        batch = GetFreshLevels(std::move(batch), size, PickSource::Library);
        ArrangeWithSpecials(batch, pool.special);
    }
    RemoveAll(m_feed.pool, batch);
    m_feed.lists.Recommend(IdsOf(batch));
    m_feed.lists.recommended.Save();
}

Levels BatchMaker::GetFlipShowLevelInfos() const
{
    return WithoutProgress(m_feed.In(m_feed.lists.shown));
}

Levels BatchMaker::GetFlipRetreadLevelInfos() const
{
    return WithoutProgress(m_feed.In(m_feed.lists.recycled));
}

void BatchMaker::TopUpFromSeen(Levels& batch, int missing, const Levels& specials)
{
    FeedLists& lists = m_feed.lists;
    const Levels shown = GetFlipShowLevelInfos();
    // Strictly less, so that there is a choice to make. With 2 missing and 3 unbegun normal
    // pictures shown, 2 are picked; with only 2, all unbegun shown pictures move over, specials
    // included, and the batch may outgrow its size.
    if (missing < std::ssize(Split(shown).normal)) {
        TopUpFrom(lists.shown, shown, batch, missing, specials);
    } else if (!shown.empty()) {
        Append(batch, shown);
        Arrange(batch);
        lists.shown.Remove(IdsOf(shown));
        lists.shown.Save();
    } else {
        // The recommended pictures come back into play only when no recycled one is unbegun. The
        // candidates are asked for again below, since Recycle changes the list.
        if (GetFlipRetreadLevelInfos().empty()) Recycle();
        TopUpFrom(lists.recycled, GetFlipRetreadLevelInfos(), batch, missing, specials);
    }
}

void BatchMaker::TopUpFrom(StoredIdList& list, const Levels& candidates, Levels& batch, int missing, Levels specials)
{
    const SplitLevels seen = Split(candidates);
    const Levels taken =
        missing < std::ssize(seen.normal) ? GetFreshLevels(seen.normal, missing, PickSource::Seen) : seen.normal;
    Append(batch, taken);
    Append(specials, seen.special);
    ArrangeWithSpecials(batch, specials);

    // One whose place a special took leaves the list too, and is back in the pool at the next set-up.
    list.Remove(IdsOf(taken));
    // `taken` holds normal pictures only; this also removes the list's own specials that found a
    // place in the batch.
    list.Remove(IdsOf(batch));
    list.Save();
}

void BatchMaker::Recycle()
{
    FeedLists& lists = m_feed.lists;
    Levels levels = m_feed.In(lists.recommended);
    Append(levels, m_feed.In(lists.recycled));
    lists.recommended.Clear();
    lists.recommended.Save();
    lists.recycled.Clear();
    lists.recycled.Append(IdsOf(levels));
    lists.recycled.Save();
}

// BatchSize and GetFreshLevels both come here, and agree within a batch because the refresh count
// moves only after the pick.
Quota BatchMaker::CurrentQuota() const
{
    const QuotaTable& quotas = m_feed.tuning.quotas;
    if (!m_reference) return quotas.WithoutReference();
    return quotas.WithReference(m_reference->configData.T1(), ReferencePicture::RefreshTimes());
}

SplitLevels BatchMaker::Split(const Levels& levels) const
{
    return SplitSpecials(levels, m_feed.tuning.SpecialTest());
}

Levels BatchMaker::GetFreshLevels(Levels pool, int count, PickSource source)
{
    const LevelResData* reference = m_reference ? &m_reference->configData : nullptr;
    const Quota quota = CurrentQuota();
    const std::vector<Pick> picks = PickBatch(std::move(pool), count, quota, reference);

    Levels batch;
    for (const Pick& pick : picks) {
        // Without a reference picture, one that only makes up the numbers keeps its old marks, except for testers.
        if (reference || m_feed.log || pick.rule != PickRule::AnyStyle) Mark(pick, source);
        batch.push_back(pick.level);
    }
    std::ranges::reverse(batch);

    // Read before CountRefresh, so that the report shows the count under which this batch was
    // picked.
    const int refreshTimes = ReferencePicture::RefreshTimes();
    ReferencePicture::CountRefresh();
    if (m_feed.log) {
        const std::string report = PickReport(picks, refreshTimes, quota, reference);
        Log::i("{}", report);
        EventSystem::S().Send(eGameMessage::TestPopupDebugInfo, {report});
    }
    return batch;
}

void BatchMaker::Arrange(Levels& batch) const
{
    const int userStyle = m_reference ? m_reference->configData.T1() : 0;
    ArrangeRefreshLevels(batch, userStyle, Random::S());
    if (m_feed.log && batch.size() > 1) Log::i("userT1 ={}{}", userStyle, StylesText(batch));
}

void BatchMaker::ArrangeWithSpecials(Levels& batch, const Levels& specials) const
{
    // Arranged first, because the specials go into fixed places that a later reordering would
    // upset.
    Arrange(batch);
    TryReplaceNormalLevels(batch, specials, Random::S());
}

} // namespace Palwick
