#pragma once
// The state of one mini-game event: the player's room (or none), the event's
// schedules, its status and the HUD entry it makes on its first server data.
// The mini-game model fills the room and the schedules.

#include "User/MiniGames/EventMiniGameSchedules.h"

#include <memory>
#include <string>

class CurrentMiniGame;
class UserOfferMiniGame;

class GlobalMiniGame : public std::enable_shared_from_this<GlobalMiniGame> {
public:
    static constexpr int STATUS_GOT_PRIZE = 0;
    static constexpr int STATUS_CAN_GET_PRIZE = 1;
    static constexpr int STATUS_NOT_AVAILABLE = 2;
    static constexpr int STATUS_CAN_ACTIVATE = 3;
    static constexpr int STATUS_ACTIVE = 4;
    static constexpr int STATUS_CALCULATE = 5;

    explicit GlobalMiniGame(std::string mainGameType) : MainGameType(std::move(mainGameType)) {}
    virtual ~GlobalMiniGame();

    // "submarine" or "forest"; the event's commands are named after it.
    const std::string MainGameType;
    std::shared_ptr<::CurrentMiniGame> CurrentMiniGame;
    EventMiniGameSchedules Schedules;
    // Made once, on the event's first server data.
    std::shared_ptr<UserOfferMiniGame> Offer;

    // The entry on the first call; later calls keep it.
    void OnServerData();
    // Drops the current room.
    void Clear();

    int MiniGameStatus() const;
    bool IsGotPrize() const { return MiniGameStatus() == STATUS_GOT_PRIZE; }
    bool IsCanGetPrize() const { return MiniGameStatus() == STATUS_CAN_GET_PRIZE; }
    bool IsCanActivate() const { return MiniGameStatus() == STATUS_CAN_ACTIVATE; }
    bool IsActive() const { return MiniGameStatus() == STATUS_ACTIVE; }
    bool IsCanPlay() const { return IsActive(); }
    bool CanOpenWindow() const
    {
        const int status = MiniGameStatus();
        return status == STATUS_ACTIVE || status == STATUS_CALCULATE;
    }

protected:
    virtual std::shared_ptr<UserOfferMiniGame> CreateOffer() = 0;
};
