// Any save file can be read, and what is saved from it comes back the same.

#include "engine/core/Json.h"
#include "play/controller/ProgressRecords.h"

using namespace Palwick;

namespace {

std::string SavedAgain(const Json& file, ProgressRecords::Keying keying)
{
    ProgressRecords records(keying);
    records.FromJson(file);
    return records.ToJson().Text();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::optional<Json> file = Json::Parse({reinterpret_cast<const char*>(data), size});
    if (!file) return 0;

    for (const auto keying : {ProgressRecords::Keying::ConfigId, ProgressRecords::Keying::UniqueName}) {
        const std::string saved = SavedAgain(*file, keying);
        if (SavedAgain(Json::Parse(saved).value(), keying) != saved) std::abort();
    }
    return 0;
}
