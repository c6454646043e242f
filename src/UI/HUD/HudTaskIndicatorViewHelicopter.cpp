/*
 * Follows the active estate order and turns its progress into the badge's state, label and
 * notices. OnUpdate fetches the order and passes it to SetOrder, which redraws the icon for new
 * order data and sends a gain through the flight. When the gain that finishes the order lands,
 * Complete raises the notice and lets the order go.
 */
#include "UI/HUD/HudTaskIndicatorViewHelicopter.h"

#include "Game.h"
#include "UI/HUD/HudTaskIndicator.h"
#include "User/EstateOrders/UserEstateJSONEntityOrder.h"
#include "User/EstateOrders/UserEstateOrder.h"
#include "User/EstateOrders/UserEstateOrders.h"
#include "User/GameChecks.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

std::shared_ptr<UserEstateOrder> HelicopterViewOrder(bool& available)
{
    const UserData* user = Game::User.get();
    // The flag separates two kinds of null: with no helicopter base OnUpdate only hides the view,
    // while a base without an active order also lets go of the held one.
    available = user != nullptr && user->EstateOrders != nullptr && Game::Checks != nullptr
        && Game::Checks->IsHelicopterBaseAvailable(false);
    return available ? user->EstateOrders->Active : nullptr;
}

} // namespace

void HudTaskIndicatorViewHelicopter::OnUpdate()
{
    bool available = false;
    auto active = HelicopterViewOrder(available);
    if (!available) {
        SetState(STATE_HIDE);
        return;
    }
    // A finished order is not taken up afresh, so one that Complete has just dropped does not come
    // back while it is still the active order. A held order passes, which lets its last gain be
    // shown.
    if (active == nullptr || (_order == nullptr && active->CanEnd())) {
        SetOrder(nullptr);
        SetState(STATE_HIDE);
        return;
    }
    // Read before the move below empties the pointer.
    const bool isActive = active->IsActive();
    SetOrder(std::move(active));
    SetState(isActive ? STATE_SHOW : STATE_HIDE);
}

void HudTaskIndicatorViewHelicopter::SetOrder(std::shared_ptr<UserEstateOrder> currentOrder)
{
    if (currentOrder == nullptr) {
        if (_order != nullptr && !_order->IsActive()) {
            ClearDeltaProgress();
            if (_indicator != nullptr) {
                // Called while _order is still set, so Order() returns the ended order during the
                // notice.
                _indicator->OnTaskUpdate(*this);
            }
            _order = nullptr;
            SetState(STATE_HIDE);
        }
        return;
    }
    // Orders are compared by their data, so another order object with the same data keeps its icon
    // and any gain in flight.
    if (_order == nullptr || currentOrder->OrderData() != _lastOrderData) {
        ClearDeltaProgress();
        _lastOrderData = currentOrder->OrderData();
        DrawIcon(currentOrder);
    }
    const int previous = _progressText;
    _order = std::move(currentOrder);
    _progressText = _order->Progress();
    _maxProgress = _order->NeedCompleteCnt();
    const bool complete = _order->CanEnd();
    // Only a rise starts a flight. Going from 4 to 7 of 7 sets a gain of 3: the label stays at
    // "4/7" until the landing, then reads "7/7" and Complete follows.
    if (_progressText <= previous) {
        return;
    }
    SetDeltaProgress(_progressText - previous);
    MakeDirty();
    engine::Handle<HudTaskIndicatorViewHelicopter> self(this);
    TryAnimDropProgress([self, complete] {
        if (!self) {
            return;
        }
        self->ShowLandedGain();
        if (complete) {
            self->Complete();
        }
    });
}

void HudTaskIndicatorViewHelicopter::Complete()
{
    if (_indicator != nullptr) {
        _indicator->OnTaskUpdate(*this);
    }
    _order = nullptr;
    SetState(STATE_HIDE);
}

// An entity's picture waits for the badge to finish growing; other icons show at once.
void HudTaskIndicatorViewHelicopter::DrawIcon(const std::shared_ptr<UserEstateOrder>& order)
{
    engine::Image* image = taskImage.Get();
    if (image == nullptr) {
        return;
    }
    auto& rect = engine::RectTransform::Ensure(image->GetGameObject());
    const bool isEntity = std::dynamic_pointer_cast<UserEstateJSONEntityOrder>(order->OrderData()) != nullptr;
    // The width is kept; the height is 130 for an entity and 100 otherwise, set each time because
    // the same image serves both.
    rect.SetSizeDelta({rect.SizeDelta().x, isEntity ? ENTITY_ICON_HEIGHT : ICON_HEIGHT});
    if (!isEntity) {
        order->GetIcon(*image);
        return;
    }
    // Made transparent so the previous order's picture is not seen during the wait.
    engine::Color color = image->GetColor();
    color.a = 0;
    image->SetColor(color);
    engine::Handle<engine::Image> target(image);
    // A weak pointer, so the waiting callback does not keep a replaced order alive.
    std::weak_ptr<UserEstateOrder> drawn = order;
    ScalePromise
        .Then([target, drawn] {
            const auto shown = drawn.lock();
            if (target && shown != nullptr) {
                shown->GetIcon(*target);
                engine::Color opaque = target->GetColor();
                opaque.a = 1;
                target->SetColor(opaque);
            }
        })
        .Done();
}
