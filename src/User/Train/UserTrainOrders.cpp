/*
 * Keeps a player's train in step with server records and runs the commands that bring it in and
 * send it off. Update merges a record into the wagons and raises the event; counts and reward sums
 * are worked out from that state on each call. Send leads to GetReward or Remove, directly or
 * through windows, and AfterSend tidies up locally. SpeedUp, GetReward and Remove share one
 * pattern: set the lock and a force flag, await the command, then let OnAnswer lift them and apply
 * the answer. Callbacks that use the train are guarded by _alive, as it may be gone by then.
 */
#include "User/Train/UserTrainOrders.h"

#include "User/Offers/UserOfferMoneyBox.h"
#include "Core/Ads/AdOptions.h"
#include "Core/GameTime.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Train/TrainGetRewardOperation.h"
#include "Network/Queries/Operations/Api/Train/TrainInfoOperation.h"
#include "Network/Queries/Operations/Api/Train/TrainOrderSpeedUpOperation.h"
#include "Network/Queries/Operations/Api/Train/TrainRemoveOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Orders/ServerTrainOrders.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Areas/Areas.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCountExtension.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/OffersController.h"
#include "UI/Screens/Train/TrainSendScreen.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/Utils/PromiseUtils.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/GameChecks.h"
#include "User/ServerDataUpdater.h"
#include "User/Train/UserTrainGroup.h"
#include "User/Train/UserTrainOrder.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/Wishes/UserWishes.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float FARMER_PASS_NOTIFY_DELAY = 0.1f;

// Without a query manager the caller gets a promise already rejected with "No server", so it can
// chain its steps the same way in both cases.
template <class TOperation>
engine::Promise<std::shared_ptr<BaseApiResponse>> AwaitTrainCommand(std::shared_ptr<TOperation> operation, bool lock)
{
    if (Game::Network == nullptr || Game::Network->QueryManager == nullptr) {
        return engine::Promise<std::shared_ptr<BaseApiResponse>>::Rejected(
            std::make_exception_ptr(std::runtime_error("No server")));
    }
    return Game::Network->QueryManager->RequestPromise(std::move(operation), lock);
}

void ClearCurrentTrainHelps()
{
    if (Game::User != nullptr && Game::User->Wishes != nullptr) {
        Game::User->Wishes->ClearTrainWishesHelpAsked();
    }
}

void NotifyFarmerPass()
{
    if (UserOfferFarmerPass::CUR_FARMER_PASS != nullptr) {
        UserOfferFarmerPass::CUR_FARMER_PASS->onTrainOrderUpdated();
    }
}

// Adds the counts of `entry` to the sums by item, keeping the order items were first seen in.
void AddToSums(std::vector<ItemCount>& sums, const std::vector<ItemCount>& entry)
{
    // With sums of 2 of item A, an entry of 3 A and 1 B leaves 5 A followed by 1 B.
    for (const ItemCount& count : entry) {
        const auto found = std::find_if(
            sums.begin(), sums.end(), [&count](const ItemCount& sum) { return sum.ItemId == count.ItemId; });
        if (found != sums.end()) {
            found->AddCount(count.Count);
        } else {
            sums.emplace_back(count.ItemId, count.Count);
        }
    }
}

} // namespace

// Each part of the record is optional, and an absent part keeps its present value. The event fires
// once, after all parts are applied, so listeners see the whole record; a null record fires none.
void UserTrainOrders::Update(const ServerTrainOrders* data)
{
    if (data == nullptr) {
        return;
    }
    if (data->Groups) {
        for (const auto& [groupId, boxes] : *data->Groups) {
            std::shared_ptr<UserTrainGroup> group = GetGroupById(groupId);
            if (group == nullptr) {
                group = std::make_shared<UserTrainGroup>(groupId, this);
                Groups.push_back(group);
            }
            for (const auto& [boxId, box] : boxes) {
                // A box the record does not mention stays; only an explicit null deletes it. If
                // the map held the last share, the box is destroyed here, and callbacks still
                // waiting on its token do nothing.
                if (!box) {
                    group->Orders.erase(boxId);
                    continue;
                }
                // The reference lets a new id's empty slot be filled in place. A known box keeps
                // its object, so pointers to it stay valid and its _helpSent flag survives the
                // update.
                std::shared_ptr<UserTrainOrder>& order = group->Orders[boxId];
                if (order == nullptr) {
                    order = std::make_shared<UserTrainOrder>(boxId, group.get());
                }
                order->Update(*box);
            }
        }
    }
    if (data->RewardForGroup) {
        RewardForGroup = *data->RewardForGroup;
    }
    if (data->RewardBox) {
        TrainChestReward = *data->RewardBox;
    }
    if (data->SkinRewardForGroup) {
        // Replaced as a whole, unlike the wagons, so steps missing from the new record disappear.
        SkinRewardForGroup.clear();
        for (const auto& [completed, reward] : *data->SkinRewardForGroup) {
            SkinRewardForGroup[completed] = reward;
        }
    }
    if (data->TimeEnd) {
        TimeEnd = *data->TimeEnd;
    }
    if (data->TimeStart) {
        TimeStart = *data->TimeStart;
    }
    if (data->Buff) {
        IsBuffUsed = *data->Buff;
    }
    InvokeUpdateEvent();
}

