/*
 * Colours a limited batch of regions on a timer, as a coroutine that holds the player's input back
 * meanwhile. Run takes the candidate regions, Paint picks the next one in the selected colour, and
 * the fill delegate does the colouring, so it must be set before Run. When a colour runs out, a
 * message asks for another selection.
 */
#include "play/tools/Brush.h"

#include "content/level/LevelInfo.h"
#include "framework/diagnostics/Log.h"
#include "framework/events/EventSystem.h"
#include "play/tools/BrushRules.h"
#include "ui/popups/InputBlock.h"

namespace Palwick {

namespace {

/// Gives the picture time to zoom out.
constexpr float kStartDelay = 0.5f;
constexpr float kBatchTime = 5;

/// The brush has the picture to itself for as long as this exists.
class BrushTurn {
public:
    // Lives inside the coroutine, so finishing, leaving early and being stopped all clear the flag
    // and release the input block.
    BrushTurn() { m_controller->isAutoColoring = true; }
    BrushTurn(const BrushTurn&) = delete;
    ~BrushTurn()
    {
        if (m_controller) m_controller->isAutoColoring = false;
    }

private:
    Ref<GameManager> m_controller = GameManager::S();
    InputBlock m_block;
};

void AskForAColorWithWork()
{
    EventSystem::S().Send(eGameMessage::AutoColoringTryClickColorItem, {true});
}

const Region* NextOfSelectedColor(LevelInfo& picture, const RegionList& regions)
{
    // Read anew for every region, because the selection changes during the batch. A negative index
    // means no colour, and then nothing matches.
    const int color = GameManager::S().selectedColorIndex;
    const ColoredRegions& colored = picture.SaveData().coloredRegions;
    const auto next = std::ranges::find_if(regions, [&](const Region* region) {
        return color >= 0 && region->colorIndex == color && !colored.Contains(region->id);
    });
    return next == regions.end() ? nullptr : *next;
}

/// Null when the palette has no colour with work left.
const Region* NextRegion(LevelInfo& picture, const RegionList& regions)
{
    if (const Region* region = NextOfSelectedColor(picture, regions)) return region;
    // The selection has to change during this call, as it is read again right after it. One failed
    // retry ends the batch.
    AskForAColorWithWork();
    return NextOfSelectedColor(picture, regions);
}

} // namespace

void Brush::Run(RegionList regions)
{
    // Ends the old turn before a new one begins; otherwise its destructor would clear the flag
    // that the new one had set.
    Stop();
    if (const LevelInfoPtr picture = GameManager::S().ActiveLevelInfo())
        StartRoutine(Paint(picture, std::move(regions)));
}

Routine Brush::Paint(LevelInfoPtr picture, RegionList regions)
{
    const BrushTurn turn;
    // The regions point into the level file.
    const auto file = picture->FileData();
    co_await Seconds(kStartDelay);

    const int batch = RegionsPerBrushUse(static_cast<int>(regions.size()));
    // Spreads the batch over about five seconds: 500 regions give a batch of 50 with pauses of 0.1
    // seconds.
    const float pause = kBatchTime / static_cast<float>(batch);
    AskForAColorWithWork();
    for (int filled = 0; filled < batch; ++filled) {
        const Region* region = NextRegion(*picture, regions);
        if (!region) break;
        const std::optional<RegionFill> outcome = fill(*region);
        // Ends the turn at once when a region could not be filled or the picture is finished.
        if (!outcome || outcome->levelCompleted) co_return;
        co_await Seconds(pause);
    }
    Log::i(
        "LevelProgress:{}", static_cast<float>(picture->SaveData().coloredRegions.Count()) / picture->AllRegionCount());
}

} // namespace Palwick
