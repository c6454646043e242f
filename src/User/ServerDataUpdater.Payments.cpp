#include "User/ServerDataUpdater.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Game.h"
#include "Network/Queries/BaseApiResponse.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "User/UserData.h"
#include "User/UserItems.h"

bool ServerDataUpdater::ApplyPayment(const BaseApiResponse& response)
{
    if (!response.Payment && !response.PaymentEntity && !response.PaymentEntityCount) {
        return true;
    }
    // Entities are placed on the map, not counted: only the items go to the inventory.
    if (response.Payment && Game::User->Items != nullptr) {
        Game::User->Items->AddItems(*response.Payment);
    }
    std::vector<ItemCount> paid = response.Payment.value_or(std::vector<ItemCount>{});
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
    UnlockPaymentPromise();
    _lockPaymentPromise = engine::Promise<void>();
}

void ServerDataUpdater::UnlockPaymentPromise()
{
    if (_lockPaymentPromise && _lockPaymentPromise->IsPending()) {
        _lockPaymentPromise->Resolve();
    }
    _lockPaymentPromise.reset();
}

void ServerDataUpdater::LockPaymentByPromise(engine::Promise<void> promise)
{
    LockPaymentPromise();
    auto lock = *_lockPaymentPromise;
    // A purchase that fails leaves the lock to UnlockPaymentPromise.
    promise.Then([lock]() mutable {
        if (lock.IsPending()) {
            lock.Resolve();
        }
    });
}
