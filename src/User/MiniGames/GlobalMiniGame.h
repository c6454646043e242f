#pragma once
// The state of one mini-game event: its schedules, the push channel and the
// player's room (or none), the status every window reads, and the HUD entry it
// makes on its first server section.

#include "Network/Queries/ServerObjects/Channels/ServerChannel.h"
#include "User/MiniGames/EventMiniGameSchedules.h"

#include <memory>
#include <optional>
#include <string>

class CurrentMiniGame;
class UserOfferMiniGame;
struct ServerMiniGame;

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
    EventMiniGameSchedules Schedules;
    // The push channel of the current room.
    std::optional<ServerChannel> Channel;
    // Made once, on the event's first server section.
    std::shared_ptr<UserOfferMiniGame> Offer;
    std::shared_ptr<::CurrentMiniGame> CurrentMiniGame;

    // Applies a section of the global answer; a new room id replaces the room.
    void Update(const ServerMiniGame* data);
    // Moves the push subscription to the channel.
    void Subscribe(const ServerChannel& channel);
    // Drops the current room; the entry, the schedules and the channel stay.
    void Free();
    void Clear() { Free(); }

    int MiniGameStatus() const;
    bool IsGotPrize() const { return MiniGameStatus() == STATUS_GOT_PRIZE; }
    bool IsCanGetPrize() const { return MiniGameStatus() == STATUS_CAN_GET_PRIZE; }
    bool IsNotAvailable() const { return MiniGameStatus() == STATUS_NOT_AVAILABLE; }
    bool IsCanActivate() const { return MiniGameStatus() == STATUS_CAN_ACTIVATE; }
    bool IsActive() const { return MiniGameStatus() == STATUS_ACTIVE; }
    bool IsCalculate() const { return MiniGameStatus() == STATUS_CALCULATE; }
    bool IsCanPlay() const { return IsActive(); }
    bool CanOpenWindow() const
    {
        const int status = MiniGameStatus();
        return status == STATUS_ACTIVE || status == STATUS_CALCULATE;
    }
    // The detailed description of the room's event.
    std::string CapDetailedDesc() const;

protected:
    virtual std::shared_ptr<UserOfferMiniGame> CreateOffer();
    virtual std::shared_ptr<::CurrentMiniGame> CreateCurrentMiniGame(const std::string& id);
};
