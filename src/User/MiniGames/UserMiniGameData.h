#pragma once
// A player of a mini-game room: score and place, the old score and place the
// competition windows show beside them, and for the current player the prize
// flag, the event's shop position, the rating reward text, the premium pass
// features and the contract slots.

#include "User/MiniGames/UserMiniGameDataBase.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CurrentMiniGame;
class UserBankItem;
class UserMiniGameBarigaSlot;
struct ServerMiniGamePlayer;

class UserMiniGameData : public UserMiniGameDataBase {
public:
    UserMiniGameData(::CurrentMiniGame* currentMiniGame, int playerId);
    ~UserMiniGameData() override;

    const int PlayerId;
    std::int64_t ScoreUpdateTime = 0;
    std::int64_t OldScoreUpdateTime = 0;
    std::map<int, std::shared_ptr<UserMiniGameBarigaSlot>> Slots;
    bool IsGotPrize = false;
    std::shared_ptr<UserBankItem> BankPos;
    std::optional<std::string> TakeRewardByRating;
    std::vector<int> PremiumDetails{1, 2, 3, 4};

    ::CurrentMiniGame* Room() const { return _room; }

    // Absent keys keep their values.
    virtual void Update(const ServerMiniGamePlayer* data);

    // The earlier score, the current one until the server sent one.
    int OldScore() const { return _oldScore < 0 ? Score : _oldScore; }
    void SetOldScore(int score) { _oldScore = score; }
    int oldPlace() const { return _oldPlace < 0 ? Place : _oldPlace; }
    void SetOldPlace(int place) { _oldPlace = place; }

private:
    void UpdateOldScores(const ServerMiniGamePlayer& data);

    ::CurrentMiniGame* _room;
    int _oldScore = -1;
    int _oldPlace = -1;
};
