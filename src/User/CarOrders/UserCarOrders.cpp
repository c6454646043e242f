/*
 * Holds the board's orders and its pending reward, merges server records into them and answers
 * questions about which orders can be sent or need an item. Collecting a reward copies the lists,
 * queues the take command, empties the board's reward values and then gives the copied items to
 * the player. When an advert can add to the reward, a window comes between, and its callbacks
 * share whether the advert was watched. The drop ends with token doubling and a notice to the
 * farmer pass.
 */
#include "User/CarOrders/UserCarOrders.h"

#include "Core/Ads/AdOptions.h"
#include "Core/Ads/CustomAdReward.h"
#include "Game.h"
#include "IsoEngine/IsoTileMatrixAbstract.h"
#include "Map/MapBase.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Orders/CarOrderRewardOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Orders/ServerCarOrders.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/DropController.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsNewWindow.h"
#include "User/Buffs/UserBuffs.h"
#include "User/CarOrders/UserCarOrder.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/GameChecks.h"
#include "User/Offers/UserOfferVip.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

// Each section is optional and an absent one changes nothing; orders the record does not mention
// stay on the board. Updated fires last, so its listeners see the whole record applied.
void UserCarOrders::Update(const ServerCarOrders* data)
{
    if (data == nullptr) {
        return;
    }
    if (data->Reward) {
        CurrentReward.SetValue(*data->Reward);
        // Even an empty reward list ends the wait that UserCarOrder::Send() started.
        WaitingForReward = false;
    }
    if (data->ExtraReward) {
        ExtraReward.SetValue(*data->ExtraReward);
    }
    if (data->BonusReward) {
        BonusReward.SetValue(*data->BonusReward);
    }
    if (data->CarOrders) {
        for (const auto& [id, record] : *data->CarOrders) {
            // Creates an empty entry for a new id, which is filled just below. A known order is
            // updated in place, so pointers to it stay valid and its pending mark and cleared wait
            // survive the record.
            std::shared_ptr<UserCarOrder>& order = All[id];
            if (order != nullptr) {
                order->Update(record);
            } else {
                order = std::make_shared<UserCarOrder>(id, record);
            }
        }
    }
    if (data->AdvertId) {
        AdvertId = *data->AdvertId;
    }
    Updated.Invoke();
}

std::shared_ptr<UserCarOrder> UserCarOrders::GetById(int id) const
{
    // Uses find rather than the index operator, which would add a null order that the loops over
    // All would then dereference.
    const auto found = All.find(id);
    return found != All.end() ? found->second : nullptr;
}

std::vector<std::shared_ptr<UserCarOrder>> UserCarOrders::GetOrdersSorted() const
{
    std::vector<std::shared_ptr<UserCarOrder>> sorted;
    for (const auto& [id, order] : All) {
        sorted.push_back(order);
    }
    // Stable, so orders with the same Sort keep the sequence in which All gives them.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a->Sort < b->Sort; });
    return sorted;
}

bool UserCarOrders::HaveOrdersCanSend(bool checkWithCurrentReward) const
{
    return std::any_of(All.begin(), All.end(), [checkWithCurrentReward](const auto& entry) {
        // The wait is tested here as well, because CanSend() lets free and advert orders through
        // without looking at it.
        return entry.second->CanSend(checkWithCurrentReward, nullptr) && entry.second->TimeLeft() < 1;
    });
}

// Orders still waiting are skipped. How many of the item the player already holds plays no part.
bool UserCarOrders::IsItemNeed(const Item& item) const
{
    return std::any_of(All.begin(), All.end(), [&item](const auto& entry) {
        const UserCarOrder& order = *entry.second;
        return order.TimeLeft() == 0 && std::any_of(order.NeedItems.begin(), order.NeedItems.end(),
                                            [&item](const ItemCount& need) { return need.ItemId == item.Id; });
    });
}

namespace {

bool IsItem(const std::shared_ptr<Item>& known, const Item& item) { return known != nullptr && known->Id == item.Id; }

} // namespace

