/*
 * Tracks the invite progress and the newly joined friends, and walks the player through the
 * rewards owed before showing the main window. Update stores the server record and fetches missing
 * friend profiles into FriendDatas. TryOpenWindow runs a promise chain: one reward window per new
 * friend, then threshold rewards while they can be claimed, then the offer's window. Claims apply
 * the server's answer before the chain goes on, so each step sees updated data. Most callbacks
 * hold the offer weakly and resolve quietly if it has gone.
 */
#include "User/Offers/InviteFriends/UserOfferInviteFriends.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Logs/ServerLogs.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Friends/GetNeighboursOperation.h"
#include "Network/Queries/Operations/Api/Offers/OfferFriendInviteGetPrizeOperation.h"
#include "Network/Queries/Operations/Api/Offers/OfferGetPrizeOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferInviteFriends.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "UI/Screens/Offers/OfferInviteFriendsRewardWindow.h"
#include "UI/Screens/Offers/OfferInviteFriendsWindow2.h"
#include "User/AllUsers.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"

#include <algorithm>
#include <utility>

namespace {

using InviteAnswer = engine::Promise<std::shared_ptr<BaseApiResponse>>;

QueryManager* InviteFriendsQueries()
{
    return Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
}

// Sent alone and locked; the answer is applied before the caller goes on.
template <class TOperation>
InviteAnswer SendInviteFriendsClaim(std::shared_ptr<TOperation> operation)
{
    QueryManager* queries = InviteFriendsQueries();
    // A null answer means nothing was sent. TryGetThresholdReward depends on this to end its loop.
    if (queries == nullptr) {
        return InviteAnswer::Resolved(nullptr);
    }
    return queries->RequestPromise(std::move(operation), true)
        .Then([](const std::shared_ptr<BaseApiResponse>& answer) {
            // Applying the answer here, ahead of the caller's own step, lets the next reward check
            // read the new state.
            if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
                Game::ServerDataUpdater->Update(*answer);
            }
            return answer;
        });
}
} // namespace

void UserOfferInviteFriends::Update(const nlohmann::ordered_json& data)
{
    UserOffer::Update(data);
    auto record = engine::json::FromJson<ServerOfferInviteFriends>(data);
    // Keys missing from the record leave the stored values as they are.
    if (record.Reward) {
        Reward = std::move(record.Reward);
    }
    if (record.FriendReward) {
        FriendReward = std::move(record.FriendReward);
    }
    if (record.Need) {
        Need = *record.Need;
    }
    if (record.Progress) {
        Progress = *record.Progress;
    }
    // Unlike the fields above, this list is replaced on every update, so a record without new
    // friends empties it.
    NewFriendsUids = std::move(record.NewFriendsUids);
    std::weak_ptr<UserOffer> weak = weak_from_this();
    CheckNewUserDatas()
        .Finally([weak] {
            // Listeners are told once the profile fetch has settled, whether it succeeded or
            // failed, so they may find some profiles still missing from FriendDatas.
            auto self = std::static_pointer_cast<UserOfferInviteFriends>(weak.lock());
            if (self != nullptr && EventController::Instance() != nullptr) {
                EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferInviteFriends>(self.get()));
            }
        })
        .Done();
}

engine::Promise<void> UserOfferInviteFriends::CheckNewUserDatas()
{
    std::vector<std::string> missing;
    std::copy_if(NewFriendsUids.begin(), NewFriendsUids.end(), std::back_inserter(missing),
        [this](const std::string& uid) { return !FriendDatas.contains(uid); });
    return GetUserDataFromServer(std::move(missing));
}

engine::Promise<std::shared_ptr<UserData>> UserOfferInviteFriends::GetUserDataForUid(const std::string& uid)
{
    if (const auto cached = FriendDatas.find(uid); cached != FriendDatas.end()) {
        return engine::Promise<std::shared_ptr<UserData>>::Resolved(cached->second);
    }
    std::weak_ptr<UserOffer> weak = weak_from_this();
    return GetUserDataFromServer({uid}).Then([weak, uid]() -> std::shared_ptr<UserData> {
        auto self = std::static_pointer_cast<UserOfferInviteFriends>(weak.lock());
        // The result is null when the offer has gone or the answer brought no usable profile for
        // this uid; callers must allow for that.
        if (self == nullptr) {
            return nullptr;
        }
        const auto fetched = self->FriendDatas.find(uid);
        return fetched != self->FriendDatas.end() ? fetched->second : nullptr;
    });
}

