#pragma once
// The running party event as an offer of the player. The party subsystem
// loads its static data; until it has, the party reads as having none.

#include "User/Offers/Party/BattlePass.h"
#include "User/Offers/Party/PartyGuest.h"
#include "User/Offers/Party/PartyProgress.h"
#include "User/Offers/Party/PartyStorage.h"
#include "User/Offers/Party/ServerPartyLeaderboardRoomRating.h"
#include "User/Offers/UserStoryOffer.h"

#include "Network/Queries/ServerObjects/Party/PartyStaticData.h"

#include <memory>
#include <string>
#include <vector>

class GuestTask;
class Item;

class UserStoryOfferParty : public UserStoryOffer {
public:
    static constexpr std::string_view ICON_TEMPLATE = "Offers/OfferIconParty";

    using UserStoryOffer::UserStoryOffer;
    std::string PrefabName() const override { return std::string(ICON_TEMPLATE); }
    engine::Promise<OfferIcon*> GetIcon() override;

    // The item types of the party storage; none until the party's static data is loaded.
    virtual std::vector<std::string> GetStorageItemTypes() const;
    // The player owns the premium item of that guest task type; none is owned until the party's items are known.
    virtual bool HasPremiumSkin(int /*taskType*/) const { return false; }
    // Something of the party waits for the player; nothing does until the party's tasks are loaded.
    virtual bool NeedAlarm() const { return false; }
    // Shows the player where to get a task's item; only some parties can.
    virtual void SearchItem(const std::shared_ptr<const Item>& /*item*/) const {}
    // Completes a guest's task: price, stars and the command. Least form until
    // the party model is built: nothing is completed.
    virtual void CompleteTask(const std::shared_ptr<GuestTask>& /*task*/) {}

    // In the order they came.
    std::vector<std::shared_ptr<PartyGuest>> Guests;
    std::shared_ptr<PartyGuest> MainGuest;
    std::shared_ptr<PartyProgress> Progress = std::make_shared<PartyProgress>(this);
    std::shared_ptr<PartyStorage> Storage = std::make_shared<PartyStorage>(this);
    std::shared_ptr<::BattlePass> BattlePass = std::make_shared<::BattlePass>(this);
    // Empty until the room's records come.
    std::shared_ptr<ServerPartyLeaderboardRoomRating> LeaderboardRoomRating = std::make_shared<ServerPartyLeaderboardRoomRating>();
    bool IsPremiumBuyed = false;
    // The party's own catalogue files; none until they have come.
    std::shared_ptr<PartyStaticData> Static;
    // The shop tab that sells the guests' dishes, drinks and care items.
    int ShopBookmark = 0;
    // The map the party is played on.
    int IslandId = 0;
};
