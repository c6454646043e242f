/*
 * Tracks a bomber with a cell, a step and an optional prize, and decides whether he belongs on the
 * map shown. Update fills the state, IsAvailableOnMap reads it and may call back into the map
 * offer, and taps go through OnClick to that same map offer. A waiting prize keeps the offer on
 * the map after it stops being available.
 */
#include "User/Offers/UserOfferBomber2.h"

#include "Map/MapBase.h"
#include "Map/Offers/MapOfferBomber2.h"
#include "Map/Offers/MapOfferController.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferBomber2.h"
#include "Game.h"
#include "Static/Entities/Entities.h"
#include "User/Map/UserMap.h"
#include "Static/Entities/Entity.h"
#include "Static/StaticData.h"
#include "Utils/TextFormatting.h"

void UserOfferBomber2::Update(const nlohmann::ordered_json& data)
{
    UserOfferDynamicContent::Update(data);
    if (!data.is_object()) {
        return;
    }
    const auto record = engine::json::FromJson<ServerOfferBomber2>(data);
    if (record.Bomber) {
        // An id the catalogue lacks clears the entity, which makes HasBomber and so IsAvailable
        // false.
        BomberEntity = Game::Static != nullptr && Game::Static->Entities != nullptr ? Game::Static->Entities->Get(*record.Bomber) : nullptr;
    }
    if (record.BomberPos && record.BomberPos->size() >= 2) {
        // The list [12, 7] becomes cell 12, 7. A shorter list is ignored and the old cell stays.
        BomberPos = IsoCell{(*record.BomberPos)[0], (*record.BomberPos)[1]};
    }
    // A record without a prize means the prize has gone.
    PrizeItems = record.PrizeItems;
    if (record.Step) {
        CurStep = *record.Step;
    }
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferBomber2>(this));
    }
}

void UserOfferBomber2::OnClick()
{
    if (auto mapOffer = MapOfferController::CurrentMapOffer<MapOfferBomber2>(*this)) {
        mapOffer->OnClick();
    }
}

void UserOfferBomber2::TryOpenWindow(const std::optional<ServerLogsParams::Map>& /*addLogParams*/) { OnClick(); }

std::shared_ptr<MapOfferBase> UserOfferBomber2::MapOfferFactory(MapOfferController& controller)
{
    return std::make_shared<MapOfferBomber2>(controller, std::static_pointer_cast<UserOffer>(shared_from_this()));
}

bool UserOfferBomber2::IsAvailableOnMap(const MapOfferController& controller) const
{
    const bool available = IsAvailable();
    // This query has a side effect: the callback runs on each call while the offer is unavailable
    // with a prize, before the map is checked, so it must stand being run repeatedly.
    if (!available && PrizeItems && OnTimeLeftWithPrize) {
        OnTimeLeftWithPrize();
    }
    const MapBase* map = controller.Map();
    return (available || PrizeItems.has_value()) && map != nullptr && map->UserMap().IsOwnerCurrent() && map->Id() == AreaId;
}

std::string UserOfferBomber2::TimeLeftString(bool needSeconds, bool needSecondsIfZero) const
{
    const std::int64_t left = TimeLeft();
    return left < 1 ? Game::Localize("completed")
                    : TextFormatting::GetCharNumericTime(left, needSeconds, 2, needSecondsIfZero);
}
