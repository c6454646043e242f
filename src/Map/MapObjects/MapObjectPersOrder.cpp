#include "Map/MapObjects/MapObjectPersOrder.h"

#include "Game.h"
#include "Map/MapObjectPanels.h"
#include "User/PersOrders/UserPersOrders.h"
#include "User/UserData.h"

namespace {

UserPersOrders* CurrentPersOrders() { return Game::User != nullptr ? Game::User->PersOrders.get() : nullptr; }

} // namespace

bool MapObjectPersOrder::GetReward(const AdOptions* adOptions)
{
    UserPersOrders* orders = CurrentPersOrders();
    if (orders == nullptr || !orders->GetReward(Order, adOptions)) {
        return false;
    }
    CurrentState = State::OUT;
    return true;
}

bool MapObjectPersOrder::Remove()
{
    UserPersOrders* orders = CurrentPersOrders();
    if (orders == nullptr || !orders->Remove(Order)) {
        return false;
    }
    CurrentState = State::OUT;
    return true;
}

void MapObjectPersOrder::OnClick()
{
    RemoveAlarm();
    MapObjectPanels::Instance().OpenVariablePanel(*this, "PersOrder");
}