// Returns a percent to add, not a factor. Coins sum the buff, the VIP extra and the VIP multiplier
// turned into a percent: 20 from a buff, 10 extra and a multiplier of 2 give 20 + 10 + 100 = 130.
// A multiplier of 1 or less adds nothing. Experience has no multiplier, and other items get 0.
int UserCarOrders::GetBonus(const Item& item)
{
    const UserBuffs* buffs = Game::User != nullptr ? Game::User->Buffs.get() : nullptr;
    const Items* items = Game::Static != nullptr ? Game::Static->Items.get() : nullptr;
    if (items == nullptr) {
        return 0;
    }
    const auto vip = GameChecks::isVip();
    if (IsItem(items->Money1(), item)) {
        int percent = buffs != nullptr ? buffs->GetExtraOrderBoardCoins() : 0;
        if (vip != nullptr) {
            const int multiplier = vip->getExtraOrderBoardCoinsMult(false);
            percent += vip->getExtraOrderBoardCoins(false) + (multiplier > 0 ? multiplier * 100 - 100 : 0);
        }
        return percent;
    }
    if (IsItem(items->Exp(), item)) {
        return (buffs != nullptr ? buffs->GetExtraOrderBoardExp() : 0) + (vip != nullptr ? vip->getExtraOrderBoardExp(false) : 0);
    }
    return 0;
}

std::vector<std::shared_ptr<UserCarOrder>> UserCarOrders::getAllWithFPTokens() const
{
    std::vector<std::shared_ptr<UserCarOrder>> orders;
    const Items* items = Game::Static != nullptr ? Game::Static->Items.get() : nullptr;
    if (items == nullptr) {
        return orders;
    }
    for (const auto& [id, order] : All) {
        for (const ItemCount& prize : order->PrizeItems) {
            if (Items::IsFPItem(items->Get(prize.ItemId).get())) {
                orders.push_back(order);
            }
        }
    }
    return orders;
}

// Without an advert reward everything happens at once and the promise is already resolved.
// Otherwise the items are given only after the window's promise resolves. With nothing to collect
// the promise is rejected, so callers need to handle that.
engine::Promise<void> UserCarOrders::GetReward()
{
    if (!CanGetReward()) {
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("[UserCarOrders] No reward to collect")));
    }
    // Event items out of their event (farmer-pass tokens while the pass shows
    // none, tickets and keys of mini-games not running) are neither shown nor given.
    std::vector<ItemCount> reward = MergedReward();
    std::erase_if(reward, [](const ItemCount& entry) { return !Items::NeedToDrawItem(entry.GetItem().get()); });
    // Copied now because ResetReward() empties the board's values before the drop uses them.
    const std::vector<ItemCount> bonus = BonusReward.Value();
    CustomAdReward advertReward = CustomAdReward::Of(AdvertId);
    // Entries given as a share of the reward count that share, as the window shows them.
    if (advertReward.Reward) {
        // Shares are worked out from the filtered reward, so event items removed above do not
        // raise them.
        for (ItemCount& entry : *advertReward.Reward) {
            entry.UpdateCountBySelfPercent(reward);
        }
    }
    if (!advertReward.HaveAdReward()) {
        TakeReward(nullptr);
        ResetReward();
        DropReward(reward, bonus, nullptr);
        return engine::Promise<void>::Resolved();
    }
    // Set once the player watched the window's advert: the take sends its keys
    // and the drop adds the advert's reward.
    auto watched = std::make_shared<std::optional<AdOptions>>();
    // Captures the board weakly, since the window may outlast it; the take command is still sent
    // when the board is gone.
    auto take = [board = weak_from_this(), watched] {
        TakeReward(watched->has_value() ? &**watched : nullptr);
        if (const auto self = board.lock()) {
            self->ResetReward();
        }
        return engine::Promise<void>::Resolved();
    };
    // The options have to be stored before take() runs, because take() reads them to build the
    // command.
    auto afterAdvert = [take, watched](const AdOptions& options, const std::shared_ptr<UserPartnersPoint>&) {
        *watched = options;
        return take();
    };
    return YouGotItemsNewWindow::OfCustomAdReward(reward, take, afterAdvert, advertReward, true, false, true)
        .Then([reward, bonus, advertReward, watched](bool) {
            // Both are needed: an advert may have been watched without a reward list to add, and
            // dereferencing the empty optional would be undefined.
            const bool advertWatched = watched->has_value() && advertReward.Reward.has_value();
            DropReward(reward, bonus, advertWatched ? &*advertReward.Reward : nullptr);
        });
}

