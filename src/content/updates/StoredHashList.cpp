#include "content/updates/StoredHashList.h"

#include "content/updates/HashList.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "framework/diagnostics/Log.h"

namespace Palwick {

namespace {

/// Where earlier versions of the game kept the list.
constexpr const char* kHashListKey = "ABHashInfo";

} // namespace

std::string StoredHashList::Path()
{
    return Files::DataPath("versions.txt");
}

std::string StoredHashList::Read()
{
    if (Preferences::HasKey(kHashListKey)) {
        std::string old = Preferences::GetString(kHashListKey);
        // Those versions took a list of any size. One that would be refused now is dropped, so that the next request
        // asks for the whole list instead of hearing that this one is still current.
        if (old.size() > kLargestList || !IsHashList(old)) old.clear();
        if (old.empty() || Write(old)) {
            Preferences::DeleteKey(kHashListKey);
            Preferences::Save();
        }
        return old;
    }
    // Versions before this one kept whatever came with a 200, such as a portal's page.
    std::string text = Files::Read(Path()).value_or("");
    return IsHashList(text) ? text : "";
}

bool StoredHashList::Write(const std::string& text)
{
    try {
        Files::Write(Path(), text);
        return true;
    } catch (const StorageError& error) {
        Log::w("The hash list is not kept: {}", error.what());
        return false;
    }
}

} // namespace Palwick
