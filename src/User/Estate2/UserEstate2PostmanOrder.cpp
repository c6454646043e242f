/*
 * Holds the postman's current series and turns the player's actions into server commands. A
 * command goes to the query manager first, and its expected effect is then applied locally without
 * waiting for the answer. SellOrder, SpeedUp, CancelRequest and Restart also mark the record dirty
 * and raise OnDataUpdated, while TakeReward adds its items once the reward window calls back.
 * Update replaces Order and Slots together, so pointers and references into them must not be kept
 * past it.
 */
#include "User/Estate2/UserEstate2PostmanOrder.h"

#include "Core/Ads/AdOptions.h"
#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Estate/EstatePostmanOrderCancelOperation.h"
#include "Network/Queries/Operations/Api/Estate/EstatePostmanOrderEndOperation.h"
#include "Network/Queries/Operations/Api/Estate/EstatePostmanOrderGlobalSpeedUpOperation.h"
#include "Network/Queries/Operations/Api/Estate/EstatePostmanOrderRestartOperation.h"
#include "Network/Queries/Operations/Api/Estate/EstatePostmanOrderTakeRewardOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsNewWindow.h"
#include "User/GameChecks.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

void QueuePostmanCommand(std::shared_ptr<IOperation> operation)
{
    // Without a query manager the command is dropped silently, and a failed request is swallowed
    // too. The caller learns of neither, and its local changes stay until a later record
    // overwrites them.
    if (Game::Network != nullptr && Game::Network->QueryManager != nullptr) {
        Game::Network->QueryManager->MultiRequest(std::move(operation)).Catch([](const std::exception_ptr&) {});
    }
}

UserItems* PostmanInventory() { return Game::User != nullptr ? Game::User->Items.get() : nullptr; }

const std::vector<ItemCount>& PostmanList(const std::optional<std::vector<ItemCount>>& items)
{
    // A single shared empty list lets the function return a reference for an absent list as well.
    // For a present one the reference points into the caller's optional and is good only as long
    // as that.
    static const std::vector<ItemCount> none;
    return items ? *items : none;
}

} // namespace

void UserEstate2PostmanOrder::Update(const ServerEstate2Order* order)
{
    if (order == nullptr) {
        return;
    }
    Order = *order;
    // The slots are held apart from Order, so both must be assigned before the event, or listeners
    // would see a new order with old slots. A record without slots clears the held ones.
    Slots = order->ServerEstate2Slots;
    OnDataUpdated.Invoke();
}

bool UserEstate2PostmanOrder::IsNeedItem(const Item& item) const
{
    if (!Order || !Order->OrderAvailable() || !Slots) {
        return false;
    }
    return std::any_of(Slots->begin(), Slots->end(), [&item](const ServerEstate2Slot& slot) {
        const std::vector<ItemCount>& asked = PostmanList(slot.inItems);
        return std::any_of(asked.begin(), asked.end(), [&item](const ItemCount& entry) { return entry.ItemId == item.Id; });
    });
}

std::vector<ItemCount> UserEstate2PostmanOrder::GetAllInItems() const
{
    std::vector<ItemCount> all;
    if (Slots) {
        for (const ServerEstate2Slot& slot : *Slots) {
            const std::vector<ItemCount>& asked = PostmanList(slot.inItems);
            // Entries are appended without merging: two slots asking for 2 and 3 of the same item
            // yield two entries, not one of 5.
            all.insert(all.end(), asked.begin(), asked.end());
        }
    }
    return all;
}

const ServerEstate2Slot* UserEstate2PostmanOrder::Slot(int slotId) const
{
    // A slot id is a position in the list, counted from zero: with three slots, 0 to 2 are found,
    // while -1 and 3 give null.
    if (!Slots || slotId < 0 || slotId >= static_cast<int>(Slots->size())) {
        return nullptr;
    }
    return &(*Slots)[static_cast<std::size_t>(slotId)];
}