// Fetches are serialised: a later one waits and then skips what the earlier one cached.
engine::Promise<void> UserOfferInviteFriends::GetUserDataFromServer(std::vector<std::string> uids)
{
    std::weak_ptr<UserOffer> weak = weak_from_this();
    if (getUserDataInProcess.IsPending()) {
        // The retry goes through the whole method again, so if yet another fetch has started
        // meanwhile it waits once more.
        auto again = [weak, uids] {
            auto self = std::static_pointer_cast<UserOfferInviteFriends>(weak.lock());
            return self != nullptr ? self->GetUserDataFromServer(uids) : engine::Promise<void>::Resolved();
        };
        // Both outcomes lead to the retry: one failed fetch does not fail the requests queued
        // behind it.
        return getUserDataInProcess.Then(again, [again](const std::exception_ptr&) { return again(); });
    }
    engine::Promise<void> fetch;
    // Stored before the request goes out, so calls made while it runs find it pending and queue
    // up. Each path below has to settle it, or those calls would wait for ever.
    getUserDataInProcess = fetch;
    // Filtered after the wait, not before. If one call fetches a and b while another asks for b
    // and c, the second finds b cached and requests only c.
    std::erase_if(uids, [this](const std::string& uid) { return FriendDatas.contains(uid); });
    QueryManager* queries = InviteFriendsQueries();
    // With nothing to ask or no network the fetch still resolves, which releases the waiting
    // calls. Success therefore does not promise that a profile is cached.
    if (uids.empty() || queries == nullptr) {
        fetch.Resolve();
        return fetch;
    }
    queries->RequestPromise(std::make_shared<GetNeighboursOperation>(uids), true)
        .Then(
            [weak, uids, fetch](const std::shared_ptr<BaseApiResponse>& answer) mutable {
                if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
                    Game::ServerDataUpdater->Update(*answer);
                }
                if (auto self = std::static_pointer_cast<UserOfferInviteFriends>(weak.lock());
                    self != nullptr && answer != nullptr) {
                    self->CacheFriends(*answer, uids);
                }
                // Resolved even when the offer has gone or the answer is null; the lookup in
                // GetUserDataForUid then settles what was found.
                fetch.Resolve();
            },
            [fetch](const std::exception_ptr& error) mutable {
                ServerLogs::OnFriendsLoadError(engine::DescribeException(error));
                // Logged and passed on, so the caller sees the failure while queued calls still
                // get their own try.
                fetch.Reject(error);
            })
        .Done();
    return fetch;
}

void UserOfferInviteFriends::CacheFriends(const BaseApiResponse& answer, const std::vector<std::string>& uids)
{
    if (answer.Users == nullptr || Game::AllUsers == nullptr) {
        return;
    }
    for (const auto& [uid, record] : *answer.Users) {
        // The answer may hold users nobody asked for here; only requested uids enter the cache,
        // and an entry already there is kept.
        const bool asked = std::find(uids.begin(), uids.end(), uid) != uids.end();
        if (asked && !FriendDatas.contains(uid)) {
            // A user that cannot be created is left out, so a later call asks the server for it
            // again.
            if (auto user = Game::AllUsers->CreateUser(&record, true)) {
                FriendDatas.emplace(uid, std::move(user));
            }
        }
    }
}

engine::Promise<std::shared_ptr<BaseApiResponse>> UserOfferInviteFriends::GetThresholdReward()
{
    // An offer that is over resolves to null without a request, the same sign as having no
    // network.
    if (!IsAvailable()) {
        return InviteAnswer::Resolved(nullptr);
    }
    return SendInviteFriendsClaim(std::make_shared<OfferGetPrizeOperation>(Id));
}

engine::Promise<std::shared_ptr<BaseApiResponse>> UserOfferInviteFriends::GetFriendReward(const std::string& uid)
{
    if (!IsAvailable()) {
        return InviteAnswer::Resolved(nullptr);
    }
    return SendInviteFriendsClaim(std::make_shared<OfferFriendInviteGetPrizeOperation>(Id, uid));
}

engine::Promise<void> UserOfferInviteFriends::TryGetFriendsReward()
{
    // Works on a copy of the list, because a claim's answer can lead to an Update that replaces
    // NewFriendsUids while the windows are still being shown.
    return FriendsRewardFrom(std::make_shared<std::vector<std::string>>(NewFriendsUids));
}