void UserCarOrders::TakeReward(const AdOptions* adOptions)
{
    if (Game::Network != nullptr && Game::Network->QueryManager != nullptr) {
        // The reward is the player's whatever the answer: the take does not wait for it.
        Game::Network->QueryManager->MultiRequest(std::make_shared<CarOrderRewardOperation>(CAR_X, CAR_Y, adOptions))
            .Catch([](const std::exception_ptr&) {});
    }
}

// Items are added to the player's stock first and the flying drops only show them, so a missing
// drop controller costs the player nothing. Without a user nothing is given.
void UserCarOrders::DropReward(
    const std::vector<ItemCount>& reward, const std::vector<ItemCount>& bonus, const std::vector<ItemCount>* advertReward)
{
    UserItems* held = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    if (held == nullptr) {
        return;
    }
    held->AddItems(reward);
    std::vector<ItemCount> shown = reward;
    if (advertReward != nullptr) {
        held->AddItems(*advertReward);
        // Folded into the shown list so that an item in both drops once: 3 from the order and 2
        // from the advert appear as 5. The bonus is dropped apart from it.
        shown = Merged(std::move(shown), *advertReward);
    }
    held->AddItems(bonus);
    if (DropController* drops = DropController::Instance()) {
        const engine::Vector3 from = CarWorldPoint();
        drops->DropItems(shown, from, true);
        for (const ItemCount& entry : bonus) {
            drops->DropItems(entry, from, true, true);
        }
    }
    // Comes before the farmer pass is told, so the pass sees the token count with the doubled ones
    // included.
    DoubleFPTokens(*held, reward, bonus);
    if (const auto pass = UserOfferFarmerPass::getOfferFarmerPass()) {
        pass->onCarOrdersUpdated();
    }
}

engine::Vector3 UserCarOrders::CarWorldPoint()
{
    const MapBase* map = Game::Map();
    // Without a map the drops start from the zero vector.
    return map != nullptr && map->TileMatrix != nullptr ? map->TileMatrix->GetCellCenterWorld(IsoCell{CAR_X, CAR_Y})
                                                        : engine::Vector3{};
}

// Each doubler held turns one won token into two and is used up. Tokens from the advert's reward
// are not counted.
void UserCarOrders::DoubleFPTokens(UserItems& held, const std::vector<ItemCount>& reward, const std::vector<ItemCount>& bonus)
{
    const Items* items = Game::Static != nullptr ? Game::Static->Items.get() : nullptr;
    const std::shared_ptr<Item> token = items != nullptr ? items->FPToken() : nullptr;
    const std::shared_ptr<Item> doubler = items != nullptr ? items->FPDoubleToken() : nullptr;
    if (token == nullptr || doubler == nullptr) {
        return;
    }
    int won = 0;
    for (const std::vector<ItemCount>* list : {&reward, &bonus}) {
        for (const ItemCount& entry : *list) {
            won += entry.ItemId == token->Id ? entry.Count : 0;
        }
    }
    // Limited by whichever is fewer: 6 tokens in the reward and 2 in the bonus with 5 doublers
    // held give min(8, 5) = 5, so 5 tokens are added and 5 doublers removed.
    const int doubled = std::min(won, held.GetCount(doubler->Id, false, Areas::FARM));
    if (doubled > 0) {
        held.AddItems(*token, doubled, Areas::FARM);
        held.RemoveItems(*doubler, doubled, Areas::FARM);
    }
}

std::vector<ItemCount> UserCarOrders::MergedReward() const { return Merged(CurrentReward.Value(), ExtraReward.Value()); }

// Takes the first list by value, so the caller's list stays unchanged unless it is moved in.
// Counts of the same item are summed and new items go to the end: 10 of A merged with 5 of A and 2
// of B gives 15 of A and 2 of B.
std::vector<ItemCount> UserCarOrders::Merged(std::vector<ItemCount> into, const std::vector<ItemCount>& more)
{
    for (const ItemCount& extra : more) {
        const auto same = std::find_if(
            into.begin(), into.end(), [&extra](const ItemCount& entry) { return entry.ItemId == extra.ItemId; });
        if (same != into.end()) {
            same->Count += extra.Count;
        } else {
            into.push_back(extra);
        }
    }
    return into;
}

// Leaves WaitingForReward alone, so Send() can set that flag and then empty the old values.
void UserCarOrders::ResetReward()
{
    CurrentReward.SetValue({});
    ExtraReward.SetValue({});
    BonusReward.SetValue({});
}
