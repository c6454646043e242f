#include "Static/PersOrders/PersOrder.h"

#include "Game.h"

std::string PersOrder::Name() const
{
    return Game::Localize("guest_order_" + std::to_string(Id));
}
