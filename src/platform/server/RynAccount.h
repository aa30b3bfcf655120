#pragma once

#include "engine/core/Json.h"

/// A player of the social network: this one, a friend, or the sender of a mail.
struct RynAccount {
    /// The server's key to this player's login. It is a secret, and no part of `ToJson`.
    std::string key;
    std::string uid;
    std::string name;
    /// An address.
    std::string picture;
    /// When the friends were fetched, in Unix seconds.
    double timestamp = 0;
    std::vector<RynAccount> friends;

    /// These two know only the uid, the name and the picture.
    static RynAccount Build(const Engine::Json& data);
    Engine::Json ToJson() const;
};

/// This player's own account. It is kept in the preference "RynAccount", but for its key, which has a file that only
/// its owner can read.
struct RynAccountFB : RynAccount {
    static constexpr std::string_view kPlatformId = "@facebook";

    static std::string FormatUid(const std::string& userId);
    static bool IsLogin();
    static void FetchFriends();

    void Load();
    void Save() const;
};
