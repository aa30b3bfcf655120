// Every reader takes any JSON, and no picture gets a name that leads out of a folder.

#include "content/catalogue/LevelList.h"
#include "content/language/TranslationTable.h"
#include "content/level/LevelInfo.h"
#include "content/tables/TuningTables.h"
#include "engine/core/Json.h"

using namespace Palwick;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<Json> table = Json::Parse(text);
    if (!table) return 0;

    // The list parses the text itself. If it finds no list, an empty one stands in and the loop
    // has nothing to check.
    const LevelList list = LevelList::Read(text, LevelType::Level).value_or(LevelList());
    for (const LevelInfoPtr& level : list.All())
        if (level->UniqueName().find('/') != std::string::npos) std::abort();

    // The results are dropped: these readers only have to get through the input.
    ReadLevelAdData(*table);
    ReadLevelChoiceData(*table);
    ReadT4Retain(*table);
    ReadConfigIds(*table);
    ReadABTestNames(*table);
    ReadSpecialLevels(*table);
    TranslationTable().Merge(*table);
    // One record takes all the rows, so each is read over what the rows before it left.
    LevelSaveData record;
    for (const Json& row : table->Items())
        record.FromJson(row);
    return 0;
}
