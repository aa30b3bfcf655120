#pragma once

#include "framework/Prelude.h"

namespace Palwick {

enum class Storage {
    /// Through the preference manager, and part of the cloud backup.
    BackedUp,
    /// Through the preference manager alone.
    Local,
    /// Straight in the engine's store.
    Direct,
};

/// A number in the preferences. It holds no value itself, so it can be a constant.
struct StoredInt {
    int Get() const;
    void Set(int value) const;
    void Add(int amount = 1) const;
    /// As a flag: anything but 0.
    bool IsOn() const { return Get() != 0; }

    std::string_view key;
    int fallback = 0;
    Storage storage = Storage::BackedUp;
};

struct StoredText {
    std::string Get() const;
    void Set(std::string_view value) const;

    std::string_view key;
    Storage storage = Storage::BackedUp;
};

/// Texts joined by a separator, under any key. An empty list has no key, and storing one answers false.
class StringArrays {
public:
    using Texts = std::vector<std::string>;

    static Texts GetStringArray(std::string_view key, char separator);
    static bool SetStringArray(std::string_view key, char separator, const Texts& items);
    /// The same, straight in the engine's store.
    static Texts GetLocalStringArray(std::string_view key, char separator) { return GetStringArray(key, separator); }
    static bool SetLocalStringArray(std::string_view key, char separator, const Texts& items);
};

/// Such a list under a key of its own.
struct StoredList {
    std::vector<std::string> Get() const;
    void Set(const std::vector<std::string>& items) const;

    std::string_view key;
    char separator = ',';
    Storage storage = Storage::Local;
};

/// Pairs of texts in the order in which they were first set, stored as "key,value;key,value".
class StoredPairs {
public:
    using Pair = std::pair<std::string, std::string>;

    StoredPairs(std::string_view key, Storage storage) : m_list{key, ';', storage} {}

    /// An item that is not a pair is skipped.
    void Load();
    void Save() const;

    const std::vector<Pair>& All() const { return m_pairs; }
    /// Null when there is none.
    const std::string* Find(std::string_view key) const;
    /// In memory, until `Save`.
    void Set(const std::string& key, std::string value);

private:
    StoredList m_list;
    std::vector<Pair> m_pairs;
};

/// Stops at the ends of the range: a damaged stored number must not overflow.
int SaturatingAdd(int a, int b);

} // namespace Palwick