// Clamped at zero: a TimeStart of 100 gives 30 at time 70 and 0 at time 130.
std::int64_t UserTrainOrders::TimeLeftToStart() const { return std::max<std::int64_t>(0, TimeStart - GameTime::Now()); }

std::int64_t UserTrainOrders::TimeLeftToEnd() const { return std::max<std::int64_t>(0, TimeEnd - GameTime::Now()); }

// SpeedUp sets the force flag, which brings the train in before the server's new arrival time is
// known.
bool UserTrainOrders::NeedComeIn() const { return _forceNeedComeIn || TimeLeftToStart() == 0; }

// A completed wagon keeps the train in the station even after its stay has ended, until a send-off
// sets the force flag. With none completed, it leaves when the stay is over or while the next
// arrival still lies ahead.
bool UserTrainOrders::NeedComeOut() const
{
    return _forceNeedComeOut || (CompletedGroupsCount() == 0 && (TimeLeftToEnd() == 0 || TimeLeftToStart() > 0));
}

int UserTrainOrders::CompletedGroupsCount() const
{
    return static_cast<int>(std::count_if(
        Groups.begin(), Groups.end(), [](const auto& group) { return group != nullptr && group->IsCompleted(); }));
}

bool UserTrainOrders::IsAllComplete() const { return CompletedGroupsCount() == static_cast<int>(Groups.size()); }

int UserTrainOrders::OrdersCount() const
{
    int count = 0;
    for (const auto& group : Groups) {
        count += group != nullptr ? group->Count() : 0;
    }
    return count;
}

int UserTrainOrders::CompletedOrdersCount() const
{
    int count = 0;
    for (const auto& group : Groups) {
        count += group != nullptr ? group->CompletedCount() : 0;
    }
    return count;
}

std::shared_ptr<UserTrainGroup> UserTrainOrders::GetGroupById(int id) const
{
    const auto found = std::find_if(
        Groups.begin(), Groups.end(), [id](const auto& group) { return group != nullptr && group->Id == id; });
    return found != Groups.end() ? *found : nullptr;
}

std::shared_ptr<UserTrainOrder> UserTrainOrders::GetById(int orderId) const
{
    for (const auto& group : Groups) {
        if (group == nullptr) {
            continue;
        }
        const auto found = group->Orders.find(orderId);
        if (found != group->Orders.end() && found->second != nullptr) {
            return found->second;
        }
    }
    return nullptr;
}

// Wagon numbers start at 1. RewardForGroup is a list, so number 1 reads index 0, and number 4 in a
// list of three gives nothing. The skin map is keyed by the number itself and may have gaps.
std::optional<std::vector<ItemCount>> UserTrainOrders::GetRewardForCompleteGroups(int groupsCount, bool forSkin) const
{
    if (forSkin) {
        const auto found = SkinRewardForGroup.find(groupsCount);
        return found != SkinRewardForGroup.end() ? std::optional(found->second) : std::nullopt;
    }
    if (groupsCount < 1 || static_cast<int>(RewardForGroup.size()) < groupsCount) {
        return std::nullopt;
    }
    return RewardForGroup[static_cast<std::size_t>(groupsCount - 1)];
}

// Duplicates are found by comparing shared pointers, so this relies on GetItem giving the same
// object for the same item. Within a wagon the boxes come in ascending id order, as the map keeps
// them.
std::vector<std::shared_ptr<Item>> UserTrainOrders::GetNextNeedItems() const
{
    std::vector<std::shared_ptr<Item>> items;
    for (const auto& group : Groups) {
        if (group == nullptr) {
            continue;
        }
        for (const auto& [id, order] : group->Orders) {
            std::shared_ptr<Item> item = order != nullptr ? order->NeedItem.GetItem() : nullptr;
            if (item != nullptr && std::find(items.begin(), items.end(), item) == items.end()) {
                items.push_back(std::move(item));
            }
        }
    }
    return items;
}

