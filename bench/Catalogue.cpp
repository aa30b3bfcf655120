// How the way to the library grows with the catalogue: reading the list, setting up the feed, and one scroll refresh.

#include "Session.h"
#include "content/catalogue/LevelList.h"
#include "content/feed/CardPickVersionBManager.h"
#include "content/tables/FeedTables.h"
#include "content/tables/TableText.h"
#include "desktop/Desktop.h"
#include "framework/config/RynGameConfig.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

using namespace Palwick;

namespace Bench {

namespace {

constexpr int kRuns = 20;

/// The shipped list over and over, under new ids and names, so that the tags are spread as the real ones are.
std::string ListOf(int64_t count)
{
    const Json shipped = Json::Parse(ShippedTableText("LevelData")).value();
    Json::Array rows;
    for (int id = 1; id <= count; ++id) {
        Json& row = rows.emplace_back(shipped.Items()[id % shipped.Items().size()]);
        row.Set("ID", id);
        row.Set("pictureUniqueName", fmt::format("{}_{}", row["pictureUniqueName"].AsString().value(), id));
    }
    return Json::MakeArray(std::move(rows)).Text();
}

void LoadAndScroll(const std::string& listText)
{
    const LevelList list = LevelList::Read(listText, LevelType::Level).value();
    CardPickVersionBManager& feed = CardPickVersionBManager::S();
    feed.Init();
    feed.SetupLibrary(list.All(), true);
    // With a picture to resemble, the refresh goes through every rule.
    feed.UserEnterLevel(list.All().front());
    feed.Refresh();
    if (feed.GetFillLevelInfos().empty()) Drive::Fail("the refresh brought no pictures");
}

void Catalogue(benchmark::State& state)
{
    for ([[maybe_unused]] const auto iteration : state) {
        const EmptySession newPlayer;
        Desktop::Install({.touchesDesktop = false});
        Scene::S().AddRoot("Global").Add<RynGameConfig>();
        for (const FeedTable table : kFeedTables)
            ApplyShippedFeedTable(table);
        const std::string listText = ListOf(state.range());
        state.SetIterationTime(SecondsFor([&] { LoadAndScroll(listText); }));
    }
}

BENCHMARK(Catalogue)->Arg(2000)->Arg(20000)->UseManualTime()->Iterations(kRuns)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Bench
