/*
 * Stores a gift's items, opens its window while the offer is available, and hands the gift over
 * without waiting for the server. The claim is queued and the items are added locally; once the
 * claim is answered, that local addition is taken back.
 */
#include "User/Offers/UserOfferReward.h"

#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Offers/OfferGetPrizeOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferReward.h"
#include "Static/Areas/Areas.h"
#include "UI/Screens/OfferRewardWindow/OfferRewardWindow.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <nlohmann/json.hpp>

void UserOfferReward::Update(const nlohmann::ordered_json& data)
{
    UserOfferDynamicContent::Update(data);
    if (!data.is_object()) {
        return;
    }
    if (auto rits = engine::json::FromJson<ServerOfferReward>(data).Rits) {
        rewardItems = std::move(*rits);
    }
}

engine::Promise<void> UserOfferReward::TryToShowWindow()
{
    if (!IsAvailable()) {
        return engine::Promise<void>::Resolved();
    }
    return OfferRewardWindow::Of(std::static_pointer_cast<UserOfferReward>(shared_from_this()));
}

engine::Promise<std::vector<ItemCount>> UserOfferReward::GetPrize(bool /*needLock*/)
{
    SetRemoved();
    // A copy, so the callback and the returned promise do not depend on the offer's own list.
    const std::vector<ItemCount> gift = rewardItems;
    UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    if (queries != nullptr) {
        // The answer's drop grants the gift for good: the early addition goes again.
        queries->MultiRequest(std::make_shared<OfferGetPrizeOperation>(Id))
            .Then([gift] {
                // Looked up afresh, because the answer comes later and the player data present at
                // the claim may be gone by then.
                if (Game::User != nullptr && Game::User->Items != nullptr) {
                    Game::User->Items->RemoveItems(gift, Areas::FARM);
                }
            })
            .Done();
    }
    if (items != nullptr) {
        // With 100 held and a gift of 5, the counter shows 105 at once; the answer's drop makes it
        // 110 and the withdrawal brings it back to 105.
        items->AddItems(gift);
    }
    return engine::Promise<std::vector<ItemCount>>::Resolved(gift);
}