void UserEstate2PostmanOrder::SellOrder(int slotId, bool isTutor)
{
    const ServerEstate2Slot* slot = Slot(slotId);
    if (!Order || slot == nullptr) {
        engine::Log::Write(engine::LogLevel::Warning,
            "[UserEstate2PostmanOrder] No slot " + std::to_string(slotId) + " to serve");
        return;
    }
    // Copies: the record may be replaced while the inventory's listeners run.
    const std::vector<ItemCount> given = PostmanList(slot->inItems);
    const std::vector<ItemCount> taken = PostmanList(slot->outItems);
    QueuePostmanCommand(std::make_shared<EstatePostmanOrderEndOperation>(slotId));
    Order->SetDirty();
    if (UserItems* items = PostmanInventory()) {
        if (!isTutor) {
            items->RemoveItems(given, Areas::FARM);
        }
        items->AddItems(taken, Areas::FARM);
    }
    // Order is tested again because inventory listeners may have changed it since the first test.
    // The series ends when the served order is the last: with NeedOrders 5, OrderNumber 5 sets the
    // mark and 4 doesn't.
    if (Order && Order->OrderNumber >= Order->NeedOrders) {
        Order->IsEnd = true;
    }
    // Raised last, so listeners see the inventory and the end mark already settled.
    OnDataUpdated.Invoke();
}

void UserEstate2PostmanOrder::SpeedUp(int price)
{
    if (!Order || (Game::Checks != nullptr && !Game::Checks->EnoughMoney2(price, true))) {
        return;
    }
    QueuePostmanCommand(std::make_shared<EstatePostmanOrderGlobalSpeedUpOperation>(price));
    UserItems* items = PostmanInventory();
    const std::shared_ptr<Item> crystals = Game::Static != nullptr ? Game::Static->Items->Money2() : nullptr;
    if (items != nullptr && crystals != nullptr) {
        items->RemoveItems(*crystals, price, Areas::FARM, true);
    }
    // Comes after the crystals are removed, so that listeners redraw with the new balance.
    MarkSent();
}

void UserEstate2PostmanOrder::CancelRequest()
{
    QueuePostmanCommand(std::make_shared<EstatePostmanOrderCancelOperation>());
    MarkSent();
}

void UserEstate2PostmanOrder::Restart()
{
    QueuePostmanCommand(std::make_shared<EstatePostmanOrderRestartOperation>());
    MarkSent();
}

// Shared ending of the commands that leave the slots alone. Listeners are told even when no order
// is held.
void UserEstate2PostmanOrder::MarkSent()
{
    if (Order) {
        Order->SetDirty();
    }
    OnDataUpdated.Invoke();
}

engine::Promise<bool> UserEstate2PostmanOrder::TakeReward()
{
    // Rewards and advert point are copied before the window opens, as its callbacks run later,
    // when the record may have been replaced or be absent.
    const std::vector<ItemCount> rewards = Order ? PostmanList(Order->Rewards) : std::vector<ItemCount>{};
    const int advertPoint = Order ? Order->AdvertPoint : 0;
    // The flag is shared because the callbacks and the final Then outlive this call. It turns true
    // only inside take, so it tells a taken reward from a window that merely closed.
    auto taken = std::make_shared<bool>(false);
    auto take = [rewards, taken](const AdOptions* adOptions) {
        QueuePostmanCommand(std::make_shared<EstatePostmanOrderTakeRewardOperation>(adOptions));
        if (UserItems* items = PostmanInventory()) {
            items->AddItems(rewards, Areas::FARM);
        }
        *taken = true;
        return engine::Promise<void>::Resolved();
    };
    // Both ways of taking end in the same lambda: the plain one passes null, the advert one the
    // address of its options. The window's own result is ignored in favour of the flag.
    return YouGotItemsNewWindow::OfReward(
        rewards, [take] { return take(nullptr); },
        [take](const AdOptions& options, const std::shared_ptr<UserPartnersPoint>&) { return take(&options); },
        advertPoint, true, true, false)
        .Then([taken](bool) { return *taken; });
}
