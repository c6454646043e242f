#pragma once
// The bomber's offer to clear a group of map objects of one area, for its
// price or a ticket item: accepting claims the clearing from the server,
// rejecting ends the offer.

#include "Static/Items/ItemCount.h"
#include "User/Offers/IUserMapOffer.h"
#include "User/Offers/UserOfferDynamicContent.h"

#include "engine/core/Promise.h"

#include <memory>
#include <string>
#include <vector>

class BaseApiResponse;
class Item;

class UserOfferBomber : public UserOfferDynamicContent, public IUserMapOffer, public IAreasOffer {
public:
    using UserOfferDynamicContent::UserOfferDynamicContent;

    int AreaId = 0;
    int Sale = 0;
    ItemCount Price;
    // None for no ticket or an id the catalogue lacks.
    std::shared_ptr<Item> Ticket;
    std::vector<ItemCount> Items;
    // Ids of the map objects to clear, in the server's order.
    std::vector<int> Objects;
    bool IsRejected = false;

    void Update(const nlohmann::ordered_json& data) override;
    std::string ClassName() const override { return "UserOfferBomber"; }
    // Passes the tap to this offer's map offer on the current map.
    void OnClick();
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) override;
    std::shared_ptr<MapOfferBase> MapOfferFactory(MapOfferController& controller) override;
    bool IsAvailableOnMap(const MapOfferController& controller) const override;
    OffersPanelType MainPanelType() const override { return OffersPanelType::Left; }
    std::vector<int> Areas() const override { return {AreaId}; }
    std::string bankRef() const override { return "bb_"; }

    using UserOfferDynamicContent::TimeLeftString;
    // "completed" once over, else at most two units of the time left, never a zero seconds part.
    std::string TimeLeftString(bool needSeconds) const;

    // Claims the clearing, with the ticket flag while the player holds the
    // ticket; sent alone with input locked. The caller applies the answer.
    engine::Promise<std::shared_ptr<BaseApiResponse>> GetReward();
    // The player holds the offer's ticket on the farm, so the clearing goes for it.
    bool HoldsTicket() const;
    // The player turned the offer down: the close command rides in the next batch.
    void EndOffer();
};