bool UserTrainOrders::IsItemNeed(const Item& item) const
{
    return std::any_of(Groups.begin(), Groups.end(), [&item](const auto& group) {
        return group != nullptr && std::any_of(group->Orders.begin(), group->Orders.end(), [&item](const auto& entry) {
            const UserTrainOrder* order = entry.second.get();
            return order != nullptr && !order->IsCompleted && order->NeedItem.ItemId == item.Id;
        });
    });
}

// Searches the plain step lists only: skin rewards and the chest's content are not looked into.
// Without wagons the answer is false, whatever the lists hold.
bool UserTrainOrders::IsHaveItemInReward(const Item& item) const
{
    return !Groups.empty() && std::any_of(RewardForGroup.begin(), RewardForGroup.end(), [&item](const auto& entry) {
        return std::any_of(
            entry.begin(), entry.end(), [&item](const ItemCount& count) { return count.ItemId == item.Id; });
    });
}

// Asks for the item route alone, so a box that only a ticket or an advert could fill does not
// count.
bool UserTrainOrders::CanPutAnyItem() const
{
    return std::any_of(Groups.begin(), Groups.end(), [](const auto& group) {
        return group != nullptr && std::any_of(group->Orders.begin(), group->Orders.end(), [](const auto& entry) {
            return entry.second != nullptr && entry.second->CanComplete(false, nullptr);
        });
    });
}

// Each wagon is cleared before the list lets it go; otherwise a box still held elsewhere would
// point to a destroyed wagon.
void UserTrainOrders::ClearGroups()
{
    for (const auto& group : Groups) {
        if (group != nullptr) {
            group->Clear();
        }
    }
    Groups.clear();
}

std::vector<ItemCount> UserTrainOrders::GetRewardOfCompletedGroups() const
{
    const int completed = CompletedGroupsCount();
    const std::optional<std::vector<ItemCount>> chest
        = TrainChestReward ? std::optional(Items::FilterEventItems(TrainChestReward)) : std::nullopt;
    const bool drawFarmerPass = OffersController::NeedToDrawFPTokens();
    const Items* catalogue = Game::Static != nullptr ? Game::Static->Items.get() : nullptr;
    const std::shared_ptr<Item> chestItem = catalogue != nullptr ? catalogue->TrainChest() : nullptr;
    std::vector<ItemCount> sums;
    // Each step lists only what its own wagon adds, so all steps up to the completed count are
    // summed, the plain list before the skin's. If step 1 gives 10 A, step 2 gives 5 A and a
    // chest, and the chest holds 2 B, the result is 15 A and 2 B.
    for (int i = 1; i <= completed; ++i) {
        for (const bool forSkin : {false, true}) {
            for (const ItemCount& count : GetRewardForCompleteGroups(i, forSkin).value_or(std::vector<ItemCount>{})) {
                const std::shared_ptr<Item> item = count.GetItem();
                if (chestItem != nullptr && count.ItemId == chestItem->Id) {
                    AddToSums(sums, chest.value_or(std::vector<ItemCount>{}));
                } else if (drawFarmerPass || !Items::IsFPItem(item.get())) {
                    AddToSums(sums, {count});
                }
            }
        }
    }
    return sums;
}

std::optional<int> UserTrainOrders::SpeedUpPrice() const
{
    const GameLevel* level = User != nullptr ? User->Level.get() : nullptr;
    const std::optional<int> period = level != nullptr ? level->TrainOrderForceTime() : std::nullopt;
    const std::optional<ItemCount> base = level != nullptr ? level->TrainOrderForde() : std::nullopt;
    // A period of zero or less is refused because the price is divided by it.
    if (!period || !base || *period <= 0) {
        GameLogger::error("[UserTrainOrders] The level has no train speed-up period: no crystal price");
        return std::nullopt;
    }
    // The price is proportional to the remaining wait and rounded up. With a base of 10 for a
    // period of 600 and 90 seconds left, 90 * 10 / 600 = 1.5 becomes 2; with no wait left it is 0.
    return static_cast<int>(std::ceil(
        static_cast<double>(TimeLeftToStart()) * static_cast<double>(base->Count) / static_cast<double>(*period)));
}

// Merges a missing price with a price of 0. SpeedUp has to tell the two apart, so it calls
// SpeedUpPrice itself.
int UserTrainOrders::GetMoney2ForSpeedUp() const { return SpeedUpPrice().value_or(0); }

