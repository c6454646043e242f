/*
 * Applies a slot's sent record on top of the shared part. The sent take time stands unless a pause
 * was left pending; then the first record after which the slot holds an order replaces it with now
 * plus the slot's pause. A speed-up sets it to now.
 */
#include "User/EstateOrders/UserEstateOrderData.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/EstateOrders/ServerEstateOrder.h"
#include "Static/Estate/EstateTaskSlotsCollection.h"
#include "Static/StaticData.h"

namespace {

// Takes a sent value that differs from the held one; whether it did.
template <class T, class U>
bool TakeSlotValue(T& held, const std::optional<U>& sent)
{
    if (!sent || static_cast<T>(*sent) == held) {
        return false;
    }
    held = static_cast<T>(*sent);
    return true;
}

} // namespace

void UserEstateOrderData::Update(const ServerEstateOrder& data)
{
    UserEstateOrderDataBase::Update(data);
    bool changed = TakeSlotValue(TimeToComplete, data.Time);
    // The call stands before || so that an earlier change cannot skip taking this value.
    changed = TakeSlotValue(TimeToCanTake, data.Stm) || changed;
    if (data.SpeedUp && SpeedUpItemCount != data.SpeedUp) {
        SpeedUpItemCount = *data.SpeedUp;
        changed = true;
    }
    changed = TakeSlotValue(AdvertId, data.AdvertId) || changed;
    if (changed) {
        SetIsDirty(true);
    }
    // Must follow the lines above, as it overwrites a just sent Stm: at 1000 with a pause of 300
    // the order opens at 1300.
    if (Id() > 0 && NeedUpdateTimeOnNewData) {
        OnInitializedAfterActive();
        NeedUpdateTimeOnNewData = false;
    }
}

void UserEstateOrderData::OnSpeedUp() { TimeToCanTake = GameTime::Now(); }

void UserEstateOrderData::OnInitializedAfterActive()
{
    const EstateTaskSlotsCollection* slots = Game::Static != nullptr ? Game::Static->EstateTaskSlots.get() : nullptr;
    const std::shared_ptr<EstateTaskSlotsData> slot = slots != nullptr ? slots->Get(SlotId) : nullptr;
    TimeToCanTake = GameTime::Now() + (slot != nullptr ? slot->PauseTime : 0);
}
