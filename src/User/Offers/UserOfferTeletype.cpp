#include "User/Offers/UserOfferTeletype.h"

#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Offers/OfferGetPrizeOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferTeletype.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/json/Mapper.h"

#include <nlohmann/json.hpp>

#include <memory>

void UserOfferTeletype::Update(const nlohmann::ordered_json& data)
{
    UserOffer::Update(data);
    if (!data.is_object()) {
        return;
    }
    const auto record = engine::json::FromJson<ServerOfferTeletype>(data);
    price = record.Its.value_or(price);
    oldPrice = record.Oits.value_or(oldPrice);
    resultItem = record.Rits.value_or(resultItem);
    animal = record.Animal.value_or(animal);
    sale = record.Sale.value_or(sale);
    position = record.Position.value_or(position);
}

engine::Promise<ItemCount> UserOfferTeletype::GetReward()
{
    UserData* user = Game::User.get();
    if (user != nullptr && user->Items != nullptr) {
        user->Items->AddItems({resultItem});
    }
    if (Game::Network != nullptr && Game::Network->QueryManager != nullptr) {
        Game::Network->QueryManager->MultiRequest(std::make_shared<OfferGetPrizeOperation>(Id)).Done();
    }
    SetRemoved();
    if (user != nullptr && user->Offers != nullptr) {
        user->Offers->RemoveOffer(shared_from_this());
    }
    return engine::Promise<ItemCount>::Resolved(resultItem);
}
