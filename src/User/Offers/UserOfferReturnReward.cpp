/*
 * Stores the items of a comeback reward, opens its window while the offer is available, and claims
 * it. The claim ends the offer first, then sends the query; the answer's drop is marked, applied
 * to the player's data and handed to the caller.
 */
#include "User/Offers/UserOfferReturnReward.h"

#include "Game.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Offers/OfferGetPrizeOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferReward.h"
#include "UI/Screens/ReturnRewardWindow/ReturnRewardWindow.h"
#include "User/ServerDataUpdater.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

void UserOfferReturnReward::Update(const nlohmann::ordered_json& data)
{
    UserOfferDynamicContent::Update(data);
    if (!data.is_object()) {
        return;
    }
    // A record without the list keeps the items received earlier.
    if (auto rits = engine::json::FromJson<ServerOfferReward>(data).Rits) {
        rewardItems = std::move(*rits);
    }
}

engine::Promise<void> UserOfferReturnReward::TryToShowWindow()
{
    if (!IsAvailable()) {
        return engine::Promise<void>::Resolved();
    }
    return ReturnRewardWindow::Of(std::static_pointer_cast<UserOfferReturnReward>(shared_from_this()));
}

engine::Promise<std::vector<ItemCount>> UserOfferReturnReward::GetReward()
{
    // Comes before the query, so the offer is already ended while the answer is awaited.
    SetRemoved();
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    if (queries == nullptr) {
        return engine::Promise<std::vector<ItemCount>>::Rejected(
            std::make_exception_ptr(std::runtime_error("No server for the return reward")));
    }
    return queries->RequestPromise(std::make_shared<OfferGetPrizeOperation>(Id), true)
        .Then([](const std::shared_ptr<BaseApiResponse>& answer) {
            if (answer == nullptr) {
                // A null answer resolves with an empty list; the rejection above is kept for
                // having no query manager.
                return std::vector<ItemCount>{};
            }
            std::vector<ItemCount> drop = answer->GetDrop().value_or(std::vector<ItemCount>{});
            if (answer->Drop) {
                for (ServerDrop& record : *answer->Drop) {
                    // Both flags have to be set before the updater below receives the answer,
                    // since it acts on these same records.
                    record.OnlyForShow = true;
                    record.NeedAddToUserItems = true;
                }
            }
            if (Game::ServerDataUpdater != nullptr) {
                Game::ServerDataUpdater->Update(*answer);
            }
            return drop;
        });
}
