/*
 * Keeps the terms of a clearing offer up to date from server records and turns the player's choice
 * into server commands. Taps and window requests both end in OnClick, which passes them to the map
 * offer of the current map. From there GetReward claims the clearing and EndOffer declines it. The
 * offer must be owned by a shared pointer, because the map offer is built from shared_from_this.
 */
#include "User/Offers/UserOfferBomber.h"

#include "Map/MapBase.h"
#include "Map/Offers/MapOfferBomber.h"
#include "Map/Offers/MapOfferController.h"

#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "Events/UserEvents.h"
#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Offers/OfferGetPrizeOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferBomber.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Item.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/TextFormatting.h"

#include <stdexcept>

void UserOfferBomber::Update(const nlohmann::ordered_json& data)
{
    UserOfferDynamicContent::Update(data);
    if (!data.is_object()) {
        return;
    }
    const auto record = engine::json::FromJson<ServerOfferBomber>(data);
    if (record.Price) {
        Price = *record.Price;
    }
    if (record.Ticket) {
        // The record carries only an item id; a count of one is put beside it so that ItemCount
        // can look the item up.
        Ticket = ItemCount(*record.Ticket, 1).GetItem();
    }
    if (record.Sale) {
        Sale = *record.Sale;
    }
    if (record.Items) {
        Items = *record.Items;
    }
    // Each entry pairs the area (as its item id) with one object id (as its count).
    if (record.Objects && !record.Objects->empty()) {
        // The area comes from the first entry alone. Entries (5, 101) and (5, 102) give AreaId 5
        // and Objects 101, 102; an empty list leaves both fields as they were.
        AreaId = record.Objects->front().ItemId;
        Objects.clear();
        for (const ItemCount& entry : *record.Objects) {
            Objects.push_back(entry.Count);
        }
    }
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferBomber>(this));
    }
}

engine::Promise<std::shared_ptr<BaseApiResponse>> UserOfferBomber::GetReward()
{
    if (Game::Network == nullptr || Game::Network->QueryManager == nullptr) {
        return engine::Promise<std::shared_ptr<BaseApiResponse>>::Rejected(
            std::make_exception_ptr(std::runtime_error("No server for the bomber's reward")));
    }
    // The ticket flag is worked out when the request is made, so it follows what the player holds
    // now and not what a window showed earlier.
    auto operation = std::make_shared<OfferGetPrizeOperation>(Id, std::nullopt, nullptr, HoldsTicket());
    return Game::Network->QueryManager->RequestPromise(operation, true);
}

bool UserOfferBomber::HoldsTicket() const
{
    // Stock is counted on the farm whatever AreaId says. The null checks must come first, as the
    // last call reads through these pointers.
    return Ticket != nullptr && Game::User != nullptr && Game::User->Items != nullptr &&
           Game::User->Items->HaveItems(Ticket.get(), 1, Areas::FARM, false);
}

void UserOfferBomber::EndOffer()
{
    if (Game::Network != nullptr && Game::Network->QueryManager != nullptr) {
        Game::Network->QueryManager->MultiRequest(std::make_shared<OfferGetPrizeOperation>(Id, std::nullopt, nullptr, false, 1))
            .Done();
    }
    // Set without waiting for the server's answer, and also when there is no network, so the icon
    // update below already sees the refusal.
    IsRejected = true;
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(GameEvents::UpdateOfferIcons());
    }
}

void UserOfferBomber::OnClick()
{
    if (auto mapOffer = MapOfferController::CurrentMapOffer<MapOfferBomber>(*this)) {
        mapOffer->OnClick();
    }
}

void UserOfferBomber::TryOpenWindow(const std::optional<ServerLogsParams::Map>& /*addLogParams*/) { OnClick(); }

std::shared_ptr<MapOfferBase> UserOfferBomber::MapOfferFactory(MapOfferController& controller)
{
    return std::make_shared<MapOfferBomber>(controller, std::static_pointer_cast<UserOffer>(shared_from_this()));
}

bool UserOfferBomber::IsAvailableOnMap(const MapOfferController& controller) const
{
    const MapBase* map = controller.Map();
    return IsAvailable() && map != nullptr && map->Id() == AreaId;
}

std::string UserOfferBomber::TimeLeftString(bool needSeconds) const
{
    const std::int64_t left = TimeLeft();
    // Zero and negative times both count as over; one second left is still formatted as a time.
    return left < 1 ? Game::Localize("completed") : TextFormatting::GetCharNumericTime(left, needSeconds, 2, false);
}
