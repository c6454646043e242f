/*
 * Credits what a payment delivered, then shows it in a reward window once no payment lock is held.
 * ApplyPayment gathers plain items and entities into one list, gives it to the inventory at once
 * and delays only the window. The lock is an optional promise that purchase code sets and
 * releases, and ShowPaymentReward settles PaymentPromise for those waiting on the reward. Ended
 * bank positions are only announced as events.
 */
#include "User/ServerDataUpdater.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Game.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "Static/StaticData.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "User/UserData.h"
#include "User/UserItems.h"

namespace {

// A paid entity shows as an item carrying its code; one the catalogue lacks shows nothing.
void AppendEntity(std::vector<ItemCount>& paid, std::int32_t entityId, int count)
{
    const Entities* entities = Game::Static != nullptr ? Game::Static->Entities.get() : nullptr;
    if (std::shared_ptr<Entity> entity = entities != nullptr ? entities->Get(entityId) : nullptr) {
        paid.push_back(ItemCount::ItemCountDirect(Item::OfEntity(*entity), count));
    }
}

} // namespace

bool ServerDataUpdater::ApplyPayment(const BaseApiResponse& response)
{
    if (!response.Payment && !response.PaymentEntity && !response.PaymentEntityCount) {
        return true;
    }
    // The three sources are appended without merging: one paid item, entity ids 5 and 5, and
    // entity 8 with count 3 give four entries when the catalogue knows both entities.
    std::vector<ItemCount> paid = response.Payment.value_or(std::vector<ItemCount>{});
    for (std::int32_t entityId : response.PaymentEntity.value_or(std::vector<std::int32_t>{})) {
        AppendEntity(paid, entityId, 1);
    }
    if (response.PaymentEntityCount) {
        for (const auto& [entityId, count] : *response.PaymentEntityCount) {
            AppendEntity(paid, entityId, count);
        }
    }
    // An entity's item is no catalogue item: the inventory counts only the paid items.
    if (Game::User->Items != nullptr) {
        Game::User->Items->AddItems(paid);
    }
    // The list is moved into the callback because the answer may be gone by the time the lock
    // opens.
    WaitToUnlockPayment().Done([this, paid = std::move(paid)] { ShowPaymentReward(paid); });
    return true;
}

bool ServerDataUpdater::ApplyPaymentPositions(const BaseApiResponse& response)
{
    if (response.PaymentPositions && EventController::Instance() != nullptr) {
        for (std::int32_t positionId : *response.PaymentPositions) {
            EventController::TriggerEvent(UserEvents::OnPositionBuyEnd(positionId));
        }
    }
    return true;
}

void ServerDataUpdater::ShowPaymentReward(const std::vector<ItemCount>& paid)
{
    YouGotItemsWindow::Of(paid, YouGotItemsWindow::TYPE_PAY, nullptr, nullptr, nullptr, std::nullopt,
        MinimizeOnTopPaymentReward, true)
        .Done();
    // The fresh promise is put in place before the old one is resolved, so a callback that waits
    // for the next payment gets a pending promise and not the one just settled.
    auto shown = PaymentPromise;
    PaymentPromise = engine::Promise<void>();
    shown.Resolve();
}

engine::Promise<void> ServerDataUpdater::WaitToUnlockPayment() const
{
    return _lockPaymentPromise ? *_lockPaymentPromise : engine::Promise<void>::Resolved();
}

void ServerDataUpdater::LockPaymentPromise()
{
    // Rewards already waiting on the earlier lock are let go first; replacing it unresolved would
    // leave them waiting.
    UnlockPaymentPromise();
    _lockPaymentPromise = engine::Promise<void>();
}

void ServerDataUpdater::UnlockPaymentPromise()
{
    // LockPaymentByPromise may have resolved this lock already while it was still stored here, so
    // only a pending one is resolved.
    if (_lockPaymentPromise && _lockPaymentPromise->IsPending()) {
        _lockPaymentPromise->Resolve();
    }
    _lockPaymentPromise.reset();
}

void ServerDataUpdater::LockPaymentByPromise(engine::Promise<void> promise)
{
    LockPaymentPromise();
    // The callback holds its own handle to this lock. If a newer lock has replaced it by the time
    // the purchase resolves, the newer one stays held.
    auto lock = *_lockPaymentPromise;
    // A purchase that fails leaves the lock to UnlockPaymentPromise.
    promise.Then([lock]() mutable {
        if (lock.IsPending()) {
            lock.Resolve();
        }
    });
}
