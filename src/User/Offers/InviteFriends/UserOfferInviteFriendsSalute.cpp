/*
 * Applies the welcome offer's record, shows it in a reward window and claims the reward from the
 * server. Update fills the Reward and Friend that TryOpenWindow hands to the window, so a record
 * has to be applied before the window opens. The window's take callback leads back to GetReward,
 * which sends the claim and applies the answer to the game.
 */
#include "User/Offers/InviteFriends/UserOfferInviteFriendsSalute.h"

#include "Game.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Offers/OfferGetPrizeOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferInviteFriendsSalute.h"
#include "UI/Screens/Offers/OfferInviteFriendsRewardWindow.h"
#include "User/AllUsers.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"

#include <utility>

void UserOfferInviteFriendsSalute::Update(const nlohmann::ordered_json& data)
{
    UserOffer::Update(data);
    auto record = engine::json::FromJson<ServerOfferInviteFriendsSalute>(data);
    if (record.Reward) {
        Reward = std::move(*record.Reward);
    }
    // Each key is applied only when present, so a record without a friend, or one that comes
    // before the player list exists, keeps the earlier Friend.
    if (record.Friend && Game::AllUsers != nullptr) {
        Friend = Game::AllUsers->CreateUser(*record.Friend, false);
    }
}

engine::Promise<std::shared_ptr<BaseApiResponse>> UserOfferInviteFriendsSalute::GetReward()
{
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    if (!IsAvailable() || queries == nullptr) {
        return engine::Promise<std::shared_ptr<BaseApiResponse>>::Resolved(nullptr);
    }
    return queries->RequestPromise(std::make_shared<OfferGetPrizeOperation>(Id), true)
        .Then([](const std::shared_ptr<BaseApiResponse>& answer) {
            if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
                Game::ServerDataUpdater->Update(*answer);
            }
            return answer;
        });
}

void UserOfferInviteFriendsSalute::TryOpenWindow(const std::optional<ServerLogsParams::Map>& /*addLogParams*/)
{
    // The callback holds the offer weakly: pressing the button after the offer is gone sends
    // nothing and still resolves.
    std::weak_ptr<UserOffer> weak = weak_from_this();
    auto take = [weak] {
        if (auto self = std::static_pointer_cast<UserOfferInviteFriendsSalute>(weak.lock())) {
            self->GetReward().Done();
        }
        return engine::Promise<void>::Resolved();
    };
    OfferInviteFriendsRewardWindow::OfFriendSalute(Reward, Friend, take, shared_from_this(), true, true).Done();
}
