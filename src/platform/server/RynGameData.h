#pragma once

#include "engine/core/Event.h"
#include "engine/core/Service.h"
#include "platform/server/RynAccount.h"

class RynRecovery;

/// The social side of the game: the account and its friends, what has been asked, given and shared today, and the
/// stored count of lives. It is loaded when it is first used.
class RynGameData : public Engine::Service<RynGameData> {
public:
    RynGameData();

    /// Null while the application is quitting.
    static RynGameData* ShareInstance();

    bool IsLogin() const;
    bool IsFriendExpired() const;
    /// Only while no friends are stored.
    void UpdateFriends();

    int Hearts() const;
    void SetHearts(int hearts);

    /// Becomes the store of a countdown that has not started yet, through the four functions below.
    void Connect(RynRecovery& recovery);
    int GetTimes() const { return Hearts(); }
    double GetNextTimeStamp() const { return heartStamp; }
    void OnTimesChanged(int to) { SetHearts(to); }
    void OnNextTimeStampChanged(double to);

    bool loginRewards = false;
    bool shareRewards = false;
    // Unix seconds.
    double reqstamp = 0;
    double givestamp = 0;
    double sharestamp = 0;
    double heartStamp = 0;
    std::vector<std::string> reqs;
    std::vector<std::string> gives;
    std::vector<std::string> promotions;
    RynAccountFB account;

    Engine::Event<const RynAccount&> eventFriendsUpdate;

private:
    void OnFriends(const std::string& text);
};
