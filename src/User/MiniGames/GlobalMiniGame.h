#pragma once
// The state of one mini-game event: its schedules, the push channel and the
// player's room (or none), the status every window reads, and the HUD entry it
// makes on its first server section.

#include "Network/Queries/ServerObjects/Channels/ServerChannel.h"
#include "User/MiniGames/EventMiniGameSchedules.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class AbstractAnimationController;
class CurrentMiniGame;
class MiniGameRating;
class UserOfferMiniGame;

namespace engine {
class Image;
class RectTransform;
struct Sprite;
} // namespace engine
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
    // The rating lists of the current room, made anew with each room.
    std::shared_ptr<MiniGameRating> Rating;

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
    // The room's game type, else the running schedule's, else the next one's, else the main type.
    std::string EventName() const;
    // "img/mini_games/<event>/": the event's pictures.
    std::string ImageFolder() const;

    using PictureLoad = engine::Promise<std::optional<engine::Sprite>>;
    using AfterLoad = std::function<void()>;

    virtual std::shared_ptr<UserOfferMiniGame> CreateOffer();
    virtual std::shared_ptr<::CurrentMiniGame> CreateCurrentMiniGame(const std::string& id);
    // The event's character under the parent.
    virtual engine::Promise<engine::Handle<AbstractAnimationController>> GetPersAnim(
        engine::RectTransform* parent, bool fit);
    // A premium pass feature's icon.
    virtual PictureLoad GetPremiumItemIcon(engine::Image* image, int id, AfterLoad afterLoad);
    virtual PictureLoad GetPremiumIcon(engine::Image* image, AfterLoad afterLoad);
    virtual PictureLoad GetPremiumItemImage(engine::Image* image, const std::string& fileName, AfterLoad afterLoad);
    // Asks for a rating list; resolved once it is applied.
    virtual engine::Promise<void> GetRating(int type);

protected:
    // Loads a picture of the event's folder into the image, then runs `afterLoad`;
    // without its art the image shows a tile with `name`, what it stands for.
    PictureLoad LoadPicture(
        engine::Image* image, const std::string& fileName, const std::string& name, AfterLoad afterLoad) const;
    // A premium feature's picture; without its art its tile names what the
    // feature brings ("<event>_premium_item_icon_<id>"), so that the features
    // listed side by side tell apart.
    PictureLoad LoadPremiumItemIcon(engine::Image* image, int id, AfterLoad afterLoad) const;
};
