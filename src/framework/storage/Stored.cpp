/*
 * Gives typed access to single preference keys, and to lists and pairs packed into one text. Reads
 * come from the engine's store, while writes go there directly or through `PlayerPrefsMgr`, which
 * is then asked for a save. Pairs are joined into items, items into a list, and the list is stored
 * as a text. `StoredPairs` alone keeps its data in memory, between `Load` and `Save`.
 */
#include "framework/storage/Stored.h"

#include "engine/core/Strings.h"
#include "engine/storage/Preferences.h"
#include "framework/storage/PlayerPrefsMgr.h"
#include "framework/util/Utils.h"

namespace Palwick {

int StoredInt::Get() const
{
    return Preferences::GetInt(key, fallback);
}

void StoredInt::Set(int value) const
{
    // A direct write ends here, with no key registered and no save requested.
    if (storage == Storage::Direct) return Preferences::SetInt(key, value);
    PlayerPrefsMgr::SetInt(key, value, storage == Storage::BackedUp);
    PlayerPrefsMgr::Save();
}

void StoredInt::Add(int amount) const
{
    Set(SaturatingAdd(Get(), amount));
}

std::string StoredText::Get() const
{
    return Preferences::GetString(key);
}

void StoredText::Set(std::string_view value) const
{
    if (storage == Storage::Direct) return Preferences::SetString(key, value);
    PlayerPrefsMgr::SetString(key, value, storage == Storage::BackedUp);
    PlayerPrefsMgr::Save();
}

StringArrays::Texts StringArrays::GetStringArray(std::string_view key, char separator)
{
    const std::string text = Preferences::GetString(key);
    // An empty text is not split, since that could yield one empty item instead of none.
    return text.empty() ? Texts() : Split(text, separator);
}

bool StringArrays::SetStringArray(std::string_view key, char separator, const Texts& items)
{
    StoredList{key, separator, Storage::Local}.Set(items);
    return !items.empty();
}

bool StringArrays::SetLocalStringArray(std::string_view key, char separator, const Texts& items)
{
    StoredList{key, separator, Storage::Direct}.Set(items);
    return !items.empty();
}

std::vector<std::string> StoredList::Get() const
{
    return StringArrays::GetStringArray(key, separator);
}

void StoredList::Set(const std::vector<std::string>& items) const
{
    if (items.empty()) return Preferences::DeleteKey(key);
    StoredText{key, storage}.Set(Utils::ListToString(items, {&separator, 1}));
}

void StoredPairs::Load()
{
    m_pairs.clear();
    // Going through `Set` merges repeated keys: "a,1;b,2;a,3" loads as a with 3, then b with 2.
    for (const std::string& item : m_list.Get())
        if (const auto parts = Split(item, ','); parts.size() == 2) Set(parts[0], parts[1]);
}

void StoredPairs::Save() const
{
    std::vector<std::string> items;
    items.reserve(m_pairs.size());
    for (const auto& [key, value] : m_pairs)
        items.push_back(fmt::format("{},{}", key, value));
    m_list.Set(items);
}

const std::string* StoredPairs::Find(std::string_view key) const
{
    const auto pair = std::ranges::find(m_pairs, key, &Pair::first);
    // The pointer leads into the vector, so it must not be kept across a `Load` or the `Set` of a
    // new key.
    return pair == m_pairs.end() ? nullptr : &pair->second;
}

void StoredPairs::Set(const std::string& key, std::string value)
{
    const auto pair = std::ranges::find(m_pairs, key, &Pair::first);
    if (pair == m_pairs.end())
        m_pairs.emplace_back(key, std::move(value));
    else
        pair->second = std::move(value);
}

int SaturatingAdd(int a, int b)
{
    // A double holds the sum of two ints exactly, so 2147483647 + 1 reaches `TruncateToInt` as
    // 2147483648 and not as an int overflow.
    return TruncateToInt(static_cast<double>(a) + b);
}

} // namespace Palwick
