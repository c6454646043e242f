#pragma once
// The room the player plays a mini-game event in: its players and their
// places, the top rewards by place, the current player's reward track, when
// play and counting end (each end reported once by a per-second timer) and the
// HUD alarm. The submarine and forest rooms derive from it.

#include "engine/core/Disposable.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class GlobalMiniGame;
class Item;
class MiniGameThresholds;
class MiniGameTopReward;
class UserMiniGameData;
class UserOfferMiniGame;
struct ServerMiniGameData;

class CurrentMiniGame {
public:
    using UserPtr = std::shared_ptr<UserMiniGameData>;

    explicit CurrentMiniGame(std::string id = {}, ::GlobalMiniGame* globalMiniGame = nullptr);
    virtual ~CurrentMiniGame();
    CurrentMiniGame(const CurrentMiniGame&) = delete;
    CurrentMiniGame& operator=(const CurrentMiniGame&) = delete;

    const std::string Id;
    ::GlobalMiniGame* const GlobalMiniGame;
    std::string GameType;
    std::map<int, UserPtr> Users;
    std::map<int, std::shared_ptr<MiniGameTopReward>> Rewards;
    const std::shared_ptr<MiniGameThresholds> Thresholds;
    // Server times, 0 until known.
    std::int64_t EndTime = 0;
    std::int64_t PlayEndTime = 0;

    // The event's HUD entry, passed with every event; none before it is made.
    UserOfferMiniGame* Offer() const;

    // The item whose count is the event's score; none until the event's static data is there.
    virtual std::shared_ptr<Item> ScoreItem() const { return nullptr; }
    virtual bool IsGetStatic() const { return false; }
    // Applies the room's record; absent parts keep their values.
    virtual void Update(const ServerMiniGameData* data);
    virtual void UpdateUsers(const ServerMiniGameData* data);
    virtual void AfterUpdate();
    // The entry of a player id, made when missing.
    virtual UserPtr GetUserById(int playerId);
    virtual void CheckAlarm() {}

    std::shared_ptr<MiniGameTopReward> AddReward(int id);
    // The current player's entry; none while the room has not named them.
    UserPtr CurrentUser() const;
    int UsersCount() const { return static_cast<int>(Users.size()); }
    // The band whose first place is the greatest not above the place; none when all start below it.
    std::shared_ptr<MiniGameTopReward> GetRewardForPlace(int placeId) const;

    // Until the room's counting ends, never below 0.
    std::int64_t TimeLeft() const;
    // Until play ends, never below 0.
    std::int64_t PlayTimeLeft() const;

    // The player's count of the score item, items in flight included.
    int Score() const;
    void SetScore(int value) const;
    // The score the rewards strip last animated to; the current score once static data is there.
    int wasLastAnimScore();
    void SetWasLastAnimScore(int value) { _wasLastAnimScore = value; }

    bool NeedAlarm() const { return _needAlarm; }
    void EnableDisableAlarm(bool val);

    void SetUserChanged() { _userChanged = true; }
    void SetOldScoreChanged() { _oldScoreChanged = true; }
    void SortUsersPlaces();
    void SortUsersOldPlaces();

    void AddListeners();
    void RemoveListeners();
    void Free() { RemoveListeners(); }

    // Once a second: reports each end once, else checks the alarm.
    void OnTimer();
    void OnUpdate();

protected:
    template <class Entry>
    UserPtr FindOrAddUser(int playerId)
    {
        auto& entry = Users[playerId];
        if (entry == nullptr) {
            entry = std::make_shared<Entry>(this, playerId);
        }
        return entry;
    }

    bool _usersAdded = false;

private:
    mutable UserPtr _currentUser;
    int _wasLastAnimScore = -1;
    bool _needAlarm = false;
    bool _userChanged = false;
    bool _oldScoreChanged = false;
    bool _timeEndReported = false;
    bool _playTimeEndReported = false;
    engine::Disposable _timer;
    engine::Disposable _userListener;
};
