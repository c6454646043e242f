#pragma once
// The HUD offer of a mini-game event: icon data of its own kind (not a timed
// offer of the offer list), drawn from the game type's picture on the
// mini-game icon. The mini-game model derives from it and answers the rest of
// the icon data.

#include "User/Offers/IOfferIconTimerData.h"

#include <memory>
#include <string>
#include <string_view>

class EventMiniGameSchedule;

class UserOfferMiniGame : public IOfferIconTimerData, public std::enable_shared_from_this<UserOfferMiniGame> {
public:
    static constexpr std::string_view ICON_TEMPLATE = "Offers/MiniGameIcon";

    explicit UserOfferMiniGame(std::string gameType) : _gameType(std::move(gameType)) {}

    const std::string& GameType() const { return _gameType; }
    // The event's first schedule; none without schedules.
    virtual std::shared_ptr<EventMiniGameSchedule> FirstSchedule() const { return nullptr; }
    std::string GetOfferIconPath() const { return "img/mini_games/" + _gameType + "/offer_icon"; }
    engine::Promise<OfferIcon*> GetIcon() override;
    // The group of the game type.
    std::optional<GroupOfferData> Group() const override;

private:
    std::string _gameType;
};