// Handles one uid per call and then calls itself with the rest, so the windows come one after
// another: a and b, then b, then an empty list that ends the chain.
engine::Promise<void> UserOfferInviteFriends::FriendsRewardFrom(std::shared_ptr<std::vector<std::string>> uids)
{
    if (uids->empty()) {
        return engine::Promise<void>::Resolved();
    }
    const std::string uid = uids->front();
    // Removed before its window opens, so a friend whose reward is not claimed is not offered
    // again in this run.
    uids->erase(uids->begin());
    std::weak_ptr<UserOffer> weak = weak_from_this();
    // Locks the offer anew at each step, so the chain does not keep it alive between windows.
    auto self = [weak] { return std::static_pointer_cast<UserOfferInviteFriends>(weak.lock()); };
    return GetUserDataForUid(uid)
        .Then([self, uid](const std::shared_ptr<UserData>& profile) {
            auto offer = self();
            if (offer == nullptr) {
                return engine::Promise<void>::Resolved();
            }
            // Handed to the window to run the claim. The answer is dropped, because the loop moves
            // on to the next friend whatever it was.
            auto take = [self, uid] {
                auto owner = self();
                return owner != nullptr ? owner->GetFriendReward(uid).Then([](const std::shared_ptr<BaseApiResponse>&) {})
                                        : engine::Promise<void>::Resolved();
            };
            return OfferInviteFriendsRewardWindow::OfFriendInvited(
                offer->FriendReward.value_or(std::vector<ItemCount>{}), profile, take, true, true);
        })
        .Then([self, uids] {
            auto offer = self();
            return offer != nullptr ? offer->FriendsRewardFrom(uids) : engine::Promise<void>::Resolved();
        });
}

// A window closed without a claim that went out (the offer is over, or no
// window could open) would leave the reward owed for ever: the loop stops
// there instead of reopening the window.
engine::Promise<void> UserOfferInviteFriends::TryGetThresholdReward()
{
    if (!CanGetThresholdReward()) {
        return engine::Promise<void>::Resolved();
    }
    std::weak_ptr<UserOffer> weak = weak_from_this();
    auto self = [weak] { return std::static_pointer_cast<UserOfferInviteFriends>(weak.lock()); };
    // Shared between the claim and the step after the window, both of which run after this call
    // has returned.
    auto sent = std::make_shared<bool>(false);
    auto take = [self, sent] {
        auto offer = self();
        if (offer == nullptr) {
            return engine::Promise<void>::Resolved();
        }
        // Set only when an answer came back, so a claim refused by GetThresholdReward leaves it
        // false.
        return offer->GetThresholdReward().Then(
            [sent](const std::shared_ptr<BaseApiResponse>& answer) { *sent = answer != nullptr; });
    };
    return OfferInviteFriendsRewardWindow::OfThresholdReward(*Reward, Progress, take, true, true)
        .Then([self, sent] {
            auto offer = self();
            // After an answered claim the method starts over and checks again, so several
            // thresholds owed are shown in turn, each with its own flag.
            return offer != nullptr && *sent ? offer->TryGetThresholdReward() : engine::Promise<void>::Resolved();
        });
}

void UserOfferInviteFriends::TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams)
{
    // Opening from the icon counts as the player's own action: not queued and not from the bank.
    TryOpenWindow(false, true, false, addLogParams);
}

void UserOfferInviteFriends::TryOpenWindow(
    bool queue, bool byUser, bool byBank, const std::optional<ServerLogsParams::Map>& addLogParams)
{
    // Covers the reward windows as well as the main one, so a second tap during the chain does
    // nothing.
    if (alreadyOpen) {
        return;
    }
    alreadyOpen = true;
    std::weak_ptr<UserOffer> weak = weak_from_this();
    auto self = [weak] { return std::static_pointer_cast<UserOfferInviteFriends>(weak.lock()); };
    TryGetFriendsReward()
        .Then([self] {
            auto offer = self();
            return offer != nullptr ? offer->TryGetThresholdReward() : engine::Promise<void>::Resolved();
        })
        .Then([self, queue, byUser, byBank, addLogParams] {
            auto offer = self();
            if (offer == nullptr) {
                return engine::Promise<void>::Resolved();
            }
            OfferInviteFriendsWindow2* window = OfferInviteFriendsWindow2::Of(offer, queue, byUser, byBank, addLogParams);
            if (window == nullptr) {
                GameLogger::warning("[Offers] No window OfferInviteFriendsWindow2 for " + offer->ToString());
                return engine::Promise<void>::Resolved();
            }
            // Waiting for the close keeps alreadyOpen set for as long as the window is up.
            return window->ClosePromise();
        })
        .Finally([self] {
            // Clears the flag after a failure too. A rejected profile fetch, for example, skips
            // the remaining steps, and without this the offer could not be opened again.
            if (auto offer = self()) {
                offer->alreadyOpen = false;
            }
        })
        .Done();
}
