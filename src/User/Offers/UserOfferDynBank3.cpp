/*
 * Applies the offer's reward, choices and single bank position, and sends the player's picks to
 * the server. SelectItems stores the picks locally, then its request's answer goes through
 * ServerDataUpdater, which applies the server's data before the returned promise resolves.
 */
#include "User/Offers/UserOfferDynBank3.h"

#include "Game.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Offers/DynBank3OfferOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferDynBank3.h"
#include "UI/Screens/Offers/OfferDynBank3Window.h"
#include "User/Offers/OfferBankPositions.h"
#include "User/ServerDataUpdater.h"

#include "engine/json/Mapper.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

void UserOfferDynBank3::Update(const nlohmann::ordered_json& data)
{
    UserOffer::Update(data);
    if (!data.is_object()) {
        return;
    }
    const auto record = engine::json::FromJson<ServerOfferDynBank3>(data);
    Reward = record.Reward.value_or(std::vector<ItemCount>{});
    ItemsForSelect = record.Select.value_or(std::vector<ItemCount>{});
    SelectedItemsPositions = record.Selected;
    // Without a position in the record the earlier one stays. The single position is also entered
    // in BankItems under index 1, so both hold the same object.
    if (record.Pos) {
        BankItem = OfferBankPositions::GetById(*record.Pos);
        BankItems[1] = BankItem;
    }
}

void UserOfferDynBank3::TryOpenWindow(const std::optional<ServerLogsParams::Map>&)
{
    OfferDynBank3Window::Of(std::static_pointer_cast<UserOfferDynBank3>(shared_from_this()));
}

engine::Promise<void> UserOfferDynBank3::SelectItems(const std::vector<int>& positionsToBuy)
{
    // Set before the network check, so the picks stay in this object even when the promise is
    // rejected.
    SelectedItemsPositions = positionsToBuy;
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    if (queries == nullptr) {
        return engine::Promise<void>::Rejected(
            std::make_exception_ptr(std::logic_error("No server to save the picks on")));
    }
    return queries->RequestPromise(std::make_shared<DynBank3OfferOperation>(Id, positionsToBuy), true)
        .Then([](const std::shared_ptr<BaseApiResponse>& answer) {
            // A null answer applies nothing, yet the promise still resolves.
            if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
                Game::ServerDataUpdater->Update(*answer);
            }
        });
}