engine::Promise<void> UserTrainOrders::SpeedUp(const AdOptions* adOptions)
{
    // With an advert the price stays 0, and neither the level's price nor the player's crystals
    // are checked.
    int price = 0;
    if (adOptions == nullptr) {
        const std::optional<int> known = SpeedUpPrice();
        if (!known || Game::Checks == nullptr || !Game::Checks->EnoughMoney2(*known, true)) {
            return engine::Promise<void>::Rejected();
        }
        price = *known;
    }
    LockedByRequest = true;
    _forceNeedComeIn = true;
    return AwaitTrainCommand(std::make_shared<TrainOrderSpeedUpOperation>(price, adOptions), false)
        .Then(_alive.Wrap([this](const std::shared_ptr<BaseApiResponse>& answer) {
            // The answer is applied first, so the farmer pass is notified after the update.
            OnAnswer(answer);
            NotifyFarmerPass();
        }));
}

engine::Promise<void> UserTrainOrders::Remove()
{
    // The reverse of GetReward's condition, so for a given state of the wagons exactly one of the
    // two commands is open.
    if (CompletedGroupsCount() > 0) {
        return engine::Promise<void>::Rejected();
    }
    LockedByRequest = true;
    _forceNeedComeOut = true;
    return AwaitTrainCommand(std::make_shared<TrainRemoveOperation>(), false)
        .Then(_alive.Wrap([this](const std::shared_ptr<BaseApiResponse>& answer) { OnAnswer(answer); }));
}

engine::Promise<void> UserTrainOrders::GetReward(std::vector<ItemCount> reward, const AdOptions* adOptions)
{
    if (CompletedGroupsCount() == 0) {
        return engine::Promise<void>::Rejected();
    }
    LockedByRequest = true;
    _forceNeedComeOut = true;
    UserItems* items = User != nullptr ? User->Items.get() : nullptr;
    // Credited ahead of the command, so the player holds the reward while the answer is under way.
    if (items != nullptr) {
        items->AddItems(reward, Areas::FARM);
    }
    UserOfferMoneyBox::TriggerDrop(MoneyBoxType::Crystals, TriggerType::Train);
    // The reward is copied into the callback so that the same counts can be taken back there. The
    // inventory is looked up again through User, as the earlier pointer may no longer hold after
    // the wait.
    return AwaitTrainCommand(std::make_shared<TrainGetRewardOperation>(adOptions), false)
        .Then(_alive.Wrap([this, reward](const std::shared_ptr<BaseApiResponse>& answer) {
            // The answer brings whole counts that already hold the reward: take the
            // local one back first, or the player ends short by it.
            if (User != nullptr && User->Items != nullptr) {
                User->Items->RemoveItems(reward, Areas::FARM);
            }
            OnAnswer(answer);
        }));
}

engine::Promise<void> UserTrainOrders::TrainInfo()
{
    // Sets neither LockedByRequest nor a force flag, so it does not go through OnAnswer. The
    // callback uses nothing of this train and therefore needs no _alive guard.
    return AwaitTrainCommand(std::make_shared<TrainInfoOperation>(), true)
        .Then([](const std::shared_ptr<BaseApiResponse>& answer) {
            if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
                Game::ServerDataUpdater->Update(*answer);
            }
        });
}

void UserTrainOrders::OnAnswer(const std::shared_ptr<BaseApiResponse>& answer)
{
    // Lifted before the answer is applied, so whatever the update sets off finds the train
    // unlocked and its movement judged by the server's times. A null answer lifts them too.
    LockedByRequest = false;
    _forceNeedComeIn = false;
    _forceNeedComeOut = false;
    if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
        Game::ServerDataUpdater->Update(*answer);
    }
}

engine::Promise<void> UserTrainOrders::ShowAd(std::vector<ItemCount> reward)
{
    AdvertisingController* adverts = Game::AdvertisingController();
    if (adverts == nullptr) {
        return engine::Promise<void>::Rejected();
    }
    // Settled by hand in the callbacks below. It resolves once the advert is watched and GetReward
    // has been called, without waiting for the server's answer to that command.
    engine::Promise<void> shown;
    adverts->ShowAdPromise(UserAdType::AD_REWARD_TRAIN)
        .Then(_alive.Wrap([this, reward, shown](const AdOptions& adOptions) mutable {
            // Merging the list with itself doubles each count, so 5 of an item become 10.
            const std::vector<ItemCount> doubled = ItemCountExtension::MergeItemCountsClone(reward, reward);
            GetReward(doubled, &adOptions).Done(_alive.Wrap([this] {
                ClearCurrentTrainHelps();
                NotifyFarmerPassLater();
            }));
            shown.Resolve();
        }))
        .Catch([shown](const std::exception_ptr&) mutable {
            // Only a pending promise is rejected; one that the step above has already resolved is
            // left alone.
            if (shown.IsPending()) {
                shown.Reject();
            }
        });
    return shown;
}

void UserTrainOrders::Send(bool needPresendWindow, std::function<void()> afterSendCallback)
{
    // Summed once, up front. The windows show this same list and GetReward credits it, even if a
    // server record changes the wagons in the meantime.
    const std::vector<ItemCount> itemsToDrop = GetRewardOfCompletedGroups();
    auto rewardStep = _alive.Wrap(
        [this, itemsToDrop, afterSendCallback] { ShowReward(itemsToDrop, afterSendCallback); });
    // A full train goes straight to its reward. With 2 of 3 wagons completed, needPresendWindow
    // decides: true opens the send screen, which receives the reward step, and false sends the
    // train off with no window, still crediting the reward of the two.
    if (IsAllComplete()) {
        rewardStep();
    } else if (needPresendWindow) {
        TrainSendScreen::Of(*this, rewardStep);
    } else {
        SendOff(itemsToDrop, afterSendCallback);
    }
}

void UserTrainOrders::ShowReward(const std::vector<ItemCount>& itemsToDrop, const std::function<void()>& afterSend)
{
    // With nothing to show, the reward window is skipped. The list is empty without a completed
    // wagon, but also when the completed wagons' steps yield no items.
    if (itemsToDrop.empty()) {
        SendOff(itemsToDrop, afterSend);
        return;
    }
    PlaySoundOpenWindow();
    // Hands the window a resolved promise in either case, even when the train is gone, so the
    // window does not wait for the server's answer.
    auto takeStep = [this, itemsToDrop, afterSend, token = _alive.Token()] {
        if (!token.expired()) {
            GetReward(itemsToDrop, nullptr).Done(_alive.Wrap([this, afterSend] { AfterSend(afterSend); }));
        }
        return engine::Promise<void>::Resolved();
    };
    // Here the window's own callbacks report the outcome: afterShow once ShowAd resolves, onFail
    // when it is rejected. Neither uses the train, so they need no guard of their own.
    auto advertStep = [this, itemsToDrop, token = _alive.Token()](
                          std::function<void()> afterShow, std::function<void()> onFail) {
        if (token.expired()) {
            return;
        }
        ShowAd(itemsToDrop).Then([afterShow] {
            if (afterShow) {
                afterShow();
            }
        }).Catch([onFail](const std::exception_ptr&) {
            if (onFail) {
                onFail();
            }
        });
    };
    auto advertCheck = [] {
        const AdvertisingController* adverts = Game::AdvertisingController();
        return adverts != nullptr && adverts->IsTrainAdvPossible();
    };
    YouGotItemsWindow::Of(itemsToDrop, 0, takeStep, advertStep, advertCheck, UserAdType::AD_REWARD_TRAIN,
        true, true);
}

void UserTrainOrders::SendOff(const std::vector<ItemCount>& itemsToDrop, const std::function<void()>& afterSend)
{
    // Decided by the completed wagons and not by the list: a completed wagon may bring no items,
    // and Remove would reject such a train.
    engine::Promise<void> sent = CompletedGroupsCount() > 0 ? GetReward(itemsToDrop, nullptr) : Remove();
    // GetReward and Remove return the promise chained behind OnAnswer, so AfterSend runs once the
    // answer has been applied.
    sent.Done(_alive.Wrap([this, afterSend] { AfterSend(afterSend); }));
}

void UserTrainOrders::AfterSend(const std::function<void()>& afterSendCallback)
{
    // Makes HasSkinBonus false until a record brings new skin steps.
    SkinRewardForGroup.clear();
    ClearCurrentTrainHelps();
    NotifyFarmerPassLater();
    if (afterSendCallback) {
        afterSendCallback();
    }
}

// The callback is a free function that reads the current pass again after the delay, so neither
// this train nor the present pass has to outlive the wait.
void UserTrainOrders::NotifyFarmerPassLater() const { PromiseUtils::WaitPromise(FARMER_PASS_NOTIFY_DELAY).Done(NotifyFarmerPass); }

void UserTrainOrders::PlaySoundOpenWindow()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundProhibited();
    }
}
